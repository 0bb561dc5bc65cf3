#pragma once
// The symbols of the diagram: one per node type, two for wells (stream-data wells and the others)
// and one for reservoirs, drawn once into transparent images and then placed centred on their items.
// A transfer is a small circle and a jumper a green ring round a black disc.
#include <QPoint>

class QImage;
class QPainter;

// The width of the area a symbol is designed in, in pixels; labels begin a quarter of it right of
// and below the item's centre, clear of the symbol drawn in its middle.
inline constexpr int kSymbolCellWidth = 48;
inline constexpr int kSymbolLabelOffset = kSymbolCellWidth / 4;
// The drawn symbols fit within this many pixels of their centre.
inline constexpr int kSymbolHalfSize = 11;
inline constexpr int kTransferRadius = 2;
inline constexpr int kJumperRadius = 6;

// `kind`: a NodeType code, or SymbolWell, SymbolStreamWell, SymbolReservoir (diagram_scene.h).
// `scale` enlarges the symbol (printing draws them three times as large); `share` (0..1] draws it
// smaller, where the items crowd (symbol_crowding.h).
void DrawDiagramSymbol(QPainter& painter, int kind, QPoint centre, int scale = 1, double share = 1.0);

// The image a symbol is drawn from (transparent around it).
const QImage& DiagramSymbolImage(int kind, int scale = 1);
