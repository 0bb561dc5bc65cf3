// A compressor station counts its machines once: m machines of H HP and a rate range R each work
// as one machine of m·H HP and range m·R, month after month, whatever m is. A station whose
// suction stands above its discharge compresses nothing and uses no horsepower.
#include "tests/engine/forecast/forecast_fixture.h"

#include "model/store/object_lookup.h"
#include "model/util/status_messages.h"
#include "model/util/text_utils.h"

#include <string>
#include <vector>

namespace {

constexpr int kMonths = 120;

// Two C-and-N wells whose rates follow the suction pressure, through compressor N1 (level 1) to
// sales at 1000 psig (level 2). The machine: `hp` horsepower, rates 0 to `range` MMscf/d (a step
// that gives 14 steps of `range` / 14: the tables of the two stations compared then fall on the
// same points, scaled), outlet pressures 500 to 1200 psig, a ratio limit that never binds.
std::string StationProject(float machines, float hp, float range)
{
    return FormatText(R"(SOURCE Korvane
DATESTART 01/01/2024

WELLNAME W1
ASGNRES R1
LINKTO N1
RTEMAXWELL 100.0
PSEP 500.0
USECNDATA
CFACTOR 0.12
NFACTOR 0.8

WELLNAME W2
ASGNRES R1
LINKTO N1
RTEMAXWELL 100.0
PSEP 500.0
USECNDATA
CFACTOR 0.08
NFACTOR 0.8

RESNAME R1
PRSRES 1500
OGIPMMCF 60000
TEMRES 200
SPGGAS 0.65
YIELD 0
OGIPONLY

GRPLEVEL1
GRPNAME N1
RTEMAXGRP 500
LINKTO N2
COMPRESSOR
COMPDATA  1 %.1f 100.0 0.6500 0.7800 0.8200 20.00 500.0 100.0 1200.0 0.000 1.000 %.3f %.1f

GRPLEVEL2
GRPNAME N2
RTEMAXGRP 500
LINKTO
DELIVERY
INITPRSOUT 1000

END
)",
                      static_cast<double>(hp), static_cast<double>(range), static_cast<double>(machines));
}

struct Month {
    float suction, discharge, rate, horsepower, w1, w2;
};

class CompressorStationTest : public ForecastTest {
protected:
    std::vector<Month> forecast(float machines, float hp, float range)
    {
        EXPECT_EQ(openText(StationProject(machines, hp, range)), 0);
        const ObjectRef n1 = LookupObject("N1", ObjectNode);
        const ObjectRef n2 = LookupObject("N2", ObjectNode);
        std::vector<Month> months;
        for (int month = 0; month < kMonths; ++month) {
            step(MonthStepDays);
            const NodeBlock& station = *g_NodeBlocks[n1.level];
            months.push_back({station.inletPressure[n1.index], g_NodeBlocks[n2.level]->inletPressure[n2.index],
                              station.outletRate[n1.index], station.horsepowerUsed[n1.index], g_WellBlock->gasRate[0],
                              g_WellBlock->gasRate[1]});
        }
        return months;
    }
};

// The machines of a station share its rate: m = 1, 2, 3 machines of 300 HP and 28 MMscf/d each
// give the suction and discharge pressures, rates and horsepower of one machine of m·300 HP and
// m·28 MMscf/d, at every month of ten years (to the solve's pressure tolerance, 1 psi).
TEST_F(CompressorStationTest, MachinesInParallelCountOnce)
{
    constexpr float kHp = 300.0f;
    constexpr float kRange = 28.0f;
    for (const float m : {1.0f, 2.0f, 3.0f}) {
        SCOPED_TRACE(FormatText("%g machines", static_cast<double>(m)));
        const std::vector<Month> station = forecast(m, kHp, kRange);
        const std::vector<Month> single = forecast(1.0f, m * kHp, m * kRange);
        ASSERT_EQ(station.size(), single.size());
        for (std::size_t i = 0; i < station.size(); ++i) {
            SCOPED_TRACE(FormatText("month %zu", i + 1));
            const Month& a = station[i];
            const Month& b = single[i];
            EXPECT_NEAR(a.suction, b.suction, 1.0);
            EXPECT_NEAR(a.discharge, b.discharge, 1.0);
            EXPECT_NEAR(a.rate, b.rate, 0.005 * b.rate);
            EXPECT_NEAR(a.w1, b.w1, 0.005 * b.w1);
            EXPECT_NEAR(a.w2, b.w2, 0.005 * b.w2);
            EXPECT_NEAR(a.horsepower, b.horsepower, 0.005 * b.horsepower);
            // The station compresses, within what its machines can do.
            EXPECT_GT(a.horsepower, 0.0f);
            EXPECT_LE(a.horsepower, 1.05f * m * kHp);
        }
    }
}

// Two wells held to 15 MMscf/d each through compressor N1, whose entered curve for 1000 psig (a
// machine's) asks for 100 psig suction at 10 MMscf/d and 600 at 95. One machine takes all 30
// MMscf/d: suction 100 + 20 / 85 x 500 = 217.65 psig, ratio 4.5946 to the sales' 1000 psig; two
// take 15 each: 129.41 psig, ratio 7.7273. By hand (GPSA, section 13; gravity 0.65, 100 deg F,
// polytropic at 78 %): M = 18.824, k = 1.27575, n = 0.216147, W = 560 x (30e6 x 18.824 /
// 3.27456e7) x 0.9 x 1545 / (18.824 x 550) = 1297.07 for the station's 30 MMscf/d, HP = (R^(n /
// 0.78) - 1) x W / n = 3155.7 for one machine and 4574.5 for two.
std::string EnteredCurveProject(float hp, float machines)
{
    return FormatText(R"(SOURCE Korvane
DATESTART 01/01/2024

WELLNAME W1
ASGNRES R1
LINKTO N1
RTEMAXWELL 15.0
PSEP 50.0
USECNDATA
CFACTOR 5.0
NFACTOR 1.0

WELLNAME W2
ASGNRES R1
LINKTO N1
RTEMAXWELL 15.0
PSEP 50.0
USECNDATA
CFACTOR 5.0
NFACTOR 1.0

RESNAME R1
PRSRES 3000
OGIPMMCF 600000
TEMRES 200
SPGGAS 0.65
YIELD 0
OGIPONLY

GRPLEVEL1
GRPNAME N1
RTEMAXGRP 500
LINKTO N2
COMPRESSOR
COMPDATA  1 %.1f 100.0 0.6500 0.7800 0.8200 20.00 500.0 100.0 1200.0 0.000 1.000 100.000 %.1f
PRSOUT 1000
PERFORMANCETAB
INLETPRS	   RTEG
 100.0	10.000
 600.0	95.000

GRPLEVEL2
GRPNAME N2
RTEMAXGRP 500
LINKTO
DELIVERY
INITPRSOUT 1000

END
)",
                      static_cast<double>(hp), static_cast<double>(machines));
}

std::vector<std::string> StatusLinesWith(const std::string& part)
{
    std::vector<std::string> lines;
    for (int i = 0; i < g_StatusMessages->count; ++i) {
        const std::string line(g_StatusMessages->line[i]);
        if (line.find(part) != std::string::npos)
            lines.push_back(line);
    }
    return lines;
}

// A station whose curves ask for more than its machines' horsepower is named in the Status window
// at every step and every re-solve, with what the curves ask for and what is installed (the
// horsepower of a machine times the machines); one within its horsepower is not.
TEST_F(CompressorStationTest, StationShortOfHorsepowerIsSaidEachStep)
{
    constexpr int kSteps = 3;
    struct Case {
        float hp, machines;
        double suction, asked;  // by hand, above
        const char* said;       // nullptr: nothing said
    };
    const Case cases[] = {
        {2500.0f, 1.0f, 217.65, 3155.7, "N1: the compressor's curves ask for 3156 HP, more than the 2500 HP installed"},
        {2000.0f, 2.0f, 129.41, 4574.5, "N1: the compressor's curves ask for 4575 HP, more than the 4000 HP installed"},
        {3200.0f, 1.0f, 217.65, 3155.7, nullptr},
        {2300.0f, 2.0f, 129.41, 4574.5, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(FormatText("%g machines of %g HP", static_cast<double>(c.machines), static_cast<double>(c.hp)));
        ASSERT_EQ(openText(EnteredCurveProject(c.hp, c.machines)), 0);
        ClearStatusMessages();
        const ObjectRef n1 = LookupObject("N1", ObjectNode);
        for (int month = 0; month < kSteps; ++month) {
            step(MonthStepDays);
            EXPECT_NEAR(g_WellBlock->gasRate[0] + g_WellBlock->gasRate[1], 30.0, 0.01);
            EXPECT_NEAR(g_NodeBlocks[n1.level]->inletPressure[n1.index], c.suction, 0.05);
            EXPECT_NEAR(g_NodeBlocks[n1.level]->horsepowerUsed[n1.index], c.asked, 0.5);
        }
        const std::vector<std::string> said = StatusLinesWith("N1: ");
        // A re-solve at the same time (an edit's, the opening one) names the station as a step does.
        ClearStatusMessages();
        step(0.0f);
        EXPECT_EQ(StatusLinesWith("N1: ").size(), c.said == nullptr ? 0u : 1u);
        if (c.said == nullptr) {
            EXPECT_TRUE(said.empty()) << said.front();
            continue;
        }
        ASSERT_EQ(said.size(), static_cast<std::size_t>(kSteps));
        for (const std::string& line : said)
            EXPECT_NE(line.find(c.said), std::string::npos) << line;
    }
}

}  // namespace
