#pragma once
// The two list windows edited in place, Wells and Network Listing: a cell cursor moved by clicks,
// the arrow keys and Tab; numbers typed into a cell and committed by Enter, an arrow or a click;
// the in-place combo box (id 920) that picks column 0's downstream node. Each commit stores the
// value through the model's setters (which write the history records), then the present time is
// solved again and every view repaints.
#include "app/views/list_window.h"
#include "model/listings/grid_cursor.h"

#include <string>

class QComboBox;

class GridListWindow : public ListWindow {
    Q_OBJECT
public:
    explicit GridListWindow(QWidget* parent = nullptr);

    const GridCursor& cursor() const { return m_cursor; }
    const GridEditText& editText() const { return m_edit; }
    // The in-place combo box; nullptr until column 0 was first selected.
    QComboBox* cellCombo() const { return m_combo; }

    // Moves the cursor to (column, row) as a click there would, committing a pending value first.
    void selectCell(const GridCursor& cell);

    // Drops a value being typed and hides the combo box: the rows no longer stand for what they
    // did (a project was opened or closed).
    void cancelEditing();

    // Commits a value being typed (no re-solve); true when one was pending.
    bool commitPendingValue();

    // Makes the item at the cell cursor the current well or node (commands 1001 and 1002 open its
    // dialog); false, the selection unchanged, when the cursor stands on no item.
    bool selectCursorItem();

protected:
    // The item a grid row stands for: a well (level 0) or a node.
    struct GridItem {
        bool valid = false;
        int level = 0;
        int index = 0;
    };

    virtual int columnCount() const = 0;
    virtual QRect cellRect(int column, int row) const = 0;
    // The last grid row the window shows; -1 when none.
    virtual int lastGridRow() const = 0;
    virtual bool isHeadingRow(int /*row*/) const { return false; }
    virtual GridItem itemAt(int row) const = 0;
    // The cell under a point, if any.
    virtual bool hitTest(const QPoint& point, GridCursor& cell) const = 0;
    // Fills the combo box for a row's item, its present link selected.
    virtual void fillCombo(QComboBox& combo, const GridItem& item) const = 0;
    // The label of a column, shown on the toolbar while its cell is selected.
    virtual std::string columnLabel(int column) const = 0;
    // Keys of one window ('*' of the Wells, '%' and 'd' of the Network Listing): true when taken.
    virtual bool windowKey(char /*key*/) { return false; }

    // The cursor's frame, or the number being typed, over the painted grid.
    void drawCursor(QPainter& painter) const;

    // The cursor's item, as the window key handlers act on it.
    GridItem cursorItem() const { return itemAt(m_cursor.row); }
    // After the rows moved (a level folded or unfolded): the cursor goes back onto `item`'s row, or,
    // when the item's row is folded away, onto the first item row from where it stood.
    void keepCursorOn(const GridItem& item);

    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void moveCursor(GridMove move);
    void typeKey(char key);
    void enterKey();
    void showCellEditor();
    void hideCombo();
    void comboActivated(int index);
    void showColumnLabel() const;

    GridCursor m_cursor;
    GridEditText m_edit;
    GridCursor m_editCell;  // where the pending value is shown
    GridItem m_editItem;    // and what it will be committed to
    QComboBox* m_combo = nullptr;
    GridItem m_comboItem;
};
