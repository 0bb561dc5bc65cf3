#include "engine/wells/closed_form_rates.h"

#include "engine/properties/reservoir_gas_tables.h"
#include "engine/tables/interpolation.h"
#include "engine/tables/table_sorting.h"
#include "engine/wells/rate_stream_shut_ins.h"
#include "model/store/data_store.h"
#include "model/store/model_state.h"
#include "model/store/setting_values.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kDaysPerMonth = 30.42f;

}  // namespace

float CandNRate(float pwf, int well, int reservoir)
{
    if (!IsWellSlot(well) || !IsReservoirSlot(reservoir))
        return 0.0f;
    const double pr = g_ReservoirBlock->currentPressure[reservoir];
    const double n = g_WellBlock->nFactor[well];
    const double drawdown = pr * pr - static_cast<double>(pwf) * pwf;
    if (!(pr > 0.0) || !(drawdown > 0.0) || !(n > 0.0))
        return 0.0f;
    const double q = g_WellBlock->cFactor[well] * std::pow(drawdown, n) / 1000.0;
    return std::isfinite(q) ? static_cast<float>(q) : 0.0f;
}

float ReservoirPseudoPressure(int reservoir, float pressure)
{
    if (!IsReservoirSlot(reservoir) || g_ReservoirGasTable == nullptr)
        return 0.0f;
    const int points = GasTablePointCount(reservoir);
    if (points < 2 || points > kPseudoPressurePoints)
        return 0.0f;  // the table has not been built
    int status = 0;
    const float m =
        Interpolate(GasTablePressures(reservoir), GasTablePseudoPressures(reservoir), pressure, points, 0, 1, &status);
    return status < 0 || !std::isfinite(m) ? 0.0f : m;
}

float ABRate(float pwf, int well, int reservoir)
{
    if (!IsWellSlot(well) || !IsReservoirSlot(reservoir))
        return 0.0f;
    const double dm =
        static_cast<double>(ReservoirPseudoPressure(reservoir, g_ReservoirBlock->currentPressure[reservoir]))
        - ReservoirPseudoPressure(reservoir, pwf);
    if (!(dm > 0.0))
        return 0.0f;
    const double a = g_WellBlock->aFactor[well];
    const double b = g_WellBlock->bFactor[well];
    const double discriminant = a * a + 4.0 * b * dm;
    double q;
    if (discriminant >= 0.0 && b > 0.0)
        q = (std::sqrt(discriminant) - a) / (2.0 * b);
    else
        q = a != 0.0 ? dm / a : 0.0;
    return std::isfinite(q) ? static_cast<float>(q) : 0.0f;
}

int WellCurveRatesAt(int well, float pr, float keys[kMaxCurves], float values[kMaxCurves], int* status)
{
    *status = 0;
    if (!IsWellSlot(well))
        return 0;
    const int curves = std::clamp(g_WellCurveHead->curveCount[well], 0, kMaxCurves);
    for (int k = 0; k < curves; ++k) {
        const int points = std::clamp(g_WellCurveHead->pointCount[well][k], 0, kMaxCurvePoints);
        const float v = Interpolate(g_WellCurvePressures->value[well][k], g_WellCurveRates->value[well][k], pr, points,
                                    0, 0, status);
        keys[k] = g_WellCurveHead->psep[well][k];
        values[k] = v > 0.0f && *status >= 0 ? v : 0.0f;
    }
    return curves;
}

int HighestCurve(const float keys[kMaxCurves], int curves)
{
    return static_cast<int>(std::max_element(keys, keys + curves) - keys);
}

float EvalWellCurves(float pwf, float pr, int well, int* status)
{
    *status = 0;
    if (!IsWellSlot(well))
        return 0.0f;
    // No drawdown, no gas.
    if (pr <= pwf) {
        *status = 2;
        return 0.0f;
    }
    float keys[kMaxCurves];
    float values[kMaxCurves];
    const int curves = WellCurveRatesAt(well, pr, keys, values, status);
    if (curves == 0) {
        *status = -1;
        return 0.0f;
    }
    // Above the highest curve's back pressure the rate falls on a straight line to nothing at no
    // drawdown (back pressure = reservoir pressure), never along the curves' line extended, which
    // gives gas where none can flow. WellCurvePressureAtRate reads the same line backwards.
    const int highest = HighestCurve(keys, curves);
    if (pwf > keys[highest]) {
        *status = curves == 1 ? 2 : 1;
        const float rate = values[highest] * (pr - pwf) / (pr - keys[highest]);
        return std::isfinite(rate) ? std::max(rate, 0.0f) : 0.0f;
    }
    if (curves == 1) {
        if (pr != keys[0])
            *status = 2;
        return values[0];
    }
    SortPointsDescending(keys, values, curves);
    const float rate = Interpolate(keys, values, pwf, curves, 0, -1, status);
    return std::isfinite(rate) && *status >= 0 ? std::max(rate, 0.0f) : 0.0f;
}

float WellNodePressure(int well)
{
    if (!IsWellSlot(well))
        return 0.0f;
    const int level = g_WellBlock->flowToLevel[well];
    const int node = g_WellBlock->flowToNode[well];
    if (!IsNodeSlot(level, node))
        return 0.0f;
    return g_NodeBlocks[level]->inletPressure[node];
}

float WellBackPressure(int well)
{
    if (!IsWellSlot(well))
        return 0.0f;
    const float nodePressure = WellNodePressure(well);
    if (g_WellBlock->useDnstrmPrs[well] == 1)
        return nodePressure;
    const float ftp = g_WellBlock->prsSepInit[well];
    if (ftp > 0.0f)
        return ftp;
    return nodePressure >= std::fabs(ftp) ? nodePressure : std::fabs(ftp);
}

float RateStreamRate(int well)
{
    if (!IsWellSlot(well) || g_WellRateTime == nullptr)
        return 0.0f;
    const WellRateTime& stream = g_WellRateTime->well[well];
    const int rows = std::clamp(stream.rowCount, 0, kMaxRateTimeRows);
    if (rows == 0)
        return 0.0f;
    const float months = g_CurrentTime / kDaysPerMonth;
    if (months > stream.time[rows - 1])
        return 0.0f;
    float rate;
    if (g_HoldRateStreamsFlat) {
        int index = 0;
        rate = StepLookup(stream.time, stream.rate, months + 0.001f, rows, &index);
    } else {
        int status = 0;
        rate = Interpolate(stream.time, stream.rate, months + 0.001f, rows, 0, 0, &status);
    }
    if (!std::isfinite(rate))
        return 0.0f;
    if (g_WellBlock->useDnstrmPrs[well] == 0
        && RateStreamShutIn(well, g_WellBlock->prsSepInit[well] < WellNodePressure(well)))
        return 0.0f;
    const float maximum = g_WellBlock->rteMaxWell[well];
    if (rate < 0.0f && maximum > 0.0f)
        return 0.0f;
    if (rate > 0.0f && maximum < 0.0f)
        return -rate;
    return rate;
}
