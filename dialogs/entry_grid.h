#pragma once
// A table of number boxes in a dialog: a heading over each column and as many rows as the record
// holds, of which a few show at a time with a scroll bar beside them, so that no row a record
// holds is out of the user's reach or lost when the dialog reads the table back.
#include <QScrollArea>
#include <QStringList>

#include <vector>

class NumberBox;
class QLabel;
class QLineEdit;
struct EntryRow;

class EntryGrid : public QScrollArea {
    Q_OBJECT
public:
    // The boxes of column c, row r are named firstIds[c] + r.
    EntryGrid(QWidget* parent, const QStringList& headings, const std::vector<int>& firstIds, int rows, int visibleRows,
              int boxChars = 8);

    int rows() const { return m_rows; }
    NumberBox* box(int column, int row) const;
    std::vector<QLineEdit*> column(int column) const;
    // The rows of two columns as typed.
    std::vector<EntryRow> entryRows(int first = 0, int second = 1) const;
    void setHeading(int column, const QString& text);
    // True when any box holds other than what it was last shown.
    bool edited() const;
    // Empties every box.
    void clear();
    // Greys (or enables) every box.
    void setCellsEnabled(bool enabled);

private:
    int m_rows = 0;
    std::vector<std::vector<NumberBox*>> m_columns;
    std::vector<QLabel*> m_headings;
};
