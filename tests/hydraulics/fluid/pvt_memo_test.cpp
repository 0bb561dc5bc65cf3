// A PVT point computed with a memo of the points before it is, bit for bit, the point computed
// without one: the memo only ever hands back what the same evaluation gave.
#include "fluid/gas_properties.h"
#include "fluid/pvt_charts.h"
#include "fluid/pvt_memo.h"
#include "fluid/pvt_point.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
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
                PvtPointInput in = inputAt(f, tt);
                in.zNear = zNear;
                PvtPointRecord plainRecord = recordAt(f, pp);
                PvtPointResult plain;
                calcPvtPoint(in, plainRecord, plain);

                in.memo = &memo;
                PvtPointRecord memoRecord = recordAt(f, pp);
                PvtPointResult cached;
                calcPvtPoint(in, memoRecord, cached);
                expectSamePoint(cached, plain, memoRecord, plainRecord);
                zNear = plain.z;
            }
            p += 84.0;
            T = endT;
            // The step's end point: its z is solved again where the next step starts.
            const double endZ = zFactorOfGravity(T, p, 0.65, zNear, &memo);
            EXPECT_EQ(bits(endZ), bits(zFactorOfGravity(T, p, 0.65, zNear)));
        }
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
