#pragma once
// What the data dialogs share: controls named by their numeric id ("id1012"), number boxes shown
// through the number formatter and read back as the dialogs read them, and the standard buttons.
#include "model/edit/entry_checks.h"

#include <QLineEdit>
#include <QString>

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QAbstractButton;
class QComboBox;
class QDialog;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QWidget;
struct EntryRow;

// The standard buttons' ids.
inline constexpr int kOkId = 1;
inline constexpr int kCancelId = 2;
inline constexpr int kHelpId = 9;

// The object name of a control: "id" followed by its id.
QString ControlName(int id);
// Names `widget` by its id and returns it.
template <typename Widget>
Widget* Named(Widget* widget, int id)
{
    widget->setObjectName(ControlName(id));
    return widget;
}

QLabel* MakeLabel(QWidget* parent, std::string_view text, int id = 0);
// Gives `control` the tooltip of its caption, unless it has one of its own.
void ShareTip(const QLabel* label, QWidget* control);
QPushButton* MakeButton(QWidget* parent, std::string_view text, int id);
// A combo box; an editable one keeps what is typed out of its list.
QComboBox* MakeCombo(QWidget* parent, int id, bool editable);

// A number box. It shows a value through FormatNumber (width and decimals as width.decimals, leading blanks
// dropped) and reads back what is typed. A box the user left as it was shown gives back the value it
// showed at full precision, so opening a dialog and pressing OK never rounds a stored value to the
// box's decimals. What is typed must be a finite number in the field's range (or nothing, where the
// field gives an empty box a meaning): the data dialogs check every box before they read them.
class NumberBox : public QLineEdit {
    Q_OBJECT
public:
    NumberBox(QWidget* parent, int id, int widthChars = 9);
    // The field's name in messages ("Initial Presr (psig)") and what it may hold.
    void setField(const QString& name, const BoxRange& range = {});
    // Nothing when the box holds what it was shown or a number its field takes; otherwise what is
    // refused ("Temperature (F): "abc" is not a number"), and the box shows its value again.
    std::optional<std::string> takeRefusal();
    void showValue(double value, double widthDecimals);
    // The value as "%g" writes it (six significant digits), read back exactly when left as shown.
    void showGeneral(double value);
    // A text instead of a value ("N/A", "Reset", nothing); it reads back as a typed text would.
    void showText(const QString& text);
    double value() const;
    // What the box holds as text for a reader of typed text: a box left as shown gives its value
    // with every digit the value has.
    QString valueText() const;
    // True when what the box holds is not what was last shown.
    bool edited() const { return text() != m_shown; }

private:
    QString m_shown;
    double m_value = 0.0;
    bool m_hasValue = false;
    QString m_field;
    BoxRange m_range;
};

// Checks every number box of `dialog`: the boxes refused are named in one message, show their values
// again (the first with the focus) and false is returned; true when every box is taken.
bool CheckNumberBoxes(QWidget* dialog);

// The ranges the data dialogs' fields share: a quantity that cannot be negative (a rate, a pressure,
// a length), a percentage, and a cell of a point table, where an empty cell is no point.
BoxRange NonNegativeBox();
BoxRange PercentBox();
BoxRange TableCellBox();
// A cell of a table whose column takes `range`: an empty cell is no row.
BoxRange TableCellBox(const BoxRange& range);
// Names each box of a table's column "<caption>, row <n>" (counting from 1), taking `range`.
void NameTableColumn(const std::vector<NumberBox*>& column, const QString& caption, const BoxRange& range);

// FormatNumber's text with its leading blanks dropped.
QString FormattedNumber(double value, double widthDecimals);

// A control's text as the model's bytes (Latin-1), and back.
std::string ModelText(const QString& text);
QString ShownText(std::string_view text);

// A cell of a form's grid shown in `box`: its number in the format given, a blank cell empty. A
// cell holding a float with all its digits shows and reads back as that float's box would.
void ShowEntryCell(NumberBox* box, const std::string& text, double widthDecimals);

// The rows of a two-column grid of boxes, as typed.
std::vector<EntryRow> GridRows(const std::vector<QLineEdit*>& first, const std::vector<QLineEdit*>& second);

// The dialog's standard buttons "OK", "Cancel" and, when `help`, "Help", wired to accept, reject
// and `onHelp`.
struct StandardButtons {
    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;
    QPushButton* help = nullptr;
};
StandardButtons MakeStandardButtons(QDialog* dialog, bool help, std::string_view okText = "OK");
// The row at a dialog's foot: `leading` at the left, a stretch, then `trailing` and the standard
// buttons at the right. Where a leading group makes the row taller, `alignment` (Qt::AlignBottom)
// keeps the right-hand buttons level with the group's own. Null entries are left out.
QHBoxLayout* StandardButtonRow(const StandardButtons& standard, std::initializer_list<QWidget*> leading = {},
                               std::initializer_list<QWidget*> trailing = {}, Qt::Alignment alignment = {});
