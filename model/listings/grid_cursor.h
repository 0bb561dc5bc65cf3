#pragma once
// The cell cursor of the Wells and Network Listing grids and the number typed into a cell, kept
// apart from the windows: how the arrow keys move the cursor, and what a typed key does to the
// text waiting to be committed.
#include <functional>
#include <string>

struct GridCursor {
    int column = 0;
    int row = 0;  // counted from the grid's first row in the window
    friend bool operator==(const GridCursor&, const GridCursor&) = default;
};

enum class GridMove { Left, Right, Up, Down };

// Moves `cursor` in a grid of `columns` columns whose rows 0 .. lastRow are shown. Left below
// column 0 wraps to the last column and Right past it to column 0; Up from row 0 goes to the last
// row and Down past it to row 0. A row for which `skipRow` is true (a level heading) is passed
// over in the direction of travel. With no row to stand on the row is left as it was.
GridCursor MoveGridCursor(GridCursor cursor, GridMove move, int columns, int lastRow,
                          const std::function<bool(int)>& skipRow = {});

// The characters typed into a cell, at most 20 of them. A digit, "." or "-" starts a number; once
// one is started every printable character joins it, so that what is committed is the text as
// typed: "1e3" is read as the number it is and "1a5" is refused, never taken as 13 or 15.
class GridEditText {
public:
    static constexpr std::size_t kMaxChars = 20;

    // A digit, "." or "-" is appended, starting a new text when nothing was pending; any other
    // printable character only to a pending text. False for what is not taken (a letter with
    // nothing pending, a control character, a full text).
    bool type(char c);
    // Removes the last character; false when the text is empty. An emptied text is not pending.
    bool backspace();
    // Forgets the text: nothing is pending (the value was committed or dropped).
    void clear();

    bool pending() const { return m_pending; }
    const std::string& text() const { return m_text; }
    // True for the characters that start a number in a cell.
    static bool startsNumber(char c) { return (c >= '0' && c <= '9') || c == '.' || c == '-'; }

private:
    std::string m_text;
    bool m_pending = false;
};
