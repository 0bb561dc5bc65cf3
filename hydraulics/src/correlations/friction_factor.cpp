// Friction factor: Colebrook (1939), J. Inst. Civil Eng. 11:133-156, in the form of Brill and
// Mukherjee, Multiphase Flow in Wells (SPE Monograph 17, 1999), ch. 2; start value of Drew, Koo
// and McAdams (1932), Trans. AIChE 28:56.
#include "correlations/friction_factor.h"

#include "library_state.h"
#include "report/error_report.h"

#include <cmath>
#include <cstdio>

namespace tavik {

namespace {

double dkmStart(double re) { return 0.5 / std::pow(re, 0.32) + 0.0056; }

// Colebrook for x = 1/sqrt(f) by plain substitution; the map contracts strongly (its slope is
// below 0.87/x, about 0.1), so it settles to machine precision in a handful of passes.
double colebrookConverged(double re, double e)
{
    double x = 1.0 / std::sqrt(dkmStart(re));
    for (int pass = 0; pass < 100; ++pass) {
        const double next = 1.14 - 2.0 * std::log10(e + 9.34 * x / re);
        const bool settled = std::fabs(next - x) <= 1e-13 * std::fabs(next);
        x = next;
        if (settled)
            break;
    }
    return 1.0 / (x * x);
}

}  // namespace

double frfact(double re, double e)
{
    if (!(re > 0.0) || !std::isfinite(re))
        return 1.0e-5;
    if (!(e > 0.0) || !std::isfinite(e))
        e = 0.0;
    if (re <= 2000.0)
        return 64.0 / re;
    if (re > 1.0e7)
        return colebrookConverged(re, e);

    double f = dkmStart(re);
    for (int pass = 0; pass < 9; ++pass) {
        const double x = 1.14 - 2.0 * std::log10(9.34 / (re * std::sqrt(f)) + e);
        const double fn = 1.0 / (x * x);
        if (std::fabs(f - fn) <= 1.0e-4)
            return fn;
        f = (f + fn) / 2.0;
    }
    return f;
}

}  // namespace tavik

namespace {

// Writes the error line for a value the entry point cannot take and gives the failed answer.
double RejectedInput(const char* format, double value)
{
    tavik::ErrorReportScope report;
    char line[96];
    std::snprintf(line, sizeof line, format, value);
    tavik::WriteErrorString(line);
    return TAVIK_FAILED_ANSWER;
}

}  // namespace

extern "C" TAVIK_API double frfact(double reynolds, double relativeRoughness)
{
    tavik::ExportLock lock(tavik::libraryMutex());
    // Inside a traverse a step without flow takes the token factor; a caller asking for the factor
    // of no flow, or of no number, is told there is none.
    if (!(reynolds > 0.0) || !std::isfinite(reynolds)) {
        return RejectedInput("frfact: input rejected: Reynolds number %g gives no friction factor\r\n", reynolds);
    }
    // A smooth pipe is a roughness of 0; one below it, or no number, is no pipe at all.
    if (!(relativeRoughness >= 0.0) || !std::isfinite(relativeRoughness)) {
        return RejectedInput("frfact: input rejected: relative roughness %g is no roughness\r\n", relativeRoughness);
    }
    return tavik::frfact(reynolds, relativeRoughness);
}
