#include "entry/zidodiz.h"
#include "error_report_capture.h"
#include "fake_traverse.h"
#include "report/detail_file.h"
#include "tavik.h"
#include "well_records.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

namespace {

struct ZidodizRun {
    int32_t status = 0;
    double answer = 0.0;
    std::unique_ptr<MPOStructure> out = std::make_unique<MPOStructure>();
};

ZidodizRun run(HydraulicsStructure* hs, PvtTableBlock* pvt = nullptr, ProfileTableBlock* profile = nullptr,
               const char* detail = nullptr)
{
    ZidodizRun r;
    r.out->count = 77;  // whatever an earlier call left
    r.status = ::zidodiz(hs, &r.answer, r.out.get(), pvt, profile, nullptr, detail);
    return r;
}

}  // namespace

// A count outside its array is refused at the entry: no overrun, the failure answer, no points,
// and a line in the error report that names the field.
TEST(ZidodizEntry, CountsOutOfRangeAreRejected)
{
    struct Case {
        const char* field;
        std::function<void(HydraulicsStructure&)> spoil;
    };
    const Case cases[] = {
        {"nsegs", [](HydraulicsStructure& h) { h.nsegs = 0; }},
        {"nsegs", [](HydraulicsStructure& h) { h.nsegs = 101; }},
        {"nsegs", [](HydraulicsStructure& h) { h.nsegs = -3; }},
        {"nRestrictions", [](HydraulicsStructure& h) { h.nRestrictions = 41; }},
        {"nRestrictions", [](HydraulicsStructure& h) { h.nRestrictions = -1; }},
        {"Numinjdep", [](HydraulicsStructure& h) { h.Numinjdep = 100; }},
        {"knee", [](HydraulicsStructure& h) { h.rescrltn[40] = 4; }},
    };
    for (const Case& c : cases) {
        ErrorReportCapture report;
        FakeTraverse traverse;
        auto hs = verticalOilWell();
        c.spoil(*hs);
        const ZidodizRun r = run(hs.get());
        EXPECT_EQ(r.status, TAVIK_ZIDODIZ_REJECTED) << c.field;
        EXPECT_EQ(r.answer, TAVIK_FAILED_ANSWER);
        EXPECT_EQ(r.out->answer, TAVIK_FAILED_ANSWER);
        EXPECT_EQ(r.out->count, 0);
        EXPECT_EQ(FakeTraverse::seen().calls, 0);
        EXPECT_EQ(hs->deltafactor, 0.0) << "a rejected record is left as it came";
        const std::string text = report.text();
        EXPECT_EQ(text.rfind("message 1, /0zidodiz: input rejected: ", 0), 0u) << text;
        EXPECT_NE(text.find(c.field), std::string::npos) << text;
    }
}

TEST(ZidodizEntry, FieldsThatAreNotNumbersAreRejected)
{
    const std::pair<const char*, std::function<void(HydraulicsStructure&)>> cases[] = {
        {"pressure", [](HydraulicsStructure& h) { h.pressure = std::nan(""); }},
        {"liquid", [](HydraulicsStructure& h) { h.liquid = INFINITY; }},
        {"tubeid[2]", [](HydraulicsStructure& h) { h.tubeid[2] = std::nan(""); }},
        {"meadep[1]", [](HydraulicsStructure& h) { h.meadep[1] = std::nan(""); }},
        {"glrate[0]",
         [](HydraulicsStructure& h) {
             h.gaslft_opt = 1;
             h.Numinjdep = 1;
             h.glrate[0] = std::nan("");
         }},
    };
    for (const auto& [field, spoil] : cases) {
        ErrorReportCapture report;
        FakeTraverse traverse;
        auto hs = verticalOilWell();
        spoil(*hs);
        const ZidodizRun r = run(hs.get());
        EXPECT_EQ(r.status, TAVIK_ZIDODIZ_REJECTED) << field;
        EXPECT_EQ(r.answer, TAVIK_FAILED_ANSWER);
        EXPECT_NE(report.text().find(std::string(field) + " is not a number"), std::string::npos) << report.text();
    }
    // A value the calculation does not read may be anything.
    FakeTraverse traverse;
    auto hs = verticalOilWell();
    hs->tubeid[50] = std::nan("");
    hs->glrate[0] = std::nan("");  // gas lift is off
    EXPECT_EQ(run(hs.get()).status, TAVIK_ZIDODIZ_DONE);
}

// Before the traverse runs, the entry completes the caller's record: survey angles, defaults
// and the temperature profile are written back where the caller can see them.
TEST(ZidodizEntry, TheRecordIsCompletedBeforeTheTraverse)
{
    FakeTraverse traverse;
    auto hs = verticalOilWell();
    hs->tvd[2] = 3000.0 + 1732.0508;  // the last 2000 ft lean 30 degrees
    const ZidodizRun r = run(hs.get());
    EXPECT_EQ(r.status, TAVIK_ZIDODIZ_DONE);
    EXPECT_EQ(FakeTraverse::seen().calls, 1);
    EXPECT_NEAR(hs->angle[2], 30.0, 1e-3);
    EXPECT_EQ(hs->deltafactor, 1.0);
    EXPECT_EQ(hs->spgw, 1.0);
    EXPECT_DOUBLE_EQ(hs->tmpbeg[0], 60.0 + 120.0 * 1000.0 / 5000.0);
    EXPECT_DOUBLE_EQ(hs->tmpbeg[2], 180.0);
}

TEST(ZidodizEntry, ZeroAndNegativePressuresGiveADefinedAnswer)
{
    for (double p : {0.0, -50.0}) {
        ErrorReportCapture report;
        auto hs = verticalOilWell();
        hs->pressure = p;
        const ZidodizRun r = run(hs.get());
        EXPECT_TRUE(std::isfinite(r.answer));
        EXPECT_GE(r.out->count, 0);
        EXPECT_LE(r.out->count, TAVIK_MAX_POINTS);
    }
}

TEST(ZidodizEntry, PreparesTheTraverse)
{
    FakeTraverse traverse;
    auto hs = verticalOilWell();
    hs->deltafactor = 0.0;
    hs->spgw = 0.0005;
    hs->nRestrictions = 3;
    const double resmd[] = {4000.0, 1500.0, 2500.0};
    for (int i = 0; i < 3; ++i) {
        hs->resmd[i] = resmd[i];
        hs->resdiam[i] = resmd[i] / 1000.0;  // each diameter tied to its depth
        hs->rescrltn[i] = i + 1;             // and each choke method to its restriction
    }
    const ZidodizRun r = run(hs.get());
    EXPECT_EQ(r.status, TAVIK_ZIDODIZ_DONE);
    EXPECT_EQ(r.answer, 300.0);
    EXPECT_EQ(r.out->count, 3);
    const FakeTraverseRecord& seen = FakeTraverse::seen();
    EXPECT_EQ(seen.request.direction, 1);
    EXPECT_EQ(seen.request.startTemperature, 60.0);
    EXPECT_DOUBLE_EQ(seen.request.totalMD, 5000.0);
    EXPECT_DOUBLE_EQ(seen.request.oilGravity, 141.5 / (35.0 + 131.5));
    EXPECT_DOUBLE_EQ(seen.request.segmentLengths[1], 2000.0);
    EXPECT_DOUBLE_EQ(seen.request.topTemperatures[1], 60.0 + 120.0 * 0.2);
    EXPECT_EQ(seen.hs.spgw, 1.0);
    EXPECT_EQ(seen.hs.deltafactor, 1.0);
    EXPECT_EQ(hs->resmd[0], 1500.0);
    EXPECT_EQ(hs->resmd[2], 4000.0);
    EXPECT_EQ(hs->resdiam[0], 1.5);
    EXPECT_EQ(hs->resdiam[2], 4.0);
    EXPECT_EQ(hs->rescrltn[0], 2);
    EXPECT_EQ(hs->rescrltn[1], 3);
    EXPECT_EQ(hs->rescrltn[2], 1);
}

TEST(ZidodizEntry, MarchingUpStartsFromTheBottom)
{
    FakeTraverse traverse;
    auto hs = verticalOilWell();
    hs->presloc = 1;
    ProfileTableBlock profile{};
    profile.heatTransferCoefficient = 3.0;
    run(hs.get(), nullptr, &profile);
    EXPECT_EQ(FakeTraverse::seen().request.direction, -1);
    EXPECT_EQ(FakeTraverse::seen().request.startTemperature, 180.0);
    EXPECT_EQ(profile.heatTransferCoefficient, 0.0) << "only the heat balance uses it";

    hs->temploc = 2;
    profile.column[12][0] = 95.0;
    profile.heatTransferCoefficient = 3.0;
    run(hs.get(), nullptr, &profile);
    EXPECT_EQ(FakeTraverse::seen().request.startTemperature, 95.0);
    EXPECT_EQ(FakeTraverse::seen().heatTransferCoefficient, 3.0);
}

TEST(ZidodizEntry, StepFactorKeepsLongWellsWithinAHundredSteps)
{
    FakeTraverse traverse;
    auto hs = verticalOilWell();
    hs->nsegs = 1;
    hs->meadep[0] = hs->tvd[0] = 20000.0;
    run(hs.get());
    EXPECT_NEAR(hs->deltafactor, 20000.0 / 9000.0, 1e-12);
    hs->deltafactor = 3.0;
    run(hs.get());
    EXPECT_EQ(hs->deltafactor, 3.0);
}

TEST(ZidodizEntry, LiftGasPerInjectionPoint)
{
    FakeTraverse traverse;
    auto hs = verticalOilWell();
    hs->gaslft_opt = 1;
    hs->Numinjdep = 3;
    hs->glVolOpt = 1;
    const double depths[] = {4000.0, 2000.0, 3000.0};
    const double rates[] = {400.0, 200.0, 300.0};
    for (int i = 0; i < 3; ++i) {
        hs->glinjMdep[i] = depths[i];
        hs->glrate[i] = rates[i];
    }
    run(hs.get());
    EXPECT_EQ(hs->glinjMdep[0], 2000.0);
    EXPECT_EQ(hs->glinjMdep[2], 4000.0);
    const auto& gas = FakeTraverse::seen().request.liftGas;
    EXPECT_EQ(gas[0], 900.0) << "each point carries the gas of every deeper point";
    EXPECT_EQ(gas[1], 700.0);
    EXPECT_EQ(gas[2], 400.0);

    hs->glVolOpt = 0;
    hs->glglr[0] = -50.0;
    hs->glglr[1] = 250.0;
    hs->Numinjdep = 2;
    run(hs.get());
    EXPECT_EQ(FakeTraverse::seen().request.liftGas[0], 0.0) << "a negative ratio counts as none";
    EXPECT_EQ(FakeTraverse::seen().request.liftGas[1], 250.0);

    hs->glVolOpt = 1;
    hs->Numinjdep = 1;
    hs->glrate[0] = 0.0;
    run(hs.get());
    EXPECT_EQ(hs->glrate[0], 0.0001);
}

TEST(ZidodizEntry, AnAnswerThatIsNotANumberIsNeverPassedOn)
{
    ErrorReportCapture report;
    FakeTraverse traverse(FakeTraverseAnswer::NotANumber);
    auto hs = verticalOilWell();
    const ZidodizRun r = run(hs.get());
    EXPECT_EQ(r.answer, TAVIK_FAILED_ANSWER);
    EXPECT_EQ(r.out->count, 0);
    EXPECT_NE(report.text().find("no number"), std::string::npos);
}

TEST(ZidodizEntry, DetailFileIsOpenForTheCalculationOnly)
{
    FakeTraverse traverse;
    const auto dir = std::filesystem::temp_directory_path();
    const auto text = dir / "tavik_detail_test.txt";
    const auto csv = dir / "tavik_detail_test.csv.out";
    std::filesystem::remove(text);
    std::filesystem::remove(csv);
    auto hs = verticalOilWell();
    run(hs.get(), nullptr, nullptr, text.c_str());
    EXPECT_TRUE(FakeTraverse::seen().detailFileOpen);
    EXPECT_FALSE(FakeTraverse::seen().detailFileCsv);
    run(hs.get(), nullptr, nullptr, csv.c_str());
    EXPECT_TRUE(FakeTraverse::seen().detailFileCsv) << "\".csv\" anywhere in the name";
    EXPECT_EQ(tavik::g_DetailFile, nullptr);
    EXPECT_EQ(::WriteDetailFileComment("nothing open"), 1);
    run(hs.get(), nullptr, nullptr, "");
    EXPECT_FALSE(FakeTraverse::seen().detailFileOpen);
    run(hs.get(), nullptr, nullptr, "/nonexistent-folder/detail.txt");
    EXPECT_EQ(FakeTraverse::seen().calls, 4) << "an unopenable report never stops the run";
    EXPECT_TRUE(std::filesystem::exists(text));
    std::filesystem::remove(text);
    std::filesystem::remove(csv);
}

TEST(ZidodizEntry, CommentsReachTheDetailFileOfTheRunningCalculation)
{
    FakeTraverse traverse(FakeTraverseAnswer::WritesComment);
    // The CSV layout has no header: the file holds the comments alone.
    const auto path = std::filesystem::temp_directory_path() / "tavik_detail_comment.csv";
    std::filesystem::remove(path);
    auto hs = verticalOilWell();
    run(hs.get(), nullptr, nullptr, path.c_str());
    run(hs.get(), nullptr, nullptr, path.c_str());
    std::ifstream in(path, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "comment from the traverse\ncomment from the traverse\n") << "appended";
    std::filesystem::remove(path);
}

TEST(ZidodizEntry, AnOilGravityThatGivesNoSpecificGravityIsRejected)
{
    FakeTraverse traverse;
    auto hs = verticalOilWell();
    hs->api = -131.5;
    EXPECT_EQ(run(hs.get()).status, TAVIK_ZIDODIZ_REJECTED);
}

TEST(ZidodizEntry, MissingRecordsAreRefused)
{
    auto hs = verticalOilWell();
    double answer = 0.0;
    MPOStructure out{};
    EXPECT_EQ(::zidodiz(nullptr, &answer, &out, nullptr, nullptr, nullptr, nullptr), TAVIK_ZIDODIZ_REJECTED);
    EXPECT_EQ(answer, TAVIK_FAILED_ANSWER);
    EXPECT_EQ(::zidodiz(hs.get(), nullptr, &out, nullptr, nullptr, nullptr, nullptr), TAVIK_ZIDODIZ_REJECTED);
    EXPECT_EQ(::zidodiz(hs.get(), &answer, nullptr, nullptr, nullptr, nullptr, nullptr), TAVIK_ZIDODIZ_REJECTED);
}
