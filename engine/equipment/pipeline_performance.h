#pragma once
// A pipeline or jumper node's performance curves from its line data and flow equation, and the
// inlet pressure of a line at one operating point (the pipeline matching utility's model).
#include "model/store/node_type_data.h"

#include <string_view>

// The line data that pipeline and jumper records hold at different words.
struct LineData {
    int flowEquation;         // PipelineEquation code; any other code is Cullender and Smith
    int twoPhaseCorrelation;  // with flow equation 5
    float numberInParallel;
    float rateMin, rateStep, rateMax;                                // MMscf/d
    float outletPressureMin, outletPressureStep, outletPressureMax;  // psig
    float insideDiameter;                                            // inches
    float length;                                                    // ft
    float elevationChange;                                           // ft, outlet above inlet positive
    float roughness;           // inches; the efficiency for the Panhandle equations
    float averageTemperature;  // deg F
    float gasGravity;
};

LineData LineDataOf(const PipelineData& record);
LineData LineDataOf(const JumperData& record);
// Writes the line data back into a record (the jumper's state words are not touched).
void StoreLineData(const LineData& line, PipelineData& record);
void StoreLineData(const LineData& line, JumperData& record);

// The inlet pressure the performance table gives at outlet pressure pd and q MMscf/d through the
// line: 1 Panhandle A and 2 Panhandle B (efficiency in the roughness word), 3 AGA, every other code
// ("3 Phase" included) Cullender and Smith with the elevation change as the vertical depth of the
// inlet below the outlet. Each equation takes its rate in its own unit, converted here. A dry-gas
// traverse that cannot flow or does not converge says so naming `subject` ("L02N001 pipeline").
float TableInletPressure(const LineData& line, float pd, float q, std::string_view subject = {});

// The inlet pressure of the line at a total rate q MMscf/d split over its lines in parallel (when
// that number is above 0) and outlet pressure pd: the table's equations, except that "3 Phase"
// runs the hydraulics library's pipeline traverse with a liquid-gas ratio of `liquidYield`
// bbl/MMscf. `subject` as for TableInletPressure.
float PipelineInletPressure(const LineData& line, float q, float pd, float liquidYield, std::string_view subject = {});

// True when `p`, the answer of PipelineInletPressure for `line` at q and pd, is a pressure the
// line's equation found: finite, above 0 and not the equation's failure value (Panhandle's 99999,
// AGA's 9999, the hydraulics library's 99999 and its 2 psia floor, the dry-gas traverse's 25,000
// psia cap, and for a flowing line the traverse's floor at the outlet pressure, where it holds a
// downhill line whose gas column outweighs its friction).
bool IsLinePressure(const LineData& line, float q, float pd, float p);

// Builds the curves of node (level, node) from its record: the pipeline words when its kind tag is
// 2, the jumper words when it is 14. The outlet pressures run from the maximum down by the pressure
// step (at least a thirteenth of the range) to a last curve at the minimum; the rates from the
// maximum down by the rate step (at least a fourteenth of the range, whole above 1) to a last
// point at the minimum, and more points where a reading of the curve in the squares of rate and
// pressure would stray from the equation by more than 1 % of the drop (a full curve gives up
// stepped points the reading hardly needs for them). The widened steps are the build's own; the
// record keeps the typed ones.
// Lines in parallel do not enter the table. The curves are left ordered by outlet pressure, lowest
// first, each curve's points by rate, highest first; at most 15 curves of 15 points. Nothing when
// the node has neither record. What a traverse of the build has to say names the node and its
// kind ("L02N001 pipeline", "L02N001 jumper").
void BuildPipelinePerformance(int level, int node);
// The same for the current node (g_CurrentLevel, g_CurrentNode).
void BuildPipelinePerformance();
