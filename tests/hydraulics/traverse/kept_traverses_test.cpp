// Traverses of an oil well, a gas well and a pipeline against results kept from an earlier build:
// faster fluid properties (a z-factor solve that starts from the last point's z, cheaper
// iterations) may move a result only within the solver's own tolerance. The kept results are in
// tests/data/traverses/kept_traverses.txt; KORVANE_WRITE_TRAVERSE_FIXTURES=1 writes them afresh
// from a build known to be right.
#include "traverse_fixture.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace tavik {
namespace {

const char* const kKeptFile = KORVANE_TEST_DATA "/traverses/kept_traverses.txt";

struct KeptColumn {
    int column;
    const char* name;
    double relative;  // relative change allowed
};

// The z-factor solve stops at |F| <= 1e-4 in the Hall-Yarborough equation. From the cold start
// that leaves z up to about 2e-3 from the equation's root at these states; started from the last
// point's z it lands within about 1e-5. So z, and the gas density and the rates computed from it,
// may move by the first; the pressures the steps integrate move far less, and the liquid side
// hardly at all.
constexpr double kZSolveReach = 3e-3;
constexpr KeptColumn kColumns[] = {
    {TAVIK_COL_PRS, "p", 3e-4},
    {TAVIK_COL_Z, "z", kZSolveReach},
    {TAVIK_COL_RHOG, "rhog", kZSolveReach},
    {TAVIK_COL_VISG, "mug", 1e-4},
    {TAVIK_COL_QGMINL, "qgmin", kZSolveReach},
    {TAVIK_COL_EROSIONAL_QG, "qgero", kZSolveReach},
    {TAVIK_COL_RHOL, "rhol", 1e-4},
    {TAVIK_COL_LIQHOLD, "holdup", 1e-3},
};

class KeptTraverses : public PressureTraverse {
protected:
    // name -> the kept columns of every point, in kColumns order.
    std::map<std::string, std::vector<std::vector<double>>> runAll()
    {
        std::map<std::string, std::vector<std::vector<double>>> results;
        auto record = [&](const std::string& name, HydraulicsStructure& hs) {
            EXPECT_EQ(run(hs), TAVIK_ZIDODIZ_DONE) << name;
            auto& rows = results[name];
            for (int i = 0; i < out_->count; ++i) {
                std::vector<double> row;
                for (const KeptColumn& c : kColumns)
                    row.push_back(out_->column[c.column][i]);
                rows.push_back(row);
            }
        };
        for (int correlation : {5, 6, 16}) {
            auto hs = oilWell(100, 8000.0);
            for (int i = 0; i < hs->nsegs; ++i)
                hs->correlation[i] = correlation;
            record("oil well, correlation " + std::to_string(correlation), *hs);
        }
        {
            auto hs = well(100, 10000.0, 5);
            hs->PrimaryPhase = 1;  // a gas well: the gas rate leads, the liquids ride on it
            hs->gas = 2000.0;
            hs->liquid = 20.0;
            hs->wcut = 50.0;
            hs->pressure = 500.0;
            record("gas well, correlation 5", *hs);
        }
        {
            auto hs = oilWell(100, 16000.0);
            for (int i = 0; i < hs->nsegs; ++i) {
                hs->tvd[i] = 40.0 * std::sin(0.3 * (i + 1));  // a line over rolling ground
                hs->tubeid[i] = 4.0;
                hs->correlation[i] = 101;
            }
            hs->tbh = 100.0;
            hs->liquid = 3000.0;
            hs->pressure = 300.0;
            record("pipeline, correlation 101", *hs);
        }
        return results;
    }
};

TEST_F(KeptTraverses, ResultsStayWithinTheSolverTolerance)
{
    const auto results = runAll();
    if (std::getenv("KORVANE_WRITE_TRAVERSE_FIXTURES")) {
        std::ofstream out(kKeptFile);
        for (const auto& [name, rows] : results) {
            out << "case " << name << "\n";
            for (const auto& row : rows) {
                char text[64];
                for (std::size_t k = 0; k < row.size(); ++k) {
                    std::snprintf(text, sizeof text, "%.17g", row[k]);
                    out << (k ? " " : "") << text;
                }
                out << "\n";
            }
        }
        GTEST_SKIP() << "kept traverses written to " << kKeptFile;
    }

    std::ifstream in(kKeptFile);
    ASSERT_TRUE(in) << "no kept traverses at " << kKeptFile;
    std::map<std::string, std::vector<std::vector<double>>> kept;
    std::vector<std::vector<double>>* rows = nullptr;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("case ", 0) == 0) {
            rows = &kept[line.substr(5)];
            continue;
        }
        std::istringstream values(line);
        std::vector<double> row;
        for (double v; values >> v;)
            row.push_back(v);
        ASSERT_NE(rows, nullptr);
        rows->push_back(row);
    }
    ASSERT_EQ(kept.size(), results.size());
    for (const auto& [name, expected] : kept) {
        SCOPED_TRACE(name);
        const auto& actual = results.at(name);
        ASSERT_EQ(actual.size(), expected.size()) << "points";
        for (std::size_t i = 0; i < expected.size(); ++i)
            for (std::size_t k = 0; k < std::size(kColumns); ++k) {
                const double e = expected[i][k];
                EXPECT_NEAR(actual[i][k], e, kColumns[k].relative * std::max(1.0, std::fabs(e)))
                    << kColumns[k].name << " at point " << i;
            }
    }
}

}  // namespace
}  // namespace tavik
