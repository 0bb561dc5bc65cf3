#include "app/dialogs/dialog_controls.h"

#include "app/dialogs/field_tips.h"
#include "model/edit/entry_checks.h"
#include "model/util/number_format.h"
#include "model/util/text_utils.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <charconv>
#include <cmath>
#include <cstdlib>

QString ControlName(int id) { return QStringLiteral("id%1").arg(id); }

QLabel* MakeLabel(QWidget* parent, std::string_view text, int id)
{
    auto* label = new QLabel(ShownText(text), parent);
    if (const std::string_view tip = FieldTip(text); !tip.empty())
        label->setToolTip(QString::fromLatin1(tip.data(), static_cast<int>(tip.size())));
    if (id != 0)
        Named(label, id);
    return label;
}

QPushButton* MakeButton(QWidget* parent, std::string_view text, int id)
{
    auto* button = Named(new QPushButton(ShownText(text), parent), id);
    button->setAutoDefault(false);
    return button;
}

QComboBox* MakeCombo(QWidget* parent, int id, bool editable)
{
    auto* combo = Named(new QComboBox(parent), id);
    combo->setEditable(editable);
    if (editable)
        combo->setInsertPolicy(QComboBox::NoInsert);
    return combo;
}

NumberBox::NumberBox(QWidget* parent, int id, int widthChars) : QLineEdit(parent)
{
    // A box whose field sets no rule of its own reads an empty box as none, as the tables' rows do.
    m_range.whenEmpty = 0.0;
    Named(this, id);
    setMaximumWidth(fontMetrics().horizontalAdvance(QLatin1Char('0')) * widthChars + 12);
}

void NumberBox::showValue(double value, double widthDecimals)
{
    m_shown = FormattedNumber(value, widthDecimals);
    m_value = value;
    m_hasValue = true;
    setText(m_shown);
    setCursorPosition(0);
}

void NumberBox::showGeneral(double value)
{
    m_shown = ShownText(FormatText("%g", value));
    m_value = value;
    m_hasValue = true;
    setText(m_shown);
    setCursorPosition(0);
}

void NumberBox::showText(const QString& text)
{
    m_shown = text;
    m_hasValue = false;
    setText(text);
}

void NumberBox::setField(const QString& name, const BoxRange& range)
{
    m_field = name;
    m_range = range;
    setAccessibleName(name);
}

namespace {

// A caption as a field's name: on one line, without the keyboard marker or a closing colon.
QString CaptionText(const QWidget* widget)
{
    QString text;
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        text = label->text();
    else if (qobject_cast<const QRadioButton*>(widget) || qobject_cast<const QCheckBox*>(widget))
        text = static_cast<const QAbstractButton*>(widget)->text();
    text.replace(QLatin1Char('\n'), QLatin1Char(' ')).remove(QLatin1Char('&'));
    text = text.simplified();
    if (text.endsWith(QLatin1Char(':')))
        text.chop(1);
    return text;
}

// The caption in the grid's cell, or "" when the cell holds none.
QString CaptionAt(const QGridLayout* grid, int row, int column)
{
    const QLayoutItem* item = grid->itemAtPosition(row, column);
    const QWidget* widget = item ? item->widget() : nullptr;
    if (!widget || qobject_cast<const QLineEdit*>(widget))
        return {};
    return CaptionText(widget);
}

bool IsEntryAt(const QGridLayout* grid, int row, int column)
{
    const QLayoutItem* item = grid->itemAtPosition(row, column);
    return item && qobject_cast<const QLineEdit*>(item->widget());
}

bool IsNumberBoxAt(const QGridLayout* grid, int row, int column)
{
    const QLayoutItem* item = grid->itemAtPosition(row, column);
    return item && qobject_cast<const NumberBox*>(item->widget());
}

// A caption that heads its column: one cell wide, with no box of its own to its right (a caption
// followed by its box names that box, not the column).
QString HeadingAt(const QGridLayout* grid, int row, int column)
{
    const QLayoutItem* item = grid->itemAtPosition(row, column);
    if (!item || IsEntryAt(grid, row, column + 1))
        return {};
    int itemRow = 0, itemColumn = 0, rowSpan = 0, columnSpan = 0;
    grid->getItemPosition(grid->indexOf(item), &itemRow, &itemColumn, &rowSpan, &columnSpan);
    return columnSpan == 1 ? CaptionAt(grid, row, column) : QString();
}

// The name of the box at (row, column) of a grid: the caption left of it in its row and the heading
// above it in its column. A heading over a column of several boxes names a table: "Time (yrs),
// row 3", a row's caption that is a number giving the row ("Efficiency, row 2"); a row's caption
// and a column's heading together name the cell ("Residue Gas, Heating Value"); a heading over a
// single box is qualified by its group's title ("Rates (MMscf/d), Min").
QString GridCellName(const QGridLayout* grid, int row, int column, const QWidget* box)
{
    QString left;
    for (int c = column - 1; c >= 0 && left.isEmpty(); --c)
        left = CaptionAt(grid, row, c);
    QString heading;
    int headingRow = -1;
    for (int r = row - 1; r >= 0 && headingRow < 0; --r) {
        if (QString caption = HeadingAt(grid, r, column); !caption.isEmpty()) {
            heading = caption;
            headingRow = r;
        } else if (!IsNumberBoxAt(grid, r, column)) {
            break;  // a gap: no heading of this column
        }
    }
    if (heading.isEmpty())
        return left;
    const bool table = row > headingRow + 1 || IsNumberBoxAt(grid, row + 1, column);
    bool rowNumber = false;
    left.toInt(&rowNumber);
    if (table && (left.isEmpty() || rowNumber))
        return QStringLiteral("%1, row %2").arg(heading, rowNumber ? left : QString::number(row - headingRow));
    if (!left.isEmpty())
        return left + QStringLiteral(", ") + heading;
    if (const auto* group = qobject_cast<const QGroupBox*>(box->parentWidget()); group && !group->title().isEmpty())
        return group->title().simplified() + QStringLiteral(", ") + heading;
    return heading;
}

// The name of `box` from the captions around it in its layout, or "".
QString LabelBeside(const QWidget* box)
{
    const QWidget* parent = box->parentWidget();
    if (!parent)
        return {};
    for (QLayout* layout : parent->findChildren<QLayout*>()) {
        const int index = layout->indexOf(const_cast<QWidget*>(box));
        if (index < 0)
            continue;
        if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
            int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
            grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
            return GridCellName(grid, row, column, box);
        }
        for (int i = index - 1; i >= 0; --i)
            if (QWidget* widget = layout->itemAt(i)->widget())
                if (QString caption = CaptionText(widget); !caption.isEmpty())
                    return caption;
        return {};
    }
    return {};
}

}  // namespace

std::optional<std::string> NumberBox::takeRefusal()
{
    if (!edited())
        return std::nullopt;
    const std::string typed = ModelText(text());
    const BoxEntry entry = ReadBoxEntry(typed, m_range);
    if (entry.value)
        return std::nullopt;
    // A caption of two lines names the field on one.
    QString field = (m_field.isEmpty() ? LabelBeside(this) : m_field).simplified();
    if (field.isEmpty())
        field = QStringLiteral("A number box");
    setText(m_shown);
    setCursorPosition(0);
    return BoxRefusal(ModelText(field), typed, entry.problem);
}

double NumberBox::value() const
{
    if (m_hasValue && !edited())
        return m_value;
    // A checked box holds its number; an unchecked one reads as it always has.
    if (const BoxEntry entry = ReadBoxEntry(ModelText(text()), m_range); entry.value)
        return *entry.value;
    return BoxNumber(ModelText(text()));
}

bool CheckNumberBoxes(QWidget* dialog)
{
    std::vector<std::string> refusals;
    NumberBox* first = nullptr;
    for (NumberBox* box : dialog->findChildren<NumberBox*>())
        if (auto refusal = box->takeRefusal()) {
            refusals.push_back(std::move(*refusal));
            if (!first)
                first = box;
        }
    if (!first)
        return true;
    RefuseBoxEntries(refusals);
    first->setFocus();
    first->selectAll();
    return false;
}

QString NumberBox::valueText() const
{
    if (m_hasValue && !edited())
        return QString::number(static_cast<double>(static_cast<float>(m_value)), 'g', 9);
    return text();
}

BoxRange NonNegativeBox()
{
    BoxRange range;
    range.least = 0.0;
    return range;
}

BoxRange PercentBox()
{
    constexpr double kWhole = 100.0;
    BoxRange range;
    range.least = 0.0;
    range.most = kWhole;
    return range;
}

BoxRange TableCellBox() { return TableCellBox({}); }

BoxRange TableCellBox(const BoxRange& range)
{
    BoxRange cell = range;
    cell.whenEmpty = 0.0;
    return cell;
}

void NameTableColumn(const std::vector<NumberBox*>& column, const QString& caption, const BoxRange& range)
{
    for (std::size_t r = 0; r < column.size(); ++r)
        column[r]->setField(QStringLiteral("%1, row %2").arg(caption).arg(r + 1), TableCellBox(range));
}

QString FormattedNumber(double value, double widthDecimals)
{
    const float shown = static_cast<float>(value);
    QString text = ShownText(FormatNumber(shown, widthDecimals)).trimmed();
    // Many decimals would show the float's binary noise (0.565 as 0.564999998): the digits past
    // those that tell the float apart are written as zeros.
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    if (point < 0 || !std::isfinite(shown))
        return text;
    const qsizetype decimals = text.size() - point - 1;
    char shortest[64];
    const auto [end, error] = std::to_chars(shortest, shortest + sizeof shortest, shown, std::chars_format::fixed);
    if (error != std::errc())
        return text;
    QString exact = QString::fromLatin1(shortest, end - shortest);
    qsizetype exactPoint = exact.indexOf(QLatin1Char('.'));
    if (exactPoint < 0) {
        exact += QLatin1Char('.');
        exactPoint = exact.size() - 1;
    }
    const qsizetype exactDecimals = exact.size() - exactPoint - 1;
    if (exactDecimals > decimals)
        return text;
    return exact + QString(decimals - exactDecimals, QLatin1Char('0'));
}

std::string ModelText(const QString& text) { return text.toLatin1().toStdString(); }

QString ShownText(std::string_view text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

namespace {

QString TypedText(const QLineEdit* box)
{
    if (const auto* number = qobject_cast<const NumberBox*>(box))
        return number->valueText();
    return box->text();
}

}  // namespace

void ShowEntryCell(NumberBox* box, const std::string& text, double widthDecimals)
{
    if (IsBlankCell(text))
        box->showText("");
    else
        box->showValue(std::strtod(text.c_str(), nullptr), widthDecimals);
}

std::vector<EntryRow> GridRows(const std::vector<QLineEdit*>& first, const std::vector<QLineEdit*>& second)
{
    std::vector<EntryRow> rows;
    for (std::size_t i = 0; i < first.size() && i < second.size(); ++i)
        rows.push_back({ModelText(TypedText(first[i])), ModelText(TypedText(second[i]))});
    return rows;
}

StandardButtons MakeStandardButtons(QDialog* dialog, bool help, std::string_view okText)
{
    StandardButtons buttons;
    buttons.ok = MakeButton(dialog, okText, kOkId);
    buttons.ok->setDefault(true);
    buttons.cancel = MakeButton(dialog, "Cancel", kCancelId);
    // A number box holding no number its field takes keeps the dialog open, the box showing its value.
    QObject::connect(buttons.ok, &QPushButton::clicked, dialog, [dialog] {
        if (CheckNumberBoxes(dialog))
            dialog->accept();
    });
    QObject::connect(buttons.cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    if (help)
        buttons.help = MakeButton(dialog, "Help", kHelpId);
    return buttons;
}

QHBoxLayout* StandardButtonRow(const StandardButtons& standard, std::initializer_list<QWidget*> leading,
                               std::initializer_list<QWidget*> trailing, Qt::Alignment alignment)
{
    auto* row = new QHBoxLayout;
    for (QWidget* widget : leading)
        if (widget)
            row->addWidget(widget);
    row->addStretch(1);
    for (QWidget* widget : trailing)
        if (widget)
            row->addWidget(widget, 0, alignment);
    for (QPushButton* button : {standard.ok, standard.cancel, standard.help})
        if (button)
            row->addWidget(button, 0, alignment);
    return row;
}

void ShareTip(const QLabel* label, QWidget* control)
{
    if (control->toolTip().isEmpty())
        control->setToolTip(label->toolTip());
}
