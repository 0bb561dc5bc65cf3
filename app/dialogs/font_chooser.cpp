/*
 * Routes font choice through a replaceable function held in one static, falling back to
 * QFontDialog.
 */
#include "app/dialogs/font_chooser.h"

#include <QFontDialog>

#include <utility>

namespace {

FontChooser& Installed()
{
    static FontChooser chooser;
    return chooser;
}

}  // namespace

std::optional<QFont> ChooseFont(const QFont& initial, QWidget* parent)
{
    // An empty std::function tests false, so installing an empty chooser brings the dialog back.
    if (Installed())
        return Installed()(initial, parent);
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, initial, parent);
    return ok ? std::optional<QFont>(font) : std::nullopt;
}

FontChooser SetFontChooser(FontChooser chooser) { return std::exchange(Installed(), std::move(chooser)); }
