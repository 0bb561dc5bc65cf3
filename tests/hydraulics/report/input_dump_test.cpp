// dumpMP: the input record as "name, value" lines in mpdump.csv.
#include "tavik.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

class InputDump : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each test gets a folder named after itself. TAVIK_DUMP_FOLDER points dumpMP there, and
        // TearDown removes the folder and unsets the variable.
        folder_ = fs::temp_directory_path()
            / (std::string("tavik_dump_") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(folder_);
        fs::remove(folder_ / "mpdump.csv");
        ::setenv("TAVIK_DUMP_FOLDER", folder_.c_str(), 1);
    }
    void TearDown() override
    {
        ::unsetenv("TAVIK_DUMP_FOLDER");
        fs::remove_all(folder_);
    }

    std::vector<std::string> dumpLines() const
    {
        // getline splits on LF only, so each line keeps its CR. The expected strings below
        // therefore end in '\r'.
        std::ifstream in(folder_ / "mpdump.csv", std::ios::binary);
        std::vector<std::string> lines;
        std::string line;
        while (std::getline(in, line))
            lines.push_back(line);
        return lines;
    }

    fs::path folder_;
};

// Every dumped field, with its offset in the record: the dump follows the record's order.
struct Field {
    const char* name;
    size_t offset;
};
// clang-format off
#define FIELD(name, member) {name, offsetof(HydraulicsStructure, member)}
// Sixty-five entries, one per dumped line. Array members carry "[0]" in their names.
const Field kFields[] = {
    FIELD("liquid", liquid), FIELD("gas", gas), FIELD("wcut", wcut), FIELD("QoBPD", QoBPD),
    FIELD("QgMSCFPD", QgMSCFPD), FIELD("QwBPD", QwBPD), FIELD("api", api), FIELD("spgg", spgg),
    FIELD("spgw", spgw), FIELD("gor", gor), FIELD("krudep", krudep), FIELD("VBseppress", VBseppress),
    FIELD("VBseptemp", VBseptemp), FIELD("pressure", pressure), FIELD("surtemp", surtemp),
    FIELD("tbh", tbh), FIELD("tmpbeg[0]", tmpbeg), FIELD("meadep[0]", meadep), FIELD("tvd[0]", tvd),
    FIELD("angle[0]", angle), FIELD("tubeid[0]", tubeid), FIELD("tubeod[0]", tubeod),
    FIELD("caseid[0]", caseid), FIELD("rough[0]", rough), FIELD("resmd[0]", resmd),
    FIELD("resdiam[0]", resdiam), FIELD("glplift", glplift), FIELD("glgrav", glgrav),
    FIELD("glgasCO2frac", glgasCO2frac), FIELD("gltemp", gltemp), FIELD("glinjMdep[0]", glinjMdep),
    FIELD("glglr[0]", glglr), FIELD("glrate[0]", glrate), FIELD("a1", a1), FIELD("a2", a2),
    FIELD("a3", a3), FIELD("a4", a4), FIELD("deltafactor", deltafactor),
    FIELD("erosCfactor", erosCfactor), FIELD("SolveTolPsi", SolveTolPsi),
    FIELD("RateMultiplier", RateMultiplier), FIELD("GasComp[0]", GasComp),
    FIELD("WaterProps[0]", WaterProps), FIELD("DblSpare[0]", DblSpare),
    FIELD("PrimaryPhase", PrimaryPhase), FIELD("OverRideWarnings", OverRideWarnings),
    FIELD("nsegs", nsegs), FIELD("nRestrictions", nRestrictions), FIELD("temploc", temploc),
    FIELD("presloc", presloc), FIELD("flow_opt[0]", flow_opt), FIELD("length_opt[0]", length_opt),
    FIELD("correlation[0]", correlation), FIELD("rescrltn[0]", rescrltn),
    FIELD("SegRateChange", SegRateChange), FIELD("SpecialPVTOptions", SpecialPVTOptions),
    FIELD("gorcorl", gorcorl), FIELD("fvfcorl", fvfcorl), FIELD("ovcorl", ovcorl),
    FIELD("nzone", nzone), FIELD("gaslft_opt", gaslft_opt), FIELD("Numinjdep", Numinjdep),
    FIELD("glVolOpt", glVolOpt), FIELD("GasCompFlags[0]", GasCompFlags),
    FIELD("OtherFlags[0]", OtherFlags),
};
#undef FIELD
// clang-format on

TEST_F(InputDump, WritesEveryFieldInRecordOrder)
{
    auto hs = std::make_unique<HydraulicsStructure>();
    hs->liquid = 1234.5;
    hs->nsegs = 10;
    for (int i = 0; i < 10; ++i)
        hs->meadep[i] = 1000.0 * (i + 1);
    hs->OtherFlags[0] = -7;
    // dumpMP returns 0.0 when it wrote the file.
    EXPECT_DOUBLE_EQ(dumpMP(hs.get()), 0.0);

    const auto lines = dumpLines();
    ASSERT_EQ(lines.size(), 65u);
    ASSERT_EQ(std::size(kFields), 65u);
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        EXPECT_EQ(line.substr(0, line.find(',')), kFields[i].name) << i;
        EXPECT_EQ(line.back(), '\r') << "lines end in CR LF";
        if (i > 0) {
            // Strictly rising offsets prove kFields follows the record's declaration order, so
            // matching names line by line checks the dump's order.
            EXPECT_GT(kFields[i].offset, kFields[i - 1].offset) << kFields[i].name;
        }
    }
    EXPECT_EQ(lines[0], "liquid, 1234.500000\r");
    // An array shows its first entry only.
    EXPECT_EQ(lines[17], "meadep[0], 1000.000000\r");
    // Integer members print as plain integers, while doubles print with six decimals.
    EXPECT_EQ(lines[46], "nsegs, 10\r");
    EXPECT_EQ(lines[64], "OtherFlags[0], -7\r");
}

TEST_F(InputDump, ASecondDumpReplacesTheFirst)
{
    auto hs = std::make_unique<HydraulicsStructure>();
    // A long first line is written before a short one, to show that the second dump truncates the
    // file.
    hs->gas = 1.0e300;  // a huge value is written in full
    dumpMP(hs.get());
    hs->gas = 2.0;
    dumpMP(hs.get());
    const auto lines = dumpLines();
    // Still 65 lines, so nothing of the longer first dump remains.
    ASSERT_EQ(lines.size(), 65u);
    EXPECT_EQ(lines[1], "gas, 2.000000\r");
}

// The environment's folder first; unset or empty, the caller's folder; with none given, the
// system's temporary folder. Never the folder the program was started from.
TEST_F(InputDump, FolderIsTheEnvironmentsElseTheCallersElseTheTemporaryFolder)
{
    const fs::path start = folder_ / "start";
    const fs::path callers = folder_ / "callers";
    const fs::path temporary = folder_ / "temporary";
    const fs::path named = folder_ / "named";
    for (const fs::path& f : {start, callers, temporary, named})
        fs::create_directories(f);
    const char* oldTemporary = std::getenv("TMPDIR");
    // The value is copied because the pointer from getenv need not stay valid once setenv runs.
    const std::string keptTemporary = oldTemporary ? oldTemporary : "";
    ::setenv("TMPDIR", temporary.c_str(), 1);
    const fs::path previous = fs::current_path();
    // The program starts in this folder, and every case checks that it stays empty.
    fs::current_path(start);

    struct Case {
        const char* why;
        const char* environment;  // null: unset
        const char* caller;       // given to SetErrorReportFolder
        fs::path expected;
    } cases[] = {
        {"the environment wins, a trailing separator accepted", "named/", "callers", named},
        {"unset: the caller's folder", nullptr, "callers", callers},
        {"empty counts as unset", "", "callers", callers},
        {"no folder anywhere: the temporary folder", nullptr, nullptr, temporary},
    };
    auto hs = std::make_unique<HydraulicsStructure>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Old dumps are cleared from every folder, so the existence check sees only this case's
        // file.
        for (const fs::path& f : {start, callers, temporary, named})
            fs::remove(f / "mpdump.csv");
        if (!c.environment)
            ::unsetenv("TAVIK_DUMP_FOLDER");
        else
            ::setenv("TAVIK_DUMP_FOLDER", *c.environment ? (folder_ / c.environment).c_str() : "", 1);
        // The folder given for error reports also serves as the dump's fallback folder.
        SetErrorReportFolder(c.caller ? (folder_ / c.caller).c_str() : nullptr);
        EXPECT_DOUBLE_EQ(dumpMP(hs.get()), 0.0);
        EXPECT_TRUE(fs::exists(c.expected / "mpdump.csv"));
        EXPECT_TRUE(fs::is_empty(start)) << "nothing is written where the program started";
    }

    // A missing folder is not created: 1.0.
    SetErrorReportFolder((folder_ / "missing").c_str());
    ::unsetenv("TAVIK_DUMP_FOLDER");
    // Both the caller's folder and the environment's folder are missing here. dumpMP returns 1.0
    // and creates neither.
    EXPECT_DOUBLE_EQ(dumpMP(hs.get()), 1.0);
    ::setenv("TAVIK_DUMP_FOLDER", (folder_ / "missing").c_str(), 1);
    EXPECT_DOUBLE_EQ(dumpMP(hs.get()), 1.0);
    EXPECT_FALSE(fs::exists(folder_ / "missing"));
    // A null record is refused with 1.0 as well.
    EXPECT_DOUBLE_EQ(dumpMP(nullptr), 1.0);

    // Restores the caller folder, the working folder and TMPDIR, so later tests start as before.
    SetErrorReportFolder(nullptr);
    fs::current_path(previous);
    if (oldTemporary)
        ::setenv("TMPDIR", keptTemporary.c_str(), 1);
    else
        ::unsetenv("TMPDIR");
}

}  // namespace
