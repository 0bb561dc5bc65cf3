#include "engine/forms/node_form.h"

#include "engine/equipment/node_entry.h"
#include "model/history/grid_edits.h"
#include "model/store/data_store.h"
#include "model/store/field_ranges.h"
#include "model/store/model_state.h"
#include "model/util/text_utils.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

namespace {

constexpr double kPercent = 100.0;
// The digits that give a float back exactly, as the dialog's boxes give back a value left as shown.
constexpr const char* kExactFloat = "%.9g";

int CurveCount(int level, int node)
{
    return std::clamp(static_cast<int>(g_NodeCurveMain[level]->curveCount[node]), 0, kMaxCurves);
}

int PointCount(int level, int node, int curve)
{
    return std::clamp(static_cast<int>(g_NodeCurveMain[level]->pointCount[node][curve]), 0, kMaxCurvePoints);
}

bool HasCurves(int level) { return g_NodeCurveMain[level] && g_NodeCurvePressures[level]; }

std::string ExactText(float value) { return FormatText(kExactFloat, static_cast<double>(value)); }

// The bytes of every entry of the node that a store may write, to tell whether it wrote any.
std::vector<std::byte> StoredBytes(int level, int node)
{
    std::vector<std::byte> bytes;
    auto add = [&bytes](const auto& entry) {
        const auto* first = reinterpret_cast<const std::byte*>(&entry);
        bytes.insert(bytes.end(), first, first + sizeof entry);
    };
    const NodeBlock& b = *g_NodeBlocks[level];
    add(b.name[node]);
    add(b.flowToLevel[node]);
    add(b.flowToNode[node]);
    add(b.useDnstrmPrs[node]);
    add(b.initPrsOut[node]);
    add(b.downtimePercent[node]);
    add(b.shrinkage[node]);
    add(b.gasUse[node]);
    add(b.varFuel[node]);
    add(b.maximum[node]);
    add(b.flareExcess[node]);
    add(b.maximumUnit[node]);
    add(b.ignoreDp[node]);
    if (HasCurves(level)) {
        const NodeCurveMain& main = *g_NodeCurveMain[level];
        add(main.prsOut[node]);
        add(main.curveCount[node]);
        add(main.pointCount[node]);
        add(main.rate[node]);
        add(g_NodeCurvePressures[level]->inletPrs[node]);
    }
    return bytes;
}

// Why `value`, shown `scale` times what the block keeps, is refused. A value that rounds to what
// the block already holds is no edit and is taken as it stands, as a box left as shown is.
std::string ValueProblem(double value, double scale, float stored, const BoxRange& range)
{
    if (std::isfinite(value) && std::fabs(value / scale) <= std::numeric_limits<float>::max()
        && static_cast<float>(value / scale) == stored)
        return {};
    return BoxRangeProblem(value, range);
}

// The row cells that differ from their rows as loaded and hold no number their column takes.
void AddRowRefusals(const NodeForm& form, std::vector<std::string>& refusals)
{
    const BoxRange range = NodeRowRange();
    for (std::size_t r = 0; r < form.rows.size(); ++r) {
        const NodeFormPoint* loaded = r < form.points.size() ? &form.points[r] : nullptr;
        const int row = static_cast<int>(r);
        const std::string& pressure = form.rows[r].first;
        const std::string& rate = form.rows[r].second;
        if (!(loaded && pressure == ExactText(loaded->inletPressure)))
            if (const BoxEntry entry = ReadBoxEntry(pressure, range); !entry.value)
                refusals.push_back(BoxRefusal(NodePressureRowCaption(row), pressure, entry.problem));
        if (!(loaded && rate == ExactText(loaded->rate)))
            if (const BoxEntry entry = ReadBoxEntry(rate, range); !entry.value)
                refusals.push_back(BoxRefusal(NodeRateRowCaption(row), rate, entry.problem));
    }
}

// The rows become the points of the curve shown, unless the node shows no curves. A node without
// curves takes rows typed for it as its first curve (none typed: "new" makes its first curve); rows
// shown for no curve of a node that has curves stand for none of them. Returns the curve shown
// afterwards.
int StoreRows(const NodeForm& form)
{
    const int level = form.level, node = form.node;
    if (g_NodeBlocks[level]->ignoreDp[node] == 1 || !HasCurves(level))
        return form.curve;
    const int count = CurveCount(level, node);
    const bool typed =
        std::any_of(form.rows.begin(), form.rows.end(), [](const EntryRow& r) { return !IsBlankCell(r.first); });
    if (count == 0 ? !typed : form.curve < 0 || form.curve >= count)
        return form.curve;
    const int curve = count == 0 ? 0 : form.curve;
    float key = count > 0 ? g_NodeCurveMain[level]->prsOut[node][curve] : 0.0f;
    if (form.typedKey)
        key = BoxNumber(*form.typedKey);
    return StoreNodeCurveRows(level, node, curve, key, form.rows);
}

}  // namespace

const char* NodeFormCaption(NodeFormField field)
{
    switch (field) {
    case NodeFormField::Maximum: return "Maximum QGas";
    case NodeFormField::Shrinkage: return "Shrinkage (%)";
    case NodeFormField::DownTime: return "DownTime (%)";
    case NodeFormField::FixedFuel: return "Fixed Fuel Gas";
    case NodeFormField::VariableFuel: return "Var Fuel Gas (%)";
    case NodeFormField::OutletPressure: return "Fixed Outlet Pressure";
    }
    return "";
}

BoxRange NodeFormRange(NodeFormField field)
{
    // The shrinkage and the variable fuel are shown as percentages of the fractions the node keeps.
    switch (field) {
    case NodeFormField::Maximum: return NodeFieldRange(NodeField::Maximum);
    case NodeFormField::Shrinkage: return ScaledRange(NodeFieldRange(NodeField::ShrinkageFraction), kPercent);
    case NodeFormField::DownTime: return NodeFieldRange(NodeField::DowntimePercent);
    case NodeFormField::FixedFuel: return NodeFieldRange(NodeField::FixedFuel);
    case NodeFormField::VariableFuel: return ScaledRange(NodeFieldRange(NodeField::VariableFuelFraction), kPercent);
    case NodeFormField::OutletPressure: return NodeFieldRange(NodeField::OutletPressure);
    }
    return {};
}

std::string NodePressureRowCaption(int row) { return FormatText("Prs into nd, row %d", row + 1); }

std::string NodeRateRowCaption(int row) { return FormatText("Rate, row %d", row + 1); }

BoxRange NodeRowRange()
{
    BoxRange range;
    range.whenEmpty = 0.0;
    return range;
}

NodeForm LoadNodeForm(int level, int node, int curve)
{
    NodeForm form;
    form.level = level;
    form.node = node;
    form.curve = curve;
    if (!IsNodeInUse(level, node))
        return form;
    const NodeBlock& b = *g_NodeBlocks[level];
    form.type = std::clamp(static_cast<int>(b.nodeType[node]), 0, kNodeTypeCount - 1);
    if (IsNodeInUse(b.flowToLevel[node], b.flowToNode[node]))
        form.flowTo = {b.flowToLevel[node], b.flowToNode[node]};
    form.maximum = b.maximum[node];
    form.maximumUnit = static_cast<NodeMaximumUnit>(std::clamp(
        static_cast<int>(b.maximumUnit[node]), static_cast<int>(MaximumRate), static_cast<int>(MaximumGasPercent)));
    form.shrinkagePercent = static_cast<double>(b.shrinkage[node]) * kPercent;
    form.downTimePercent = b.downtimePercent[node];
    form.fixedFuel = b.gasUse[node];
    form.variableFuelPercent = static_cast<double>(b.varFuel[node]) * kPercent;
    form.flareExcess = b.flareExcess[node] == 1;
    form.noDeltaPressure = b.ignoreDp[node] == 1;
    form.nextNodeInlet = b.useDnstrmPrs[node] == 1;
    form.outletPressure = b.initPrsOut[node];
    if (form.noDeltaPressure || !HasCurves(level))
        return form;

    const NodeCurveMain& main = *g_NodeCurveMain[level];
    const int count = CurveCount(level, node);
    const NodeCurvePressures& inlet = *g_NodeCurvePressures[level];
    for (int c = 0; c < count; ++c) {
        NodeFormCurve& shown = form.curves.emplace_back();
        shown.key = main.prsOut[node][c];
        for (int j = 0; j < PointCount(level, node, c); ++j)
            shown.points.push_back({inlet.inletPrs[node][c][j], main.rate[node][c][j]});
    }
    if (curve < 0 || curve >= count)
        return form;
    const float* pressures = inlet.inletPrs[node][curve];
    const float* rates = main.rate[node][curve];
    for (int j = 0; j < PointCount(level, node, curve) && pressures[j] > 0.0f; ++j) {
        form.points.push_back({pressures[j], rates[j]});
        form.rows.push_back({ExactText(pressures[j]), ExactText(rates[j])});
    }
    return form;
}

std::vector<std::string> NodeFormRefusals(const NodeForm& form)
{
    std::vector<std::string> refusals;
    if (!IsNodeInUse(form.level, form.node))
        return refusals;
    const NodeBlock& b = *g_NodeBlocks[form.level];
    const int n = form.node;
    const struct {
        NodeFormField field;
        double value;
        double scale;
        float stored;
    } values[] = {
        {NodeFormField::Maximum, form.maximum, 1.0, b.maximum[n]},
        {NodeFormField::Shrinkage, form.shrinkagePercent, kPercent, b.shrinkage[n]},
        {NodeFormField::DownTime, form.downTimePercent, 1.0, b.downtimePercent[n]},
        {NodeFormField::FixedFuel, form.fixedFuel, 1.0, b.gasUse[n]},
        {NodeFormField::VariableFuel, form.variableFuelPercent, kPercent, b.varFuel[n]},
        {NodeFormField::OutletPressure, form.outletPressure, 1.0, b.initPrsOut[n]},
    };
    for (const auto& v : values) {
        if (v.field == NodeFormField::OutletPressure && form.nextNodeInlet)
            continue;  // the box shows "N/A" and is not read
        if (const std::string problem = ValueProblem(v.value, v.scale, v.stored, NodeFormRange(v.field));
            !problem.empty())
            refusals.push_back(BoxRefusal(NodeFormCaption(v.field), FormatText("%g", v.value), problem));
    }
    AddRowRefusals(form, refusals);
    return refusals;
}

NodeFormStored StoreNodeForm(const NodeForm& form, NodeFormEnd end)
{
    NodeFormStored stored;
    stored.curve = form.curve;
    const int level = form.level, node = form.node;
    if (level < 1 || level > std::min(g_LevelCount, kMaxLevels) || !IsNodeInUse(level, node))
        return stored;
    stored.refusals = NodeFormRefusals(form);
    if (!stored.refusals.empty())
        return stored;
    const std::vector<std::byte> before = StoredBytes(level, node);

    NodeBlock& b = *g_NodeBlocks[level];
    StoreNodeDownstream(level, node, form.flowTo);
    const float outlet = form.nextNodeInlet ? b.initPrsOut[node] : static_cast<float>(form.outletPressure);
    ApplyNodeOutletEntry(level, node, form.nextNodeInlet, outlet);
    if (form.typedName)
        StoreNodeName(level, node, *form.typedName);
    b.downtimePercent[node] = static_cast<float>(form.downTimePercent);
    b.shrinkage[node] = static_cast<float>(form.shrinkagePercent / kPercent);
    // A new fixed fuel is a FUEL record of the history, as the Network Listing's edit is.
    if (const float fuel = static_cast<float>(form.fixedFuel); fuel != b.gasUse[node])
        SetNodeValueAndRecord(level, node, NodeColumnFuel, node, fuel);
    b.varFuel[node] = static_cast<float>(form.variableFuelPercent / kPercent);
    // A maximum typed in the box is the node's own, whatever a contract raised it to before.
    if (static_cast<float>(form.maximum) != b.maximum[node])
        b.maximumRaised[node] = 0;
    b.maximum[node] = static_cast<float>(form.maximum);
    b.flareExcess[node] = form.flareExcess ? 1 : 0;
    b.maximumUnit[node] = std::clamp(static_cast<int>(form.maximumUnit), static_cast<int>(MaximumRate),
                                     static_cast<int>(MaximumGasPercent));
    // The rows stand for the curve only while the node showed curves: the switch goes in after them.
    stored.curve = StoreRows(form);
    if (form.noDeltaPressure != (b.ignoreDp[node] == 1))
        b.ignoreDp[node] = form.noDeltaPressure ? 1 : 0;
    if (end == NodeFormEnd::Close)
        FinishNodeEdit(level, node);

    stored.changed = StoredBytes(level, node) != before;
    if (stored.changed)
        g_NetworkChanged = 1;
    return stored;
}

bool MoveNodeCurvePoint(int level, int node, int curve, int point, float rate, float pressure)
{
    if (!IsNodeInUse(level, node) || !HasCurves(level) || curve < 0 || curve >= CurveCount(level, node) || point < 0
        || point >= PointCount(level, node, curve))
        return false;
    g_NodeCurveMain[level]->rate[node][curve][point] = std::max(0.0f, rate);
    g_NodeCurvePressures[level]->inletPrs[node][curve][point] = std::max(0.0f, pressure);
    g_NetworkChanged = 1;
    return true;
}
