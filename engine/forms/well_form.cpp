/*
 * Reads one well's entries into a WellForm and writes a form back. The entries come from the well
 * block, the curve head and point blocks, the rate-time block and the lift-table file names.
 * Loading fills the common fields, then the deliverability model's fields, then the tubing,
 * connected zones and the IPR of one zone, for every model. StoreWellForm works on g_CurrentWell,
 * always with the model the well holds. It snapshots every block a store may write, then runs
 * StoreFields: the common entries first, then the model's entries through StoreModelFields, where
 * the first refusal stops the store. The snapshots are then compared to report a change. The
 * PanelRead mode decides which checks can refuse a value and whether the zone list is recorded in
 * the history.
 */
#include "engine/forms/well_form.h"

#include "engine/forms/block_bytes.h"

#include "engine/equipment/node_entry.h"
#include "engine/tables/table_sorting.h"
#include "engine/wells/ab_curve.h"
#include "engine/wells/well_entry.h"
#include "model/edit/deletion.h"
#include "model/history/grid_edits.h"
#include "model/store/curve_blocks.h"
#include "model/store/data_store.h"
#include "model/store/model_state.h"
#include "model/store/reservoir_block.h"
#include "model/store/well_block.h"
#include "model/store/well_curves.h"
#include "model/util/text_utils.h"
#include "model/vfp/lift_table_depth.h"
#include "model/vfp/vfp_reader.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>

namespace {

// Converts between the stored maximum-deliverability fraction and the shown percentage: 0.8 shows
// as 80.
constexpr double kPercent = 100.0;
// Rate-time rows are stored in months and shown in years: 18 months shows as 1.5.
constexpr float kMonthsPerYear = 12.0f;
// At most this many grid rows are handed to the curve store.
constexpr int kCurveRows = kMaxCurvePoints;
// A typed name is cut to 20 characters before it is copied.
constexpr int kTypedWellNameLength = 20;

// The quadratic fit starts from these when the tests give nothing better.
constexpr float kStartingA = 0.1f;
constexpr float kStartingB = 0.001f;

// Clamps the stored count into 0..kMaxCurves, so a corrupt count never indexes past the arrays.
int CurveCount(int well) { return std::clamp(static_cast<int>(g_WellCurveHead->curveCount[well]), 0, kMaxCurves); }

int PointCount(int well, int curve)
{
    return std::clamp(static_cast<int>(g_WellCurveHead->pointCount[well][curve]), 0, kMaxCurvePoints);
}

int ModelOf(int well)
{
    // A stored model outside the list reads as the nearer end of it.
    return std::clamp(static_cast<int>(g_WellBlock->deliverabilityModel[well]), 0, static_cast<int>(WellUseIprVfpFile));
}

// A grid cell as an unedited box gives it back: every digit the float has.
std::string CellText(float value) { return FormatText("%.9g", static_cast<double>(value)); }

void StoreWellName(int well, std::string_view typed)
{
    // The buffer starts zeroed, so every byte past the typed name is zero.
    char name[kNameLength] = {};
    typed.copy(name, std::min<std::size_t>(typed.size(), kTypedWellNameLength));
    RemoveFirstBlank(name);
    // All kNameLength bytes are copied, overwriting any tail of the old name.
    std::memcpy(g_WellBlock->name[well], name, kNameLength);
}

// The bytes of the blocks a store may write, to tell whether it changed any.
struct WellBlocksCopy {
    // The copies are taken at construction, so the object must be built before the first write.
    explicit WellBlocksCopy(int well)
        : well(g_WellBlock), head(g_WellCurveHead), pressures(g_WellCurvePressures), rates(g_WellCurveRates),
          rateTime(g_WellRateTime), vfpFile(g_WellVfpFileNames[well])
    {
    }
    // Whole blocks are compared, not only well `w`'s entries; `w` only selects the lift-table file
    // name to compare.
    bool same(int w) const
    {
        return well.same(g_WellBlock) && head.same(g_WellCurveHead) && pressures.same(g_WellCurvePressures)
            && rates.same(g_WellCurveRates) && rateTime.same(g_WellRateTime) && vfpFile == g_WellVfpFileNames[w];
    }
    BlockBytes<WellBlock> well;
    BlockBytes<WellCurveHead> head;
    BlockBytes<WellCurvePoints> pressures, rates;
    BlockBytes<WellRateTimeBlock> rateTime;
    std::string vfpFile;
};

// ---- loading ------------------------------------------------------------------------------------

void LoadCurves(WellForm& form, int well, int curve)
{
    // The keys of every curve are listed, whichever curve is shown.
    const int count = CurveCount(well);
    for (int c = 0; c < count; ++c)
        form.curveKeys.push_back(g_WellCurveHead->psep[well][c]);
    // The well-test model always shows curve 0; other models show the curve asked for.
    form.curve = form.model == WellUseWellTestData ? 0 : curve;
    // An out-of-range curve leaves the keys listed but the rows empty.
    if (form.curve < 0 || form.curve >= count)
        return;
    const float* pressures = g_WellCurvePressures->value[well][form.curve];
    const float* rates = g_WellCurveRates->value[well][form.curve];
    for (int j = 0; j < PointCount(well, form.curve); ++j) {
        // A zero pressure after the first point ends the rows; the first point shows even when it
        // is zero.
        if (j > 0 && pressures[j] == 0.0f)
            break;
        form.rows[static_cast<std::size_t>(j)] = {CellText(pressures[j]), CellText(rates[j])};
    }
}

// The quadratic through the tests at the first reservoir's present pressure; without tests to fit,
// the well keeps the A and B it has.
void LoadFittedAB(WellForm& form, int well)
{
    const WellBlock& b = *g_WellBlock;
    std::vector<ABTestPoint> tests;
    // The tests are curve 0's points; a well without curves fits from no tests.
    for (int j = 0; j < (CurveCount(well) > 0 ? PointCount(well, 0) : 0); ++j)
        tests.push_back({g_WellCurveRates->value[well][0][j], g_WellCurvePressures->value[well][0][j], 0.0f});
    // A positive A decides both starting values: with A not positive, both constants are used,
    // even if B is positive.
    float a = b.aFactor[well] > 0.0f ? b.aFactor[well] : kStartingA;
    float bFactor = b.aFactor[well] > 0.0f ? b.bFactor[well] : kStartingB;
    const int reservoir = b.firstReservoir[well];
    // The fit runs only when the first reservoir is in use, and it replaces A and B only when it
    // reports success.
    if (IsReservoirInUse(reservoir)) {
        const ABCurve fit = BuildABDeliverabilityCurve(reservoir, g_ReservoirBlock->currentPressure[reservoir], tests);
        if (fit.fitted) {
            a = static_cast<float>(fit.a);
            bFactor = static_cast<float>(fit.b);
        }
    }
    form.fittedA = a;
    form.fittedB = bFactor;
}

void LoadRateTable(WellForm& form, int well)
{
    const WellRateTime& table = g_WellRateTime->well[well];
    // The stored row count is clamped into the grid's size.
    const int rows = std::clamp(static_cast<int>(table.rowCount), 0, kWellGridRows);
    for (int r = 0; r < rows; ++r) {
        // A zero time after the first row ends the rows.
        if (r > 0 && table.time[r] == 0.0f)
            break;
        // A stored time of 6 months shows as 0.5.
        form.rows[static_cast<std::size_t>(r)] = {CellText(table.time[r] / kMonthsPerYear), CellText(table.rate[r])};
    }
}

void LoadModelFields(WellForm& form, int well)
{
    const WellBlock& b = *g_WellBlock;
    switch (form.model) {
    // LoadCurves is given form.curve, which LoadWellForm has already set to the curve asked for.
    case WellUseDelivData: LoadCurves(form, well, form.curve); break;
    case WellUseWellTestData:
        LoadCurves(form, well, form.curve);
        LoadFittedAB(form, well);
        break;
    case WellUseStreamData: LoadRateTable(form, well); break;
    case WellUseCnData:
    case WellUseCnBhData:
        // firstFactor and secondFactor hold C and n here, and A and B under the A-B models.
        form.firstFactor = b.cFactor[well];
        form.secondFactor = b.nFactor[well];
        break;
    case WellUseAbData:
    case WellUseAbBhData:
        form.firstFactor = b.aFactor[well];
        form.secondFactor = b.bFactor[well];
        break;
    // The tubing and lift-table models load nothing here; LoadWellForm fills their tubing and
    // zones for every model.
    default: break;
    }
}

// ---- storing ------------------------------------------------------------------------------------

bool StoreCurveRows(const WellForm& form, int well, PanelRead mode, WellFormStore& result)
{
    const int count = CurveCount(well);
    // Only the first kCurveRows rows are stored.
    const std::vector<EntryRow> rows(form.rows.begin(),
                                     form.rows.begin() + std::min<std::size_t>(form.rows.size(), kCurveRows));
    // A row counts as blank by its first cell alone.
    const bool blank = std::all_of(rows.begin(), rows.end(), [](const EntryRow& r) { return IsBlankCell(r.first); });
    const bool wellTest = form.model == WellUseWellTestData;
    // Nothing typed for a well without curves: "new" makes its first curve. A well-test well
    // without tests keeps the A and B it was given.
    if (count == 0 && blank && (mode != PanelRead::Strict || wellTest))
        return true;
    // The target is curve 0 under well-test; otherwise it is the panel's current curve, clamped
    // into range, which is 0 when the well has no curves.
    const int curve = wellTest ? 0 : std::clamp(g_CurrentWellCurve, 0, std::max(count - 1, 0));
    // A new curve's key starts at 0; a typed key replaces it only under the deliverability-data
    // model.
    float key = count > 0 ? g_WellCurveHead->psep[well][curve] : 0.0f;
    if (form.typedKey && form.model == WellUseDelivData)
        key = BoxNumber(*form.typedKey);
    // A refusal names the rows and returns false, so StoreModelFields stores nothing after them.
    if (!StoreWellCurveRows(well, curve, key, rows, wellTest, mode != PanelRead::Strict)) {
        result.refused = WellFormField::Rows;
        return false;
    }
    // The curves were ordered by key: the panel follows the curve it showed.
    for (int c = 0; c < CurveCount(well); ++c) {
        if (g_WellCurveHead->psep[well][c] == key) {
            g_CurrentWellCurve = c;
            break;
        }
    }
    return true;
}

bool StoreTubing(const WellForm& form, int well, PanelRead mode, WellFormStore& result)
{
    WellCompletion& c = g_WellBlock->completion[well];
    // The tubing values are written before the check, so a refused geometry still leaves them in
    // the block.
    c.tbgId = static_cast<float>(form.tubingId);
    c.tbgMd = static_cast<float>(form.tubingMd);
    c.tbgTvd = static_cast<float>(form.tubingTvd);
    c.tbgRough = static_cast<float>(form.roughness);
    c.tbgWht = static_cast<float>(form.wellheadTemperature);
    const int method = TubingCorrelationMethod(form.correlation);
    // A correlation the list does not map to a positive method keeps the method already stored.
    if (method > 0)
        c.tbg2pMethod = method;
    // Only a strict read checks the geometry.
    if (mode != PanelRead::Strict || CheckTubingGeometry(well))
        return true;
    // A tubing ID that is not positive is blamed first; otherwise the measured depth is refused.
    result.refused = c.tbgId > 0.0f ? WellFormField::TubingMd : WellFormField::TubingId;
    return false;
}

bool StoreZones(const WellForm& form, int well, PanelRead mode, WellFormStore& result)
{
    const std::vector<int>& selected = form.zones;
    if (static_cast<int>(selected.size()) > kMaxFlowingZones) {
        // Under a quiet read an oversized list stores nothing, not even the zones, and is not
        // refused.
        if (mode == PanelRead::Quiet)
            return true;  // kept as they were until the user trims the list
        CheckZoneCount(static_cast<int>(selected.size()));
        result.refused = WellFormField::ZoneList;
        return false;
    }
    // Each connection's inflow parameters go with their reservoir as the slots are renumbered; a
    // reservoir newly connected starts from the reservoir's own parameters.
    const std::vector<int> before = ConnectedZones(well);
    // The array starts zeroed; only the first selected.size() slots are filled and copied.
    ReservoirIprRecord moved[kMaxWellZones] = {};
    for (std::size_t k = 0; k < selected.size(); ++k) {
        const auto at = std::find(before.begin(), before.end(), selected[k]);
        // With before {4,7} and selected {7,2}, slot 0 takes the well's old slot 1 and slot 2
        // takes reservoir 2's own record.
        moved[k] =
            at != before.end() ? g_WellBlock->ipr[well][at - before.begin()] : g_ReservoirBlock->ipr[selected[k]];
    }
    // Copied only when the list differs; slots past the new list keep their old records.
    if (selected != before)
        std::copy(std::begin(moved), std::begin(moved) + selected.size(), g_WellBlock->ipr[well]);
    // The IPR boxes keep showing the reservoir they showed, wherever its slot went.
    const int shown = form.zone < static_cast<int>(before.size()) ? before[static_cast<std::size_t>(form.zone)] : -1;
    const auto shownAt = std::find(selected.begin(), selected.end(), shown);
    // A shown reservoir that was removed from the list falls back to zone 0.
    result.zone = shownAt != selected.end() ? static_cast<int>(shownAt - selected.begin()) : 0;
    StoreWellZones(well, selected);
    // The list as the user leaves it goes into the history once, not every click on the way.
    const std::int32_t* zones = g_WellBlock->completion[well].zone;
    // Compares the stored zone slots with the copy taken at load; a quiet read never records.
    if (mode != PanelRead::Quiet && !std::equal(form.recordedZones.begin(), form.recordedZones.end(), zones)) {
        SetWellValueAndRecord(WellColumnReservoir, kKeepGridValue);
        result.zonesRecorded = true;
    }
    return true;
}

void StoreIpr(const WellForm& form, int well)
{
    // Skipped when the IPR boxes were hidden or their zone is past the connected list.
    if (!form.ipr.shown || form.zone >= static_cast<int>(ConnectedZones(well).size()))
        return;
    ReservoirIprRecord& r = g_WellBlock->ipr[well][form.zone];
    r.permeability = static_cast<float>(form.ipr.permeability);
    r.thickness = static_cast<float>(form.ipr.thickness);
    r.skin = static_cast<float>(form.ipr.skin);
    r.externalRadius = static_cast<float>(form.ipr.externalRadius);
    r.sandfaceRadius = static_cast<float>(form.ipr.wellRadius);
    r.netToGross = static_cast<float>(form.ipr.percentOfPr);
    // The automatic quadratic is stored as a D factor of 0, which LoadWellIpr reads back as
    // automatic.
    r.dFact = form.ipr.automaticQuadratic ? 0.0f : static_cast<float>(form.ipr.dFactor);
}

bool StoreVfpFile(const WellForm& form, int well, PanelRead mode, WellFormStore& result)
{
    const std::string& typed = form.vfpFile;
    // An empty name keeps the stored name and its table.
    if (typed.empty())
        return true;
    std::string& stored = g_WellVfpFileNames[well];
    // An unchanged name is skipped when its table is loaded; under a quiet read it is skipped even
    // without a table.
    if (typed == stored && (g_WellVfpTables[well] || mode == PanelRead::Quiet))
        return true;
    stored = typed;
    // Set before the read, so the depth is applied even when the read fails.
    result.liftTableReread = true;
    if (mode == PanelRead::Quiet) {
        // A quiet read stores the new name and frees the old table without reading the file.
        FreeWellVfpTable(well);
        return true;
    }
    // A failed read keeps the typed name but leaves the well with no table.
    if (ReadVfpFile(typed, well, ProjectFolder()) == 0 || !g_WellVfpTables[well]) {
        FreeWellVfpTable(well);
        result.refused = WellFormField::VfpFile;
        return false;
    }
    return true;
}

bool StoreModelFields(const WellForm& form, int well, PanelRead mode, WellFormStore& result)
{
    WellBlock& b = *g_WellBlock;
    // Both strict and the other non-quiet read run the factor checks.
    const bool check = mode != PanelRead::Quiet;
    switch (form.model) {
    case WellUseDelivData: return StoreCurveRows(form, well, mode, result);
    case WellUseWellTestData:
        if (!StoreCurveRows(form, well, mode, result) || !StoreTubing(form, well, mode, result))
            return false;
        // The well-test model keeps at most one curve.
        g_WellCurveHead->curveCount[well] = std::min(CurveCount(well), 1);
        b.aFactor[well] = static_cast<float>(form.fittedA);
        b.bFactor[well] = static_cast<float>(form.fittedB);
        return true;
    case WellUseTbgData:
        // The IPR boxes belong to the connection they show, before the zone list renumbers the slots.
        StoreIpr(form, well);
        // Tubing first; the zones are stored only if the tubing is accepted.
        return StoreTubing(form, well, mode, result) && StoreZones(form, well, mode, result);
    case WellUseStreamData:
        // At most kWellGridRows rows are stored.
        StoreRateTimeRows(
            well, {form.rows.begin(), form.rows.begin() + std::min<std::size_t>(form.rows.size(), kWellGridRows)});
        return true;
    case WellUseCnData:
    case WellUseCnBhData: {
        const float c = static_cast<float>(form.firstFactor);
        const float n = static_cast<float>(form.secondFactor);
        // The change is judged against the stored values before they are overwritten.
        const bool changed = c != b.cFactor[well] || n != b.nFactor[well];
        b.cFactor[well] = c;
        // C and n are written before the check, so refused values stay in the block.
        b.nFactor[well] = n;
        if (check && !CheckCandN(c, n)) {
            result.refused = WellFormField::Factors;
            return false;
        }
        // The surface C and n are replayed from the history: a change writes its record.
        if (form.model == WellUseCnData && changed && c > 0.0f && n != 0.0f)
            SetWellValueAndRecord(WellColumnCandN, kKeepGridValue);
        // The bottom-hole model also stores and checks the tubing; the surface model ends here.
        return form.model == WellUseCnData || StoreTubing(form, well, mode, result);
    }
    case WellUseAbData:
    case WellUseAbBhData: {
        const float a = static_cast<float>(form.firstFactor);
        b.aFactor[well] = a;
        b.bFactor[well] = static_cast<float>(form.secondFactor);
        // Only A is checked, against the model; B is stored as typed.
        if (check && !CheckAFactor(a, form.model)) {
            result.refused = WellFormField::Factors;
            return false;
        }
        return form.model == WellUseAbData || StoreTubing(form, well, mode, result);
    }
    case WellUseIprVfpFile:
        StoreIpr(form, well);
        // The zone list is stored first; the lift-table file is read only if the zones are
        // accepted.
        return StoreZones(form, well, mode, result) && StoreVfpFile(form, well, mode, result);
    default: return true;
    }
}

bool StoreFields(const WellForm& form, int well, PanelRead mode, WellFormStore& result)
{
    WellBlock& b = *g_WellBlock;
    if (form.nameTyped)
        StoreWellName(well, form.name);
    // A shown 80 is stored as 0.8.
    b.dlvMaxWell[well] = static_cast<float>(form.maxDeliverPercent / kPercent);
    b.rteMaxWell[well] = static_cast<float>(form.maxRate);
    b.rteMinWell[well] = static_cast<float>(form.minRate);
    // The link is stored first, because the next-node-inlet test below reads the new link.
    StoreWellNode(well, form.link);
    // A wellhead tied to the next node's inlet needs a node to be tied to.
    result.nextNodeInlet = form.nextNodeInlet && IsNodeInUse(b.flowToLevel[well], b.flowToNode[well]);
    // Tied to the next node's inlet, the well passes its present stored pressure rather than the
    // box.
    ApplyWellheadPressureEntry(well, result.nextNodeInlet,
                               result.nextNodeInlet ? b.prsSepInit[well] : static_cast<float>(form.wellheadPressure));

    // The target is cleared first, so any reservoir that is not in use leaves no target and a flag
    // of 0.
    std::memset(b.recompleteTo[well], 0, kNameLength);
    if (form.recompleteTo >= 0 && IsReservoirInUse(form.recompleteTo)) {
        std::memcpy(b.recompleteTo[well], g_ReservoirBlock->name[form.recompleteTo], kNameLength);
        b.recompletionFlag[well] = 1;
    } else {
        b.recompletionFlag[well] = 0;
    }

    // Under a quiet read the reservoir is not checked; a refusal here comes after the entries
    // above were written.
    if (mode != PanelRead::Quiet && !CheckWellReservoir(form.reservoir)) {
        result.refused = WellFormField::Reservoir;
        return false;
    }
    // The zone models take their reservoirs from the zone list.
    if (ModelTakesReservoir(form.model) && IsReservoirInUse(form.reservoir) && form.reservoir != b.firstReservoir[well])
        SetWellValueAndRecord(WellColumnReservoir, static_cast<float>(form.reservoir + 1));
    b.grphData[well] = form.plotRates ? 1 : 0;
    const float depth = static_cast<float>(form.wellDepth);
    // The depth change is judged before the new depth is written.
    const bool depthChanged = b.wellDepth[well] != depth;
    b.wellDepth[well] = depth;
    // The model fields run first, because a lift table read inside them also calls for the depth
    // update.
    const bool stored = StoreModelFields(form, well, mode, result);
    // A lift-table well's tubing reaches its depth at once, as it does when the project is read.
    if (depthChanged || result.liftTableReread)
        TubingDepthFromWellDepth(well);
    return stored;
}

}  // namespace

std::string ProjectFolder()
{
    // The folder keeps its trailing slash: "/a/b.prj" gives "/a/"; a path with no slash gives an
    // empty string.
    const std::size_t slash = g_ProjectPath.find_last_of('/');
    return slash == std::string::npos ? std::string() : g_ProjectPath.substr(0, slash + 1);
}

std::vector<int> ConnectedZones(int well)
{
    std::vector<int> zones;
    // The list ends at the first negative or unused slot: {3,5,-1,2} gives {3,5}.
    for (int z : g_WellBlock->completion[well].zone) {
        if (z < 0 || !IsReservoirInUse(z))
            break;
        zones.push_back(z);
    }
    return zones;
}

std::vector<int> ZonesInConnectionOrder(int well, const std::vector<int>& selected)
{
    const auto isSelected = [&selected](int z) {
        return std::find(selected.begin(), selected.end(), z) != selected.end();
    };
    // Connected reservoirs that remain selected keep their connection order; newly selected ones
    // follow in selection order, each once. Connected {4,7} with selected {2,7,4} gives {4,7,2}.
    std::vector<int> ordered;
    for (int z : ConnectedZones(well))
        if (isSelected(z))
            ordered.push_back(z);
    for (int z : selected)
        if (std::find(ordered.begin(), ordered.end(), z) == ordered.end())
            ordered.push_back(z);
    return ordered;
}

// The tubing and lift-table models take their reservoirs from the zone list instead.
bool ModelTakesReservoir(int model) { return model != WellUseTbgData && model != WellUseIprVfpFile; }

bool IsBottomHoleModel(int model)
{
    return model == WellUseCnBhData || model == WellUseAbBhData || model == WellUseWellTestData;
}

WellIprForm LoadWellIpr(int well, int zone)
{
    WellIprForm form;
    // The IPR is shown only for a zone inside the connected list; otherwise the form stays at its
    // defaults.
    form.shown = zone >= 0 && zone < static_cast<int>(ConnectedZones(well).size());
    if (!form.shown)
        return form;
    const ReservoirIprRecord& r = g_WellBlock->ipr[well][zone];
    form.permeability = r.permeability;
    form.thickness = r.thickness;
    form.skin = r.skin;
    form.externalRadius = r.externalRadius;
    form.wellRadius = r.sandfaceRadius;
    form.percentOfPr = r.netToGross;
    form.dFactor = r.dFact;
    // A D factor that is not positive reads as automatic.
    form.automaticQuadratic = !(r.dFact > 0.0f);
    return form;
}

WellForm LoadWellForm(int well, int curve, int zone)
{
    WellForm form;
    // The rows are sized before the in-use check, so an unused well's form still has a full grid.
    form.rows.resize(kWellGridRows);
    if (!IsWellInUse(well))
        return form;
    const WellBlock& b = *g_WellBlock;
    form.name = FieldText(b.name[well]);
    form.maxDeliverPercent = b.dlvMaxWell[well] * kPercent;
    form.maxRate = b.rteMaxWell[well];
    form.minRate = b.rteMinWell[well];
    // The link stays at its default when the downstream node is not in use.
    if (IsNodeInUse(b.flowToLevel[well], b.flowToNode[well]))
        form.link = {b.flowToLevel[well], b.flowToNode[well]};
    form.nextNodeInlet = b.useDnstrmPrs[well] == 1;
    form.wellheadPressure = b.prsSepInit[well];
    // A well recompletes into another reservoir: the engine looks its target up by name.
    const std::string_view target = FieldText(b.recompleteTo[well]);
    // An empty target matches nothing; when several reservoirs share the name, the last one wins.
    for (int r = 0; !target.empty() && r < std::min(g_ReservoirCount, kMaxReservoirs); ++r)
        if (FieldText(g_ReservoirBlock->name[r]) == target)
            form.recompleteTo = r;
    // The reservoir is -1 when the first reservoir is not in use.
    form.reservoir = IsReservoirInUse(b.firstReservoir[well]) ? static_cast<int>(b.firstReservoir[well]) : -1;
    form.plotRates = b.grphData[well] == 1;
    form.wellDepth = b.wellDepth[well];
    form.model = ModelOf(well);
    // Set before LoadModelFields, which reads it.
    form.curve = curve;
    LoadModelFields(form, well);

    const WellCompletion& c = b.completion[well];
    // The tubing is loaded for every model, not only the tubing ones.
    form.tubingId = c.tbgId;
    form.tubingMd = c.tbgMd;
    form.tubingTvd = c.tbgTvd;
    form.roughness = c.tbgRough;
    form.wellheadTemperature = c.tbgWht;
    form.correlation = TubingCorrelationListIndex(c.tbg2pMethod);

    form.zones = ConnectedZones(well);
    // The zone is clamped into the connected list; with no zones it is 0, and LoadWellIpr then
    // shows nothing.
    form.zone = std::clamp(zone, 0, std::max(static_cast<int>(form.zones.size()) - 1, 0));
    form.ipr = LoadWellIpr(well, form.zone);
    // The stored slots at load time, which StoreZones compares against before recording the list.
    std::copy(std::begin(c.zone), std::end(c.zone), form.recordedZones.begin());
    form.vfpFile = g_WellVfpFileNames[well];
    return form;
}

WellFormStore StoreWellForm(const WellForm& form, PanelRead mode)
{
    WellFormStore result;
    result.zone = form.zone;
    result.nextNodeInlet = form.nextNodeInlet;
    // The form is always stored into the current well.
    const int well = g_CurrentWell;
    if (!IsWellInUse(well))
        return result;
    // The model is the one the well holds: the dialog changes it through ChooseWellModel.
    WellForm stored = form;
    // Any model set on the form is replaced by the well's own.
    stored.model = ModelOf(well);
    const WellBlocksCopy before(well);
    result.stored = StoreFields(stored, well, mode, result);
    // The change is measured even after a refusal, since entries written before the refusal stay.
    result.changed = !before.same(well);
    return result;
}

void ChooseWellModel(int well, int model)
{
    // An out-of-range model is ignored, but the network is flagged either way.
    if (IsWellInUse(well) && model >= 0 && model <= WellUseIprVfpFile)
        g_WellBlock->deliverabilityModel[well] = model;
    g_NetworkChanged = 1;
}

float ChooseNextNodeInlet(int well, bool checked)
{
    if (!IsWellInUse(well))
        return 0.0f;
    const float pressure = g_WellBlock->prsSepInit[well];
    // Checking only sets the flag; unchecking reapplies the stored pressure with the flag off.
    // Either way, the pressure is returned for the box.
    if (checked)
        g_WellBlock->useDnstrmPrs[well] = 1;
    else
        ApplyWellheadPressureEntry(well, false, pressure);
    return pressure;
}

void TakeReservoirTemperature(int well)
{
    if (!IsWellInUse(well))
        return;
    const int reservoir = g_WellBlock->firstReservoir[well];
    // Only bottom-hole models whose first reservoir is in use take its temperature.
    if (IsBottomHoleModel(ModelOf(well)) && IsReservoirInUse(reservoir))
        g_WellBlock->completion[well].temperature = g_ReservoirBlock->temRes[reservoir];
}

void GiveDefaultTubingMethod(int well)
{
    if (!IsWellInUse(well))
        return;
    WellCompletion& completion = g_WellBlock->completion[well];
    // Only an unset method of 0 is replaced.
    if (completion.tbg2pMethod == 0)
        completion.tbg2pMethod = kDefaultTubingMethod;
}

bool MoveWellCurvePoint(int well, int curve, int point, float rate, float pressure)
{
    // Only the deliverability-data model can be dragged, and only an existing point.
    if (!IsWellInUse(well) || g_WellBlock->deliverabilityModel[well] != WellUseDelivData || curve < 0
        || curve >= CurveCount(well) || point < 0 || point >= PointCount(well, curve))
        return false;
    float* rates = g_WellCurveRates->value[well][curve];
    float* pressures = g_WellCurvePressures->value[well][curve];
    rates[point] = std::max(0.0f, rate);
    pressures[point] = std::max(0.0f, pressure);
    // The points are reordered after the move, so the moved point's index can change.
    SortPointsDescending(rates, pressures, PointCount(well, curve));
    return true;
}

void OrderImportedCurves(int well)
{
    if (!IsWellInUse(well))
        return;
    // Curves are deleted from the end, so deleting one never shifts a curve still to be checked.
    for (int c = CurveCount(well) - 1; c >= 0; --c)
        if (PointCount(well, c) == 0)
            DeleteWellCurveAt(well, c);
    // The curves are sorted first, then each curve's points are sorted descending.
    SortWellCurves(well);
    for (int c = 0; c < CurveCount(well); ++c)
        SortPointsDescending(g_WellCurveRates->value[well][c], g_WellCurvePressures->value[well][c],
                             PointCount(well, c));
}
