#include "model/files/deliverability_export.h"

#include "model/store/data_store.h"
#include "model/store/model_state.h"
#include "model/store/setting_values.h"
#include "model/util/text_utils.h"
#include "platform/ui_services.h"

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

}  // namespace

bool ExportDeliverabilityCurves(const std::string& path)
{
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
    if (!file)
        return false;
    std::FILE* f = file.get();
    std::fputs("wellname \tftp \tpr \tqg\r\n", f);
    if (g_WellBlock && g_WellCurveHead && g_WellCurvePressures && g_WellCurveRates) {
        const WellCurveHead& head = *g_WellCurveHead;
        for (int w = 0; w < std::min(g_WellCount, kMaxWells); ++w) {
            const int curves = std::clamp(static_cast<int>(head.curveCount[w]), 0, kMaxCurves);
            for (int c = 0; c < curves; ++c) {
                const int points = std::clamp(static_cast<int>(head.pointCount[w][c]), 0, kMaxCurvePoints);
                for (int j = 0; j < points; ++j)
                    std::fprintf(f, "%-15s \t%10.1f \t%10.1f \t%10.3f\r\n", g_WellBlock->name[w],
                                 static_cast<double>(head.psep[w][c]),
                                 static_cast<double>(g_WellCurvePressures->value[w][c][j]),
                                 static_cast<double>(g_WellCurveRates->value[w][c][j]));
            }
        }
    }
    std::fputs("\r\n", f);
    const bool written = !std::ferror(f);
    return std::fclose(file.release()) == 0 && written;
}

bool ExportWellDeliverability()
{
    const std::string path = JoinPath(g_WorkDir, kDeliverabilityExportFile);
    if (!ExportDeliverabilityCurves(path)) {
        ShowMessageBox("The deliverability export could not be written to\n" + path, "Korvane Error",
                       BoxOk | BoxIconError);
        return false;
    }
    ShowMessageBox("Export to delivexyz.xls complete", "Status", BoxOk);
    return true;
}
