#include "engine/equipment/compressor_table.h"
#include "tests/engine/equipment/equipment_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class CompressorTableTest : public EquipmentTest {
protected:
    CompressorData& Compressor() { return GiveRecord(NodeCompressor).compressor; }
};

// The equipment defaults (1000 HP, 60 F, gravity 0.6, polytropic 0.72, ratio 5, rates
// 0.1/5/25, outlet pressures 100/150/1500): ten curves from 150 to 1500 psig, each with the rates
// 25, 20, 15, 10, 5 and the floor 0.1.
TEST_F(CompressorTableTest, DefaultsGiveTenCurvesOfSixRates)
{
    CompressorData& c = Compressor();
    BuildCompressorTable(kLevel, kNode);
    ASSERT_EQ(CurveCount(), 10);
    for (int curve = 0; curve < 10; ++curve) {
        EXPECT_EQ(Key(curve), 150.0f * static_cast<float>(curve + 1)) << "keys ascend";
        const auto points = Points(curve);
        ASSERT_EQ(points.size(), 6u);
        const float rates[] = {25.0f, 20.0f, 15.0f, 10.0f, 5.0f, 0.1f};
        for (int j = 0; j < 6; ++j)
            EXPECT_FLOAT_EQ(points[j].rate, rates[j]);
    }
    EXPECT_EQ(c.outletPressureStep, 150.0f);
    EXPECT_EQ(c.rateStep, 5.0f);  // max(5, ceil(24.9 / 14) = 2)
    EXPECT_EQ(c.rateMin, 0.1f);
}

// Points of the default machine (C = 2.69556, x = 3.1773), worked from the build's own formulas;
// a point whose power would allow more than the maximum ratio is held to it.
TEST_F(CompressorTableTest, DefaultMachinePoints)
{
    Compressor();
    BuildCompressorTable(kLevel, kNode);
    const auto top = Points(CurveAt(1500.0f));
    EXPECT_NEAR(top[0].inletPressure, 785.57f, 0.05f);    // 25 MMscf/d
    EXPECT_NEAR(top[4].inletPressure, 300.005f, 0.001f);  // 5 MMscf/d: 1500 / 5 + 5 / 1000
    EXPECT_NEAR(Points(CurveAt(300.0f))[0].inletPressure, 157.11f, 0.02f);
}

// Menon, Gas Pipeline Hydraulics (2005), ch. 8, adiabatic compressor horsepower:
//   HP = 0.0857 (k / (k - 1)) Q T1 z_avg (1 / eta_a) [r^((k-1)/k) - 1], Q MMscf/d, T1 deg R,
// the GPSA section 13 ideal-gas head times the mass rate. The table's machine takes z_avg = 0.9,
// so at every point it builds, the published horsepower at the point's ratio is the record's.
TEST_F(CompressorTableTest, AdiabaticPointsMatchThePublishedHorsepower)
{
    CompressorData& c = Compressor();
    c.polytropicModel = 0;
    c.adiabaticEfficiency = 0.80f;
    c.maxHorsepower = 2500.0f;
    c.inletTemperature = 80.0f;
    c.inletGravity = 0.65f;
    c.maxCompressionRatio = 20.0f;
    BuildCompressorTable(kLevel, kNode);
    const double k = 1.5 - 0.345 * 0.65;
    const double T1 = 80.0 + 460.0;
    for (float key : {1500.0f, 900.0f}) {
        for (const CurvePoint& p : Points(CurveAt(key))) {
            const double r = key / p.inletPressure;
            if (r > 0.999 * 20.0)
                continue;  // held to the ratio limit
            const double hp = 0.0857 * (k / (k - 1.0)) * p.rate * T1 * 0.9 / 0.80 * (std::pow(r, (k - 1.0) / k) - 1.0);
            EXPECT_NEAR(hp, 2500.0, 2500.0 * 0.003) << key << " " << p.rate;
        }
    }
}

// GPSA Engineering Data Book, section 13: polytropic head H = (z R T1 / MW) (n / (n - 1))
// [r^((n-1)/n) - 1] with (n - 1)/n = ((k - 1)/k) / eta_p, and power = m H / eta_p. With the
// table's z = 0.9 every point not held to the ratio limit needs the record's 1000 HP.
TEST_F(CompressorTableTest, PolytropicPointsMatchThePublishedHead)
{
    CompressorData& c = Compressor();
    c.maxCompressionRatio = 50.0f;
    BuildCompressorTable(kLevel, kNode);
    const double g = 0.6, MW = 28.96 * g, k = 1.5 - 0.345 * g, etaP = 0.72, T1 = 60.0 + 460.0;
    const double nRatio = (k - 1.0) / k / etaP;  // (n - 1) / n
    for (const CurvePoint& p : Points(CurveAt(1200.0f))) {
        if (p.rate < 1.0f)
            continue;
        const double massRate = p.rate * 1.0e6 / 379.0 * MW / 86400.0;  // lb/s
        const double head = 0.9 * 1545.0 * T1 / MW / nRatio * (std::pow(1200.0 / p.inletPressure, nRatio) - 1.0);
        EXPECT_NEAR(massRate * head / etaP / 550.0, 1000.0, 1.0) << p.rate;
    }
}

// Outlet pressures 900 to 1000 by 10: the step stays 10 (ceil(100/14) = 8 is smaller) and the
// table stops at 15 curves, 860 to 1000.
TEST_F(CompressorTableTest, NarrowPressureRangeStopsAtFifteenCurves)
{
    CompressorData& c = Compressor();
    c.outletPressureMin = 900.0f;
    c.outletPressureStep = 10.0f;
    c.outletPressureMax = 1000.0f;
    BuildCompressorTable(kLevel, kNode);
    ASSERT_EQ(CurveCount(), 15);
    EXPECT_EQ(Key(0), 860.0f);
    EXPECT_EQ(Key(14), 1000.0f);
    EXPECT_EQ(c.outletPressureStep, 10.0f);
}

// A rate range of 10 from 0.001: a fourteenth of it, 0.714, is below 1 and not rounded up.
TEST_F(CompressorTableTest, SmallRateStepIsNotRoundedUp)
{
    CompressorData& c = Compressor();
    c.rateMin = 0.0f;
    c.rateStep = 0.5f;
    c.rateMax = 10.001f;
    BuildCompressorTable(kLevel, kNode);
    EXPECT_FLOAT_EQ(c.rateMin, 0.001f);
    EXPECT_NEAR(c.rateStep, 10.0f / 14.0f, 1e-6f);
    const auto points = Points(0);
    ASSERT_EQ(points.size(), 15u);
    EXPECT_NEAR(points[0].rate - points[1].rate, 0.714f, 0.001f);
}

// The table is one machine's whatever the number in parallel: the station divides its rate among
// its machines as it reads the table, and counts them nowhere else.
TEST_F(CompressorTableTest, MachinesInParallelLeaveTheTableOneMachines)
{
    CompressorData& c = Compressor();
    BuildCompressorTable(kLevel, kNode);
    const auto single = Points(CurveAt(900.0f));
    c.numberInParallel = 2.0f;
    BuildCompressorTable(kLevel, kNode);
    const auto twin = Points(CurveAt(900.0f));
    ASSERT_EQ(single.size(), twin.size());
    for (std::size_t j = 0; j < single.size(); ++j) {
        EXPECT_FLOAT_EQ(twin[j].rate, single[j].rate);
        EXPECT_FLOAT_EQ(twin[j].inletPressure, single[j].inletPressure);
    }
}

// Ranges that a zero step could never leave: one curve of one point, no endless table.
TEST_F(CompressorTableTest, ZeroStepsGiveOneCurveOfOnePoint)
{
    CompressorData& c = Compressor();
    c.rateMin = c.rateMax = 10.0f;
    c.rateStep = 0.0f;
    c.outletPressureMin = c.outletPressureMax = 800.0f;
    c.outletPressureStep = 0.0f;
    BuildCompressorTable(kLevel, kNode);
    ASSERT_EQ(CurveCount(), 1);
    EXPECT_EQ(Key(0), 800.0f);
    EXPECT_EQ(Points(0).size(), 1u);
}

// Empty boxes read as 0 give finite pressures, never an infinite or undefined table.
TEST_F(CompressorTableTest, EmptyBoxesGiveFinitePressures)
{
    CompressorData& c = Compressor();
    c.maxCompressionRatio = 0.0f;
    c.inletGravity = 0.0f;
    BuildCompressorTable(kLevel, kNode);
    for (int curve = 0; curve < CurveCount(); ++curve)
        for (const CurvePoint& p : Points(curve))
            EXPECT_TRUE(std::isfinite(p.inletPressure) && p.inletPressure >= 1.0f) << curve;
}

TEST_F(CompressorTableTest, NodeWithoutCompressorRecordIsLeftAlone)
{
    GiveRecord(NodePipeline);
    g_NodeCurveMain[kLevel]->curveCount[kNode] = 3;
    BuildCompressorTable(kLevel, kNode);
    EXPECT_EQ(CurveCount(), 3);
}

}  // namespace
