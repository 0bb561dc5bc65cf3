#pragma once
// A network node as the node dialog shows and edits it, without the window: the values its boxes
// show, in the units they show them (the shrinkage, down time and variable fuel as percentages),
// the curve shown with its point rows, and storing them back into the node's block and curves.
// Loading changes nothing; a store changes the node only where the form differs from it, and marks
// the network changed exactly when it changed the node.
#include "model/edit/entry_checks.h"
#include "model/listings/node_pickers.h"
#include "model/store/node_block.h"

#include <optional>
#include <string>
#include <vector>

// The number boxes of the form: their captions, as the dialog names them and its refusals name
// them, and the values each takes.
enum class NodeFormField { Maximum, Shrinkage, DownTime, FixedFuel, VariableFuel, OutletPressure };
const char* NodeFormCaption(NodeFormField field);
BoxRange NodeFormRange(NodeFormField field);
// The point rows' boxes: "Prs into nd, row 1", "Rate, row 1", ... (`row` counts from 0); a cell
// takes any number, and an empty cell is no point.
std::string NodePressureRowCaption(int row);
std::string NodeRateRowCaption(int row);
BoxRange NodeRowRange();

// A point of a curve, as stored.
struct NodeFormPoint {
    float inletPressure = 0.0f;
    float rate = 0.0f;
};

// A curve as the plot shows it: its key (the outlet pressure) and every point it holds.
struct NodeFormCurve {
    float key = 0.0f;
    std::vector<NodeFormPoint> points;
};

struct NodeForm {
    int level = 0;
    int node = 0;
    std::optional<std::string> typedName;  // a name typed for the node; an untyped name stands
    int type = 0;                          // NodeType, within the type list (changed by ChangeNodeType)
    PickedNode flowTo;                     // "Flow to" ("FIRST Link"); level 0: "<none>"
    double maximum = 0.0;                  // "Maximum QGas", in `maximumUnit`
    NodeMaximumUnit maximumUnit = MaximumRate;
    double shrinkagePercent = 0.0;  // the block keeps a fraction
    double downTimePercent = 0.0;
    double fixedFuel = 0.0;            // MMscf/d
    double variableFuelPercent = 0.0;  // the block keeps a fraction
    bool flareExcess = false;
    bool noDeltaPressure = false;         // the node has no curves to show or store
    bool nextNodeInlet = false;           // "OutP=Next Node Inlet": the outlet pressure box is not read
    double outletPressure = 0.0;          // psig
    std::vector<NodeFormCurve> curves;    // none while the node has no delta pressure
    int curve = 0;                        // the curve shown; none when it is not one of `curves`
    std::optional<std::string> typedKey;  // a key typed for the curve shown; an untyped key stands
    // The points of the curve shown as its rows show them, up to its first point without a positive
    // inlet pressure, and the rows ("Prs into nd", "Rate") to store, loaded with every digit of
    // those points.
    std::vector<NodeFormPoint> points;
    std::vector<EntryRow> rows;
};

// The form of node (level, node) showing its curve `curve` (a curve it lacks shows no rows). A
// maximum unit or a type outside its list shows as the nearest in it.
NodeForm LoadNodeForm(int level, int node, int curve);

// One "<caption>: "<value>" <problem>" for each value the form would store that its field does
// not take, in the order of the form; a value the node already holds is taken as it stands, and
// so is a row as loaded.
std::vector<std::string> NodeFormRefusals(const NodeForm& form);

// What a store did: the refusals (nothing stored), whether any entry of the node changed, and the
// curve shown afterwards (where the ordering of the curves by key put the one stored).
struct NodeFormStored {
    std::vector<std::string> refusals;
    bool changed = false;
    int curve = 0;
};

// Whether the dialog goes on showing the node (Apply, a move to another node or curve) or closes
// on OK, which also gives a node without curves and without an outlet pressure the next node's.
enum class NodeFormEnd { Stay, Close };

// Stores the form into node (form.level, form.node), unless a value is refused: the downstream
// link (one the model refuses keeps the old link), the outlet pressure (0 stands for 250 psi), a
// typed name, the down time, shrinkage and variable fuel, the fixed fuel through the history (a
// FUEL record) when it changed, the maximum and its unit, the flare switch, then the rows as the
// points of the curve shown unless the node had no delta pressure (a node without curves takes rows
// typed for it as its first curve; rows that showed no curve of a node with curves stand for none),
// and last the no-delta-pressure switch. Nothing is stored for a node not in use.
NodeFormStored StoreNodeForm(const NodeForm& form, NodeFormEnd end = NodeFormEnd::Stay);

// A point dragged in the plot: point `point` of curve `curve` moves to (rate, pressure), neither
// below 0. False, nothing moved, when the node, curve or point does not exist.
bool MoveNodeCurvePoint(int level, int node, int curve, int point, float rate, float pressure);
