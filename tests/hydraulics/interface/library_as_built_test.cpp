// The built libTavik.so as a program loads it from the build tree: the outside flow models it
// binds at run time are not there (the test stand-ins live in a folder of their own), so methods
// 15 and 17 report the library missing; and the error report goes to the folder its caller names,
// or the system's temporary folder, never the folder the program was started in.
#include "tavik.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr const char* kReportName = "tavik_errors.txt";

std::string readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A vertical oil well of 2.441 in tubing, 5,000 ft, pressure known at the top, one method.
std::unique_ptr<HydraulicsStructure> oilWell(int32_t correlation)
{
    auto hs = std::make_unique<HydraulicsStructure>();
    hs->PrimaryPhase = 0;
    hs->liquid = 1000.0;
    hs->wcut = 20.0;
    hs->gor = 400.0;
    hs->gas = 400.0;
    hs->api = 35.0;
    hs->spgg = 0.65;
    hs->spgw = 1.07;
    hs->VBseppress = 100.0;
    hs->VBseptemp = 60.0;
    hs->pressure = 200.0;
    hs->surtemp = 60.0;
    hs->tbh = 160.0;
    hs->deltafactor = 1.0;
    hs->SolveTolPsi = 0.1;
    hs->erosCfactor = 100.0;
    hs->nsegs = 1;
    hs->meadep[0] = 5000.0;
    hs->tvd[0] = 5000.0;
    hs->tubeid[0] = 2.441;
    hs->rough[0] = 0.0006;
    hs->correlation[0] = correlation;
    return hs;
}

void traverse(int32_t correlation)
{
    auto hs = oilWell(correlation);
    auto out = std::make_unique<MPOStructure>();
    double answer = 0.0;
    zidodiz(hs.get(), &answer, out.get(), nullptr, nullptr, nullptr, nullptr);
}

// Runs each test from a start folder of its own with the report's environment name unset, and
// gives it a second folder to name as the report's.
class LibraryAsBuilt : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* old = std::getenv("TAVIK_ERROR_REPORT");
        if (old)
            oldReportName_ = old;
        unsetenv("TAVIK_ERROR_REPORT");
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root_ = fs::temp_directory_path()
            / (std::string("tavik_as_built_") + info->name() + "_" + std::to_string(::getpid()));
        fs::remove_all(root_);
        startFolder_ = root_ / "start";
        reportFolder_ = root_ / "reports";
        fs::create_directories(startFolder_);
        fs::create_directories(reportFolder_);
        oldCurrent_ = fs::current_path();
        fs::current_path(startFolder_);
    }
    void TearDown() override
    {
        SetErrorReportFolder(nullptr);
        fs::current_path(oldCurrent_);
        fs::remove_all(root_);
        if (oldReportName_)
            setenv("TAVIK_ERROR_REPORT", oldReportName_->c_str(), 1);
    }

    fs::path root_, startFolder_, reportFolder_;

private:
    fs::path oldCurrent_;
    std::optional<std::string> oldReportName_;
};

// The folder the running libTavik.so was loaded from.
fs::path libraryFolder()
{
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&zidodiz), &info) == 0 || info.dli_fname == nullptr)
        return {};
    return fs::absolute(info.dli_fname).parent_path();
}

TEST_F(LibraryAsBuilt, MethodsFifteenAndSeventeenReportTheirLibraryMissing)
{
    // Beside the library, where its run path would find them, there are no outside models. (Under
    // AddressSanitizer dlopen does not search the caller's run path, so the check of the folder
    // is what shows the fault there; without it the traverses below would bind them.)
    const fs::path folder = libraryFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_FALSE(fs::exists(folder / "libLedaPM.so")) << folder;
    EXPECT_FALSE(fs::exists(folder / "libOLGAS.so")) << folder;

    SetErrorReportFolder(reportFolder_.c_str());
    traverse(17);
    traverse(15);
    const std::string report = readFile(reportFolder_ / kReportName);
    EXPECT_NE(report.find("LEDAFLOW: LedaFlow library or entry LedaPM_Run2phaseSTD not found"), std::string::npos)
        << report.substr(0, 400);
    EXPECT_NE(report.find("OLGAS: OLGAS library or entry OLGAS11 not found"), std::string::npos)
        << report.substr(0, 400);
}

TEST_F(LibraryAsBuilt, ErrorReportGoesToTheCallersFolderNotTheStartFolder)
{
    SetErrorReportFolder(reportFolder_.c_str());
    traverse(17);
    EXPECT_TRUE(fs::exists(reportFolder_ / kReportName));
    EXPECT_TRUE(fs::is_empty(startFolder_)) << "nothing is written where the program started";
}

TEST_F(LibraryAsBuilt, ErrorReportGoesToTheTemporaryFolderWhenTheCallerNamesNone)
{
    const char* oldTemporary = std::getenv("TMPDIR");
    const std::optional<std::string> keptTemporary =
        oldTemporary ? std::optional<std::string>(oldTemporary) : std::nullopt;
    setenv("TMPDIR", reportFolder_.c_str(), 1);
    SetErrorReportFolder(nullptr);
    traverse(17);
    if (keptTemporary)
        setenv("TMPDIR", keptTemporary->c_str(), 1);
    else
        unsetenv("TMPDIR");
    EXPECT_TRUE(fs::exists(reportFolder_ / kReportName));
    EXPECT_TRUE(fs::is_empty(startFolder_)) << "nothing is written where the program started";
}

TEST_F(LibraryAsBuilt, TheEnvironmentStillNamesTheReportFile)
{
    const fs::path named = root_ / "named.txt";
    setenv("TAVIK_ERROR_REPORT", named.c_str(), 1);
    SetErrorReportFolder(reportFolder_.c_str());
    traverse(17);
    unsetenv("TAVIK_ERROR_REPORT");
    EXPECT_TRUE(fs::exists(named));
    EXPECT_FALSE(fs::exists(reportFolder_ / kReportName));
}

}  // namespace
