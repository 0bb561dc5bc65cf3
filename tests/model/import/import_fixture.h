#pragma once
// Foreign files opened as the program opens them: a new project, then the reader, with the
// engine's table builders registered as the program registers them (the reservoirs' depletion
// tables, the compressors' and pipelines' performance curves).
#include "engine/forecast/engine_store_hooks.h"
#include "tests/model/files/project_file_fixture.h"
#include "tests/model/files/store_snapshot.h"

#include <sstream>
#include <string>
#include <vector>

class ImportTest : public ProjectFileTest {
protected:
    void SetUp() override
    {
        ProjectFileTest::SetUp();
        InstallEngineStoreHooks();
    }

    int importFixture(const std::string& name) { return readPath(TestDataPath("imports/" + name)); }

    // The text of the box listing the lines the import could not read; "" when none was shown.
    std::string foreignLinesBox() const
    {
        for (const ShownBox& box : ui.boxes())
            if (box.caption == "Data Input Error" && box.text.find("imported file") != std::string::npos)
                return box.text;
        return "";
    }

    // The lines of the box that list a line of the file ("  line 12: ..."), in order.
    std::vector<std::string> listedLines() const
    {
        std::vector<std::string> lines;
        std::istringstream in(foreignLinesBox());
        for (std::string line; std::getline(in, line);)
            if (line.rfind("  line ", 0) == 0)
                lines.push_back(line);
        return lines;
    }

    // Saves the import, reads the saved file back and returns what differs between the two, one
    // line each, but for the node curves: the builders' points are written to the file's decimals.
    // `saved` gets the file's text.
    std::string saveAndReopen(std::string& saved)
    {
        saved = ComposeProjectText();  // the save also settles the positions it writes
        const StoreSnapshot imported = StoreSnapshot::Take();
        m_importedCurves = CurvesOf(imported);
        folder.write("imported.pro", saved);
        EXPECT_EQ(readPath(folder.path() + "imported.pro"), 0);
        EXPECT_TRUE(ui.boxes().empty()) << boxesShown();
        const StoreSnapshot reopened = StoreSnapshot::Take();
        m_reopenedCurves = CurvesOf(reopened);
        std::string differences;
        std::istringstream in(SnapshotDifferences(imported, reopened));
        for (std::string line; std::getline(in, line);)
            if (line.find("NodeCurve") == std::string::npos)
                differences += line + "\n";
        return differences;
    }

    // Every node curve of level 1 of the import and of its reopened save: key, then (rate, inlet
    // pressure) points.
    struct Curve {
        int node;
        float key;
        std::vector<std::pair<float, float>> points;
    };
    const std::vector<Curve>& importedCurves() const { return m_importedCurves; }
    const std::vector<Curve>& reopenedCurves() const { return m_reopenedCurves; }

private:
    static std::vector<Curve> CurvesOf(const StoreSnapshot& s)
    {
        std::vector<Curve> curves;
        const NodeCurveMain& main = *s.nodeCurves[1];
        const NodeCurvePressures& inlet = *s.nodeCurvePressures[1];
        for (int node = 0; node < s.nodeCounts[1]; ++node)
            for (int c = 0; c < main.curveCount[node]; ++c) {
                Curve curve{node, main.prsOut[node][c], {}};
                for (int p = 0; p < main.pointCount[node][c]; ++p)
                    curve.points.emplace_back(main.rate[node][c][p], inlet.inletPrs[node][c][p]);
                curves.push_back(curve);
            }
        return curves;
    }

    std::vector<Curve> m_importedCurves;
    std::vector<Curve> m_reopenedCurves;
};
