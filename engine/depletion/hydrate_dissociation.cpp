// The hydrate model: a hydrate layer above the gas dissociates as the reservoir pressure falls
// below the hydrate pressure, at a rate proportional to the pressure difference and the interface
// area (the rate constants of Kim, Bishnoi, Heidemann and Rizvi, Chem. Eng. Sci. 42, 1987). Each
// sub-step searches the hydrate dissociated, x, at which the hydrate-side pressure Ph - x / D
// meets the material-balance pressure Pi (1 - Gp / G) of the gas in place with the released gas.
#include "engine/depletion/reservoir_pressures.h"

#include "engine/depletion/depletion_fields.h"
#include "model/store/data_store.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPi = 3.1415926;
constexpr double kFirstTrial = 100000.0;
constexpr double kGasPerHydrate = 2.885 / 1000000.0;  // MMscf of gas per unit of hydrate dissociated
constexpr double kSecondTrialFactor = static_cast<double>(1.1f);
constexpr int kSearchRounds = 101;
constexpr double kTolerance = 0.1;  // psi
constexpr double kDaysPerYear = 365.0;
constexpr double kPercent = 100.0;  // the decline is entered and kept in percent per year

// The interface area between hydrate and gas, ft2: none once the layer is gone, nor for a layer
// whose geometry gives no finite area (a dip of 0, no thickness or width).
double InterfaceArea(const HydrateRecord& h)
{
    if (h.dissociated)
        return 0.0;
    const double sine = std::sin(h.dip * kPi / 180.0);
    if (!(sine > 0.0))
        return 0.0;
    double area = h.netThickness * h.formationWidth / sine;
    const int rows = std::clamp<int>(h.rowCount, 0, kMaxDepthTableRows);
    for (int i = 0; i < rows; ++i) {
        if (h.depth[i] >= h.hydrateContact) {
            area *= h.area[i] / 100.0;
            break;
        }
    }
    return std::isfinite(area) && area > 0.0 ? area : 0.0;
}

}  // namespace

void UpdateHydratePressure(int r, double subStep, double time)
{
    ReservoirBlock& b = *g_ReservoirBlock;
    HydrateRecord& h = b.hydrate[r];
    const double Pi = b.prsRes[r];
    const double Gp = ReservoirGasSinceDiscovery(b, r);  // the material balance runs from discovery
    // The gas in place: the reservoir's own and what the layer has released so far.
    double& released = HydrateGasReleased(h);
    if (!std::isfinite(released) || released < 0.0)
        released = 0.0;
    const double G0 = b.ogipMmcf[r] + released;
    const double saturation = b.hydrateValue[r];  // percent
    std::fill(std::begin(h.searchValue), std::end(h.searchValue), 0.0);

    // Without porosity or saturation the layer holds no hydrate: nothing dissociates.
    const bool holdsHydrate = h.porosity > 0.0f && saturation > 0.0;
    const double A = holdsHydrate ? InterfaceArea(h) : 0.0;
    h.interfaceArea = A;
    const auto balancePressure = [&](double G) { return G > 0.0 ? Pi * (1.0 - Gp / G) : 0.0; };
    const double materialBalance = balancePressure(G0);

    if (!std::isfinite(h.hydratePressure) || h.hydratePressure <= 15.0 || h.pressureDecline <= 0.0)
        h.hydratePressure = Pi;
    else
        h.hydratePressure -=
            (h.hydratePressure - materialBalance) * h.pressureDecline / kPercent * subStep / kDaysPerYear;
    const double Ph = h.hydratePressure;

    // The dissociation slows with the time since the layer began to give gas, before the start
    // date too.
    const double elapsed =
        time + (std::isfinite(h.daysBeforeStart) && h.daysBeforeStart > 0.0 ? h.daysBeforeStart : 0.0);
    double D =
        std::exp(-1.0 * h.timeConstant * elapsed) * (Ph - materialBalance) * A * h.dissociationConstant * subStep;
    if (!std::isfinite(D))
        D = 0.0;
    h.dissociationFactor = D;

    double x = 0.0;
    double G = G0;
    double pressure = materialBalance;
    if (D > 0.0) {
        double trial = h.firstTrial == 0.0 ? kFirstTrial : h.secantTrial;
        if (!std::isfinite(trial))
            trial = kFirstTrial;
        for (int round = 1; round <= kSearchRounds; ++round) {
            const double gas = trial * kGasPerHydrate;
            const double trialG = G0 + gas;
            const double hydrateSide = Ph - trial / D;
            const double trialPressure = balancePressure(trialG);
            if (!std::isfinite(hydrateSide) || !std::isfinite(trialPressure))
                break;  // the last finite trial stands
            x = trial;
            h.lastHydrateGas = gas;
            G = trialG;
            pressure = trialPressure;
            if (std::fabs(pressure - hydrateSide) < kTolerance)
                break;
            if (round == 1) {
                h.firstTrial = x;
                h.searchValue[0] = pressure;
                h.searchValue[1] = hydrateSide;
                trial = x * kSecondTrialFactor;
            } else if (round == 2) {
                h.secondTrial = x;
                h.searchValue[2] = pressure;
                h.searchValue[3] = hydrateSide;
                const double e1 = h.searchValue[1] - h.searchValue[0];
                const double e2 = hydrateSide - pressure;
                const double secant = x + e2 / (e1 - e2) * (x - h.firstTrial);
                // Equal errors give no secant: the search keeps the trial it has.
                if (!std::isfinite(secant))
                    break;
                h.secantTrial = secant;
                trial = secant;
            } else {
                // Later rounds would evaluate the secant trial again and again: the search has
                // no further move, so its third evaluation is its answer.
                break;
            }
        }
    }

    b.currentPressure[r] = static_cast<float>(pressure);
    ReservoirRecoverableVolume(r) = static_cast<float>(G);

    // The released hydrate leaves the layer: the gas-hydrate contact rises by its height, and the
    // gas stays in place for the sub-steps to come.
    const double height = holdsHydrate ? x / (h.porosity * 62.4 * saturation * 0.0001) : 0.0;
    if (height > 0.0 && A > 0.0 && std::isfinite(height / A)) {
        released += x * kGasPerHydrate;
        h.hydrateContact = static_cast<float>(h.hydrateContact - height / A);
        if (h.hydrateContact <= h.topOfHydrate)
            h.dissociated = 1;
    }
}
