#pragma once
// The line data boxes that the pipeline, jumper and pipeline-matching dialogs share: the flow
// equation's radio buttons (ids 564 + code), the two-phase correlation list, and the boxes of the
// line's geometry, fluid and table ranges, each in its dialog's display format.
#include "engine/equipment/pipeline_performance.h"

#include <QObject>

class NumberBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QRadioButton;
class QWidget;

namespace LineFormId {
enum : int {
    FirstEquationRadio = 564,  // + the equation code, 1 to 5
    Correlation = 1302,
    NumberInParallel = 1303,
    InsideDiameter = 1304,
    Length = 1305,
    RoughnessLabel = 1306,
    Roughness = 1307,
    ElevationChange = 1308,
    OutletMin = 1309,
    OutletStep = 1310,
    OutletMax = 1311,
    RateMin = 1312,
    RateStep = 1313,
    RateMax = 1314,
    Temperature = 1315,
    Gravity = 1316,
};
}  // namespace LineFormId

// The display formats (width.decimals) of one dialog's boxes.
struct LineFormats {
    double numberInParallel, insideDiameter, length, roughness, elevation, pressure, rate, temperature, gravity;
};
extern const LineFormats kPipelineFormats;
extern const LineFormats kJumperFormats;

class LineForm : public QObject {
    Q_OBJECT
public:
    // The boxes go into `dialog`; `ranges`: with the outlet-pressure and rate ranges (the matching
    // utility has none). `jumper` picks the jumper's correlation list.
    LineForm(QWidget* dialog, const LineFormats& formats, bool jumper, bool ranges);

    QGroupBox* equations() const { return m_equations; }
    QGridLayout* fields() const { return m_fields; }
    QGroupBox* outletRange() const { return m_outletRange; }
    QGroupBox* rateRange() const { return m_rateRange; }
    // The boxes by their place in the matching utility's order (its "!" buttons).
    NumberBox* parameterBox(int parameter) const;

    // Shows the line's boxes, and its equation (1 to 5 as stored, any other code as Panhandle B)
    // with the correlation list enabled for "3 Phase" only.
    void showLine(const LineData& line);
    void showEquation(int code, int correlation);
    // The line as shown: `base` with every box, the equation and the chosen correlation read in.
    LineData readLine(LineData base) const;
    int equation() const { return m_equation; }

private:
    void equationChosen(int code);

    const LineFormats& m_formats;
    bool m_jumper;
    int m_equation = 4;
    int m_correlation = 0;
    QGroupBox* m_equations = nullptr;
    QRadioButton* m_radios[5] = {};
    QComboBox* m_correlations = nullptr;
    QGridLayout* m_fields = nullptr;
    QLabel* m_roughnessLabel = nullptr;
    NumberBox* m_numberInParallel = nullptr;
    NumberBox* m_insideDiameter = nullptr;
    NumberBox* m_length = nullptr;
    NumberBox* m_roughness = nullptr;
    NumberBox* m_elevation = nullptr;
    NumberBox* m_temperature = nullptr;
    NumberBox* m_gravity = nullptr;
    QGroupBox* m_outletRange = nullptr;
    QGroupBox* m_rateRange = nullptr;
    NumberBox* m_outlet[3] = {};
    NumberBox* m_rate[3] = {};
};

// The name of the node a node flows to; empty when it flows to none.
std::string DownstreamName(int level, int node);
