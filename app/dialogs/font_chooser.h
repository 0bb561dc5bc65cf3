#pragma once
// The font dialog behind a seam: the program asks QFontDialog; a test puts a scripted chooser in
// its place.
#include <QFont>

#include <functional>
#include <optional>

class QWidget;

// The font chosen, or nothing when the user cancelled.
using FontChooser = std::function<std::optional<QFont>(const QFont& initial, QWidget* parent)>;

std::optional<QFont> ChooseFont(const QFont& initial, QWidget* parent);

// Puts `chooser` in the font dialog's place (an empty one puts the dialog back); returns the one
// before.
FontChooser SetFontChooser(FontChooser chooser);
