#include "dialogs/entry_grid.h"

#include "dialogs/dialog_controls.h"
#include "model/edit/entry_checks.h"

#include <QGridLayout>
#include <QLabel>
#include <QScrollBar>

EntryGrid::EntryGrid(QWidget* parent, const QStringList& headings, const std::vector<int>& firstIds, int rows,
                     int visibleRows, int boxChars)
    : QScrollArea(parent), m_rows(rows)
{
    auto* inner = new QWidget(this);
    auto* layout = new QGridLayout(inner);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setHorizontalSpacing(4);
    layout->setVerticalSpacing(1);
    for (int c = 0; c < static_cast<int>(firstIds.size()); ++c) {
        if (c < headings.size()) {
            m_headings.push_back(new QLabel(headings[c], inner));
            layout->addWidget(m_headings.back(), 0, c);
        }
        m_columns.emplace_back();
        for (int r = 0; r < rows; ++r) {
            auto* box = new NumberBox(inner, firstIds[c] + r, boxChars);
            const QString heading = c < headings.size() ? headings[c] : QStringLiteral("Column %1").arg(c + 1);
            box->setField(QStringLiteral("%1, row %2").arg(heading).arg(r + 1), TableCellBox());
            layout->addWidget(box, r + 1, c);
            m_columns.back().push_back(box);
        }
    }
    setWidget(inner);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(rows > visibleRows ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
    // Tall enough for the heading and the rows that show at once.
    inner->adjustSize();
    const int rowHeight = m_columns.empty() || rows == 0 ? 20 : m_columns[0][0]->sizeHint().height() + 1;
    const int headingHeight = headings.isEmpty() ? 0 : QLabel(headings[0]).sizeHint().height() + 1;
    const int shown = std::min(rows, visibleRows);
    setFixedHeight(headingHeight + shown * rowHeight + 6);
    setMinimumWidth(inner->sizeHint().width() + (rows > visibleRows ? verticalScrollBar()->sizeHint().width() : 0));
}

NumberBox* EntryGrid::box(int column, int row) const
{
    if (column < 0 || column >= static_cast<int>(m_columns.size()) || row < 0 || row >= m_rows)
        return nullptr;
    return m_columns[column][row];
}

std::vector<QLineEdit*> EntryGrid::column(int column) const
{
    if (column < 0 || column >= static_cast<int>(m_columns.size()))
        return {};
    return {m_columns[column].begin(), m_columns[column].end()};
}

std::vector<EntryRow> EntryGrid::entryRows(int first, int second) const
{
    return GridRows(column(first), column(second));
}

void EntryGrid::setHeading(int column, const QString& text)
{
    if (column >= 0 && column < static_cast<int>(m_headings.size()))
        m_headings[column]->setText(text);
}

bool EntryGrid::edited() const
{
    for (const std::vector<NumberBox*>& column : m_columns)
        for (const NumberBox* box : column)
            if (box->edited())
                return true;
    return false;
}

void EntryGrid::clear()
{
    for (const auto& boxes : m_columns)
        for (NumberBox* box : boxes)
            box->showText("");
}

void EntryGrid::setCellsEnabled(bool enabled)
{
    for (const auto& boxes : m_columns)
        for (NumberBox* box : boxes)
            box->setEnabled(enabled);
}
