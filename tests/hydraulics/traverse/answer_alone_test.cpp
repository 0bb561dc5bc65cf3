// zidodizAnswer, the traverse for a caller that reads the far-end pressure alone, gives the
// answer, the status, the point count and the error report that zidodiz gives, bit for bit, over
// a table of wells (each correlation family the engine uses, both directions, a choke, gas lift,
// more stops than the record holds, refused input), and leaves the points' rows unworked.
#include "report/error_report.h"
#include "traverse_fixture.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

namespace tavik {
namespace {

struct Outcome {
    int32_t status = 0;
    double answer = 0.0;
    double outAnswer = 0.0;
    int32_t count = 0;
    std::string errors;
};

class AnswerAlone : public PressureTraverse {
protected:
    // One call with its error report in a file of its own.
    Outcome call(const HydraulicsStructure& record, bool alone)
    {
        const std::filesystem::path report =
            std::filesystem::temp_directory_path() / ("korvane_answer_alone_" + std::to_string(::getpid()) + ".txt");
        std::filesystem::remove(report);
        ::setenv("TAVIK_ERROR_REPORT", report.c_str(), 1);
        resetErrorMessageCountForTest();  // the report numbers its messages across calls
        auto hs = std::make_unique<HydraulicsStructure>(record);
        *out_ = MPOStructure{};
        Outcome run;
        run.answer = hs->pressure;
        run.status = alone ? zidodizAnswer(hs.get(), &run.answer, out_.get(), nullptr, nullptr)
                           : zidodiz(hs.get(), &run.answer, out_.get(), nullptr, nullptr, nullptr, nullptr);
        ::setenv("TAVIK_ERROR_REPORT", "", 1);
        run.outAnswer = out_->answer;
        run.count = out_->count;
        std::ifstream in(report, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        run.errors = text.str();
        std::filesystem::remove(report);
        return run;
    }

    // A gas well of the engine's kind: the gas rate leads and the liquids ride on it.
    static std::unique_ptr<HydraulicsStructure> gasWell(int correlation)
    {
        auto hs = well(1, 8000.0, correlation);
        hs->PrimaryPhase = 1;
        hs->api = 30.0;
        hs->spgw = 1.04;
        hs->gas = 2500.0;
        hs->liquid = 40.0;
        hs->wcut = 60.0;
        hs->pressure = 400.0;
        hs->SolveTolPsi = 1.0;
        return hs;
    }
};

TEST_F(AnswerAlone, GivesWhatTheTraverseWithItsRowsGives)
{
    const std::pair<const char*, std::function<std::unique_ptr<HydraulicsStructure>()>> wells[] = {
        {"gas well, correlation 1", [] { return gasWell(1); }},
        {"gas well, correlation 2", [] { return gasWell(2); }},
        {"gas well, correlation 3", [] { return gasWell(3); }},
        {"dry gas by Cullender-Smith", [] { return gasWell(12); }},
        {"gas well marched up",
         [] {
             auto hs = gasWell(2);
             hs->pressure = 2500.0;
             hs->presloc = 1;
             return hs;
         }},
        {"oil well", [] { return oilWell(5, 8000.0); }},
        {"choked oil well",
         [] {
             auto hs = oilWell(2, 4000.0);
             hs->nRestrictions = 1;
             hs->resmd[0] = 2000.0;
             hs->resdiam[0] = 0.25;
             return hs;
         }},
        {"lifted oil well past the record's rows",
         [] {
             auto hs = oilWell(100, 10000.0);
             hs->gaslft_opt = 1;
             hs->glVolOpt = 1;
             hs->glgrav = 0.7;
             hs->Numinjdep = 90;
             for (int i = 0; i < 90; ++i) {
                 hs->glinjMdep[i] = 100.0 * i + 1025.0;
                 hs->glrate[i] = 1.0;
             }
             return hs;
         }},
        {"refused input",
         [] {
             auto hs = oilWell(2, 6000.0);
             hs->tubeid[1] = 0.0;
             return hs;
         }},
    };
    for (const auto& [name, make] : wells) {
        SCOPED_TRACE(name);
        const auto record = make();
        const Outcome full = call(*record, false);
        const Outcome alone = call(*record, true);
        EXPECT_EQ(alone.status, full.status);
        EXPECT_EQ(std::bit_cast<std::uint64_t>(alone.answer), std::bit_cast<std::uint64_t>(full.answer));
        EXPECT_EQ(std::bit_cast<std::uint64_t>(alone.outAnswer), std::bit_cast<std::uint64_t>(full.outAnswer));
        EXPECT_EQ(alone.count, full.count);
        EXPECT_EQ(alone.errors, full.errors);
    }
}

TEST_F(AnswerAlone, LeavesThePointsRowsUnworked)
{
    const auto record = gasWell(1);
    const Outcome full = call(*record, false);
    ASSERT_GT(full.count, 2);
    EXPECT_GT(out_->column[TAVIK_COL_Z][1], 0.0);
    EXPECT_GT(out_->column[TAVIK_COL_QGMINL][1], 0.0);
    call(*record, true);
    EXPECT_EQ(out_->column[TAVIK_COL_Z][1], 0.0);
    EXPECT_EQ(out_->column[TAVIK_COL_QGMINL][1], 0.0);
    EXPECT_EQ(out_->column[TAVIK_COL_PRS][full.count - 1], 0.0);
}

}  // namespace
}  // namespace tavik
