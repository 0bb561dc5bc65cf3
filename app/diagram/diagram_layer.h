#pragma once
// The diagram's still layer: the window colour, the background picture, the reservoirs' lines, the
// links and the symbols, drawn once into a picture of the window's size and copied from it on every
// paint until what it shows changes. The labels, whose rates and pressures change with each step,
// are drawn over it each time (PaintDiagramLabels).
//
// The picture is kept with a description of everything it was drawn from: the size, the points of
// every line and symbol, the arrowheads' scale, the colour switch and the background picture with
// the zoom window it is cut by. A paint whose scene differs in any of these (an edit, a zoom, a
// scroll, a resize, a flow that turned round) draws the picture afresh, so it is always exactly what
// drawing the scene would give. Printing never uses it: a page gets the scene drawn as vectors.
#include "model/diagram/diagram_scene.h"

#include <QImage>
#include <QRegion>
#include <QSize>

#include <cstddef>
#include <memory>
#include <vector>

class QPainter;
struct DiagramPaintStyle;

class DiagramStillLayer {
public:
    // Paints the scene's still layer on `painter`, whose device is `size` pixels, within
    // `style.exposed` (empty: all of it). A paint that shows less than half of a window whose
    // picture is out of date draws the layer directly instead: a window mostly covered by others
    // makes no picture for parts nobody sees.
    void paint(QPainter& painter, const DiagramScene& scene, const DiagramPaintStyle& style, QSize size);

    // Drops the picture (the next paint that shows most of the window draws it again).
    void clear();

    // True when the last paint copied its layer from the picture.
    bool lastPaintCopied() const { return m_copied; }
    // How many times the picture has been drawn.
    int pictureCount() const { return m_drawn; }
    // The memory the picture and its description hold.
    std::size_t bytes() const;

private:
    // What the picture shows: the style and size, the geometry, and the layout it came from.
    std::vector<long long> m_drawnStyle;
    std::vector<long long> m_drawnGeometry;
    std::shared_ptr<const DiagramLayout> m_drawnLayout;
    QImage m_picture;
    bool m_copied = false;
    int m_drawn = 0;
};
