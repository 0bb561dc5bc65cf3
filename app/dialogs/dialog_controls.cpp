#include "app/dialogs/dialog_controls.h"

#include "app/dialogs/field_tips.h"
#include "model/edit/entry_checks.h"
#include "model/util/number_format.h"
#include "model/util/text_utils.h"

#include <QComboBox>
#include <QDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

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

// The text of the label beside `box` in its layout (the one before it in its row), or "".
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
            for (int c = column - 1; c >= 0; --c)
                if (QLayoutItem* item = grid->itemAtPosition(row, c))
                    if (auto* label = qobject_cast<QLabel*>(item->widget()))
                        return label->text();
            return {};
        }
        for (int i = index - 1; i >= 0; --i)
            if (auto* label = qobject_cast<QLabel*>(layout->itemAt(i)->widget()))
                return label->text();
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
    QString field = m_field.isEmpty() ? LabelBeside(this) : m_field;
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

BoxRange TableCellBox()
{
    BoxRange range;
    range.whenEmpty = 0.0;
    return range;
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
