#pragma once
// Keeping a dialog whose contents change size on the screen: its body scrolls inside, and the
// dialog grows to show the body whole only as far as the screen's free area lets it.
#include <QRect>
#include <QScrollArea>

#include <optional>

class QWidget;

// A scroll area that asks for the least size its widget shows whole in (a plain one caps its wish at
// a few dozen characters) but can be made smaller than that, scrolling what does not fit.
class FittingScrollArea : public QScrollArea {
    Q_OBJECT
public:
    explicit FittingScrollArea(QWidget* parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
};

// Grows `window` toward its size hint, never past the available area of its screen, and moves it
// back inside that area where it stands partly outside. It never shrinks a window the user sized.
void GrowWithinScreen(QWidget& window);

// The area the dialogs keep within in place of their screen's available area, or none to use the
// screen's again; returns the one before. Tests use it to stand for a screen of a given size.
std::optional<QRect> SetDialogScreenArea(std::optional<QRect> area);
