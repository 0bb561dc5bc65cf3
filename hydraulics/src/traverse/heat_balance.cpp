#include "traverse/heat_balance.h"

#include "interpolation/interpolation.h"

#include <algorithm>
#include <cmath>

namespace tavik {

namespace {

constexpr double kTolerance = 0.01;  // F
constexpr int kMaxRounds = 100;
constexpr double kOilWaterRate = 0.234;  // bbl/d to ft3/h (5.615 / 24)
constexpr double kGasRate = 41.66;       // Mscf/d to ft3/h (1000 / 24)
constexpr double kPi = 3.14159265;       // as the wall area takes it

// Profile columns read by depth: the abscissa is column 10.
constexpr int kDepthColumn = 10;
constexpr int kSurroundingColumn = 12;
constexpr int kTransferColumn = 13;

double residual(const HeatBalanceStep& s, double t)
{
    return (s.lowerTemperature - t) * s.heatCapacityRate - s.wallConductance * (t - s.surrounding) - s.pressureTerm;
}

double profileAt(const ProfileTableBlock& profile, int column, double depth, int32_t count)
{
    const int32_t n = std::clamp<int32_t>(count, 0, TAVIK_PROFILE_ENTRIES);
    return interpTableLagrange(profile.column[kDepthColumn], profile.column[column], depth, n);
}

}  // namespace

double HeatBalanceTemperature(const HeatBalanceStep& s)
{
    const double slope = s.heatCapacityRate + s.wallConductance;
    if (!(slope > 0.0))
        return s.lowerTemperature;
    double a = s.surrounding, b = s.lowerTemperature;
    double ra = residual(s, a), rb = residual(s, b);
    if (ra == 0.0)
        return a;
    if (rb == 0.0)
        return b;
    if ((ra < 0.0) == (rb < 0.0)) {
        return (s.lowerTemperature * s.heatCapacityRate + s.wallConductance * s.surrounding - s.pressureTerm) / slope;
    }
    // False position with the Illinois halving: the bracket always holds the root.
    double t = b;
    int side = 0;
    for (int round = 0; round < kMaxRounds; ++round) {
        t = (a * rb - b * ra) / (rb - ra);
        const double rt = residual(s, t);
        if (std::fabs(b - a) <= kTolerance || std::fabs(rt) <= kTolerance * slope)
            break;
        if ((rt < 0.0) == (rb < 0.0)) {
            b = t;
            rb = rt;
            if (side == -1)
                ra /= 2.0;
            side = -1;
        } else {
            a = t;
            ra = rt;
            if (side == 1)
                rb /= 2.0;
            side = 1;
        }
    }
    return t;
}

void fillProfileColumns(MPOStructure& out, int i, const ProfileTableBlock& profile)
{
    auto& c = out.column;
    const double tvd = c[TAVIK_COL_POSTVD][i];
    const double md = c[TAVIK_COL_POSMD][i];
    c[TAVIK_COL_PROFILE_FIRST + 0][i] = profileAt(profile, 3, tvd, profile.tvdCount);
    c[TAVIK_COL_PROFILE_FIRST + 1][i] = profileAt(profile, 5, tvd, profile.tvdCount);
    c[TAVIK_COL_PROFILE_FIRST + 2][i] = profileAt(profile, 4, tvd, profile.tvdCount);
    c[TAVIK_COL_PROFILE_FIRST + 3][i] = profileAt(profile, kSurroundingColumn, md, profile.mdCount);
    c[TAVIK_COL_PROFILE_FIRST + 4][i] = profileAt(profile, kTransferColumn, md, profile.mdCount);
}

double heatBalanceTemperatures(const MPOStructure& out, int count, const ProfileTableBlock& profile, bool producer,
                               double* temperatures)
{
    if (count < 1)
        return 0.0;
    const auto& c = out.column;
    // The points run down the string when the march went down. The inlet is the end the fluid
    // enters by; each step goes from the known upstream point u to the downstream point d.
    const int last = count - 1;
    const bool pointsRunDown = c[TAVIK_COL_POSMD][last] >= c[TAVIK_COL_POSMD][0];
    const bool inletIsLast = producer == pointsRunDown;
    const int inlet = inletIsLast ? last : 0;
    const int along = inletIsLast ? -1 : 1;
    temperatures[inlet] = profileAt(profile, kSurroundingColumn, c[TAVIK_COL_POSTVD][inlet], profile.mdCount);
    for (int u = inlet, d = inlet + along; d >= 0 && d <= last; u = d, d += along) {
        const double oilHeat = c[TAVIK_COL_PROFILE_FIRST + 0][u];
        const double waterHeat = c[TAVIK_COL_PROFILE_FIRST + 1][u];
        const double gasHeat = c[TAVIK_COL_PROFILE_FIRST + 2][u];
        HeatBalanceStep s;
        s.lowerTemperature = temperatures[u];
        s.surrounding = c[TAVIK_COL_PROFILE_FIRST + 3][d];
        s.heatCapacityRate = oilHeat * c[TAVIK_COL_QO][u] * kOilWaterRate * c[TAVIK_COL_PVT_A][u]
            + waterHeat * c[TAVIK_COL_QW][u] * kOilWaterRate * c[TAVIK_COL_RHOL][u]
            + gasHeat * c[TAVIK_COL_QG][u] * kGasRate * c[TAVIK_COL_RHOG][u];
        const double stepMd = std::fabs(c[TAVIK_COL_POSMD][u] - c[TAVIK_COL_POSMD][d]);
        const double wallArea = kPi * stepMd * c[TAVIK_COL_TUBEID][u] / 12.0;
        s.wallConductance = c[TAVIK_COL_PROFILE_FIRST + 4][u] * wallArea;
        if (profile.heatTransferCoefficient != 0.0)
            s.pressureTerm = profile.heatTransferCoefficient * (c[TAVIK_COL_PRS][u] - c[TAVIK_COL_PRS][d]);
        temperatures[d] = HeatBalanceTemperature(s);
    }
    double change = 0.0;
    for (int i = 0; i < count; ++i)
        change += std::fabs(temperatures[i] - c[TAVIK_COL_TEMP][i]);
    return count > 1 ? change / (count - 1) : 0.0;
}

}  // namespace tavik
