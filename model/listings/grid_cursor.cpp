#include "model/listings/grid_cursor.h"

GridCursor MoveGridCursor(GridCursor cursor, GridMove move, int columns, int lastRow,
                          const std::function<bool(int)>& skipRow)
{
    if (columns <= 0)
        return cursor;
    switch (move) {
    case GridMove::Left: cursor.column = cursor.column <= 0 ? columns - 1 : cursor.column - 1; return cursor;
    case GridMove::Right: cursor.column = cursor.column >= columns - 1 ? 0 : cursor.column + 1; return cursor;
    case GridMove::Up:
    case GridMove::Down: break;
    }
    if (lastRow < 0)
        return cursor;
    const int step = move == GridMove::Up ? -1 : 1;
    int row = cursor.row;
    // At most one pass over the rows: a grid of headings only leaves the cursor where it was.
    for (int tries = 0; tries <= lastRow + 1; ++tries) {
        row += step;
        if (row < 0)
            row = lastRow;
        else if (row > lastRow)
            row = 0;
        if (!skipRow || !skipRow(row)) {
            cursor.row = row;
            return cursor;
        }
    }
    return cursor;
}

bool GridEditText::type(char c)
{
    constexpr char kFirstPrintable = ' ';
    constexpr char kLastPrintable = '~';
    const bool printable = c >= kFirstPrintable && c <= kLastPrintable;
    if (!startsNumber(c) && !(m_pending && printable))
        return false;
    if (!m_pending)
        m_text.clear();
    if (m_text.size() >= kMaxChars)
        return false;
    m_text += c;
    m_pending = true;
    return true;
}

bool GridEditText::backspace()
{
    if (m_text.empty())
        return false;
    m_text.pop_back();
    // A cell emptied again holds no value: Enter must not write a 0 the user never typed.
    m_pending = !m_text.empty();
    return true;
}

void GridEditText::clear()
{
    m_text.clear();
    m_pending = false;
}
