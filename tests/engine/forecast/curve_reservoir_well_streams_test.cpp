// A tubing well whose reservoir has deliverability curves takes its rate from the curves, but its
// water, CO2 and energy are read through its connections' shares: those follow the curves' rate
// from the first solve on, so the node it flows to carries its streams at the opening as after it.
#include "tests/engine/forecast/forecast_fixture.h"

#include "tests/model/files/project_texts.h"

#include <string>

namespace {

class CurveReservoirWellStreamsTest : public ForecastTest {};

TEST_F(CurveReservoirWellStreamsTest, NodeCarriesTheWellsWaterAndCo2AtTheOpening)
{
    const std::string project = ProjectText(
        {kSourceAndStart,
         "WELLNAME W1\nASGNRES R1\nLINKTO G\nRTEMAXWELL 8.0\nPSEP 500.0\nUSETBGDATA\nTBGID 2.441\nTBGMD 8000\n"
         "TBGTVD 7900\nTBGROUGH 0.0006\nTBGWHT 90\nTBG2PMETHOD 2\n"
         "PRMWELL 10.0 22.0 2.0 1490.0 0.354 0.0 100.0\nWELLDEPTH 7900\n",
         "RESNAME R1\nPRSRES 4000\nOGIPMMCF 50000\nTEMRES 200\nSPGGAS 0.65\nYIELD 5\n"
         "GASHCCOMP 0.92 0 0 0 0 0 0 0 0 0\nGASIMPCOMP 0 0 0.08 0 0 0 0\n"
         "WGRRECTAB\nREC WGRBPMM\n 0.0 3.0\n 90.0 3.0\n"
         "PRESFTP 300.0\nRESDELIVTAB\n  CUMGAS RATE\n 0.0 40.0\n 40000.0 0.0\nRESDELIV\n",
         "GRPLEVEL1\n\nGRPNAME G\nRTEMAXGRP 100\nLINKTO D\nGATHER\nINITPRSOUT 500\n",
         "GRPLEVEL2\n\nGRPNAME D\nRTEMAXGRP 100\nLINKTO\nDELIVERY\nINITPRSOUT 400\n"});
    ASSERT_EQ(openText(project), 0);
    const WellBlock& wells = *g_WellBlock;
    const NodeBlock& level1 = *g_NodeBlocks[1];
    ASSERT_NEAR(wells.gasRate[0], 8.0f, 1e-3f) << "the curves hold more than the well's maximum";
    // 3 bbl/MMscf of water table with the water the gas holds, 8 % CO2.
    ASSERT_GT(wells.waterRate[0], 3.0f * 8.0f);
    ASSERT_NEAR(wells.co2Rate[0], 0.64f, 1e-3f);
    EXPECT_NEAR(level1.waterRate[0], wells.waterRate[0], 1e-4f * wells.waterRate[0]) << "water at G";
    EXPECT_NEAR(level1.co2Rate[0], wells.co2Rate[0], 1e-5f) << "CO2 at G";
}

}  // namespace
