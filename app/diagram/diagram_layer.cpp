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

// Everything the still layer's pixels depend on besides the scene's geometry, one number after
// another.
std::vector<long long> DescribeStyle(const DiagramPaintStyle& style, QSize size, double ratio)
{
    std::vector<long long> d;
    d.push_back(size.width());
    d.push_back(size.height());
    d.push_back(Bits(ratio));
    d.push_back(style.symbolScale);
    d.push_back(g_ShowColor != 0);  // the symbols are drawn in greys without it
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
    return d;
}

// The scene's geometry the same way: two scenes with equal descriptions draw equal pictures. An
// arrowhead is worked out from its link's ends and the arrowheads' scale alone (ComputeArrowHead),
// so the ends, whether it is drawn and the scale (in the style's part) stand for it.
std::vector<long long> DescribeGeometry(const DiagramScene& scene)
{
    const DiagramGeometry& g = scene.geometry();
    std::vector<long long> d;
    d.reserve(8 + 2 * g.reservoirLines.size() + 2 * g.reservoirs.size() + 3 * (g.links.size() + g.equipmentLinks.size())
              + 2 * g.symbols.size());
    d.push_back(g.empty);
    d.push_back(static_cast<long long>(g.reservoirLines.size()));
    for (const SceneSegment& line : g.reservoirLines) {
        d.push_back(Packed(line.from));
        d.push_back(Packed(line.to));
    }
    for (const auto* symbols : {&g.reservoirs, &g.symbols}) {
        d.push_back(static_cast<long long>(symbols->size()));
        for (const SceneSymbol& symbol : *symbols) {
            d.push_back(symbol.kind);
            d.push_back(Packed(symbol.at));
        }
    }
    for (const auto* links : {&g.links, &g.equipmentLinks}) {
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
    std::vector<long long> styleNow = DescribeStyle(style, size, ratio);
    m_copied = false;
    // A layout is never changed once made, so a scene of the layout the picture was drawn from has
    // its geometry; a scene of another layout is compared line by line.
    bool same = !m_picture.isNull() && styleNow == m_drawnStyle;
    std::vector<long long> geometry;
    if (same && scene.layout != m_drawnLayout) {
        geometry = DescribeGeometry(scene);
        same = geometry == m_drawnGeometry;
        if (same)
            m_drawnLayout = scene.layout;
    }
    if (!same) {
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
        m_drawnStyle = std::move(styleNow);
        m_drawnGeometry = geometry.empty() ? DescribeGeometry(scene) : std::move(geometry);
        m_drawnLayout = scene.layout;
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
    std::vector<long long>().swap(m_drawnStyle);
    std::vector<long long>().swap(m_drawnGeometry);
    m_drawnLayout.reset();
}

std::size_t DiagramStillLayer::bytes() const
{
    return static_cast<std::size_t>(m_picture.sizeInBytes())
        + (m_drawnStyle.capacity() + m_drawnGeometry.capacity()) * sizeof(long long);
}
