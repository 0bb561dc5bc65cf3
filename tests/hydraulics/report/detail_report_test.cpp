// The detail report: its pieces through printDetailData, whole reports through
// printCompleteDetailReport, and the rows the traverse writes while it runs.
#include "report/detail_file.h"
#include "report/detail_report.h"
#include "tavik.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace tavik {
namespace {

namespace fs = std::filesystem;

// A file of the running test's own, so that tests may run side by side.
fs::path testFile(const char* extension)
{
    // Builds the path from the suite and test names, so each TEST_F gets its own path in the
    // system's temporary folder. Callers remove it themselves.
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    return fs::temp_directory_path()
        / (std::string("tavik_") + test->test_suite_name() + "_" + test->name() + extension);
}

// Width of every text row, CR LF included.
constexpr size_t kTextRowWidth = 286;

// Binary mode keeps CR LF byte for byte, which the row-width checks and splitLines depend on. A
// file that does not exist reads as an empty string, and the absence tests rely on that.
std::string readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Splits on CR LF only, so a bare LF stays inside a line. Blank lines between two CR LFs are kept,
// as the empty block[7] shows. A closing CR LF adds no empty line, so "a\r\nb\r\n" gives two
// lines.
std::vector<std::string> splitLines(const std::string& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    if (start < text.size())
        lines.push_back(text.substr(start));
    return lines;
}

// Splits on runs of whitespace, so the column counts ignore field widths. A signed value such as
// "-0.01200" is still one word.
std::vector<std::string> words(const std::string& line)
{
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string w; in >> w;)
        out.push_back(w);
    return out;
}

// Splits on every comma with no quoting, so n commas always give n + 1 fields. An empty column,
// such as the blank method code, stays as an empty field.
std::vector<std::string> fields(const std::string& line)
{
    std::vector<std::string> out;
    size_t start = 0;
    for (size_t comma; (comma = line.find(',', start)) != std::string::npos; start = comma + 1)
        out.push_back(line.substr(start, comma - start));
    out.push_back(line.substr(start));
    return out;
}

// An ordinary point of an oil well.
DetailPoint ordinaryPoint()
{
    // Qo plus Qw equals Ql. The worked expectations in the tests below (ratio, VGdiff, Gould
    // region, formats) are traced from these numbers, so changing one changes them.
    DetailPoint p;
    p.Qo = 800.0;
    p.Qg = 400.0;
    p.Qw = 200.0;
    p.Ql = 1000.0;
    p.posmd = 1000.0;
    p.postvd = 990.0;
    p.prs = 512.3;
    p.temp = 120.0;
    p.TtlGOR = 500.0;
    p.liftgas = 300.0;
    p.viso = 2.5;
    p.visl = 2.1;
    p.visg = 0.0151;
    p.surftn = 22.0;
    p.z = 0.91;
    p.rhol = 52.0;
    p.rhog = 2.4;
    p.fvf = 1.2;
    p.Pbub = 1800.0;
    p.liqhold = 0.62;
    p.vs_l = 1.5;
    p.vs_g = 2.5;
    p.VGMinL = 8.0;
    p.VGact = 6.6;
    p.QGMinL = 350.0;
    p.re = 45000.0;
    p.fgrad = 0.012;
    p.sgrad = 0.28;
    p.agrad = 0.0001;
    p.step = 200.0;
    p.code = "HGBR";
    p.regime = "SLUG";
    return p;
}

// Writes one piece through the export into a fresh file and returns the file's text.
class DetailPieces : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each test writes to its own file. The record is value-initialized, and each test sets
        // only the fields it means to vary.
        path_ = testFile(".txt");
        hs_ = std::make_unique<HydraulicsStructure>();
    }
    void TearDown() override { fs::remove(path_); }

    // Opening with "wb" truncates the file, so the returned text holds only this call's output.
    // The file is closed before it is read back so that buffered output reaches the file.
    int32_t print(HydraulicsStructure* hs, int32_t mode, const DetailPoint& p, std::string& text)
    {
        std::FILE* file = std::fopen(path_.c_str(), "wb");
        const int32_t result = ::printDetailData(
            hs, file, mode, p.Qo, p.Qg, p.Qw, p.Ql, p.posmd, p.postvd, p.prs, p.temp, p.TtlGOR, p.liftgas, p.viso,
            p.visl, p.visg, p.surftn, p.z, p.rhol, p.rhog, p.fvf, p.Pbub, p.liqhold, p.vs_l, p.vs_g, p.VGMinL, p.VGact,
            p.QGMinL, p.re, p.fgrad, p.sgrad, p.agrad, p.step, p.code.c_str(), p.regime.c_str());
        std::fclose(file);
        text = readFile(path_);
        return result;
    }
    // This is the usual form: it uses the fixture's record and fails the test unless
    // printDetailData returns 0.
    std::string print(int32_t mode, const DetailPoint& p = ordinaryPoint())
    {
        std::string text;
        EXPECT_EQ(print(hs_.get(), mode, p, text), 0) << "mode " << mode;
        return text;
    }

    fs::path path_;
    std::unique_ptr<HydraulicsStructure> hs_;
};

TEST_F(DetailPieces, NothingIsWrittenWithoutAFileOrForUnknownModes)
{
    // Closes the shared detail file first, so that no file left open by an earlier test is in play
    // when a null file is passed.
    closeDetailFile();
    const DetailPoint p = ordinaryPoint();
    EXPECT_EQ(::printDetailData(hs_.get(), nullptr, 4, p.Qo, p.Qg, p.Qw, p.Ql, p.posmd, p.postvd, p.prs, p.temp,
                                p.TtlGOR, p.liftgas, p.viso, p.visl, p.visg, p.surftn, p.z, p.rhol, p.rhog, p.fvf,
                                p.Pbub, p.liqhold, p.vs_l, p.vs_g, p.VGMinL, p.VGact, p.QGMinL, p.re, p.fgrad, p.sgrad,
                                p.agrad, p.step, "HGBR", "SLUG"),
              1);
    // Unknown modes write nothing, yet the print helper still expects them to return 0.
    for (int32_t mode : {0, 6, 8, -3})
        EXPECT_EQ(print(mode), "") << mode;
    // Rows and the text header read the record: without one nothing is written.
    std::string text;
    EXPECT_EQ(print(nullptr, 4, p, text), 1);
    EXPECT_EQ(text, "");
    // The CSV header is written even without a record and returns 0. Its text starts at the RteInx
    // column.
    EXPECT_EQ(print(nullptr, 5, p, text), 0);
    EXPECT_EQ(text.rfind("RteInx,", 0), 0u);
}

TEST_F(DetailPieces, HeadersAndRowsHaveTheSameColumns)
{
    // The mode numbers map as follows: 1 definitions, 2 labelled block, 3 text header, 4 text row,
    // 5 CSV header, 7 CSV row.
    hs_->gaslft_opt = 1;
    const auto header = splitLines(print(3));
    // The text header is five lines: a form-feed title, the index line, and three lines of column
    // names, 35 words each.
    ASSERT_EQ(header.size(), 5u);
    EXPECT_EQ(header[0], "\fPressure Gradient and PVT Detail report");
    EXPECT_EQ(header[1], "Rate index Item = 1,  Sensitivity Index Item = 1 ");
    EXPECT_EQ(words(header[2]).size(), 35u) << header[2];
    EXPECT_EQ(words(header[3]).size(), 35u) << header[3];
    EXPECT_EQ(words(header[4]).size(), 35u) << header[4];
    EXPECT_EQ(words(header[2]).back(), "Gould");

    const std::string row = print(4);
    EXPECT_EQ(words(row).size(), 35u) << row;
    EXPECT_EQ(row.size(), kTextRowWidth);

    const std::string csvHeader = print(5);
    EXPECT_EQ(csvHeader.substr(csvHeader.size() - 2), "\r\n");
    // The CSV has 37 fields against the text's 35 because two index columns lead it. Text word k
    // is therefore CSV field k + 2; for example, word 9 and field 11 both hold the ratio.
    EXPECT_EQ(fields(splitLines(csvHeader)[0]).size(), 37u);
    const auto csvRow = fields(splitLines(print(7))[0]);
    ASSERT_EQ(csvRow.size(), 37u);
    // Ordinary values in their formats.
    EXPECT_EQ(csvRow[0], "1");
    // Field 2 is the first text column, the measured length, printed with one decimal.
    EXPECT_EQ(csvRow[2], "1000.0");
    EXPECT_EQ(csvRow[11], "400") << "TltGLR = (1 - Qw / (Qo + Qw)) x TtlGOR";
    EXPECT_EQ(csvRow[13], "2.5");
    EXPECT_EQ(csvRow[15], "0.0151");
    EXPECT_EQ(csvRow[27], "-1.4") << "VGdiff = VGact - VGMinL";
    EXPECT_EQ(csvRow[29], "4.5e+04");
    EXPECT_EQ(csvRow[34], "HGBR");
    EXPECT_EQ(csvRow[35], "SLUG");
    EXPECT_EQ(csvRow[36], "8") << "Gould region of vsg 2.5, vsl 1.5 (X 6.85, Y 4.11)";
    // The text row opens with the measured and vertical depths in 8-character fields.
    EXPECT_EQ(row.substr(0, 16), "  1000.0   990.0");
}

// A value too wide for its field never widens the row or overruns a buffer: the text row keeps
// its width (exponent form, or '*' when even that does not fit) and the CSV row holds every digit.
TEST_F(DetailPieces, HugeValuesNeverOverrun)
{
    const double inf = std::numeric_limits<double>::infinity();
    // The values cover both infinities, NaN, negative zero, a subnormal and magnitudes far wider
    // than any fixed field.
    const double values[] = {1.0e300, -1.0e300, 123456789012.0, -0.0, std::nan(""), inf, -inf, 5e-310};
    for (double v : values) {
        DetailPoint p = ordinaryPoint();
        for (double* field : {&p.Qo, &p.Qg, &p.posmd, &p.prs, &p.TtlGOR, &p.visg, &p.z, &p.rhog, &p.liqhold, &p.vs_l,
                              &p.re, &p.fgrad, &p.step, &p.VGact})
            *field = v;
        // The code and regime strings are far longer than their columns.
        p.code = std::string(600, 'C');
        p.regime = std::string(900, 'R');
        const std::string row = print(4, p);
        EXPECT_EQ(row.size(), kTextRowWidth) << v;
        EXPECT_EQ(row.substr(row.size() - 2), "\r\n") << v;
        const std::string csv = print(7, p);
        EXPECT_EQ(csv.substr(csv.size() - 2), "\r\n") << v;
        EXPECT_EQ(fields(splitLines(csv)[0]).size(), 37u) << v;
        const std::string block = print(2, p);
        // The labelled block keeps its 10 lines for every value.
        EXPECT_EQ(splitLines(block).size(), 10u) << v;
    }
    DetailPoint p = ordinaryPoint();
    p.posmd = 1.0e300;
    // In the fixed one-decimal form used for field 2, 1e300 alone needs 301 digits, so the row
    // passes 300 bytes.
    EXPECT_GT(print(7, p).size(), 300u) << "the CSV row keeps every digit";
    // The same value in the 8-character text field falls back to exponent form, right-aligned.
    EXPECT_EQ(print(4, p).substr(0, 8), "  1e+300");
}

TEST_F(DetailPieces, NoLiquidPrintsTheSentinelRatio)
{
    DetailPoint p = ordinaryPoint();
    // With Qo and Qw both zero, the ratio's fraction Qw / (Qo + Qw) has no defined value, and the
    // sentinel 99999 is printed in its place.
    p.Qo = 0.0;
    p.Qw = 0.0;
    EXPECT_EQ(words(print(4, p))[9], "99999");
    EXPECT_EQ(fields(print(7, p))[11], "99999");
}

TEST_F(DetailPieces, InjectorsPrintFrictionAgainstTheFlow)
{
    // Phases 2 and 3 flip the sign of the friction gradient 0.012. Phases 0 and 1 print it as
    // given. The text row shows five decimals.
    for (int32_t phase : {0, 1, 2, 3}) {
        hs_->PrimaryPhase = phase;
        const char* friction = phase >= 2 ? "-0.01200" : "0.01200";
        const auto row = words(print(4));
        EXPECT_EQ(row[28], friction) << phase;
        EXPECT_EQ(row[29], "0.28000") << "elevation never reversed";
        EXPECT_EQ(row[30], "0.00010") << "acceleration never reversed";
        EXPECT_EQ(fields(print(7))[30], friction) << phase;
        const auto block = splitLines(print(2));
        EXPECT_EQ(block[6].substr(0, 18), phase >= 2 ? "  FrGrad:   -0.012" : "  FrGrad:    0.012") << block[6];
    }
}

TEST_F(DetailPieces, RateAndSensitivityIndexes)
{
    // The flags are zero-based and printed one higher: 2 becomes rate index 3, and 4 becomes
    // sensitivity index 5.
    hs_->OtherFlags[0] = 2;
    hs_->OtherFlags[1] = 4;
    EXPECT_NE(print(3).find("Rate index Item = 3,  Sensitivity Index Item = 5 \r\n"), std::string::npos);
    EXPECT_EQ(print(7).rfind("3,5,", 0), 0u);
    // At 19 the header swaps its index line for the approximate-solution line, while the CSV still
    // prints 20 as the rate index.
    hs_->OtherFlags[0] = 19;
    const std::string header = print(3);
    EXPECT_NE(header.find("\r\nApproximate Solution rate details\r\n"), std::string::npos);
    EXPECT_EQ(header.find("Rate index"), std::string::npos);
    EXPECT_EQ(print(7).rfind("20,5,", 0), 0u);
}

// The CSV row prints no lift gas at and below the first injection point; the text row has no
// depth test; without gas lift both print 0.
TEST_F(DetailPieces, LiftGasColumn)
{
    struct Case {
        int32_t gasLift;
        double md;
        const char* text;
        const char* csv;
    };
    const Case cases[] = {
        {1, 4000.0, "300", "300"},
        {1, 5000.0, "300", "0"},
        {1, 6000.0, "300", "0"},
        {0, 4000.0, "0", "0"},
    };
    // Only the first injection depth is set. The cases sit above it, at it and below it.
    hs_->glinjMdep[0] = 5000.0;
    for (const Case& c : cases) {
        hs_->gaslft_opt = c.gasLift;
        DetailPoint p = ordinaryPoint();
        p.posmd = c.md;
        EXPECT_EQ(words(print(4, p))[10], c.text) << c.md;
        EXPECT_EQ(fields(print(7, p))[12], c.csv) << c.md;
    }
    // The labelled block prints the lift gas as given.
    hs_->gaslft_opt = 0;
    EXPECT_NE(print(2).find("LiftGas:      300"), std::string::npos);
}

TEST_F(DetailPieces, DefinitionsAndBlock)
{
    const std::string definitions = print(1);
    EXPECT_EQ(definitions.rfind("Variable  Definition\r\n\r\n\r\nPOSIT    Measured Length", 0), 0u);
    // splitLines keeps the blank lines around the definitions, so they count in this total.
    EXPECT_EQ(splitLines(definitions).size(), 3u + 20u + 3u);
    EXPECT_NE(definitions.find("DELTAL   Measured Pressure Gradient Integration (ft)\r\n\r\n\r\n"), std::string::npos);
    const auto block = splitLines(print(2));
    ASSERT_EQ(block.size(), 10u);
    // The block prints rates as whole numbers in labelled fields.
    EXPECT_EQ(block[0], "  OilRte:      800  GasRte:      400  WtrRte:      200  LqdRte:     1000");
    EXPECT_EQ(block[5],
              "  hl....:    0.620  VelSL.:    1.500  VelSG.:    2.500  VelLift:     8.000   RE....:  4.5e+04");
    EXPECT_EQ(block[7], "");
}

// Whole reports of a result record.
class CompleteReport : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Closes the shared detail file, which would otherwise take the report, as the last test
        // of this fixture shows.
        closeDetailFile();
        path_ = testFile(".txt");
        fs::remove(path_);
        hs_ = std::make_unique<HydraulicsStructure>();
        mpo_ = std::make_unique<MPOStructure>();
        // Four points, 250 ft of measured length apart, all with Qo 1000 and Qg 500. Each point
        // carries its own method number, so the code column can differ row by row.
        mpo_->count = 4;
        const int corr[4] = {101, 105, 1, 50};
        for (int i = 0; i < 4; ++i) {
            mpo_->column[TAVIK_COL_POSMD][i] = 250.0 * i;
            mpo_->column[TAVIK_COL_PRS][i] = 100.0 + 10.0 * i;
            mpo_->column[TAVIK_COL_QO][i] = 1000.0;
            mpo_->column[TAVIK_COL_QG][i] = 500.0;
            mpo_->Corr[i] = corr[i];
            // snprintf keeps each regime name inside its 12-byte slot with a terminator.
            std::snprintf(mpo_->flow[i], sizeof mpo_->flow[i], "SLUG");
        }
    }
    void TearDown() override { fs::remove(path_); }

    fs::path path_;
    std::unique_ptr<HydraulicsStructure> hs_;
    std::unique_ptr<MPOStructure> mpo_;
};

TEST_F(CompleteReport, CsvRowsCarryCodesRatiosAndSteps)
{
    // The last two arguments choose replace (0) or append (1), and text (0) or CSV (1). The result
    // is one header line and four rows.
    EXPECT_EQ(::printCompleteDetailReport(hs_.get(), mpo_.get(), path_.c_str(), 0, 1), 0);
    const auto lines = splitLines(readFile(path_));
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0].rfind("RteInx,SensInx,", 0), 0u);
    // The code comes from each point's method number. Methods 105 and 50 print an empty code
    // column.
    const char* codes[4] = {"BgBr", "", "HGBR", ""};
    for (int i = 0; i < 4; ++i) {
        const auto row = fields(lines[i + 1]);
        ASSERT_EQ(row.size(), 37u);
        EXPECT_EQ(row[34], codes[i]) << "correlation " << mpo_->Corr[i];
        EXPECT_EQ(row[10], "500") << "Qg / Qo in scf/stb";
        EXPECT_EQ(row[33], i == 0 ? "0" : "250") << "the step's measured length";
        EXPECT_EQ(row[35], "SLUG");
    }
    // The report leaves no shared detail file open.
    EXPECT_EQ(g_DetailFile, nullptr);
}

TEST_F(CompleteReport, ReplacesOrAppends)
{
    // The file is filled with 10000 '~' bytes to show that replace mode truncates rather than
    // overwrites in place.
    std::ofstream(path_) << std::string(10000, '~');
    ::printCompleteDetailReport(hs_.get(), mpo_.get(), path_.c_str(), 0, 0);
    const std::string first = readFile(path_);
    EXPECT_EQ(first.find('~'), std::string::npos);
    EXPECT_EQ(first[0], '\f');
    const auto lines = splitLines(first);
    // The text report is the five header lines plus one 286-byte row per point.
    ASSERT_EQ(lines.size(), 5u + 4u);
    for (size_t i = 5; i < lines.size(); ++i)
        EXPECT_EQ(lines[i].size() + 2, kTextRowWidth) << i;

    ::printCompleteDetailReport(hs_.get(), mpo_.get(), path_.c_str(), 1, 0);
    // Append mode adds a second identical copy after the first.
    EXPECT_EQ(readFile(path_), first + first);
}

TEST_F(CompleteReport, BoundsAndGuards)
{
    // Point 0 is written for an empty record; a count beyond the record stops at 200 rows.
    mpo_->count = 0;
    ::printCompleteDetailReport(hs_.get(), mpo_.get(), path_.c_str(), 0, 1);
    // A count of 0 still gives the header and one row.
    EXPECT_EQ(splitLines(readFile(path_)).size(), 2u);
    mpo_->count = 100000;
    ::printCompleteDetailReport(hs_.get(), mpo_.get(), path_.c_str(), 0, 1);
    // A count of 100000 stops at the record's capacity.
    EXPECT_EQ(splitLines(readFile(path_)).size(), 1u + TAVIK_MAX_POINTS);
    // A regime name that fills its 12 bytes without a terminator is read no further.
    mpo_->count = 1;
    std::memset(mpo_->flow[0], 'A', sizeof mpo_->flow[0]);
    ::printCompleteDetailReport(hs_.get(), mpo_.get(), path_.c_str(), 0, 1);
    // The unterminated name is read as exactly its 12 bytes.
    EXPECT_EQ(fields(splitLines(readFile(path_))[1])[35], std::string(12, 'A'));

    fs::remove(path_);
    // An empty path, a null path and a null record all return 0 and create no file.
    EXPECT_EQ(::printCompleteDetailReport(hs_.get(), mpo_.get(), "", 0, 1), 0);
    EXPECT_EQ(::printCompleteDetailReport(hs_.get(), mpo_.get(), nullptr, 0, 1), 0);
    EXPECT_EQ(::printCompleteDetailReport(nullptr, mpo_.get(), path_.c_str(), 0, 1), 0);
    EXPECT_FALSE(fs::exists(path_));
    // A folder that does not exist also returns 0.
    EXPECT_EQ(::printCompleteDetailReport(hs_.get(), mpo_.get(), "/no-such-folder/r.txt", 0, 1), 0);
}

TEST_F(CompleteReport, AnOpenDetailFileTakesTheReportAndIsClosed)
{
    // The open detail file receives the report, and the path passed to printCompleteDetailReport
    // is ignored.
    openDetailFile(path_.c_str());
    ASSERT_NE(g_DetailFile, nullptr);
    const auto other = testFile(".other.txt");
    ::printCompleteDetailReport(hs_.get(), mpo_.get(), other.c_str(), 0, 1);
    EXPECT_EQ(g_DetailFile, nullptr);
    EXPECT_FALSE(fs::exists(other));
    // That is the CSV header plus four rows, and afterwards the shared file is closed.
    EXPECT_EQ(splitLines(readFile(path_)).size(), 5u);
}

// The rows zidodiz writes while the traverse runs: one per point.
class LiveDetailRows : public ::testing::Test {
protected:
    void SetUp() override { ::setenv("TAVIK_ERROR_REPORT", "", 1); }

    static std::unique_ptr<HydraulicsStructure> oilWell()
    {
        // Two vertical segments of 2500 ft each. Method 1 is the one the complete report codes as
        // HGBR.
        auto hs = std::make_unique<HydraulicsStructure>();
        hs->nsegs = 2;
        for (int i = 0; i < 2; ++i) {
            hs->meadep[i] = 2500.0 * (i + 1);
            hs->tvd[i] = hs->meadep[i];
            hs->tubeid[i] = 2.441;
            hs->rough[i] = 0.0006;
            hs->correlation[i] = 1;
        }
        hs->surtemp = 100.0;
        hs->tbh = 180.0;
        hs->api = 35.0;
        hs->spgg = 0.65;
        hs->spgw = 1.07;
        hs->VBseppress = 100.0;
        hs->VBseptemp = 60.0;
        hs->deltafactor = 1.0;
        hs->erosCfactor = 100.0;
        hs->gorcorl = 2;
        hs->PrimaryPhase = 0;
        hs->liquid = 1000.0;
        hs->wcut = 20.0;
        hs->gor = 400.0;
        hs->gas = 400.0;
        hs->pressure = 200.0;
        return hs;
    }
};

TEST_F(LiveDetailRows, TextReportMatchesTheCompleteReportOfTheResult)
{
    const auto live = testFile(".txt");
    const auto complete = testFile(".complete.txt");
    fs::remove(live);
    auto hs = oilWell();
    auto out = std::make_unique<MPOStructure>();
    double answer = 0.0;
    // The last argument names the live report, and its extension chooses the form: .txt gives the
    // text report.
    ASSERT_EQ(::zidodiz(hs.get(), &answer, out.get(), nullptr, nullptr, nullptr, live.c_str()), TAVIK_ZIDODIZ_DONE);
    ASSERT_GT(out->count, 5);
    const auto lines = splitLines(readFile(live));
    // The live text report has the five header lines and then one row per result point.
    ASSERT_EQ(lines.size(), 5u + static_cast<size_t>(out->count));
    for (size_t i = 5; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].size() + 2, kTextRowWidth) << i;
        EXPECT_EQ(words(lines[i]).size(), 35u) << lines[i];
    }
    ::printCompleteDetailReport(hs.get(), out.get(), complete.c_str(), 0, 0);
    // Replaying the returned record through printCompleteDetailReport must give the same bytes, so
    // both paths share their formats.
    EXPECT_EQ(readFile(live), readFile(complete));
    fs::remove(live);
    fs::remove(complete);
}

TEST_F(LiveDetailRows, CsvReportHasRowsOnly)
{
    // A .csv path gives rows only, with no header line, so the line count equals the point count.
    const auto live = testFile(".csv");
    fs::remove(live);
    auto hs = oilWell();
    auto out = std::make_unique<MPOStructure>();
    double answer = 0.0;
    ::zidodiz(hs.get(), &answer, out.get(), nullptr, nullptr, nullptr, live.c_str());
    const auto lines = splitLines(readFile(live));
    ASSERT_EQ(lines.size(), static_cast<size_t>(out->count));
    for (const std::string& line : lines) {
        const auto row = fields(line);
        ASSERT_EQ(row.size(), 37u) << line;
        EXPECT_EQ(row[34], "HGBR");
    }
    // Field 4 is the pressure column. The first row holds the 200 psi given in the record.
    EXPECT_EQ(fields(lines.front())[4], "200.0") << "the start pressure heads the report";
    fs::remove(live);
}

}  // namespace
}  // namespace tavik
