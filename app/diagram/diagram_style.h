#pragma once
// The diagram's fonts, colours and pens. The small font is the views' fixed-pitch font, Liberation
// Mono at 12 pixels (metric-compatible with Courier New, so label columns keep their widths),
// until the user chooses another label font.
#include <QColor>
#include <QFont>

namespace DiagramColour {
inline const QColor Window{255, 255, 255};  // the window colour
inline const QColor Black{0, 0, 0};
inline const QColor LightGrey{200, 200, 200};  // link shading, reservoir lines, arrowhead fill
inline const QColor LightGreen{0, 255, 0};     // the connect rubber band
inline const QColor Green{0, 128, 0};          // a jumper's ring
inline const QColor ValueText{0, 0, 255};      // value boxes
inline const QColor Shadow{128, 128, 128};     // the value boxes' bevel
inline const QColor PlainLink{150, 150, 150};  // links of a crowded drawing, lighter than its symbols
inline const QColor White{255, 255, 255};
}  // namespace DiagramColour

inline constexpr int kDiagramFontPixels = 12;
inline constexpr const char* kDiagramFontFamily = "Liberation Mono";

// The small font of labels and value boxes, and the title box's font, at `pixels` high: the
// fixed-pitch font, or the label font the user chose scaled alike.
QFont DiagramFont(int pixels = kDiagramFontPixels);

// The label font as the user last chose it (for the font dialog to start from).
QFont DiagramLabelFont();
// The user's choice of label font for the rest of the session; Reset goes back to the default.
void SetDiagramLabelFont(const QFont& font);
void ResetDiagramLabelFont();
