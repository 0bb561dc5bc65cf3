#include "app/diagram/diagram_style.h"

#include <QFontInfo>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// The labels' font the user chose, with its height in pixels; nothing: the fixed-pitch default.
struct ChosenFont {
    QFont font;
    int pixels = kDiagramFontPixels;
};

std::optional<ChosenFont>& Chosen()
{
    static std::optional<ChosenFont> chosen;
    return chosen;
}

QFont DefaultDiagramFont(int pixels)
{
    QFont font(kDiagramFontFamily);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPixelSize(pixels);
    return font;
}

}  // namespace

QFont DiagramFont(int pixels)
{
    const int wanted = pixels > 0 ? pixels : kDiagramFontPixels;
    const std::optional<ChosenFont>& chosen = Chosen();
    if (!chosen)
        return DefaultDiagramFont(wanted);
    // Printing asks for larger sizes than the screen: the chosen font keeps its proportion to them.
    QFont font = chosen->font;
    font.setPixelSize(
        std::max(1, static_cast<int>(std::lround(static_cast<double>(wanted) * chosen->pixels / kDiagramFontPixels))));
    return font;
}

QFont DiagramLabelFont() { return Chosen() ? Chosen()->font : DefaultDiagramFont(kDiagramFontPixels); }

void SetDiagramLabelFont(const QFont& font)
{
    const int pixels = QFontInfo(font).pixelSize();
    Chosen() = ChosenFont{font, pixels > 0 ? pixels : kDiagramFontPixels};
}

void ResetDiagramLabelFont() { Chosen().reset(); }
