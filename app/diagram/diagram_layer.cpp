#include "app/diagram/diagram_layer.h"

#include "app/diagram/diagram_painter.h"
#include "app/diagram/diagram_style.h"
#include "model/diagram/diagram_state.h"
#include "model/diagram/diagram_transforms.h"
#include "model/diagram/diagram_zoom.h"
#include "model/store/diagram_extents.h"

#include <QPaintDevice>
#include <QPainter>

#include <bit>
#include <cstdint>

namespace {

long long Packed(PixelPoint p) { return (static_cast<long long>(p.x) << 32) | static_cast<std::uint32_t>(p.y); }

long long Bits(double value) { return std::bit_cast<long long>(value); }

// Everything the still layer's pixels depend on, one number after another; two scenes with equal
// descriptions draw equal pictures. An arrowhead is worked out from its link's ends and the
// arrowheads' scale alone (ComputeArrowHead), so the ends, whether it is drawn and the scale stand
// for it.
std::vector<long long> Describe(const DiagramScene& scene, const DiagramPaintStyle& style, QSize size, double ratio)
{
    std::vector<long long> d;
    d.reserve(16 + 2 * scene.reservoirLines.size() + 2 * scene.reservoirs.size()
              + 3 * (scene.links.size() + scene.equipmentLinks.size()) + 2 * scene.symbols.size());
    d.push_back(size.width());
    d.push_back(size.height());
    d.push_back(Bits(ratio));
    d.push_back(style.symbolScale);
    d.push_back(g_ShowColor != 0);  // the symbols are drawn in greys without it
    d.push_back(scene.empty);
    const bool background = style.background && !style.background->isNull();
    d.push_back(background ? style.background->cacheKey() : 0);
    if (background) {
        // What of the picture is shown, and where.
        const ZoomWindow& z = g_ZoomWindow;
        for (const double v : {z.x0, z.y0, z.x1, z.y1, static_cast<double>(g_DiagramExtents.areaWidth),
                               static_cast<double>(g_DiagramExtents.areaHeight)})
            d.push_back(Bits(v));
        d.push_back(g_DiagramMargin);
    }
    d.push_back(static_cast<long long>(scene.reservoirLines.size()));
    for (const SceneSegment& line : scene.reservoirLines) {
        d.push_back(Packed(line.from));
        d.push_back(Packed(line.to));
    }
    for (const auto* symbols : {&scene.reservoirs, &scene.symbols}) {
        d.push_back(static_cast<long long>(symbols->size()));
        for (const SceneSymbol& symbol : *symbols) {
            d.push_back(symbol.kind);
            d.push_back(Packed(symbol.at));
        }
    }
    for (const auto* links : {&scene.links, &scene.equipmentLinks}) {
        d.push_back(static_cast<long long>(links->size()));
        for (const SceneLink& link : *links) {
            d.push_back(Packed(link.from));
            d.push_back(Packed(link.to));
            d.push_back(link.arrow.drawn);
        }
    }
    return d;
}

long long AreaOf(const QRegion& region)
{
    long long area = 0;
    for (const QRect& r : region)
        area += static_cast<long long>(r.width()) * r.height();
    return area;
}

// The picture's pixel format: the image's own when painting on one, else the raster engine's.
QImage::Format PictureFormat(const QPaintDevice* device)
{
    if (device && device->devType() == QInternal::Image) {
        const QImage::Format format = static_cast<const QImage*>(device)->format();
        if (format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied)
            return format;
    }
    return QImage::Format_ARGB32_Premultiplied;
}

}  // namespace

void DiagramStillLayer::paint(QPainter& painter, const DiagramScene& scene, const DiagramPaintStyle& style, QSize size)
{
    const QPaintDevice* device = painter.device();
    const double ratio = device ? device->devicePixelRatio() : 1.0;
    const QRect whole(QPoint(0, 0), size);
    const QRegion part = style.exposed.isEmpty() ? QRegion(whole) : style.exposed.intersected(whole);
    std::vector<long long> now = Describe(scene, style, size, ratio);
    m_copied = false;
    if (m_picture.isNull() || now != m_drawnFrom) {
        if (2 * AreaOf(part) < static_cast<long long>(size.width()) * size.height()) {
            painter.fillRect(whole, DiagramColour::Window);
            PaintDiagramGeometry(painter, scene, style);
            return;
        }
        QImage picture(size * ratio, PictureFormat(device));
        picture.setDevicePixelRatio(ratio);
        QPainter on(&picture);
        on.fillRect(whole, DiagramColour::Window);
        DiagramPaintStyle everything = style;
        everything.exposed = QRegion();
        PaintDiagramGeometry(on, scene, everything);
        on.end();
        m_picture = std::move(picture);
        m_drawnFrom = std::move(now);
        ++m_drawn;
    }
    for (const QRect& r : part)
        painter.drawImage(r.topLeft(), m_picture,
                          QRectF(r.x() * ratio, r.y() * ratio, r.width() * ratio, r.height() * ratio));
    m_copied = true;
}

void DiagramStillLayer::clear()
{
    m_picture = QImage();
    m_drawnFrom.clear();
    m_drawnFrom.shrink_to_fit();
}

std::size_t DiagramStillLayer::bytes() const
{
    return static_cast<std::size_t>(m_picture.sizeInBytes()) + m_drawnFrom.capacity() * sizeof(long long);
}
