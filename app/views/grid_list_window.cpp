#include "app/views/grid_list_window.h"

#include "app/app_windows.h"
#include "app/commands.h"
#include "app/resources/drawing_resources.h"
#include "app/resources/listing_painter.h"
#include "app/views/node_picker_widgets.h"
#include "app/views/solve_guard.h"
#include "model/history/grid_edits.h"
#include "model/listings/grid_commit.h"
#include "model/store/model_state.h"
#include "model/util/text_utils.h"
#include "platform/ui_services.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace {

constexpr int kComboRise = 4;   // the combo box stands 4 pixels above its cell
constexpr int kComboRows = 10;  // rows of its drop-down list

}  // namespace

GridListWindow::GridListWindow(QWidget* parent) : ListWindow(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setFocusProxy(this);
}

bool GridListWindow::focusNextPrevChild(bool /*next*/)
{
    return false;  // Tab stays in the grid: it moves the cursor right
}

void GridListWindow::drawCursor(QPainter& painter) const
{
    if (m_edit.pending()) {
        DrawEditText(painter, cellRect(m_editCell.column, m_editCell.row), m_edit.text());
        return;
    }
    const bool comboShown = m_combo && m_combo->isVisible();
    if (hasFocus() && !comboShown && m_cursor.row <= lastGridRow() && !isHeadingRow(m_cursor.row))
        DrawCellFrame(painter, cellRect(m_cursor.column, m_cursor.row));
}

bool GridListWindow::commitPendingValue()
{
    if (!m_edit.pending())
        return false;
    const std::string text = m_edit.text();
    const GridItem item = m_editItem;
    const int column = m_editCell.column;
    m_edit.clear();
    viewport()->update();
    if (!item.valid)
        return false;
    std::string name = columnLabel(column);
    name.erase(name.find_last_not_of(' ') + 1);
    const GridCellValue cell = ReadGridCell(text, item.level != 0, column, name);
    if (!cell.value) {
        ShowMessageBox(cell.refusal, kGridRefusalCaption, BoxOk | BoxIconWarning);
        return false;
    }
    if (item.level == 0)
        CommitWellCell(item.index, column, *cell.value);
    else
        CommitNodeCell(item.level, item.index, column, *cell.value);
    return true;
}

void GridListWindow::keepCursorOn(const GridItem& item)
{
    const int last = lastGridRow();
    for (int row = 0; item.valid && row <= last; ++row) {
        const GridItem at = itemAt(row);
        if (at.valid && at.level == item.level && at.index == item.index) {
            m_cursor.row = row;
            viewport()->update();
            return;
        }
    }
    for (int row = std::min(m_cursor.row, last); row <= last; ++row)
        if (!isHeadingRow(row) && itemAt(row).valid) {
            m_cursor.row = row;
            break;
        }
    viewport()->update();
}

bool GridListWindow::selectCursorItem()
{
    const GridItem item = cursorItem();
    if (!item.valid)
        return false;
    if (item.level == 0) {
        g_CurrentWell = item.index;
    } else {
        g_CurrentLevel = item.level;
        g_CurrentNode = item.index;
    }
    return true;
}

void GridListWindow::selectCell(const GridCursor& cell)
{
    if (commitPendingValue())
        ResolveAndRefresh();
    if (cell.row < 0 || cell.row > lastGridRow() || isHeadingRow(cell.row))
        return;
    m_cursor = cell;
    m_cursor.column = std::clamp(m_cursor.column, 0, columnCount() - 1);
    showCellEditor();
    showColumnLabel();
    viewport()->update();
}

void GridListWindow::moveCursor(GridMove move)
{
    if (commitPendingValue())
        ResolveAndRefresh();
    m_cursor =
        MoveGridCursor(m_cursor, move, columnCount(), lastGridRow(), [this](int row) { return isHeadingRow(row); });
    m_edit.clear();
    showCellEditor();
    showColumnLabel();
    viewport()->update();
}

void GridListWindow::typeKey(char key)
{
    const bool starting = !m_edit.pending();
    if (!m_edit.type(key))
        return;
    if (starting) {
        const GridItem item = itemAt(m_cursor.row);
        m_editCell = m_cursor;
        m_editItem = item;
    }
    viewport()->update();
}

void GridListWindow::enterKey()
{
    commitPendingValue();
    m_edit.clear();
    // With nothing pending Enter only solves again and repaints.
    ResolveAndRefresh();
}

void GridListWindow::keyPressEvent(QKeyEvent* event)
{
    event->accept();
    if (SolveInProgress())
        return;
    switch (event->key()) {
    case Qt::Key_F1: SendFrameCommand(Cmd::HelpManual); return;
    case Qt::Key_PageUp: verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepSub); return;
    case Qt::Key_PageDown: verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd); return;
    case Qt::Key_Left: moveCursor(GridMove::Left); return;
    case Qt::Key_Right:
    case Qt::Key_Tab: moveCursor(GridMove::Right); return;
    case Qt::Key_Up: moveCursor(GridMove::Up); return;
    case Qt::Key_Down: moveCursor(GridMove::Down); return;
    case Qt::Key_Return:
    case Qt::Key_Enter: enterKey(); return;
    case Qt::Key_Backspace:
        if (m_edit.backspace())
            viewport()->update();
        return;
    default: break;
    }
    const QString text = event->text();
    if (text.size() != 1)
        return;
    const char key = text.at(0).toLatin1();
    if (key == '>') {
        // The step commits the value being typed first, with its record and solve.
        SendFrameCommand(Cmd::StepForward);
    } else if (key == '<') {
        SendFrameCommand(Cmd::StepBack);
    } else if (GridEditText::startsNumber(key)) {
        typeKey(key);
    } else if (!windowKey(key) && m_edit.pending()) {
        // A letter typed into a number joins it, so the number is refused or read whole.
        typeKey(key);
    }
}

void GridListWindow::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (SolveInProgress() || event->button() != Qt::LeftButton)
        return;
    GridCursor cell;
    if (!hitTest(event->position().toPoint(), cell)) {
        // A click outside every cell commits what is pending and leaves the cursor.
        if (commitPendingValue())
            ResolveAndRefresh();
        return;
    }
    selectCell(cell);
}

void GridListWindow::focusOutEvent(QFocusEvent* event)
{
    ListWindow::focusOutEvent(event);
    if (m_combo && QApplication::focusWidget() != m_combo)
        m_combo->hide();
    viewport()->update();
}

void GridListWindow::cancelEditing()
{
    m_edit.clear();
    m_comboItem = {};
    hideCombo();
    viewport()->update();
}

bool GridListWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The combo box goes away when the focus leaves it for anything but its own list.
    if (watched == m_combo && event->type() == QEvent::FocusOut
        && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason && QApplication::focusWidget() != this)
        m_combo->hide();
    return ListWindow::eventFilter(watched, event);
}

void GridListWindow::scrollContentsBy(int /*dx*/, int /*dy*/)
{
    hideCombo();
    viewport()->update();
}

void GridListWindow::showCellEditor()
{
    if (m_cursor.column != 0) {
        hideCombo();
        return;
    }
    const GridItem item = itemAt(m_cursor.row);
    if (!item.valid) {
        hideCombo();
        return;
    }
    if (!m_combo) {
        m_combo = new QComboBox(viewport());
        m_combo->setObjectName(QString("id%1").arg(Cmd::CellCombo));
        m_combo->setFont(Resources().gridFont);
        m_combo->setMaxVisibleItems(kComboRows);
        m_combo->setFocusPolicy(Qt::ClickFocus);
        // `activated` is the user's choice only; filling the box emits nothing here.
        connect(m_combo, &QComboBox::activated, this, &GridListWindow::comboActivated);
        m_combo->installEventFilter(this);
    }
    m_comboItem = item;
    fillCombo(*m_combo, item);
    const QRect cell = cellRect(0, m_cursor.row);
    m_combo->setGeometry(cell.left(), cell.top() - kComboRise, cell.width(), m_combo->sizeHint().height());
    m_combo->show();
}

void GridListWindow::hideCombo()
{
    if (m_combo)
        m_combo->hide();
}

void GridListWindow::comboActivated(int index)
{
    if (SolveInProgress() || !m_comboItem.valid)
        return;
    const PickedNode picked = NodeOfItemData(m_combo->itemData(index).toInt());
    const bool stored = m_comboItem.level == 0
        ? CommitWellLink(m_comboItem.index, picked.level, picked.node)
        : CommitNodeLink(m_comboItem.level, m_comboItem.index, picked.level, picked.node);
    hideCombo();
    setFocus();
    if (stored)
        ResolveAndRefresh();
    else
        viewport()->update();
}

void GridListWindow::showColumnLabel() const
{
    Ui().showToolbarText(FormatText("%13s   ", columnLabel(m_cursor.column).c_str()));
}
