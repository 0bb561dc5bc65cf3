// The pot-aquifer water-influx model: the reservoir pressure p that balances the aquifer's influx,
// (Pi - p) x WICONPOT, against the influx the gas material balance needs at p (Havlena and Odeh,
// "The Material Balance as an Equation of a Straight Line", J. Pet. Tech., Aug. 1963), and the
// gas-water contact that the influx moves up through the reservoir's volume-depth table.
#include "engine/depletion/reservoir_pressures.h"

#include "engine/properties/gas_properties.h"
#include "engine/properties/water_fvf.h"
#include "model/store/data_store.h"
#include "model/store/setting_values.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kFirstStep = 20.0;  // psi
constexpr int kSearchRounds = 20;
constexpr int kSearchPasses = 100;  // 20 psi x 20 rounds each: far enough for any reservoir
constexpr double kTolerance = 0.01;
// The search never tries a pressure at or below 0: the gas volume factor has no value there.
constexpr double kLowestTrialPressure = 1.0;

struct InfluxCase {
    float T, Bgi, Gp, G, Pi, gravity, potConstant;

    double Influx(double p) const
    {
        return MaterialBalanceInflux(static_cast<float>(p), T, Bgi, Gp, G, Pi, 0.0f, gravity);
    }
    double Error(double p) const { return (Pi - p) * potConstant - Influx(p); }
};

// Moves the gas-water contact up by the new influx through the reservoir's volume-depth table:
// the influx fills the interval the contact is in and what is left goes on into the intervals
// above, so one large influx (the influx to date of a reservoir opened with gas already produced)
// moves the contact as far as the same influx in many steps.
void MoveWaterContact(WaterInfluxRecord& influx, double influxNow)
{
    const int rows = std::clamp<int>(influx.rowCount, 0, kMaxDepthTableRows);
    if (rows <= 0)
        return;
    influx.currentContact = std::min(influx.currentContact, influx.depth[rows - 1]);
    double added = (influxNow - influx.recordedInflux) * 1000.0;  // bbl
    int k = 1;
    while (k < rows && !(influx.depth[k - 1] <= influx.currentContact && influx.currentContact <= influx.depth[k]))
        ++k;
    const double displaced = (1.0 - influx.trappedGas / 100.0) * influx.sweepEff / 100.0 - influx.gasSaturation / 100.0;
    for (; added > 0.0 && k >= 1 && k < rows; --k) {
        const double top = influx.depth[k - 1];
        const double bottom = influx.depth[k];
        // The water the whole interval takes.
        const double intervalWater = displaced * influx.gasPoreVolume * influx.volume[k] / 100.0;
        if (!(intervalWater > 0.0) || !(bottom > top))
            break;
        const double rise = (bottom - top) * added / intervalWater;
        if (!std::isfinite(rise))
            break;
        const double room = influx.currentContact - top;
        if (rise <= room) {
            influx.currentContact = static_cast<float>(influx.currentContact - rise);
            break;
        }
        added -= room / (bottom - top) * intervalWater;
        influx.currentContact = static_cast<float>(top);
    }
    influx.recordedInflux = static_cast<float>(influxNow);
}

// One search of kSearchRounds rounds down from `from`, with `pressure` left at the last pressure
// tried and `from` at the last one still above the balance, where a further search starts; true
// when it balanced (or can go no further).
bool SearchBalance(const InfluxCase& c, double& from, float& pressure)
{
    double step = kFirstStep;
    double& kept = from;
    double p = std::max(kept - step, kLowestTrialPressure);
    for (int round = 0; round < kSearchRounds; ++round) {
        const double error = c.Error(p);
        if (!std::isfinite(error))
            return true;
        pressure = static_cast<float>(p);
        if (std::fabs(error) < kTolerance)
            return true;
        if (error <= 0.0 && c.Influx(p) >= 0.0) {
            kept = p;
            p -= step;
            if (p > c.Pi)
                p = c.Pi - 1.0;
        } else {
            step /= 2.0;
            p = kept - step;
        }
        p = std::max(p, kLowestTrialPressure);
    }
    return kept <= kLowestTrialPressure;
}

}  // namespace

float MaterialBalanceInflux(float p, float T, float Bgi, float Gp, float G, float Pi, float Wp, float gravity)
{
    const double Sw = g_InitialWaterSaturation;
    const double Bg = GasFVF(T, p, gravity);
    const double Bw = WaterFVF(T, p, 0.01f, 1);
    const double expansion =
        (Bg - Bgi) + Bgi * (g_WaterCompressibility * Sw + g_RockCompressibility) * (Pi - p) / ((1.0 - Sw) * 1.0e6);
    return static_cast<float>(static_cast<double>(Gp) * Bg + static_cast<double>(Wp) * Bw - G * expansion);
}

void UpdateWaterInfluxPressure(int r)
{
    ReservoirBlock& b = *g_ReservoirBlock;
    const float Pi = b.prsRes[r];
    // The balance runs from discovery: the gas produced before the start date is in it.
    const auto Gp = static_cast<float>(ReservoirGasSinceDiscovery(b, r));
    if (Gp == 0.0f) {
        b.currentPressure[r] = Pi;
        return;
    }
    const float T = b.temRes[r];
    const float gravity = b.spgGas[r];
    const InfluxCase c{T, static_cast<float>(GasFVF(T, Pi, gravity)), Gp, b.ogipMmcf[r], Pi, gravity, b.wiConPot[r]};

    // Down from the current pressure in steps of 20 psi while the aquifer gives less than the
    // balance needs; past the answer the step halves back from the last pressure kept. The
    // pressure that balances is the one stored. A search whose rounds end short of the balance
    // (a reservoir opened with gas produced before the start date lies far below its initial
    // pressure) goes on from where it stopped, so the pressure is the balance's and not the
    // rounds' count.
    double from = b.currentPressure[r];
    // A pot aquifer's balance is a function of the gas produced alone. Gas taken in since the last
    // step (a well's cross-flow) lifts it above the current pressure, where a search that only
    // goes down cannot reach, and the pressure would stay where the most gas was out: the search
    // starts again from the initial pressure, as the opening of a project (a restart file) with
    // the same gas produced does.
    if (c.Error(from) >= kTolerance)
        from = Pi;
    for (int pass = 0; pass < kSearchPasses; ++pass)
        if (SearchBalance(c, from, b.currentPressure[r]))
            break;
    const double influx = c.Influx(b.currentPressure[r]);
    if (std::isfinite(influx))
        MoveWaterContact(b.waterInflux[r], influx);
}
