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

// Moves the gas-water contact up by the new influx, interval by interval of the volume-depth table.
void MoveWaterContact(WaterInfluxRecord& influx, double influxNow)
{
    const int rows = std::clamp<int>(influx.rowCount, 0, kMaxDepthTableRows);
    if (rows <= 0)
        return;
    influx.currentContact = std::min(influx.currentContact, influx.depth[rows - 1]);
    const double added = influxNow - influx.recordedInflux;
    if (added > 0.0) {
        for (int k = 1; k < rows; ++k) {
            const double top = influx.depth[k - 1];
            const double bottom = influx.depth[k];
            if (!(top <= influx.currentContact && influx.currentContact <= bottom))
                continue;
            const double displaced =
                (1.0 - influx.trappedGas / 100.0) * influx.sweepEff / 100.0 - influx.gasSaturation / 100.0;
            const double intervalVolume = influx.gasPoreVolume * influx.volume[k] / 100.0;
            const double denominator = displaced * intervalVolume;
            if (denominator > 0.0) {
                const double rise = (bottom - top) * added * 1000.0 / denominator;
                if (std::isfinite(rise))
                    influx.currentContact = static_cast<float>(influx.currentContact - rise);
            }
            break;
        }
    }
    influx.recordedInflux = static_cast<float>(influxNow);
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
    if (b.cumGas[r] == 0.0f) {
        b.currentPressure[r] = Pi;
        return;
    }
    const float T = b.temRes[r];
    const float gravity = b.spgGas[r];
    const InfluxCase c{
        T, static_cast<float>(GasFVF(T, Pi, gravity)), b.cumGas[r], b.ogipMmcf[r], Pi, gravity, b.wiConPot[r]};

    // Down from the current pressure in steps of 20 psi while the aquifer gives less than the
    // balance needs; past the answer the step halves back from the last pressure kept. The
    // pressure that balances is the one stored.
    double step = kFirstStep;
    double kept = b.currentPressure[r];
    double p = std::max(kept - step, kLowestTrialPressure);
    for (int round = 0; round < kSearchRounds; ++round) {
        const double error = c.Error(p);
        if (!std::isfinite(error))
            break;
        b.currentPressure[r] = static_cast<float>(p);
        if (std::fabs(error) < kTolerance)
            break;
        if (error <= 0.0 && c.Influx(p) >= 0.0) {
            kept = p;
            p -= step;
            if (p > Pi)
                p = Pi - 1.0;
        } else {
            step /= 2.0;
            p = kept - step;
        }
        p = std::max(p, kLowestTrialPressure);
    }
    const double influx = c.Influx(b.currentPressure[r]);
    if (std::isfinite(influx))
        MoveWaterContact(b.waterInflux[r], influx);
}
