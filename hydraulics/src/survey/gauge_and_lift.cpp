// Calculations run into the library's own records: the flowing bottom-hole pressure from a
// downhole gauge reading, and the deepest depth at which lift gas can enter the tubing.
#include "entry/zidodiz.h"
#include "library_state.h"
#include "report/error_report.h"
#include "results/results.h"
#include "survey/survey_lookup.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace tavik {

namespace {

double runOnLibraryRecords(HydraulicsStructure& hs)
{
    double answer = TAVIK_FAILED_ANSWER;
    LibraryRecords& own = libraryRecords();
    zidodiz(&hs, &answer, &own.results, &own.pvtTables, &own.profiles, "");
    return answer;
}

// A gauge must sit in the well: at a measured depth from the surface to the bottom of the string.
bool gaugeRefused(const HydraulicsStructure& hs, double gaugeMd)
{
    const double bottomMd = hs.meadep[hs.nsegs - 1];
    if (std::isfinite(gaugeMd) && gaugeMd >= 0.0 && gaugeMd <= bottomMd)
        return false;
    ErrorReportScope report;
    char line[160];
    std::snprintf(line, sizeof line,
                  "GetFBHPFromGauge: input rejected: gauge depth %g ft is not within the well (0 to %g ft MD)\r\n",
                  gaugeMd, bottomMd);
    WriteErrorString(line);
    return true;
}

double flowingPressureFromGauge(const HydraulicsStructure& hs, double gaugePressure, double gaugeMd)
{
    // The caller's record is left as it was; the library's copy is cut at the gauge.
    libraryRecords().inputCopy = hs;
    HydraulicsStructure& copy = libraryRecords().inputCopy;
    // The cut is a vertical depth: in a deviated well the gauge's measured depth is converted.
    clipTopOff(copy, tvdFromMd(copy, gaugeMd));
    copy.pressure = gaugePressure;
    // The gauge pressure is known at the top of what remains, whatever the caller's record said.
    copy.presloc = 0;
    return runOnLibraryRecords(copy);
}

double maxLiftDepth(HydraulicsStructure& hs, double a, double b, double* tvdOut, double* mdOut)
{
    // Kept before any run: a traverse marks the injection depths it passes.
    const double savedInjection = hs.glinjMdep[0];
    runOnLibraryRecords(hs);
    if (!surveyUsable(hs))
        return kNoValue;
    const double bottomMd = hs.meadep[hs.nsegs - 1];
    hs.glinjMdep[0] = bottomMd;
    runOnLibraryRecords(hs);
    hs.glinjMdep[0] = savedInjection;

    const MPOStructure& r = libraryRecords().results;
    const int count = resultCount(r);
    if (count == 0)
        return kNoValue;
    const double* md = r.column[TAVIK_COL_POSMD];
    const double* tvd = r.column[TAVIK_COL_POSTVD];
    const double* prs = r.column[TAVIK_COL_PRS];
    // The deepest point where the casing pressure a + b TVD still exceeds the tubing pressure.
    double candidate = bottomMd;
    for (int k = count - 1; k >= 0; --k) {
        if (a + b * tvd[k] > prs[k]) {
            candidate = tvd[k];
            *tvdOut = std::trunc(tvd[k]);
            *mdOut = std::trunc(md[k]);
            break;
        }
    }
    return std::min(candidate, tvd[count - 1]);
}

}  // namespace
}  // namespace tavik

extern "C" {

TAVIK_API double GetFBHPFromGauge(HydraulicsStructure* hs, double* gaugePressure, double* gaugeMd)
{
    tavik::ExportLock lock(tavik::libraryMutex());
    if (!hs || !gaugePressure || !gaugeMd || !tavik::surveyUsable(*hs) || tavik::gaugeRefused(*hs, *gaugeMd))
        return TAVIK_FAILED_ANSWER;
    return tavik::flowingPressureFromGauge(*hs, *gaugePressure, *gaugeMd);
}

TAVIK_API double GetMaxLiftTVDepth(HydraulicsStructure* hs, double* a, double* b, double* tvdOut, double* mdOut)
{
    tavik::ExportLock lock(tavik::libraryMutex());
    if (!hs || !a || !b || !tvdOut || !mdOut || !tavik::surveyUsable(*hs))
        return tavik::kNoValue;
    return tavik::maxLiftDepth(*hs, *a, *b, tvdOut, mdOut);
}

}  // extern "C"
