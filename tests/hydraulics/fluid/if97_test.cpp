// IAPWS-IF97 against the verification tables of the release: IAPWS R7-97(2012), "Revised Release
// on the IAPWS Industrial Formulation 1997 for the Thermodynamic Properties of Water and Steam",
// tables 5 (region 1), 15 (region 2), 33 (region 3), 35 and 36 (region 4) and the B23 check
// value under equation 6. Each value is matched to the nine significant digits printed there.
#include "water/if97.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Half a unit in the ninth significant digit of a printed value.
double printedTolerance(double value) { return 0.5 * std::pow(10.0, std::floor(std::log10(std::fabs(value))) - 8); }

#define EXPECT_PRINTED(actual, printed) EXPECT_NEAR((actual), (printed), printedTolerance(printed))

constexpr double kBarPerMPa = 10.0;

struct GibbsCase {
    double T, pMPa;
    double v, h, u, s, cp;
};

TEST(If97, Region1MatchesTable5)
{
    const GibbsCase cases[] = {
        {300, 3, 0.100215168e-2, 0.115331273e3, 0.112324818e3, 0.392294792, 0.417301218e1},
        {300, 80, 0.971180894e-3, 0.184142828e3, 0.106448356e3, 0.368563852, 0.401008987e1},
        {500, 3, 0.120241800e-2, 0.975542239e3, 0.971934985e3, 0.258041912e1, 0.465580682e1},
    };
    for (const GibbsCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.T << " K, " << c.pMPa << " MPa");
        const double p = c.pMPa * kBarPerMPa;
        EXPECT_EQ(if97Region(c.T, p), 1);
        EXPECT_PRINTED(if97Region1Property(If97Property::SpecificVolume, c.T, p), c.v);
        EXPECT_PRINTED(if97Region1Property(If97Property::Enthalpy, c.T, p), c.h);
        EXPECT_PRINTED(if97Region1Property(If97Property::InternalEnergy, c.T, p), c.u);
        EXPECT_PRINTED(if97Region1Property(If97Property::Entropy, c.T, p), c.s);
        EXPECT_PRINTED(if97Region1Property(If97Property::IsobaricHeatCapacity, c.T, p), c.cp);
        EXPECT_PRINTED(1.0 / if97DensityTP(c.T, p), c.v);
    }
}

TEST(If97, Region2MatchesTable15)
{
    const GibbsCase cases[] = {
        {300, 0.0035, 0.394913866e2, 0.254991145e4, 0.241169160e4, 0.852238967e1, 0.191300162e1},
        {700, 0.0035, 0.923015898e2, 0.333568375e4, 0.301262819e4, 0.101749996e2, 0.208141274e1},
        {700, 30, 0.542946619e-2, 0.263149474e4, 0.246861076e4, 0.517540298e1, 0.103505092e2},
    };
    for (const GibbsCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.T << " K, " << c.pMPa << " MPa");
        const double p = c.pMPa * kBarPerMPa;
        EXPECT_EQ(if97Region(c.T, p), 2);
        EXPECT_PRINTED(if97Region2Property(If97Property::SpecificVolume, c.T, p), c.v);
        EXPECT_PRINTED(if97Region2Property(If97Property::Enthalpy, c.T, p), c.h);
        EXPECT_PRINTED(if97Region2Property(If97Property::InternalEnergy, c.T, p), c.u);
        EXPECT_PRINTED(if97Region2Property(If97Property::Entropy, c.T, p), c.s);
        EXPECT_PRINTED(if97Region2Property(If97Property::IsobaricHeatCapacity, c.T, p), c.cp);
        EXPECT_PRINTED(1.0 / if97DensityTP(c.T, p), c.v);
    }
}

TEST(If97, Region3MatchesTable33)
{
    struct Case {
        double T, rho;
        double pMPa, h, u, s, cp;
    };
    const Case cases[] = {
        {650, 500, 0.255837018e2, 0.186343019e4, 0.181226279e4, 0.405427273e1, 0.138935717e2},
        {650, 200, 0.222930643e2, 0.237512401e4, 0.226365868e4, 0.485438792e1, 0.446579342e2},
        {750, 500, 0.783095639e2, 0.225868845e4, 0.210206932e4, 0.446971906e1, 0.634165359e1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.T << " K, " << c.rho << " kg/m3");
        EXPECT_PRINTED(if97Region3Property(If97Property::Pressure, c.T, c.rho) / kBarPerMPa, c.pMPa);
        EXPECT_PRINTED(if97Region3Property(If97Property::Enthalpy, c.T, c.rho), c.h);
        EXPECT_PRINTED(if97Region3Property(If97Property::InternalEnergy, c.T, c.rho), c.u);
        EXPECT_PRINTED(if97Region3Property(If97Property::Entropy, c.T, c.rho), c.s);
        EXPECT_PRINTED(if97Region3Property(If97Property::IsobaricHeatCapacity, c.T, c.rho), c.cp);
        // The density iteration inverts the table: at the printed pressure it finds the density.
        const double p = c.pMPa * kBarPerMPa;
        EXPECT_EQ(if97Region(c.T, p), 3);
        EXPECT_NEAR(if97DensityTP(c.T, p), c.rho, 1e-5);
    }
}

TEST(If97, SaturationMatchesTables35And36)
{
    EXPECT_PRINTED(if97SatPressure(300) / kBarPerMPa, 0.353658941e-2);
    EXPECT_PRINTED(if97SatPressure(500) / kBarPerMPa, 0.263889776e1);
    EXPECT_PRINTED(if97SatPressure(600) / kBarPerMPa, 0.123443146e2);
    EXPECT_PRINTED(if97SatTemperature(0.1 * kBarPerMPa), 0.372755919e3);
    EXPECT_PRINTED(if97SatTemperature(1 * kBarPerMPa), 0.453035632e3);
    EXPECT_PRINTED(if97SatTemperature(10 * kBarPerMPa), 0.584149488e3);
}

TEST(If97, B23BoundaryMatchesItsCheckValue)
{
    // T = 623.15 K <-> p = 16.5291643 MPa.
    EXPECT_PRINTED(if97B23Pressure(623.15) / kBarPerMPa, 0.165291643e2);
    // The backward form inverts the forward one inside its pressure range.
    EXPECT_NEAR(if97B23Temperature(if97B23Pressure(700.0)), 700.0, 1e-9);
}

TEST(If97, Region3DensityIsFoundOverTheWholeRegion)
{
    // Near the critical point the isotherms are almost flat and a plain Newton run from the
    // start values overshoots (650 K and 222.93 bar is one of the table 33 states); the density
    // must still satisfy the equation and lie on the side of the saturation line the state is on.
    for (double T = 623.5; T <= 860.0; T += 4.5) {
        for (double p = 166.0; p <= 1000.0; p *= 1.04) {
            if (if97Region(T, p) != 3)
                continue;
            SCOPED_TRACE(testing::Message() << T << " K, " << p << " bar");
            const double rho = if97Region3Density(T, p);
            ASSERT_GT(rho, 0.0);
            EXPECT_NEAR(if97Region3Property(If97Property::Pressure, T, rho), p, 1e-6 * p);
            if (T < 647.096) {
                if (p > if97SatPressure(T))
                    EXPECT_GT(rho, 322.0);
                else
                    EXPECT_LT(rho, 322.0);
            }
        }
    }
}

TEST(If97, SaturationLineInvertsItself)
{
    for (double p : {0.01, 1.01325, 10.0, 100.0, 165.0, 200.0, 220.0}) {
        SCOPED_TRACE(p);
        EXPECT_NEAR(if97SatPressure(if97SatTemperature(p)), p, 1e-9 * p);
    }
}

TEST(If97, DensityPicksTheRegionOfTheState)
{
    // Liquid at 300 K and 1 bar; steam at 500 K and 1 bar; region 3 at 650 K and 250 bar (a
    // liquid-like state reached from the 600 kg/m3 start); the far corner of region 2.
    EXPECT_EQ(if97Region(300, 1), 1);
    EXPECT_NEAR(if97DensityTP(300, 1), 996.5, 0.1);
    EXPECT_EQ(if97Region(500, 1), 2);
    EXPECT_NEAR(if97DensityTP(500, 1), 0.4351, 0.001);
    EXPECT_EQ(if97Region(650, 250), 3);
    const double rho = if97DensityTP(650, 250);
    EXPECT_GT(rho, 400);
    EXPECT_NEAR(if97Region3Property(If97Property::Pressure, 650, rho), 250, 1e-6);
    EXPECT_EQ(if97Region(1073.15, 1000), 2);
    EXPECT_GT(if97DensityTP(1073.15, 1000), 0);
}

TEST(If97, OutsideTheDomainAnswersMinusOne)
{
    const double cases[][2] = {
        {273.0, 1.0},     // below the lowest temperature
        {1073.2, 1.0},    // above the highest
        {300.0, 1000.1},  // above the highest pressure
        {300.0, 0.0},    {300.0, -5.0}, {NAN, 1.0}, {300.0, NAN},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c[0] << " K, " << c[1] << " bar");
        EXPECT_EQ(if97DensityTP(c[0], c[1]), -1.0);
        EXPECT_EQ(if97ViscosityTP(c[0], c[1]), -1.0);
        EXPECT_EQ(if97ConductivityTP(c[0], c[1]), -1.0);
    }
    EXPECT_EQ(if97SatPressure(650.0), -1.0);
    EXPECT_EQ(if97SatPressure(273.0), -1.0);
    EXPECT_EQ(if97SatTemperature(0.006), -1.0);
    EXPECT_EQ(if97SatTemperature(221.0), -1.0);
    EXPECT_EQ(if97B23Pressure(600.0), -1.0);
    EXPECT_EQ(if97B23Pressure(870.0), -1.0);
    EXPECT_EQ(if97B23Temperature(160.0), -1.0);
    EXPECT_EQ(if97B23Temperature(1001.0), -1.0);
}

TEST(If97, NormalBoilingPointIsOneAtmosphere)
{
    // 373.124 K is the normal boiling point on the ITS-90 scale that IF97 uses.
    EXPECT_NEAR(if97SatPressure(373.124), 1.01325, 2e-5);
    EXPECT_NEAR(if97SatTemperature(1.01325), 373.124, 1e-3);
}

TEST(If97, SaturatedPhasesDifferAndMeetTheirRegions)
{
    // Below 623.15 K the saturated states are regions 1 and 2 at the saturation pressure.
    const double T = 500.0;
    const double ps = if97SatPressure(T);
    EXPECT_DOUBLE_EQ(if97SatLiquidByT(If97Property::Density, T), if97Region1Property(If97Property::Density, T, ps));
    EXPECT_DOUBLE_EQ(if97SatVapourByT(If97Property::Density, T), if97Region2Property(If97Property::Density, T, ps));
    EXPECT_NEAR(if97SatLiquidByP(If97Property::Enthalpy, ps), if97SatLiquidByT(If97Property::Enthalpy, T), 1e-6);
    // Above it both come from region 3: the vapour from the 100 kg/m3 start, the liquid from 600.
    const double T3 = 640.0;
    const double liquid = if97SatLiquidByT(If97Property::Density, T3);
    const double vapour = if97SatVapourByT(If97Property::Density, T3);
    EXPECT_GT(liquid, 400.0);
    EXPECT_GT(vapour, 0.0);
    EXPECT_LT(vapour, 250.0);
    const double p3 = if97SatPressure(T3);
    EXPECT_NEAR(if97SatLiquidByP(If97Property::Density, p3), liquid, 0.05);
    EXPECT_NEAR(if97SatVapourByP(If97Property::Density, p3), vapour, 0.05);
    EXPECT_GT(if97SatVapourByT(If97Property::Enthalpy, T3), if97SatLiquidByT(If97Property::Enthalpy, T3));
    EXPECT_GT(if97SatLiquidByT(If97Property::Viscosity, T3), if97SatVapourByT(If97Property::Viscosity, T3));
    EXPECT_GT(if97SatLiquidByT(If97Property::Conductivity, T3), 0.0);
    EXPECT_EQ(if97SatLiquidByT(If97Property::Density, 650.0), -1.0);
    EXPECT_EQ(if97SatVapourByP(If97Property::Density, 230.0), -1.0);
}

TEST(If97, PropertiesByStateFollowTheRegions)
{
    EXPECT_PRINTED(if97PropertyTP(If97Property::Enthalpy, 300, 30), 0.115331273e3);
    EXPECT_PRINTED(if97PropertyTP(If97Property::Enthalpy, 700, 300), 0.263149474e4);
    EXPECT_NEAR(if97PropertyTP(If97Property::Enthalpy, 650, 0.255837018e2 * kBarPerMPa), 0.186343019e4, 1e-4);
    EXPECT_EQ(if97PropertyTP(If97Property::Enthalpy, 200, 1), -1.0);
}

}  // namespace
