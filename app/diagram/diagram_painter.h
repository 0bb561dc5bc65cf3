#pragma once
// Paints the laid-out diagram (diagram_scene.h) with a QPainter: on the window, into an image, or
// on a printed page.
#include "model/diagram/diagram_scene.h"

#include <QFont>
#include <QList>
#include <QPointF>
#include <QRawFont>
#include <QRegion>

#include <cstddef>
#include <string>

class QImage;
class QPainter;

// The labels' glyphs: the font is fixed-pitch and the texts are Latin-1, so each character's glyph
// and advance are looked up once, and all labels go to the painter as one run of glyphs. Kept by
// the window from one paint to the next.
class DiagramLabelGlyphs {
public:
    // False when the font gives no glyphs (the labels are then written one by one).
    bool prepare(const QFont& font);
    void add(const std::string& text, double x, double baseline);
    void draw(QPainter& painter);

private:
    static constexpr int kCharacters = 256;
    bool m_ready = false;
    bool m_usable = false;
    QFont m_font;
    QRawFont m_raw;
    quint32 m_glyph[kCharacters] = {};
    qreal m_advance[kCharacters] = {};
    QList<quint32> m_indexes;
    QList<QPointF> m_positions;
};

struct DiagramPaintStyle {
    QFont font;                            // labels
    QFont titleFont;                       // the project description box
    int symbolScale = 1;                   // symbols, pens and arrowheads are this many times as large
    const QImage* background = nullptr;    // the project's background picture, when it is drawn
    DiagramLabelGlyphs* glyphs = nullptr;  // when set, the labels are drawn as one run of glyphs
    QRegion exposed;                       // the part a paint event asks for; empty: the whole device
};

// The metrics the layout needs for a paint style (font heights and widths, label offsets).
SceneMetrics DiagramSceneMetrics(const DiagramPaintStyle& style, int labelOffsetScale);

// Draws the scene: background picture, reservoir lines and symbols, links with arrowheads,
// equipment links, symbols, labels (each on a patch of the window's colour, over whatever runs
// under it) and the description box, in that order. It is the geometry
// followed by the labels; the window keeps the geometry as a picture (diagram_layer.h) and draws
// only the labels, whose numbers change with each step, over it.
void PaintDiagramScene(QPainter& painter, const DiagramScene& scene, const DiagramPaintStyle& style);
void PaintDiagramGeometry(QPainter& painter, const DiagramScene& scene, const DiagramPaintStyle& style);
void PaintDiagramLabels(QPainter& painter, const DiagramScene& scene, const DiagramPaintStyle& style);

// Measures the project description box with the diagram's font (its longest line in characters,
// its height in pixels), as the title lines change.
void MeasureDiagramTitleBlock();

// One link as the diagram draws it: a black line beside two light grey ones, and the arrowhead
// (black outline, light grey fill) a fifth of the way along; `plain`: one grey line alone, as
// a crowded drawing's links are drawn (DiagramGeometry::plainLinks).
void PaintDiagramLink(QPainter& painter, const SceneLink& link, int lineScale);
void PaintDiagramLinks(QPainter& painter, const SceneLink* links, std::size_t count, int lineScale,
                       const QRegion* visible = nullptr, bool plain = false);
