// The rock and connate water expand as a gas reservoir's pressure falls, which holds the pressure
// up: at a given cumulative the pressure with their compressibility is at or above the pressure
// without it. For a volumetric reservoir the material balance with that expansion is Ramagost and
// Farshad's (SPE 10125, 1981): p/z [1 - ce (pi - p)] is a straight line in Gp, reaching 0 at the
// gas in place, ce = (Sw cw + cf) / (1 - Sw). Each reservoir model is checked against it here.
#include "engine/depletion/reservoir_pressures.h"
#include "engine/properties/gas_properties.h"
#include "engine/reservoirs/reservoir_tables.h"
#include "tests/model/store/store_fixture.h"

#include <cmath>
#include <functional>
#include <vector>

namespace {

// The ini's defaults: Sw 0.25, cw 4.5e-6 and cf 3.5e-6 per psi, so ce = 6.1667e-6 per psi.
constexpr double kDefaultCe = (0.25 * 4.5 + 3.5) / 0.75 * 1.0e-6;

class CompressibilityPhysicsTest : public StoreTest {
protected:
    void SetUp() override
    {
        StoreTest::SetUp();
        g_ReservoirCount = 1;
        g_CurrentTime = 0.0f;
    }

    ReservoirBlock& b() { return *g_ReservoirBlock; }

    static void WithoutCompressibility()
    {
        g_RockCompressibility = 0.0f;
        g_WaterCompressibility = 0.0f;
    }

    double Z(double p)
    {
        return GasZFactor(b().temRes[0] + 460.0, TpcFromGravity(b().spgGas[0]), p, PpcFromGravity(b().spgGas[0]),
                          ReservoirCO2Fraction(0));
    }

    // The pressure the engine gives the reservoir at each cumulative, produced in that order.
    std::vector<double> PressuresAt(const std::vector<double>& cumulatives)
    {
        std::vector<double> pressures;
        for (double cum : cumulatives) {
            b().cumGas[0] = static_cast<float>(cum);
            UpdateReservoirPressures();
            pressures.push_back(b().currentPressure[0]);
        }
        return pressures;
    }

    // The pressure of one reservoir built by `build`, with the ini's compressibilities and
    // without them, at each cumulative.
    struct Both {
        std::vector<double> with, without;
    };
    Both Pressures(const std::function<void()>& build, const std::vector<double>& cumulatives)
    {
        Both both;
        DefaultReservoir(0);
        build();
        SetupReservoirTables(0);
        both.with = PressuresAt(cumulatives);
        WithoutCompressibility();
        DefaultReservoir(0);
        build();
        SetupReservoirTables(0);
        both.without = PressuresAt(cumulatives);
        RestoreSettingDefaults();
        return both;
    }

    // The pressure at which f, rising with pressure, is 0: bisection over (1, pi].
    static double Solve(const std::function<double(double)>& f, double pi)
    {
        double low = 1.0, high = pi;
        for (int i = 0; i < 200; ++i) {
            const double mid = 0.5 * (low + high);
            (f(mid) > 0.0 ? high : low) = mid;
        }
        return 0.5 * (low + high);
    }

    static std::vector<double> Steps(double last, double step)
    {
        std::vector<double> cumulatives;
        for (double cum = step; cum <= last + 0.5; cum += step)
            cumulatives.push_back(cum);
        return cumulatives;
    }
};

// The table of a gas-in-place reservoir: every row's pressure is where the straight line of the
// corrected p/z puts it, and between rows the pressure stays above the uncorrected one.
TEST_F(CompressibilityPhysicsTest, GasInPlaceLineFollowsTheCorrectedMaterialBalance)
{
    SetupReservoirTables(0);  // the default reservoir: 5000 psig, 250 F, gravity 0.565, 50,000 MMscf
    const double pz0 = 5000.0 / Z(5000.0);
    for (int i = 1; i < kLineTableRows - 1; ++i) {
        const double p = b().tablePressure[0][i];
        const double expected = 50000.0 * (1.0 - p / Z(p) * (1.0 - kDefaultCe * (5000.0 - p)) / pz0);
        EXPECT_NEAR(b().tableCumGas[0][i], expected, 0.5) << "row " << i;
        // The pressure read back at the row's cumulative is the row's pressure.
        b().cumGas[0] = b().tableCumGas[0][i];
        UpdateReservoirPressures();
        EXPECT_NEAR(b().currentPressure[0], p, 0.05) << "row " << i;
    }

    const std::vector<double> cumulatives = Steps(45000.0, 500.0);
    const Both both = Pressures([] {}, cumulatives);
    for (std::size_t k = 0; k < cumulatives.size(); ++k)
        EXPECT_GT(both.with[k], both.without[k]) << cumulatives[k];
}

// The figures worked by hand on the default reservoir, the z of its tables at the three pressures:
// the corrected line lifts the pressure by several psi where the uncorrected one gives the rows'
// pressures 4285.7, 3571.4 and 2857.1 psig.
TEST_F(CompressibilityPhysicsTest, GasInPlaceRowsMoveByTheHandFigures)
{
    // Without compressibility the rows lie on Gp = G (1 - (p/z) / (p0/z0)); with it, each row's
    // cumulative grows by G (p/z) ce (p0 - p) / (p0/z0).
    const double pz0 = 5000.0 / Z(5000.0);
    for (const double p : {4285.714, 3571.429, 2857.143}) {
        SetupReservoirTables(0);
        int row = 0;
        while (row < kLineTableRows && std::fabs(b().tablePressure[0][row] - p) > 0.01)
            ++row;
        ASSERT_LT(row, kLineTableRows) << p;
        const float with = b().tableCumGas[0][row];
        WithoutCompressibility();
        SetupReservoirTables(0);
        const float without = b().tableCumGas[0][row];
        RestoreSettingDefaults();
        EXPECT_NEAR(with - without, 50000.0 * p / Z(p) * kDefaultCe * (5000.0 - p) / pz0, 0.05) << p;
        EXPECT_NEAR(without, 50000.0 * (1.0 - p / Z(p) / pz0), 0.05) << p;
    }
}

// Gas in place from the recoverable gas: the corrected line reaches the abandonment pressure at
// the recoverable gas, and the pressure at every cumulative is at or above the uncorrected one.
TEST_F(CompressibilityPhysicsTest, RecoverableGasLineReachesAbandonmentAtTheRecoverableGas)
{
    const auto build = [this] {
        b().model[0] = ReservoirRgip;
        b().rgipMmcf[0] = 40000.0f;
        b().prsAbandon[0] = 500.0f;
    };
    build();
    SetupReservoirTables(0);
    const double G = b().ogipMmcf[0];
    const double pz0 = 5000.0 / Z(5000.0);
    EXPECT_NEAR(40000.0, G * (1.0 - 500.0 / Z(500.0) * (1.0 - kDefaultCe * 4500.0) / pz0), 1.0);
    for (int i = 1; i < kLineTableRows - 1; ++i) {
        const double p = b().tablePressure[0][i];
        EXPECT_NEAR(b().tableCumGas[0][i], G * (1.0 - p / Z(p) * (1.0 - kDefaultCe * (5000.0 - p)) / pz0), 0.5) << i;
    }
    const std::vector<double> cumulatives = Steps(38000.0, 500.0);
    const Both both = Pressures(build, cumulatives);
    for (std::size_t k = 0; k < cumulatives.size(); ++k)
        EXPECT_GE(both.with[k], both.without[k] - 1e-3) << cumulatives[k];
}

// Tables the user gives (pressure or p/z against cumulative) and the coal-bed Langmuir table hold
// the reservoir's behaviour as measured or as desorbed: the expansion of rock and water is already
// in them, or (for gas held on the coal) is not a free-gas balance at all. The pressure at every
// cumulative is the table's with or without the compressibility settings.
TEST_F(CompressibilityPhysicsTest, GivenAndCoalBedTablesKeepTheirPressures)
{
    const std::vector<std::pair<const char*, std::function<void()>>> builds = {
        {"pressure-cumulative",
         [this] {
             b().model[0] = ReservoirUsePCumTab;
             b().tableRows[0] = 3;
             const float p[] = {5000.0f, 3000.0f, 1000.0f};
             const float cum[] = {0.0f, 20000.0f, 45000.0f};
             for (int i = 0; i < 3; ++i) {
                 b().tablePressure[0][i] = p[i];
                 b().tableCumGas[0][i] = cum[i];
             }
         }},
        {"p/z-cumulative",
         [this] {
             b().model[0] = ReservoirUsePzCumTab;
             b().zFromTable[0] = 1;
             b().tableRows[0] = 3;
             const float p[] = {5000.0f, 3000.0f, 1000.0f};
             const float z[] = {1.05f, 0.95f, 0.97f};
             const float cum[] = {0.0f, 20000.0f, 45000.0f};
             for (int i = 0; i < 3; ++i) {
                 b().tablePressure[0][i] = p[i];
                 b().tableZ[0][i] = z[i];
                 b().tableCumGas[0][i] = cum[i];
             }
         }},
        {"coal-bed", [this] { b().pLang[0] = 600.0f; }},
    };
    const std::vector<double> cumulatives = Steps(44000.0, 1000.0);
    for (const auto& [name, build] : builds) {
        const Both both = Pressures(build, cumulatives);
        for (std::size_t k = 0; k < cumulatives.size(); ++k)
            EXPECT_NEAR(both.with[k], both.without[k], 1e-3) << name << " at " << cumulatives[k];
    }
}

// The pot-aquifer model's balance holds the pore expansion term: with an aquifer that gives
// (almost) nothing it is Ramagost and Farshad's line in gas volume factors,
// Gp / G = 1 - (Bgi / Bg) [1 - ce (pi - p)]; with a working aquifer the compressibility still
// holds the pressure up.
TEST_F(CompressibilityPhysicsTest, WaterInfluxBalanceHoldsThePoreExpansion)
{
    const std::vector<double> cumulatives = Steps(30000.0, 250.0);
    const auto weakAquifer = [this] { b().wiConPot[0] = 1.0e-9f; };
    const Both weak = Pressures(weakAquifer, cumulatives);
    const double pi = 5000.0;
    const double T = b().temRes[0];
    const double gravity = b().spgGas[0];
    const double Bgi = GasFVF(T, pi, gravity);
    for (std::size_t k = 0; k < cumulatives.size(); k += 20) {
        const double Gp = cumulatives[k];
        const double expected = Solve(
            [&](double p) {
                return Bgi / GasFVF(T, p, gravity) * (1.0 - kDefaultCe * (pi - p)) - (1.0 - Gp / 50000.0);
            },
            pi);
        EXPECT_NEAR(weak.with[k], expected, 0.5) << Gp;
    }
    for (std::size_t k = 0; k < cumulatives.size(); ++k)
        EXPECT_GT(weak.with[k], weak.without[k]) << cumulatives[k];

    const Both strong = Pressures([this] { b().wiConPot[0] = 20.0f; }, cumulatives);
    for (std::size_t k = 0; k < cumulatives.size(); ++k)
        EXPECT_GE(strong.with[k], strong.without[k] - 0.5) << cumulatives[k];
}

// A tank of 50,000 MMscf at 3000 psig, 200 F and gravity 0.65 with the ini's compressibilities:
// Ramagost and Farshad's form, solved by hand with the z of the tables, lifts the pressure at
// Gp 8,260, 19,684 and 29,953 MMscf from 2482.7, 1818.7 and 1233.6 to 2490.6, 1831.3 and
// 1246.2 psig (+7.9, +12.5, +12.6 psi). The eight-row table reads between its rows in straight
// lines, within 2.5 psi of the form.
TEST_F(CompressibilityPhysicsTest, TankPressuresFollowTheHandFigures)
{
    const std::vector<double> cumulatives = {8260.0, 19684.0, 29953.0};
    const Both both = Pressures(
        [this] {
            b().prsRes[0] = b().currentPressure[0] = 3000.0f;
            b().temRes[0] = 200.0f;
            b().spgGas[0] = 0.65f;
        },
        cumulatives);
    const double with[] = {2490.6, 1831.3, 1246.2};
    const double without[] = {2482.7, 1818.7, 1233.6};
    for (std::size_t k = 0; k < cumulatives.size(); ++k) {
        EXPECT_NEAR(both.with[k], with[k], 2.5) << cumulatives[k];
        EXPECT_NEAR(both.without[k], without[k], 2.5) << cumulatives[k];
        EXPECT_NEAR(both.with[k] - both.without[k], with[k] - without[k], 0.6) << cumulatives[k];
    }
}

}  // namespace
