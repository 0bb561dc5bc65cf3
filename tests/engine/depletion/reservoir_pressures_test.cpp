#include "engine/depletion/cumulatives.h"
#include "engine/depletion/reservoir_pressures.h"
#include "engine/properties/gas_properties.h"
#include "model/settings/ini_settings.h"
#include "tests/engine/depletion/depletion_fixture.h"

#include <cmath>

namespace {

class ReservoirPressureTest : public DepletionTest {
protected:
    double Z(int r, double p)
    {
        return GasZFactor(res().temRes[r] + 460.0, TpcFromGravity(res().spgGas[r]), p, PpcFromGravity(res().spgGas[r]),
                          ReservoirCO2Fraction(r));
    }

    // The pressure at which the aquifer's influx (Pi - p) C meets the influx the material balance
    // needs, by bisection; C = 0 gives the volumetric reservoir (with the compressibility of its
    // rock and connate water).
    double BalancePressure(int r, double C)
    {
        double low = 1.0, high = res().prsRes[r];
        for (int i = 0; i < 60; ++i) {
            const double mid = 0.5 * (low + high);
            const double error = (res().prsRes[r] - mid) * C - InfluxAt(r, static_cast<float>(mid));
            (error < 0.0 ? high : low) = mid;  // the aquifer gives less than needed: lower still
        }
        return 0.5 * (low + high);
    }

    double InfluxAt(int r, float p)
    {
        const float T = res().temRes[r], Pi = res().prsRes[r], g = res().spgGas[r];
        return MaterialBalanceInflux(p, T, static_cast<float>(GasFVF(T, Pi, g)), res().cumGas[r], res().ogipMmcf[r], Pi,
                                     0.0f, g);
    }

    // Hydrate layer of reservoir r: 50 ft thick, 5000 ft wide, dipping 30 degrees (interface
    // 500,000 ft2), 30 % porosity, 50 % saturation, its contact at 3000 ft and its top at 2000 ft.
    void SetHydrate(int r, double dissociationConstant)
    {
        res().hydrateValue[r] = 50.0f;
        HydrateRecord& h = res().hydrate[r];
        h.dip = 30.0f;
        h.netThickness = 50.0f;
        h.formationWidth = 5000.0f;
        h.porosity = 30.0f;
        h.hydrateContact = 3000.0f;
        h.topOfHydrate = 2000.0f;
        h.timeConstant = 0.0;
        h.dissociationConstant = dissociationConstant;
    }
};

// A volumetric dry-gas reservoir: p/z falls on a straight line with the gas produced (the gas
// material balance, Havlena and Odeh, J. Pet. Tech., Aug. 1963; Craft and Hawkins, Applied
// Petroleum Reservoir Engineering, ch. 1): p/z = (p/z)i (1 - Gp / G), reaching 0 at the gas in
// place; z is taken independently by Hall-Yarborough at each pressure.
TEST_F(ReservoirPressureTest, VolumetricPzFallsLinearlyWithCumulative)
{
    g_RockCompressibility = 0.0f;
    g_WaterCompressibility = 0.0f;
    SetupReservoirTables(0);
    const double G = res().ogipMmcf[0];
    const double pz0 = 5000.0 / Z(0, 5000.0);
    res().gasRate[0] = 4000.0f;  // MMscf/d over 1-day sub-steps
    double previous = res().currentPressure[0];
    for (int step = 1; step <= 11; ++step) {
        CheckReservoirRecoveryLimits(g_StepLength);
        UpdateReservoirPressures();
        const double p = res().currentPressure[0];
        const double Gp = res().cumGas[0];
        ASSERT_DOUBLE_EQ(Gp, 4000.0 * step);
        EXPECT_LT(p, previous) << step;
        const double expected = pz0 * (1.0 - Gp / G);
        EXPECT_NEAR(p / Z(0, p), expected, 0.0025 * pz0) << step;
        EXPECT_NEAR(ReservoirPz(0), expected, 1e-3 * pz0) << step;
        previous = p;
    }
}

// A pot aquifer holds the pressure above the volumetric one (Havlena and Odeh: F = G Eg + We),
// and a small aquifer constant gives almost the volumetric pressure. The pressure stored is the one
// that balances the aquifer's influx against the one the material balance needs.
TEST_F(ReservoirPressureTest, WaterInfluxKeepsPressureAboveVolumetric)
{
    res().wiConPot[0] = 0.001f;  // thousand bbl per psi
    res().wiConPot[1] = 5.0f;
    for (int step = 1; step <= 10; ++step) {
        res().cumGas[0] = res().cumGas[1] = 500.0f * step;
        UpdateReservoirPressures();
        const double volumetric = BalancePressure(0, 0.0);
        for (int r = 0; r < 2; ++r)
            EXPECT_NEAR(res().currentPressure[r], BalancePressure(r, res().wiConPot[r]), 0.02) << step << " " << r;
        EXPECT_NEAR(res().currentPressure[0], volumetric, 0.5) << step;
        EXPECT_GT(res().currentPressure[1], volumetric + 10.0) << step;
        EXPECT_LT(res().currentPressure[1], res().prsRes[1]) << step;
    }
}

// A pot aquifer's pressure is a function of the gas produced alone: a reservoir that takes gas
// back in (a well's cross-flow) rises to the balance of what is left produced, the pressure a
// project opened with that gas to date (a restart file) finds. It stayed where the most gas was
// out, and a restart file parted from the run it continued by up to 33 psi.
TEST_F(ReservoirPressureTest, WaterInfluxPressureRisesWithGasTakenBackIn)
{
    res().wiConPot[0] = 5.0f;
    for (float cum : {5000.0f, 4000.0f, 4500.0f, 2000.0f}) {
        res().cumGas[0] = cum;
        UpdateReservoirPressures();
        EXPECT_NEAR(res().currentPressure[0], BalancePressure(0, res().wiConPot[0]), 0.02) << cum;
    }
}

// The influx moves the gas-water contact up through the volume-depth table: each interval holds
// its percentage of the gas pore volume, of which the water displaces the swept, untrapped part.
TEST_F(ReservoirPressureTest, InfluxMovesTheGasWaterContact)
{
    res().wiConPot[0] = 5.0f;
    WaterInfluxRecord& wi = res().waterInflux[0];
    wi.rowCount = 3;
    const float depth[] = {5000.0f, 5100.0f, 5200.0f};
    const float volume[] = {0.0f, 50.0f, 50.0f};
    for (int i = 0; i < 3; ++i) {
        wi.depth[i] = depth[i];
        wi.volume[i] = volume[i];
    }
    wi.currentContact = 999999.0f;  // as a run reset leaves it: limited to the deepest depth
    wi.trappedGas = 20.0f;
    wi.sweepEff = 90.0f;
    wi.gasPoreVolume = 4.0e9f;
    const double displaced = 0.8 * 0.9 * 4.0e9 * 0.5;

    res().cumGas[0] = 500.0f;
    UpdateReservoirPressures();
    const double we1 = InfluxAt(0, res().currentPressure[0]);
    ASSERT_GT(we1, 0.0);
    EXPECT_NEAR(wi.currentContact, 5200.0 - 100.0 * we1 * 1000.0 / displaced, 1e-3);
    EXPECT_FLOAT_EQ(wi.recordedInflux, static_cast<float>(we1));

    const float contact = wi.currentContact;
    res().cumGas[0] = 1000.0f;
    UpdateReservoirPressures();
    const double we2 = InfluxAt(0, res().currentPressure[0]);
    EXPECT_NEAR(wi.currentContact, contact - 100.0 * (we2 - we1) * 1000.0 / displaced, 1e-3);
}

// Pressure-model edges that must never store a pressure without a value.
TEST_F(ReservoirPressureTest, PressureModelEdges)
{
    // Nothing produced yet: the initial pressure, whatever the pressure was.
    res().wiConPot[0] = 5.0f;
    res().currentPressure[0] = 1234.0f;
    UpdateReservoirPressures();
    EXPECT_EQ(res().currentPressure[0], res().prsRes[0]);

    // Nearly empty at a few psi: the search never tries a pressure at or below 0.
    res().wiConPot[0] = 0.001f;
    res().cumGas[0] = 49950.0f;
    res().currentPressure[0] = 15.0f;
    UpdateReservoirPressures();
    EXPECT_TRUE(std::isfinite(res().currentPressure[0]));
    EXPECT_GT(res().currentPressure[0], 0.0f);
    EXPECT_LE(res().currentPressure[0], 15.0f);

    // Past the table's end: a pressure below 0 is stored as 0.
    res().wiConPot[1] = 0.0f;
    res().cumGas[1] = 80000.0f;
    g_DontExtrapolate = 0;
    UpdateReservoirPressures();
    EXPECT_EQ(res().currentPressure[1], 0.0f);
}

// The first hydrate search starts at 100,000 and then tries 10 % more; the secant meets the
// balance, whose pressure lies above the reservoir's own material balance by the gas released.
// The gas released raises the gas in place (the recoverable volume) and lifts the contact.
TEST_F(ReservoirPressureTest, HydrateSearchFromItsFirstTrial)
{
    SetHydrate(0, 1.0e-5);  // D = 100 psi x 500,000 ft2 x 1e-5 = 500: the answer lies near 50,000
    res().cumGas[0] = 1000.0f;
    UpdateReservoirPressures();
    const HydrateRecord& h = res().hydrate[0];
    EXPECT_EQ(h.firstTrial, 100000.0);
    EXPECT_EQ(h.secondTrial, 100000.0 * static_cast<double>(1.1f));
    EXPECT_NEAR(h.interfaceArea, 500000.0, 1.0);
    EXPECT_NEAR(h.dissociationFactor, 500.0, 1e-3);
    const double x = h.secantTrial;
    EXPECT_NEAR(x, 50000.0, 100.0);
    const double G = 50000.0 + x * 2.885e-6;
    const double p = 5000.0 * (1.0 - 1000.0 / G);
    EXPECT_LT(std::fabs(p - (5000.0 - x / 500.0)), 0.1);
    EXPECT_NEAR(res().currentPressure[0], p, 1e-3);
    EXPECT_GT(res().currentPressure[0], 4900.0f);
    EXPECT_NEAR(ReservoirRecoverableVolume(0), G, 1e-2);
    EXPECT_NEAR(h.hydrateContact, 3000.0 - x / (30.0 * 62.4 * 50.0 * 1e-4) / 500000.0, 1e-4);
    EXPECT_EQ(h.dissociated, 0);
}

// The hydrate pressure declines towards the reservoir's material-balance pressure by the percent a
// year its field gives: 10 %/year over a 30-day sub-step closes 10 / 100 x 30 / 365 = 0.8219 % of
// the gap. By hand: from 4,900 psia with 2,000 MMscf of the 50,000 produced (4,800 psia on the
// balance, no gas released yet), 4900 - (4900 - 4800) x 0.1 x 30 / 365 = 4899.178 psia.
TEST_F(ReservoirPressureTest, HydratePressureDeclinesByItsPercentAYear)
{
    SetHydrate(0, 0.0);  // nothing dissociates: the balance stays on the gas in place
    HydrateRecord& h = res().hydrate[0];
    h.hydratePressure = 4900.0;
    h.pressureDecline = 10.0;
    res().cumGas[0] = 2000.0f;
    g_StepLength = 30.0f;
    g_CurrentTime = 30.0f;
    UpdateReservoirPressures();
    EXPECT_NEAR(h.hydratePressure, 4899.178, 1e-3);
    EXPECT_NEAR(res().currentPressure[0], 4800.0, 1e-3);
}

// A search that meets the balance in its first round stores no trial: the next sub-step starts
// from 100,000 again.
TEST_F(ReservoirPressureTest, HydrateSearchEndingInItsFirstRoundStoresNoTrial)
{
    SetHydrate(0, 2.0e-5);  // D = 1000: 100,000 meets the balance at once
    res().cumGas[0] = 1000.0f;
    UpdateReservoirPressures();
    const HydrateRecord& h = res().hydrate[0];
    EXPECT_EQ(h.firstTrial, 0.0);
    EXPECT_NEAR(res().currentPressure[0], 5000.0 * (1.0 - 1000.0 / (50000.0 + 0.2885)), 1e-3);
    EXPECT_NEAR(HydrateGasReleased(res().hydrate[0]), 0.2885, 1e-9);
}

TEST_F(ReservoirPressureTest, HydrateGuards)
{
    struct Case {
        const char* name;
        float dip, porosity, saturation, potConstant;
        double firstTrial, secantTrial;
    };
    const Case cases[] = {
        {"flat layer", 0.0f, 30.0f, 50.0f, 0.0f, 0.0, 0.0},
        {"no porosity", 30.0f, 0.0f, 50.0f, 0.0f, 0.0, 0.0},
        {"no saturation", 30.0f, 30.0f, 0.0f, -1.0f, 0.0, 0.0},
        // A stored secant trial of 0: every trial is 0 and the secant has no value.
        {"no secant", 30.0f, 30.0f, 50.0f, 0.0f, 5.0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        res().hydrate[0] = HydrateRecord{};
        SetHydrate(0, 1.0e-5);
        HydrateRecord& h = res().hydrate[0];
        h.dip = c.dip;
        h.porosity = c.porosity;
        res().hydrateValue[0] = c.saturation;
        res().wiConPot[0] = c.potConstant;
        h.firstTrial = c.firstTrial;
        h.secantTrial = c.secantTrial;
        res().cumGas[0] = 1000.0f;
        ASSERT_EQ(ReservoirPressureModel(0), PressureModel::Hydrate);
        UpdateReservoirPressures();
        EXPECT_FLOAT_EQ(res().currentPressure[0], 4900.0f);
        EXPECT_FLOAT_EQ(ReservoirRecoverableVolume(0), 50000.0f);
        EXPECT_EQ(h.hydrateContact, 3000.0f);
        const double values[] = {h.interfaceArea, h.dissociationFactor, h.firstTrial,     h.secondTrial,
                                 h.secantTrial,   h.hydratePressure,    h.lastHydrateGas, HydrateGasReleased(h)};
        for (double v : values)
            EXPECT_TRUE(std::isfinite(v));
    }
}

// Once the contact reaches the top of the hydrate the layer is gone: the gas it released stays in
// place and the pressure follows the material balance alone.
TEST_F(ReservoirPressureTest, DissociatedHydrateKeepsItsGasInPlace)
{
    SetHydrate(0, 1.0e-5);
    res().hydrate[0].topOfHydrate = 2999.99f;
    res().cumGas[0] = 1000.0f;
    UpdateReservoirPressures();
    const HydrateRecord& h = res().hydrate[0];
    ASSERT_EQ(h.dissociated, 1);
    const double released = HydrateGasReleased(res().hydrate[0]);
    EXPECT_GT(released, 0.1);

    for (float cum : {2000.0f, 3000.0f}) {
        res().cumGas[0] = cum;
        UpdateReservoirPressures();
        const double G = 50000.0 + released;
        EXPECT_NEAR(res().currentPressure[0], 5000.0 * (1.0 - cum / G), 1e-3);
        EXPECT_NEAR(ReservoirRecoverableVolume(0), G, 1e-2);
        EXPECT_EQ(h.dissociationFactor, 0.0);
    }
}

}  // namespace
