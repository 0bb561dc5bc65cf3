#include "entry/temperature_profile.h"

#include "library_state.h"

#include <cmath>

namespace tavik {

void caltemp(int32_t n, const double* segLen, double totalMD, double tbh, double surtemp, double* tmpbeg, double* topT,
             int32_t temploc, int32_t kneeSeg, double kneeT, const HydraulicsStructure*)
{
    if (n < 1 || n > TAVIK_MAX_SEGMENTS || !tmpbeg || !topT)
        return;
    if (temploc == 1) {
        topT[0] = surtemp;
        for (int32_t i = 1; i < n; ++i)
            topT[i] = tmpbeg[i - 1];
        return;
    }
    if (temploc != 0 || !segLen)
        return;

    if (!(totalMD > 0.0))
        totalMD = 1.0;
    topT[0] = surtemp;
    if (kneeSeg < 1 || kneeSeg > n) {
        for (int32_t i = 0; i + 1 < n; ++i) {
            tmpbeg[i] = topT[i] + (tbh - surtemp) * segLen[i] / totalMD;
            topT[i + 1] = tmpbeg[i];
        }
        tmpbeg[n - 1] = tbh;
        return;
    }

    // Two legs, each linear in MD over its own length: down to the end of segment kneeSeg, then
    // on to the bottom.
    double kneeMD = 0.0;
    for (int32_t i = 0; i < kneeSeg; ++i)
        kneeMD += segLen[i];
    const double lowerLength = totalMD - kneeMD;
    double md = 0.0;
    for (int32_t i = 0; i < n; ++i) {
        md += segLen[i];
        double t;
        if (i < kneeSeg)
            t = kneeMD > 0.0 ? surtemp + (kneeT - surtemp) * md / kneeMD : kneeT;
        else
            t = lowerLength > 0.0 ? kneeT + (tbh - kneeT) * (md - kneeMD) / lowerLength : tbh;
        tmpbeg[i] = t;
        if (i + 1 < n)
            topT[i + 1] = t;
    }
    if (kneeSeg < n)
        tmpbeg[n - 1] = tbh;
}

double calShiuBeggsT(double a1, double a2, double a3, double, double, double a6, double a7, double a8, double a9,
                     double, double a11, double a12)
{
    const double geothermal = a2 - a12 * a9;
    if (!std::isfinite(geothermal))
        return TAVIK_FAILED_ANSWER;
    double t = geothermal;
    const double w = a6 * a11 * 5.615 / 86400.0 + a7 * a8 * 0.0764 / 86400.0;  // lbm/s
    if (w > 0.0 && a11 > 0.0 && a3 > 0.0 && a8 > 0.0 && a1 > 0.0) {
        const double a = 0.0149 * std::pow(w, 0.5253) * std::pow(a11, 2.9303) * std::pow(a3, -0.2904)
            * std::pow(a8, 4.4146) * std::pow(a1, 0.2219);
        if (std::isfinite(a) && a > 0.0)
            t = a2 - (a9 - (1.0 - std::exp(-a9 / a)) * a) * a12;
    }
    if (!std::isfinite(t) || geothermal > t)
        t = geothermal;
    if (t < 32.0)
        t = 32.0;
    return t;
}

}  // namespace tavik

extern "C" {

TAVIK_API void caltemp(int32_t nsegs, const double* segmentLengths, double totalMD, double tbh, double surtemp,
                       double* tmpbeg, double* topT, int32_t temploc, int32_t kneeSegment, double kneeTemperature,
                       const HydraulicsStructure* hs)
{
    tavik::ExportLock lock(tavik::libraryMutex());
    tavik::caltemp(nsegs, segmentLengths, totalMD, tbh, surtemp, tmpbeg, topT, temploc, kneeSegment, kneeTemperature,
                   hs);
}

TAVIK_API void calShiuBeggsT(double a1, double a2, double a3, double a4, double a5, double a6, double a7, double a8,
                             double a9, double a10, double a11, double a12, double* T)
{
    tavik::ExportLock lock(tavik::libraryMutex());
    if (T)
        *T = tavik::calShiuBeggsT(a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12);
}

}  // extern "C"
