#pragma once
// "Graphical Results Setup" (template APPLOT, command 201): the period, subject, level and items of
// a result chart and the plot items (report columns) to draw for each. "Build Graph" writes the
// report of the choice to the plot work file and draws the result chart from it; "Save Data" then
// keeps a copy of that file under a name of the user's, and "Print Graph" prints the chart. The
// dialog opens with the choice made last.
#include "reports/text/report_choice.h"

#include <QDialog>

class QButtonGroup;
class QListWidget;
class QPushButton;
class ReportChoiceForm;

namespace GraphSetupId {
enum : int {
    PlotItemList = 1740,
    PlotItemLabel = 1741,
    XDate = 1742,
    XCumulativeYears = 1743,
    XCumulativeMonths = 1744,
    XCumulativeDays = 1745,
    BuildGraph = 1746,
    PrintGraph = 1747,
    SaveData = 1748,
};
}  // namespace GraphSetupId

class GraphSetupDialog : public QDialog {
    Q_OBJECT
public:
    explicit GraphSetupDialog(QWidget* parent);

private:
    void refillPlotItems();
    ReportChoice readChoice() const;
    void buildGraph();
    void printGraph();
    void saveData();

    ReportChoiceForm* m_form = nullptr;
    QListWidget* m_plotItems = nullptr;
    QPushButton* m_print = nullptr;
    QPushButton* m_save = nullptr;
    int m_plotSubject = -1;  // the subject whose plot items the list shows
    int m_itemSubject = -1;  // the subject and level whose items the item list shows
    int m_itemLevel = -1;
};

// Runs the dialog modally on `parent` (the frame's command 201).
void OpenGraphSetupDialog(QWidget* parent);

// Copies the plot work file to `target`, replacing a file there; the work file stays, so the data
// can be saved again. A copy that fails is said in a message box. True when the copy was made.
bool SavePlotWorkFileAs(const std::string& target);
