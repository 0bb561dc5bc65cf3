#pragma once
// The history player: the state and the buttons of the history-control dialog ("History File
// Timestepping Controls"), without the window. The dialog shows what the player reports (file
// name, the record just completed, the next record and three upcoming ones) and forwards each
// button to the method of the same name. Records are those read by readhist: slots 0 ..
// g_HistoryReadCount - 1 of g_HistoryRecords. The player keeps its own cursor, so records that
// grid edits append during a replay (after the records held) never disturb it.
#include <string>
#include <string_view>

// Reads the history file at project time `time` (days; ReadHistoryFile), then clears the status
// messages, opens the player and shows the history-control dialog. Returns 0, or -1 when the file
// or its project could not be read (the player is then not opened).
int readhist(float time);

class HistoryPlayer {
public:
    // The player the dialog drives.
    static HistoryPlayer& instance();

    // Starts at record 0 with nothing completed; `resume` starts at the first DATE record beyond
    // the current time instead (the records before it are taken as done).
    void open(bool resume);
    bool isOpen() const { return m_open; }

    // The records held, the next one to run, and the one just completed (-1 none).
    int recordCount() const;
    int nextIndex() const { return m_next; }
    int completedIndex() const { return m_next - 1; }
    // The dialog's lines: a record padded with blanks to 254 characters; blank beyond the records
    // (and for a negative index).
    std::string displayLine(int index) const;

    // The buttons.
    void stepForward();     // 850: the next record, then a refresh
    void nextChangeCard();  // 851: on to the next TIME or DATE record
    void nextTimeCard();    // 858: on to the next DATE record
    // 852: to about `elapsedMonths` (a number), or `monthYear` ("MM/YY") when that is empty.
    void gotoAbout(std::string_view elapsedMonths, std::string_view monthYear);
    void continueToEnd();                       // 853
    void skipNext();                            // 854
    void skipToNextTimeRecord();                // 855: skip up to the next DATE record
    void ignoreUntil(std::string_view months);  // 856: skip up to a DATE at or after the months
    void restartAtZero();                       // 857: read the history again from time 0
    void stepBackward();                        // 871: back to the last DATE record, one step back
    void done();                                // 2: close

private:
    std::string recordText(int index) const;
    bool beginsWith(int index, std::string_view word) const;
    // The months since the start of a DATE record's date.
    double dateMonths(int index) const;
    // Runs record m_next and moves on; false at the end.
    bool executeNext();

    bool m_open = false;
    int m_next = 0;
};
