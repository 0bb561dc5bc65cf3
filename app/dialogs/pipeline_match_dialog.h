#pragma once
// "Pipeline Matching Utility" (template PIPELINEMATCH): tunes one parameter of a line so that its
// flow equation gives the inlet pressure measured at a known rate and outlet pressure. It works on
// a copy of the pipeline equipment defaults; OK writes the seven line parameters back into them.
// The match point typed is kept for the next opening.
#include "engine/equipment/pipeline_performance.h"

#include <QDialog>

class LineForm;
class NumberBox;
struct MatchResult;

namespace PipelineMatchId {
enum : int {
    NodeName = 1500,
    RunsTo = 1501,
    FirstTuneButton = 1511,  // 7 "!" buttons, in the order of MatchParameter
    Rate = 1520,
    MeasuredInlet = 1521,
    Outlet = 1522,
    Yield = 1523,
    Predict = 1524,
    Predicted = 1525,
    Error = 1526,
    ResetDefaults = 1527,
};
}  // namespace PipelineMatchId

class PipelineMatchDialog : public QDialog {
    Q_OBJECT
public:
    PipelineMatchDialog(QWidget* parent, int level, int node);

    // The line being tuned, as last read or tuned.
    const LineData& workingLine() const { return m_line; }

public slots:
    void accept() override;

private:
    void readFields();
    void showResults(const MatchResult& result);
    void showNoResults(const char* text);
    void tune(int parameter);
    void predict();
    void resetDefaults();

    LineData m_line{};
    LineForm* m_form = nullptr;
    NumberBox* m_rate = nullptr;
    NumberBox* m_measuredInlet = nullptr;
    NumberBox* m_outlet = nullptr;
    NumberBox* m_yield = nullptr;
    NumberBox* m_predicted = nullptr;
    NumberBox* m_error = nullptr;
};
