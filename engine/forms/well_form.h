#pragma once
// One well as the well dialog shows it and stores it, without the window: the values of its boxes
// in the units they show (the deliverability limit in percent, the rate table's times in years),
// loaded from the blocks and stored back with the checks and messages of each deliverability
// model. The dialog fills its controls from a form and hands what the user typed back as a form.
#include "model/edit/entry_checks.h"
#include "model/listings/node_pickers.h"
#include "model/store/capacities.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// The rows of the dialog's two-column grid (curve points, the rate table, or the model's factors
// in the first row).
inline constexpr int kWellGridRows = 22;

// How a form is stored: Strict refuses what fails a check (OK, the well buttons); Lenient lets a
// curve of one point and unchecked tubing pass (Apply, the curve buttons); Quiet stores what is
// typed without a check or a message (a change of model or zone, before the panel changes shape).
enum class PanelRead { Strict, Lenient, Quiet };

// The inflow parameters of one connection, as the IPR boxes show them.
struct WellIprForm {
    bool shown = false;  // the connection is one the well has: the boxes show and store it
    double permeability = 0.0;
    double thickness = 0.0;
    double skin = 0.0;
    double externalRadius = 0.0;
    double wellRadius = 0.0;
    double percentOfPr = 0.0;
    double dFactor = 0.0;
    bool automaticQuadratic = false;  // no D factor: the engine finds the turbulence itself
};

struct WellForm {
    std::string name;
    bool nameTyped = false;  // the name is stored only when typed: a read takes a blank out of it
    double maxDeliverPercent = 0.0;
    double maxRate = 0.0;  // MMscf/d
    double minRate = 0.0;
    PickedNode link;  // the node the well flows to; level 0: none
    bool nextNodeInlet = false;
    double wellheadPressure = 0.0;  // psig, or a factor of the reservoir pressure up to 1.0
    int recompleteTo = -1;          // a reservoir; -1: none
    int reservoir = -1;             // the reservoir connected to; -1: none chosen
    bool plotRates = false;
    double wellDepth = 0.0;
    int model = 0;  // the deliverability model, as the well holds it (changed by ChooseWellModel)

    // The curves of the surface deliverability and well-test models: their keys (FTP, psig), the
    // curve shown (an index past the curves: none) and a key typed for it.
    std::vector<float> curveKeys;
    int curve = 0;
    std::optional<std::string> typedKey;
    // The grid as typed: the shown curve's pressures and rates, or the rate table's years and
    // rates; kWellGridRows rows, an empty row empty.
    std::vector<EntryRow> rows;
    // The first row of the C and n, and A and B models.
    double firstFactor = 0.0;
    double secondFactor = 0.0;
    // A and B of the well-test model: the quadratic through the tests.
    double fittedA = 0.0;
    double fittedB = 0.0;

    double tubingId = 0.0;  // in
    double tubingMd = 0.0;  // ft
    double tubingTvd = 0.0;
    double roughness = 0.0;  // in
    double wellheadTemperature = 0.0;
    int correlation = 0;  // the correlation list's entry

    // The reservoirs the zone list selects, in list order; the connection (a slot of them) whose
    // parameters the IPR boxes show, and those parameters.
    std::vector<int> zones;
    int zone = 0;
    WellIprForm ipr;
    // The connections as the history last recorded them: a store that leaves others records them.
    std::array<int, kMaxWellZones> recordedZones{};

    std::string vfpFile;  // the lift-table file's name, without the blanks around what was typed
};

// Which box a refused store sends the user to.
enum class WellFormField { None, Reservoir, Rows, Factors, TubingId, TubingMd, ZoneList, VfpFile };

// What a store did.
struct WellFormStore {
    bool stored = true;  // false: a check refused the form (the user was told) and the rest was not stored
    WellFormField refused = WellFormField::None;
    bool changed = false;          // a byte of the well's blocks changed
    bool nextNodeInlet = false;    // false when the well has no node to take its inlet from
    int zone = 0;                  // the connection shown, where the zone list moved it
    bool zonesRecorded = false;    // the connections went into the history
    bool liftTableReread = false;  // the well's lift table was read again or dropped
};

// What the dialog shows of `well`: the curve `curve` and the IPR parameters of connection `zone`.
// The blocks are not changed.
WellForm LoadWellForm(int well, int curve, int zone);
WellIprForm LoadWellIpr(int well, int zone);

// Stores `form` into the current well (its history records name the current well) as the dialog
// reads its panel: the name when typed, the limits, link, wellhead and recompletion, then the
// fields of the well's model, checked as `mode` says. A refusal shows its message, names the box
// at fault and leaves the rest unstored. A form loaded and stored without an edit stores what the
// well held.
WellFormStore StoreWellForm(const WellForm& form, PanelRead mode);

// The folder of the open project, where a lift-table file named relative to it is looked for.
std::string ProjectFolder();

// The well's connections in slot order, up to the first empty slot.
std::vector<int> ConnectedZones(int well);

// The reservoirs a zone list selects (in list order) as the well's connections: those it has keep
// their slots' order, so that its first reservoir stays first, and those newly selected follow in
// list order.
std::vector<int> ZonesInConnectionOrder(int well, const std::vector<int>& selected);

// Whether the model takes its reservoir from the reservoir list (the zone models take theirs from
// the zone list).
bool ModelTakesReservoir(int model);
bool IsBottomHoleModel(int model);

// A change of the deliverability model: the well takes it and the network is rebuilt.
void ChooseWellModel(int well, int model);

// "WHP=Next Node Inlet" clicked: checked, the wellhead takes the next node's inlet pressure;
// unchecked, the pressure the well holds again. Returns the wellhead pressure to show.
float ChooseNextNodeInlet(int well, bool checked);

// A well producing at the bottom hole is shown at its first reservoir's temperature.
void TakeReservoirTemperature(int well);

// A well the dialog opens on gets the default tubing correlation when it has none.
void GiveDefaultTubingMethod(int well);

// A point of a surface deliverability curve dragged on the plot to (rate, pressure), neither below
// 0. The curve keeps its rates falling, as the engine reads it. False when the well has no such
// point or another model.
bool MoveWellCurvePoint(int well, int curve, int point, float rate, float pressure);

// The curves an import added: the empty slot it leaves between the old curves and the new goes,
// and the curves are ordered by key, each with its rates falling.
void OrderImportedCurves(int well);
