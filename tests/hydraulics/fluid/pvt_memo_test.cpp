// A PVT point computed with a memo of the points before it is, bit for bit, the point computed
// without one: the memo only ever hands back what the same evaluation gave.
#include "fluid/black_oil.h"
#include "fluid/gas_properties.h"
#include "fluid/liquid_viscosity.h"
#include "fluid/pvt_charts.h"
#include "fluid/pvt_memo.h"
#include "fluid/pvt_point.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

using tavik::PvtMemo;

std::uint64_t bits(double v) { return std::bit_cast<std::uint64_t>(v); }

// Every field of a result and of the record the calculation rewrites, bit for bit.
void expectSamePoint(const PvtPointResult& a, const PvtPointResult& b, const PvtPointRecord& ra,
                     const PvtPointRecord& rb)
{
    // clang-format off
    const double av[] = {a.Nd, a.NL, a.Nlv, a.Ngv, a.oilViscosity, a.liquidViscosity, a.waterViscosity,
                         a.gasViscosity, a.surfaceTension, a.vm, a.noSlipHoldup, a.vsl, a.vsg, a.gasDensity,
                         a.liquidDensity, a.waterDensity, a.oilDensity, a.pb, a.z, a.bo, a.rs,
                         ra.p, ra.gasGravity, ra.gor, ra.api, ra.waterCut};
    const double bv[] = {b.Nd, b.NL, b.Nlv, b.Ngv, b.oilViscosity, b.liquidViscosity, b.waterViscosity,
                         b.gasViscosity, b.surfaceTension, b.vm, b.noSlipHoldup, b.vsl, b.vsg, b.gasDensity,
                         b.liquidDensity, b.waterDensity, b.oilDensity, b.pb, b.z, b.bo, b.rs,
                         rb.p, rb.gasGravity, rb.gor, rb.api, rb.waterCut};
    // clang-format on
    for (std::size_t i = 0; i < std::size(av); ++i)
        EXPECT_EQ(bits(av[i]), bits(bv[i])) << "field " << i << ": " << av[i] << " and " << bv[i];
    EXPECT_EQ(a.status, b.status);
    EXPECT_EQ(ra.gorcorl, rb.gorcorl);
    EXPECT_EQ(ra.fvfcorl, rb.fvfcorl);
    EXPECT_EQ(ra.ovcorl, rb.ovcorl);
}

struct Fluid {
    int32_t gorcorl;
    int32_t fvfcorl;
    int32_t ovcorl;
    double waterCut;
    double gor;
    double yCO2;
};

// The correlations a forecast chooses among, an undersaturated oil (low GOR, high pressures) and a
// gas with carbon dioxide.
const Fluid kFluids[] = {
    {2, 0, 0, 20.0, 400.0, 0.0}, {0, 2, 1, 20.0, 600.0, 0.0}, {1, 1, 2, 50.0, 300.0, 0.0},
    {3, 0, 0, 97.0, 800.0, 0.0}, {2, 0, 0, 20.0, 50.0, 0.0},  {2, 0, 0, 0.0, 400.0, 0.1},
};

PvtPointInput inputAt(const Fluid& f, double T)
{
    PvtPointInput in;
    in.T = T;
    in.diameter = 2.441 / 12.0;
    in.area = 3.14159265 / 4.0 * in.diameter * in.diameter;
    in.waterGravity = 1.07;
    in.oilGravity = 141.5 / (35.0 + 131.5);
    in.yCO2 = f.yCO2;
    in.phaseCode = 2;
    in.liquidRate = 1000.0;
    in.oilRate = 1000.0 * (1.0 - f.waterCut / 100.0);
    in.gasMass = 0.5;
    in.oilMass = 2.4;
    in.waterMass = 0.8;
    return in;
}

PvtPointRecord recordAt(const Fluid& f, double p)
{
    PvtPointRecord rec;
    rec.p = p;
    rec.gasGravity = 0.65;
    rec.gor = f.gor;
    rec.api = 35.0;
    rec.waterCut = f.waterCut;
    rec.gorcorl = f.gorcorl;
    rec.fvfcorl = f.fvfcorl;
    rec.ovcorl = f.ovcorl;
    rec.overRideWarnings = 1;
    return rec;
}

// The point of fluid `f` at (p, T) computed with `memo` and without one, expected the same; the
// uncached z, which the next point starts from.
double expectMemoPointIsTheUncached(const Fluid& f, double p, double T, double zNear, PvtMemo* memo)
{
    PvtPointInput in = inputAt(f, T);
    in.zNear = zNear;
    PvtPointRecord plainRecord = recordAt(f, p);
    PvtPointResult plain;
    calcPvtPoint(in, plainRecord, plain);

    in.memo = memo;
    PvtPointRecord memoRecord = recordAt(f, p);
    PvtPointResult cached;
    calcPvtPoint(in, memoRecord, cached);
    expectSamePoint(cached, plain, memoRecord, plainRecord);
    return plain.z;
}

// The points in a traverse's order: each step's start, then its mean temperature two and three
// times at new pressures, the start z handed on as the next point's; and at every point the
// same fluid without a memo.
TEST(PvtMemo, TraverseOrderOfPointsGivesTheUncachedPoints)
{
    for (const Fluid& f : kFluids) {
        SCOPED_TRACE(testing::Message() << "gorcorl " << f.gorcorl << " wcut " << f.waterCut << " gor " << f.gor);
        PvtMemo memo;
        double zNear = 0.0;
        double p = 200.0;
        double T = 100.0;
        for (int step = 0; step < 40; ++step) {
            const double endT = T + 2.5;
            const double meanT = 0.5 * (T + endT);
            const double points[][2] = {{p, T}, {p + 40.0, meanT}, {p + 42.0, meanT}, {p + 41.9, meanT}};
            for (const auto& [pp, tt] : points) {
                zNear = expectMemoPointIsTheUncached(f, pp, tt, zNear, &memo);
            }
            p += 84.0;
            T = endT;
            // The step's end point: its z is solved again where the next step starts.
            const double endZ = zFactorOfGravity(T, p, 0.65, zNear, &memo);
            EXPECT_EQ(bits(endZ), bits(zFactorOfGravity(T, p, 0.65, zNear)));
        }
    }
}

// One memo serves every traverse, as the traverses of a thread share it: each fluid's traverse
// runs twice, the second time against what its first run and the other fluids' runs left.
TEST(PvtMemo, AMemoSharedByTraversesGivesTheUncachedPoints)
{
    auto memo = std::make_unique<PvtMemo>();
    for (int round = 0; round < 2; ++round) {
        for (const Fluid& f : kFluids) {
            SCOPED_TRACE(testing::Message() << "round " << round << " gorcorl " << f.gorcorl << " gor " << f.gor);
            double zNear = 0.0;
            double p = 300.0;
            double T = 90.0;
            for (int step = 0; step < 30; ++step) {
                const double endT = T + 3.1;
                const double meanT = 0.5 * (T + endT);
                const double points[][2] = {{p, T}, {p + 50.0, meanT}, {p + 51.0, meanT}};
                for (const auto& [pp, tt] : points) {
                    zNear = expectMemoPointIsTheUncached(f, pp, tt, zNear, memo.get());
                }
                p += 101.0;
                T = endT;
            }
        }
    }
}

// What the memo keeps by temperature is keyed on every argument the value depends on: the same
// temperature with another API gravity, gas gravity or reduced temperature is computed afresh.
TEST(PvtMemo, TemperatureTermsAreKeptPerGravity)
{
    auto memo = std::make_unique<PvtMemo>();
    const double temperatures[] = {150.0, std::nextafter(150.0, 200.0), 150.0, 212.5};
    for (int repeat = 0; repeat < 2; ++repeat) {
        for (double T : temperatures) {
            for (double api : {35.0, 20.0, std::nextafter(35.0, 40.0)}) {
                for (int32_t ovcorl : {0, 1}) {
                    double deadPlain = 0.0, oilPlain = 0.0, deadCached = 0.0, oilCached = 0.0;
                    int32_t statusPlain = -1, statusCached = -1;
                    liqvis(T, &api, 300.0, 2000.0, 2500.0, &deadPlain, &oilPlain, nullptr, &ovcorl, &statusPlain);
                    liqvis(T, &api, 300.0, 2000.0, 2500.0, &deadCached, &oilCached, nullptr, &ovcorl, &statusCached,
                           memo.get());
                    EXPECT_EQ(bits(deadCached), bits(deadPlain)) << T << " " << api << " " << ovcorl;
                    EXPECT_EQ(bits(oilCached), bits(oilPlain)) << T << " " << api << " " << ovcorl;
                    EXPECT_EQ(statusCached, statusPlain);
                }
                for (double gg : {0.65, 0.8}) {
                    for (int32_t fvfcorl : {0, 2}) {
                        double pb = 2500.0, pbCached = 2500.0, bo = 0.0, boCached = 0.0;
                        int32_t status = -1, statusCached = -1;
                        const double gor = 400.0, rs = 350.0, p = 2000.0;
                        calfvf(&T, &p, &api, &gg, &gg, &pb, &gor, &rs, &bo, &fvfcorl, &status);
                        calfvf(&T, &p, &api, &gg, &gg, &pbCached, &gor, &rs, &boCached, &fvfcorl, &statusCached,
                               memo.get());
                        EXPECT_EQ(bits(boCached), bits(bo)) << T << " " << api << " " << gg;
                        EXPECT_EQ(statusCached, status);
                    }
                    const double TR = T + 460.0;
                    EXPECT_EQ(bits(calcGasViscosity(TR, 1500.0, gg, 0.9, 0.0, memo.get())),
                              bits(calcGasViscosity(TR, 1500.0, gg, 0.9, 0.0)))
                        << T << " " << gg;
                    for (double ppr : {1.0, 2.5})
                        EXPECT_EQ(bits(hallYarboroughZ(TR / (170.0 + 300.0 * gg), ppr, 0.0, memo.get())),
                                  bits(hallYarboroughZ(TR / (170.0 + 300.0 * gg), ppr)))
                            << T << " " << gg << " " << ppr;
                }
            }
            EXPECT_EQ(bits(waterViscosityCorrelation(T, memo.get())), bits(waterViscosityCorrelation(T)));
            for (int32_t gorcorl : {0, 2}) {
                double gg = 0.65, ggCached = 0.65, api = 35.0, gor = 400.0, rs = 0.0, rsCached = 0.0;
                double corrected = 0.0, correctedCached = 0.0, pb = 0.0, pbCached = 0.0;
                const double p = 1000.0, sepT = 60.0, sepP = 100.0;
                int32_t status = -1, statusCached = -1;
                calsolg(&p, &T, &gg, &api, &gor, &sepT, &sepP, &rs, &corrected, &gorcorl, &status);
                calsolg(&p, &T, &ggCached, &api, &gor, &sepT, &sepP, &rsCached, &correctedCached, &gorcorl,
                        &statusCached, memo.get());
                EXPECT_EQ(bits(rsCached), bits(rs)) << T << " " << gorcorl;
                calpb(&T, &gg, &api, &gor, &corrected, &pb, &gorcorl, &status);
                calpb(&T, &ggCached, &api, &gor, &correctedCached, &pbCached, &gorcorl, &statusCached, memo.get());
                EXPECT_EQ(bits(pbCached), bits(pb)) << T << " " << gorcorl;
            }
        }
    }
}

// A point's place in the carbon-dioxide grids is found once for its z, density and viscosity: a
// point at the same temperature and another pressure, or the same pressure and another
// temperature, finds its own place.
TEST(PvtMemo, CarbonDioxideGridsAreReadAtEachPointsOwnPlace)
{
    auto memo = std::make_unique<PvtMemo>();
    const double points[][2] = {
        {150.0, 2000.0}, {150.0, 2000.0}, {150.0, 2050.0}, {165.0, 2050.0}, {165.0, std::nextafter(2050.0, 3000.0)},
        {40.0, 2050.0},  {165.0, 50.0},   {349.0, 10950.0}};
    for (const auto& [T, p] : points) {
        const double TR = T + 460.0;
        EXPECT_EQ(bits(calcGasZ(TR, 370.0, p, 665.0, 0.2, 0.0, memo.get())), bits(calcGasZ(TR, 370.0, p, 665.0, 0.2)))
            << T << " " << p;
        EXPECT_EQ(bits(calcGasDensity(TR, p, 0.01, 0.65, 0.2, memo.get())),
                  bits(calcGasDensity(TR, p, 0.01, 0.65, 0.2)))
            << T << " " << p;
        EXPECT_EQ(bits(calcGasViscosity(TR, p, 0.65, 0.9, 0.2, memo.get())),
                  bits(calcGasViscosity(TR, p, 0.65, 0.9, 0.2)))
            << T << " " << p;
    }
}

// The z solve and the chart look-up alone, with arguments that repeat, alternate and differ in
// the last bit only.
TEST(PvtMemo, RepeatedAndNeighbouringArgumentsGiveTheUncachedAnswers)
{
    PvtMemo memo;
    const double next = std::nextafter(1.5, 2.0);
    const double zCases[][3] = {{1.5, 2.0, 0.0}, {1.5, 2.0, 0.0},  {1.5, 2.0, 0.9},  {next, 2.0, 0.9},
                                {1.5, 2.0, 0.9}, {1.2, 0.5, 0.97}, {1.5, -1.0, 0.0}, {NAN, 2.0, 0.0}};
    for (const auto& [tpr, ppr, zNear] : zCases)
        EXPECT_EQ(bits(hallYarboroughZ(tpr, ppr, zNear, &memo)), bits(hallYarboroughZ(tpr, ppr, zNear)))
            << tpr << " " << ppr << " " << zNear;

    // Pressures at and beyond the chart's ends and between its rows, at one temperature and then
    // another, so that rows are read as they are first asked for.
    const double solubility[][2] = {{14.7, 150.0},  {500.0, 150.0}, {2000.0, 150.0}, {12000.0, 150.0}, {600.0, 150.0},
                                    {600.0, 300.0}, {5.0, 300.0},   {2500.0, 300.0}, {NAN, 300.0},     {2500.0, 400.0},
                                    {800.0, NAN},   {800.0, NAN},   {800.0, -40.0},  {3000.0, -40.0}};
    for (const auto& [p, T] : solubility) {
        int32_t cachedStatus = -1;
        int32_t plainStatus = -1;
        const double cached = gasSolubilityInWater(p, T, &cachedStatus, &memo);
        const double plain = gasSolubilityInWater(p, T, &plainStatus);
        EXPECT_EQ(bits(cached), bits(plain)) << p << " " << T;
        EXPECT_EQ(cachedStatus, plainStatus) << p << " " << T;
    }
}

}  // namespace
