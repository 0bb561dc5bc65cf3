// The chart tables behind the Lasater solution-gas correlation, the oil molecular weight and
// the solubility of natural gas in water.
#include "fluid/pvt_charts.h"
#include "field_units.h"
#include "fluid/library_services.h"
#include "fluid/pvt_memo.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int32_t kDegree = 2;

constexpr double kLasaterFactor[17] = {0.17, 0.3, 0.43, 0.58, 0.75, 0.94, 1.19, 1.47, 1.74,
                                       2.1,  2.7, 3.29, 3.8,  4.3,  4.9,  5.7,  6.7};
constexpr double kLasaterFraction[17] = {0.05, 0.10, 0.15, 0.20, 0.25, 0.30, 0.35, 0.40, 0.45,
                                         0.50, 0.55, 0.60, 0.65, 0.70, 0.75, 0.80, 0.85};

constexpr double kMolecularWeightApi[10] = {5, 13, 19, 24, 28, 33, 38, 44, 52, 70};
constexpr double kMolecularWeight[10] = {600, 500, 450, 400, 350, 300, 250, 200, 150, 100};

constexpr double kSolubilityPressure[5] = {field_units::kStandardPressure, 200, 1000, 3000, 10000};
constexpr double kSolubilityTemperature[4] = {80, 160, 220, 340};
constexpr double kSolubility[5][4] = {
    {0, 0, 0, 0}, {2.2, 1.5, 1.5, 1.0}, {10.3, 7.4, 6.6, 8.9}, {20.7, 15.5, 16.3, 25.1}, {36.9, 31.0, 34.0, 56.9},
};

double chart(const double* xs, const double* ys, int32_t n, double x, int32_t* status)
{
    int32_t points = n;
    return tavik::flagr(xs, ys, x, kDegree, &points, status);
}

}  // namespace

double lasaterMoleFraction(double factor, int32_t* status)
{
    return chart(kLasaterFactor, kLasaterFraction, 17, factor, status);
}

double lasaterBubblePointFactor(double moleFraction, int32_t* status)
{
    return chart(kLasaterFraction, kLasaterFactor, 17, moleFraction, status);
}

double oilMolecularWeightChart(double api, int32_t* status)
{
    return chart(kMolecularWeightApi, kMolecularWeight, 10, api, status);
}

double gasSolubilityInWater(double p, double T, int32_t* status, tavik::PvtMemo* memo)
{
    // Along temperature at the pressures the look-up along pressure reads (three of the five, or
    // an end one), then along pressure.
    int first = 0;
    int last = 4;
    if (!tavik::flagrPointsRead(kSolubilityPressure, p, kDegree, 5, first, last)) {
        first = 0;  // p is refused: every row, so that the status is as the full look-up sets it
        last = 4;
    }
    double atPressure[5] = {};
    // A temperature that is not a number fails the reads, with a line in the error report each
    // time: it is never kept.
    if (memo && !std::isnan(T)) {
        const double key[1] = {T};
        tavik::RepeatSlot<1, tavik::SolubilityRows>& slot = memo->solubilityRows.slotFor(key);
        if (!slot.holds(key)) {
            tavik::SolubilityRows fresh;
            fresh.windowUsable = tavik::lagrangeWindowOf(kSolubilityTemperature, T, kDegree, 4, fresh.window);
            slot.keep(key, fresh);
        }
        tavik::SolubilityRows& rows = slot.value();
        for (int k = first; k <= last; ++k) {
            if (!rows.read[k]) {
                int32_t rowStatus = 0;
                rows.atPressure[k] = rows.windowUsable
                    ? tavik::lagrangeWindowValue(rows.window, kSolubility[k])
                    : chart(kSolubilityTemperature, kSolubility[k], 4, T, &rowStatus);
                rows.read[k] = true;
            }
            atPressure[k] = rows.atPressure[k];
        }
        return chart(kSolubilityPressure, atPressure, 5, p, status);
    }
    for (int k = first; k <= last; ++k) {
        atPressure[k] = chart(kSolubilityTemperature, kSolubility[k], 4, T, status);
        if (*status != 0)
            return 0.0;
    }
    return chart(kSolubilityPressure, atPressure, 5, p, status);
}
