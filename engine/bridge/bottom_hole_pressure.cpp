#include "engine/bridge/bottom_hole_pressure.h"

#include "engine/bridge/liquid_loading.h"
#include "engine/bridge/tubing_traverse_notes.h"
#include "engine/pipelines/cullender_smith.h"
#include "engine/reservoirs/liquid_yield.h"
#include "engine/reservoirs/model_reservoir.h"
#include "engine/tables/lift_tables.h"
#include "model/store/data_store.h"
#include "model/store/setting_values.h"
#include "model/util/text_utils.h"

#include <cmath>
#include <string>

namespace {

// The liquid the droplets are made of: water when the well makes any, else a 30 deg API
// condensate.
double LiquidGravity(double waterRate) { return waterRate > 0.0 ? 1.04 : 141.5 / (131.5 + 30.0); }

// The known pressure is at the wellhead, or at the bottom when the traverse runs up (tvd < 0): its
// temperature goes with it. What went wrong is told of as the well's (NoteTubingTraverse).
double DryGasPressure(int well, const WellTubing& t, double knownPressure, double gasRate)
{
    const bool upward = t.tvd < 0.0;
    const double knownTemperature = upward ? t.reservoirTemperature : t.wellheadTemperature;
    const double otherTemperature = upward ? t.wellheadTemperature : t.reservoirTemperature;
    const GasTraverse traverse =
        CullenderSmithTraverse(knownPressure, gasRate, t.tvd, t.md, t.id, t.rough, knownTemperature, otherTemperature,
                               t.gasGravity, t.co2Fraction);
    if (traverse.cannotFlow || !traverse.converged) {
        const std::string subject =
            IsWellSlot(well) ? std::string(FieldText(g_WellBlock->name[well])) + " tubing" : std::string("Tubing");
        NoteTubingTraverse(well, GasTraverseProblem(traverse, knownPressure, gasRate, subject));
    }
    return traverse.pressure;
}

bool AxisUsable(int count) { return count >= 1 && count <= kVfpAxisValues; }

// A gas-rate table is read at the gas rate and the oil and water per MMscf of it.
struct GasTableQuery {
    double rate, ogr, wgr;
};
GasTableQuery GasTableQueryAt(double gasRate, double oilRate, double waterRate)
{
    if (gasRate == 0.0)
        gasRate = 0.01;
    return {gasRate, std::fabs(oilRate / gasRate * 1000.0), std::fabs(waterRate / gasRate * 1000.0)};
}

// Turner's rate below which the tubing cannot lift the liquid, at the wellhead pressure and the
// tubing's mean temperature, with the droplet coefficients as published (no 20 % raise) and no
// deviation correction.
double UnloadingRate(const WellTubing& tubing, double wellheadPressure, double waterRate)
{
    return CriticalUnloadingRate(wellheadPressure, 0.5 * (tubing.wellheadTemperature + tubing.reservoirTemperature),
                                 tubing.id, LiquidGravity(waterRate), tubing.gasGravity, 0.0, false);
}

// The lift table's answer, or no answer (a liquid table without liquid) as a negative value.
double LiftTablePressure(const VfpTable& table, const WellTubing& tubing, double wellheadPressure, double gasRate,
                         double oilRate, double waterRate)
{
    double p;
    if (table.rateKind != 0) {
        if (!AxisUsable(table.countQgas) || !AxisUsable(table.countOgr) || !AxisUsable(table.countWgr)
            || table.countThp < 1 || table.countThp > kVfpThpValues)
            return kLoadedWellPressure;
        const GasTableQuery q = GasTableQueryAt(gasRate, oilRate, waterRate);
        p = LiftTableLookup(q.rate, q.ogr, q.wgr, wellheadPressure, table, g_DontExtrapolate);
    } else {
        const double liquid = oilRate + waterRate;
        if (!(liquid > 0.0))
            return -1.0;
        if (!AxisUsable(table.countQliq) || !AxisUsable(table.countGlr) || !AxisUsable(table.countWcut)
            || table.countThp < 1 || table.countThp > kVfpThpValues)
            return kLoadedWellPressure;
        p = LiquidLiftTableLookup(liquid, gasRate / liquid * 1000.0, waterRate / liquid, wellheadPressure, table,
                                  g_DontExtrapolate);
    }
    // The table holds pressures at its datum depth; a table without a datum is used as it stands.
    if (table.datum > 0.0)
        p *= tubing.tvd / table.datum;
    p = std::fabs(p);
    return std::isfinite(p) ? p : kLoadedWellPressure;
}

}  // namespace

// A property of the well and its reservoirs, never of the rate it was last given: a well that made no
// liquid at its last rate (it had loaded up, say) is solved with its liquids all the same. Were it
// solved dry for having produced nothing, it would flow on the dry traverse, book liquids, load up
// at the next solve and flow again at the one after: the answer would flip with every solve at the
// same inputs. The reservoirs are those whose liquids the well books when it flows: each
// connection's for the commingled tubing model, else the reservoir its model reads.
bool WellMakesLiquids(int well)
{
    if (!IsWellSlot(well) || g_WellBlock->numWells[well] == 0.0f)
        return false;
    auto yieldsCondensate = [](int r) {
        return IsReservoirInUse(r) && ReservoirLiquidYield(g_ReservoirBlock->currentPressure[r], r) > 0.0f;
    };
    if (g_WellBlock->deliverabilityModel[well] != WellUseTbgData)
        return yieldsCondensate(ModelReservoir(well));
    const WellCompletion& completion = g_WellBlock->completion[well];
    for (int k = 0; k < kMaxWellZones && completion.zone[k] >= 0; ++k)
        if (yieldsCondensate(completion.zone[k]))
            return true;
    return false;
}

double BottomHolePressure(int well, const WellTubing& tubing, double wellheadPressure, double gasRate, double oilRate,
                          double waterRate, int* status)
{
    *status = 0;
    const VfpTable* table = IsWellSlot(well) ? g_WellVfpTables[well] : nullptr;
    if (table != nullptr) {
        const double p = LiftTablePressure(*table, tubing, wellheadPressure, gasRate, oilRate, waterRate);
        if (p >= 0.0)
            return p;
    }
    if (oilRate == 0.0 && waterRate == 0.0)
        return DryGasPressure(well, tubing, wellheadPressure, gasRate);
    if (!WellMakesLiquids(well))
        return DryGasPressure(well, tubing, wellheadPressure, gasRate);
    if (g_CheckForLoading != 0) {
        const double minimum = UnloadingRate(tubing, wellheadPressure, waterRate);
        if (minimum >= gasRate) {
            *status = 1;
            return kLoadedWellPressure;
        }
    }
    return TubingPressureDrop(tubing, wellheadPressure, gasRate, oilRate, waterRate);
}

double MinimumUnloadingRate(int well, const WellTubing& tubing, double wellheadPressure, double oilRate,
                            double waterRate)
{
    // The cases in which BottomHolePressure holds no well to the rate.
    if (g_CheckForLoading == 0 || (IsWellSlot(well) && g_WellVfpTables[well] != nullptr)
        || (oilRate == 0.0 && waterRate == 0.0) || !WellMakesLiquids(well))
        return 0.0;
    return UnloadingRate(tubing, wellheadPressure, waterRate);
}

std::vector<std::string> LiftTableWarningsAt(int well, double wellheadPressure, double gasRate, double oilRate,
                                             double waterRate)
{
    const VfpTable* table = IsWellSlot(well) ? g_WellVfpTables[well] : nullptr;
    if (table == nullptr || table->rateKind == 0)
        return {};
    const GasTableQuery q = GasTableQueryAt(gasRate, oilRate, waterRate);
    return LiftTableQueryWarnings(q.rate, q.ogr, q.wgr, wellheadPressure, *table);
}
