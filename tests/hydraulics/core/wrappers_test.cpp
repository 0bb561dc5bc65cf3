#include "error_report_capture.h"
#include "fake_traverse.h"
#include "library_state.h"
#include "tavik.h"
#include "well_records.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace {

struct Scalars {
    double pressure = 1000.0, oil = 50.0, gas = 5000.0, water = 25.0, tvd = 8000.0, md = 8500.0, tubeid = 2.992,
           rough = 0.0006, surtemp = 70.0, tbh = 210.0, spgg = 0.65, api = 45.0, correlation = 7.9, topFlag = 0.0,
           spgw = 1.03, liftRate = 0.0, liftMD = 0.0;
};

}  // namespace

// dppipe: a gas well, gas in Mscf/d and the liquid as a ratio in bbl/MMscf, as a gas producer's
// record holds them.
TEST(ScalarWrappers, DppipeFillsAGasWellAndKeepsTheResult)
{
    FakeTraverse traverse;
    Scalars s;
    const double answer = ::dppipe(&s.pressure, &s.oil, &s.gas, &s.water, &s.tvd, &s.md, &s.tubeid, &s.rough,
                                   &s.surtemp, &s.tbh, &s.spgg, &s.api, &s.correlation, &s.topFlag);
    EXPECT_EQ(answer, 300.0);
    const HydraulicsStructure& hs = FakeTraverse::seen().hs;
    EXPECT_EQ(hs.PrimaryPhase, 1);
    EXPECT_EQ(hs.gas, 5000.0);
    EXPECT_DOUBLE_EQ(hs.liquid, 75.0 / 5.0) << "bbl/MMscf";
    EXPECT_DOUBLE_EQ(hs.wcut, 100.0 / 3.0);
    EXPECT_EQ(hs.correlation[0], 7);
    EXPECT_EQ(hs.presloc, 1);
    EXPECT_EQ(hs.tmpbeg[0], 210.0) << "the linear profile ends at the bottom-hole temperature";
    EXPECT_EQ(hs.meadep[0], 8500.0);
    EXPECT_EQ(hs.spgw, 1.07);
    EXPECT_EQ(hs.krudep, 6700.0);
    EXPECT_EQ(hs.a1, 1.119276);
    EXPECT_EQ(hs.erosCfactor, 300.0);
    EXPECT_EQ(hs.gorcorl, 2);
    EXPECT_EQ(tavik::libraryRecords().results.count, 3) << "the getters' record";

    s.topFlag = 1.0;
    s.gas = 0.0;
    ::dppipeX(&s.pressure, &s.oil, &s.gas, &s.water, &s.tvd, &s.md, &s.tubeid, &s.rough, &s.surtemp, &s.tbh, &s.spgg,
              &s.api, &s.spgw, &s.correlation, &s.topFlag);
    EXPECT_EQ(FakeTraverse::seen().hs.presloc, 0);
    EXPECT_EQ(FakeTraverse::seen().hs.gas, 1.0) << "no gas becomes 1 Mscf/d";
    EXPECT_EQ(FakeTraverse::seen().hs.spgw, 1.03);
    EXPECT_EQ(::dppipe(&s.pressure, nullptr, &s.gas, &s.water, &s.tvd, &s.md, &s.tubeid, &s.rough, &s.surtemp, &s.tbh,
                       &s.spgg, &s.api, &s.correlation, &s.topFlag),
              TAVIK_FAILED_ANSWER);
}

TEST(ScalarWrappers, DppipeoilglStartsFromAClearRecord)
{
    FakeTraverse traverse;
    Scalars s;
    s.gas = 100.0;
    s.liftRate = 300.0;
    s.liftMD = 6000.0;
    tavik::libraryRecords().inputCopy.glinjMdep[1] = 99999.0;  // left by an earlier calculation
    tavik::libraryRecords().inputCopy.nRestrictions = 7;
    ::dppipeoilgl(&s.pressure, &s.oil, &s.gas, &s.water, &s.tvd, &s.md, &s.tubeid, &s.rough, &s.surtemp, &s.tbh,
                  &s.spgg, &s.api, &s.correlation, &s.topFlag, &s.liftRate, &s.liftMD);
    const HydraulicsStructure& hs = FakeTraverse::seen().hs;
    EXPECT_EQ(hs.glinjMdep[1], 0.0);
    EXPECT_EQ(hs.nRestrictions, 0);
    EXPECT_EQ(hs.PrimaryPhase, 0);
    EXPECT_EQ(hs.liquid, 75.0);
    EXPECT_DOUBLE_EQ(hs.gor, 2000.0);
    EXPECT_EQ(hs.gas, hs.gor);
    EXPECT_EQ(hs.gaslft_opt, 1);
    EXPECT_EQ(hs.Numinjdep, 1);
    EXPECT_EQ(hs.glinjMdep[0], 6000.0);
    EXPECT_EQ(hs.glrate[0], 300.0);
    EXPECT_EQ(hs.glVolOpt, 1);
    EXPECT_EQ(hs.glgrav, 0.7);
    EXPECT_EQ(hs.glplift, 1350.0);
    EXPECT_EQ(hs.erosCfactor, 100.0);
    EXPECT_EQ(hs.ovcorl, 1);
}

TEST(ScalarWrappers, QuimhydBuildsAnOilWellOfItsOwn)
{
    FakeTraverse traverse;
    Scalars s;
    s.gas = 100.0;
    s.liftRate = 400.0;
    s.liftMD = 5000.0;
    tavik::libraryRecords().inputCopy.nsegs = 42;
    const double answer =
        ::QUIMHYD(&s.pressure, &s.oil, &s.gas, &s.water, &s.tvd, &s.md, &s.tubeid, &s.rough, &s.surtemp, &s.tbh,
                  &s.spgg, &s.api, &s.correlation, &s.topFlag, &s.spgw, &s.liftMD, &s.liftRate);
    EXPECT_EQ(answer, 300.0);
    const HydraulicsStructure& hs = FakeTraverse::seen().hs;
    EXPECT_EQ(hs.tmpbeg[0], 210.0);
    EXPECT_DOUBLE_EQ(hs.glglr[0], (400.0 + 100.0) / 75.0 * 1000.0);
    EXPECT_EQ(hs.glgrav, 0.65);
    EXPECT_EQ(hs.spgw, 1.03);
    EXPECT_EQ(tavik::libraryRecords().inputCopy.nsegs, 42) << "the library's copy is not used";
}

TEST(RecordForms, ZidodizsimpleFillsItsRecordAndCopiesThePoints)
{
    FakeTraverse traverse;
    std::vector<double> r(TAVIK_SIMPLE_RECORD_VALUES, 0.0);
    r[0] = 600.0;   // gor
    r[1] = 800.0;   // liquid
    r[2] = 150.0;   // pressure
    r[7] = 7000.0;  // meadep[0]
    r[8] = 6500.0;  // tvd[0]
    r[9] = 2.441;
    r[11] = 5.0;
    r[15] = 0.65;    // spgg
    r[20] = 1.0;     // gaslft_opt
    r[22] = 4000.0;  // glinjMdep[0]
    double tvd[200] = {};
    double prs[200] = {};
    int32_t count = -1;
    const double answer = ::zidodizsimple(r.data(), tvd, prs, &count, nullptr);
    EXPECT_EQ(answer, 300.0);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(tvd[2], 800.0);
    EXPECT_EQ(prs[1], 200.0);
    const HydraulicsStructure& hs = FakeTraverse::seen().hs;
    EXPECT_EQ(hs.gor, 600.0);
    EXPECT_EQ(hs.meadep[0], 7000.0);
    EXPECT_EQ(hs.correlation[0], 5);
    EXPECT_EQ(hs.gaslft_opt, 1);
    EXPECT_EQ(hs.Numinjdep, 1);
    EXPECT_EQ(hs.SpecialPVTOptions, 30);
    EXPECT_EQ(hs.presloc, 0);
}

TEST(RecordForms, ZidodizS1ReadsEverySegmentAndRefusesImpossibleCounts)
{
    ErrorReportCapture report;
    FakeTraverse traverse;
    std::vector<double> r(TAVIK_S1_RECORD_VALUES, 0.0);
    r[6] = 3.0;
    for (int i = 0; i < 3; ++i) {
        r[7 + i] = 1000.0 * (i + 1);
        r[107 + i] = 1000.0 * (i + 1);
        r[207 + i] = 2.0 + i;
        r[309 + i] = 100.0 + i;
    }
    r[307] = 0.001;
    r[308] = 4.0;
    r[409] = 10.0;
    r[411] = 0.65;  // spgg
    EXPECT_EQ(::zidodizs1(r.data()), 300.0);
    const HydraulicsStructure& hs = FakeTraverse::seen().hs;
    EXPECT_EQ(hs.nsegs, 3);
    EXPECT_EQ(hs.tubeid[2], 4.0);
    EXPECT_EQ(hs.meadep[1], 2000.0);
    EXPECT_EQ(hs.rough[2], 0.001);
    EXPECT_EQ(hs.correlation[2], 4);
    EXPECT_EQ(hs.wcut, 10.0);
    EXPECT_EQ(::zidodizs1a(r.data()), 103.0);

    for (double n : {500.0, -2.0, std::nan("")}) {
        r[6] = n;
        EXPECT_EQ(::zidodizs1(r.data()), TAVIK_FAILED_ANSWER) << n;
    }
}

TEST(RecordForms, TavikVbnetAssemblesTheRecordFromItsPieces)
{
    FakeTraverse traverse;
    TavikVbnetScalars s{};
    s.liquid = 900.0;
    s.spgg = 0.65;
    s.tbh = 190.0;
    s.glplift = 1200.0;
    s.gltemp = 90.0;
    s.a1 = 1.5;
    s.RateMultiplier = 2.0;
    s.PrimaryPhase = 2;
    s.presloc = 1;
    s.nsegs = 1;
    s.SegRateChange = 1;
    s.glVolOpt = 1;
    std::vector<double> md(100, 0.0), tvd(100, 0.0), id(100, 2.441), zeros(100, 0.0);
    md[0] = tvd[0] = 3000.0;
    std::vector<int32_t> corr(100, 3), flags(51, 0), izeros(100, 0);
    flags[5] = 25;
    flags[50] = 999;  // beyond the 50 entries the caller passes: never read
    double tvdOut[200], prsOut[200], answer = 0.0;
    int32_t count = 0;
    const double result =
        ::tavikVBNET(&s, zeros.data(), md.data(), tvd.data(), zeros.data(), id.data(), zeros.data(), zeros.data(),
                     zeros.data(), zeros.data(), zeros.data(), zeros.data(), zeros.data(), zeros.data(), zeros.data(),
                     zeros.data(), zeros.data(), izeros.data(), izeros.data(), corr.data(), izeros.data(),
                     izeros.data(), flags.data(), tvdOut, prsOut, &count, &answer);
    EXPECT_EQ(result, 300.0);
    EXPECT_EQ(answer, 300.0);
    EXPECT_EQ(count, 3);
    const HydraulicsStructure& hs = FakeTraverse::seen().hs;
    EXPECT_EQ(hs.liquid, 900.0);
    EXPECT_EQ(hs.tbh, 190.0);
    EXPECT_EQ(hs.glplift, 1200.0);
    EXPECT_EQ(hs.gltemp, 90.0);
    EXPECT_EQ(hs.a1, 1.5);
    EXPECT_EQ(hs.RateMultiplier, 2.0);
    EXPECT_EQ(hs.PrimaryPhase, 2);
    EXPECT_EQ(hs.presloc, 1);
    EXPECT_EQ(hs.SegRateChange, 1);
    EXPECT_EQ(hs.glVolOpt, 1);
    EXPECT_EQ(hs.correlation[99], 3);
    EXPECT_EQ(hs.OtherFlags[5], 25);
    EXPECT_EQ(hs.OtherFlags[50], 0);
}

TEST(RecordForms, TavikCSharpCopiesItsColumnsInTheDocumentedOrder)
{
    FakeTraverse traverse;
    auto hs = verticalOilWell();
    hs->glinjMdep[99] = 2000.0;  // an injection TVD
    auto out1 = std::make_unique<TavikCSharpOut1>();
    auto out2 = std::make_unique<TavikCSharpOut2>();
    EXPECT_EQ(::tavikCSharp(hs.get(), out1.get(), out2.get()), 300.0);
    EXPECT_EQ(hs->glinjMdep[0], 2000.0) << "vertical well: MD = TVD";
    EXPECT_EQ(out1->answer, 300.0);
    EXPECT_EQ(out1->count, 3);
    EXPECT_EQ(out1->Corr[2], 5);
    EXPECT_EQ(out1->column[0][1], 3001.0) << "array 0 holds column 3";
    EXPECT_EQ(out1->column[3][2], 1000.0) << "array 3 holds column 0, MD";
    EXPECT_EQ(out1->column[7][0], 100.0) << "array 7 holds column 2, pressure";
    EXPECT_EQ(out1->column[15][1], 13001.0) << "array 15 holds column 13";
    EXPECT_EQ(out2->column[0][2], 16002.0) << "out2 starts at column 16";
    EXPECT_EQ(out2->column[25][0], 41000.0);
}

TEST(RecordForms, FullMpNoOutputSetsItsDefaultsAndSurvivesAFault)
{
    ErrorReportCapture report;
    auto hs = verticalOilWell();
    double answer = 0.0;
    {
        FakeTraverse traverse;
        EXPECT_EQ(::zidodizFullMPNoOutput(hs.get(), &answer), 300.0);
        EXPECT_EQ(hs->VBseppress, 100.0);
        EXPECT_EQ(hs->VBseptemp, 60.0);
        EXPECT_EQ(hs->SolveTolPsi, 0.1);
    }
    FakeTraverse failing(FakeTraverseAnswer::Throws);
    EXPECT_EQ(::zidodizFullMPNoOutput(hs.get(), &answer), TAVIK_FAILED_ANSWER);
    EXPECT_EQ(answer, TAVIK_FAILED_ANSWER);
    EXPECT_NE(report.text().find("HELP!"), std::string::npos);
}

TEST(RecordForms, TavikCalcArrayVariesThePrimaryRate)
{
    FakeTraverse traverse(FakeTraverseAnswer::TwiceTheLiquid);
    auto hs = verticalOilWell();
    auto rates = std::make_unique<TavikRateBlock>();
    rates->count = 3;
    rates->rates[0] = 100.0;
    rates->rates[1] = 200.0;
    rates->rates[2] = 300.0;
    rates->reserved = 12345;
    EXPECT_EQ(::tavikCalcArray(hs.get(), rates.get()), 200.0);
    EXPECT_EQ(rates->answers[2], 600.0);
    EXPECT_EQ(rates->reserved, 12345);
    rates->count = 5000;  // more rates than the block holds: only 200 are run
    EXPECT_EQ(::tavikCalcArray(hs.get(), rates.get()), 200.0);
    rates->count = 0;
    EXPECT_EQ(::tavikCalcArray(hs.get(), rates.get()), -999.0);
}

TEST(ResultGetters, ReadTheLastResultWithTheirClampingRules)
{
    FakeTraverse traverse;
    auto hs = verticalOilWell();
    ::tavikCalc(hs.get());
    auto get = [](int32_t item, int32_t point) { return ::tavikGetResult(&item, &point); };
    EXPECT_EQ(get(3, 0), 300.0) << "point 0 means the last point";
    EXPECT_EQ(get(3, -1), 300.0);
    EXPECT_EQ(get(3, 1), 200.0);
    EXPECT_EQ(get(3, -7), 100.0) << "a negative point reads the first";
    int32_t item = 1, point = 50;
    EXPECT_EQ(::tavikGetResult(&item, &point), 1000.0);
    EXPECT_EQ(point, 2) << "a point beyond the last is clamped and written back";
    EXPECT_EQ(get(43, 1), 5.0);
    EXPECT_EQ(get(44, 1), 3.0) << "SLUG";
    EXPECT_EQ(get(44, 3), 5.0) << "ANNMST";
    EXPECT_EQ(get(45, 1), -999.0);
    EXPECT_EQ(get(0, 1), -999.0);

    std::vector<double> buffer(200, -1.0);
    item = 10;
    EXPECT_EQ(::tavikGetResultArray(&item, buffer.data()), 3);
    EXPECT_EQ(buffer[1], 61.0);
    EXPECT_EQ(buffer[199], 0.0);
    item = 43;
    EXPECT_EQ(::tavikGetResultArray(&item, buffer.data()), -999);

    std::vector<double> md(200, -1.0), tvd(200, -1.0), prs(200, -1.0);
    EXPECT_EQ(::tavikGetResultMD_TVD_PrsArrays(md.data(), tvd.data(), prs.data()), 3);
    EXPECT_EQ(prs[2], 300.0);
    EXPECT_EQ(prs[199], -1.0) << "199 values only";
    EXPECT_EQ(::tavikGetResultMD_TVD_TempArrays(md.data(), tvd.data(), prs.data()), 3);
    EXPECT_EQ(prs[199], 0.0);
    EXPECT_EQ(prs[1], 61.0);

    char name[12];
    std::memset(name, 'x', sizeof name);
    item = 1;
    point = -1;
    EXPECT_EQ(::tavikGetOutString(&item, &point, name), 12);
    EXPECT_STREQ(name, "ANNMST");
    point = 900;
    EXPECT_EQ(::tavikGetOutString(&item, &point, name), 12);
    EXPECT_STREQ(name, "ANNMST");
    item = 2;
    EXPECT_EQ(::tavikGetOutString(&item, &point, name), 0);

    // A name that fills all 12 bytes is still handed over terminated.
    std::memset(tavik::libraryRecords().results.flow[0], 'Z', 12);
    item = 1;
    point = 0;
    ::tavikGetOutString(&item, &point, name);
    EXPECT_EQ(std::strlen(name), 11u);
}

TEST(ResultGetters, EmptyOrCorruptCountsNeverReadOutside)
{
    std::memset(&tavik::libraryRecords().results, 0, sizeof tavik::libraryRecords().results);
    int32_t item = 3, point = 0;
    EXPECT_EQ(::tavikGetResult(&item, &point), -999.0);
    tavik::libraryRecords().results.count = 100000;
    point = 0;
    EXPECT_EQ(::tavikGetResult(&item, &point), 0.0) << "the count is taken as 200";
    tavik::libraryRecords().results.count = -5;
    EXPECT_EQ(::tavikGetResult(&item, &point), -999.0);
    EXPECT_EQ(::tavikTestLoadMD_TVD_PrsArrays(), 2);
    point = 0;
    EXPECT_EQ(::tavikGetResult(&item, &point), 500.0);
    item = 2;
    EXPECT_EQ(::tavikGetResult(&item, &point), 1000.0);
}

TEST(InterfaceTests, NumbersAndBlocksCrossUnchanged)
{
    TavikPassStructBlock block{};
    ::PassStructIn(&block);
    EXPECT_EQ(block.marker, 234);
    EXPECT_EQ(block.value, 456.23);
    EXPECT_EQ(block.series[0], 1.0);
    EXPECT_EQ(block.series[199], 200.0);
    std::vector<double> big(1000002, 0.0);
    ::PassStruct1MMdoubles(big.data());
    EXPECT_EQ(big[1], 456.23);
    EXPECT_EQ(big[1000001], 1000000.0);
    // Blocks of exactly the sizes the header gives: the sanitizers catch any write past them.
    auto first = std::make_unique<TavikPassMPFirst>();
    auto second = std::make_unique<TavikPassMPSecond>();
    auto third = std::make_unique<TavikPassMPThird>();
    ::PassMP(first.get(), second.get(), third.get());
    EXPECT_EQ(first->marker, 234.0);
    EXPECT_EQ(first->series[0], 1.0);
    EXPECT_EQ(first->series[199], 200.0);
    EXPECT_EQ(second->value, 100.0);
    EXPECT_EQ(third->value, 100.0);
    EXPECT_EQ(second->reserved[2800], 0.0);
    ::PassMP(nullptr, second.get(), third.get());
    const double x = 1.5;
    EXPECT_EQ(::test64bittavik(&x), 96.0);
    int32_t i32 = 2;
    EXPECT_EQ(::testint32bittavik(&i32), 192);
    EXPECT_EQ(i32, 3);
    int64_t i64 = int64_t{1} << 40;
    EXPECT_EQ(::testint64bittavik(&i64), ((int64_t{1} << 40) + 1) * 64);
}
