// Oil formation volume factor:
//   Vazquez and Beggs, "Correlations for Fluid Physical Property Prediction", JPT 32 (1980) 968,
//     below the bubble point, and their compressibility above it;
//   Standing, "A Pressure-Volume-Temperature Correlation for Mixtures of California Oils and
//     Gases", API Drilling and Production Practice (1947) 275;
//   Glaso, "Generalized Pressure-Volume-Temperature Correlations", JPT 32 (1980) 785.
#include "fluid/black_oil.h"
#include "fluid/library_services.h"
#include "fluid/pvt_memo.h"

#include <cmath>
#include <cstdio>

namespace {

// Range messages after the first are written once per process: a traverse would otherwise repeat
// the same line at every step.
bool g_pressureReported = false;
bool g_apiReported = false;
bool g_gravityReported = false;
bool g_correctedGravityReported = false;
bool g_bubblePointReported = false;
bool g_rsReported = false;
bool g_correlationReported = false;

void writeValueLine(double value, const char* text)
{
    char line[200];
    std::snprintf(line, sizeof line, "%.4f%s", value, text);
    tavik::WriteErrorString(line);
}

void writeOnce(bool& reported, double value, const char* text)
{
    if (reported)
        return;
    reported = true;
    writeValueLine(value, text);
}

// The point's values the correlations use, once the range checks have passed.
struct FvfPoint {
    double t;                 // F
    double api;               // degrees
    double gg;                // gas gravity
    double correctedGravity;  // separator-corrected gas gravity
    double go;                // oil specific gravity
};

// Saturated oil formation volume factor at gas/oil ratio R, one function a correlation.
double vazquezBeggsBo(const FvfPoint& x, double R)
{
    const double F = (x.t - 60.0) * x.api / x.correctedGravity;
    const double a = x.api > 30.0 ? 0.11 : 0.1751;
    const double b = x.api > 30.0 ? 0.1337 : -1.8106;
    return 1.0 + 0.000467 * R + a * F * 0.0001 + b * R * F * 1e-08;
}

double standingBo(const FvfPoint& x, double R)
{
    return 0.972 + 0.000147 * std::pow(R * std::sqrt(x.gg / x.go) + 1.25 * x.t, 1.175);
}

double glasoBo(const FvfPoint& x, double R, tavik::PvtMemo* memo)
{
    // The gravities are the record's: the term repeats at every point.
    const double gravityTerm = tavik::repeatOf(memo ? &memo->glasoGravityTerm : nullptr, x.gg / x.go,
                                               [](double ratio) { return std::pow(ratio, 0.526); });
    const double L = std::log10(R * gravityTerm + 0.968 * x.t);
    return 1.0 + std::pow(10.0, -6.58511 + 2.91329 * L - 0.27683 * L * L);
}

// Glaso's own ranges; false, with a line in the report, when the point lies outside them.
bool glasoInRange(double api, double t)
{
    bool inRange = true;
    if (api < 5.0 || api > 100.0) {
        writeValueLine(api, ": API out of range for Glaso correlation, extrapolation occuring\r\n");
        inRange = false;
    }
    if (t < 0.0 || t > 500.0) {
        writeValueLine(t, ": Temperature out of range for Glaso correlation, extrapolation occuring\r\n");
        inRange = false;
    }
    return inRange;
}

// Standing's own ranges. A bubble point outside them is reset in place and reported, and does not
// stop the calculation.
bool standingInRange(double* pb, double t, double rs, double api, double gg)
{
    if (*pb < 0.0 || *pb > 30000.0) {
        writeValueLine(*pb, ": Bubble Point pressure out of range for Standing correlation in calfvf()\r\n");
        *pb = *pb > 5000.0 ? 5000.0 : 15.0;
    }
    bool inRange = true;
    if (t < 10.0 || t > 500.0) {
        writeValueLine(t, ": Temperature out of range for Standing correlation in calfvf()\r\n");
        inRange = false;
    }
    if (rs < 0.0 || rs > 37000.0) {
        writeValueLine(rs, ": Producing gas/oil ratio out of range for Standing correlation in calfvf()\r\n");
        inRange = false;
    }
    if (api < 5.0 || api > 100.0) {
        writeValueLine(api, ": API gravity out of range for Standing correlation in calfvf()\r\n");
        inRange = false;
    }
    if (gg < 0.55 || gg > 1.5) {
        writeValueLine(gg, ": Specific gas gravity out of range for Standing correlation in calfvf()\r\n");
        inRange = false;
    }
    return inRange;
}

// The checks every correlation needs; false when one failed. An out-of-range bubble point is reset
// in place and does not fail.
bool fvfInputsInRange(double t, double p, double api, double gg, double correctedGravity, double* pb, double gor,
                      double rs, int32_t fvfcorl)
{
    bool inRange = true;
    // A NaN fails every range test below, so it is reported like any other bad value.
    if (!(t >= -50.0 && t <= 500.0)) {
        writeValueLine(t, " is out of the Valid temperature range from 0 to 400 in calfvf()");
        inRange = false;
    }
    if (!(p >= 0.0)) {
        writeOnce(g_pressureReported, p, " is out of the Valid pressure range from >0 in calfvf()\r\n");
        inRange = false;
    }
    if (!(api > 5.0 && api <= 100.0)) {
        writeOnce(g_apiReported, api, " is out of the Valid API gravity range from 0 to 100 in calfvf()\r\n");
        inRange = false;
    }
    if (!(gg >= 0.55 && gg <= 1.5)) {
        writeOnce(g_gravityReported, gg,
                  " is out of the Valid specific gas gravity range from .55 to 1.2 in calfvf()\r\n");
        inRange = false;
    }
    if (!(correctedGravity >= 0.55 && correctedGravity <= 1.5)) {
        writeOnce(g_correctedGravityReported, correctedGravity,
                  " is out of the Valid SG100 range from .55 to 1.2 \r\n");
        inRange = false;
    }
    if (!(*pb >= 0.0 && *pb <= 300000.0)) {
        if (!g_bubblePointReported)
            tavik::WriteErrorString("bubble point pressure is out of range from 0 to 200000 in calfvf()\r\n");
        *pb = *pb > 200000.0 ? 10000.0 : 15.0;
        writeOnce(g_bubblePointReported, *pb, " is the value it was reset to for continued calculations\r\n");
    }
    if (!(rs >= 0.0)) {
        writeOnce(g_rsReported, rs, " is out of the Valid producing gas/oil ratio range >0 in calfvf()\r\n");
        inRange = false;
    }
    if (fvfcorl < 0 || fvfcorl > 2) {
        writeOnce(g_correlationReported, fvfcorl,
                  " is out of the Valid formation volume factor correlation range from 0 to 2 in "
                  "calfvf()\r\n");
        inRange = false;
    }
    if (!std::isfinite(gor)) {
        writeValueLine(gor, ": Illegal input value (not a number) in calfvf()\r\n");
        inRange = false;
    }
    return inRange;
}

constexpr int32_t kVazquezBeggs = 0;
constexpr int32_t kStanding = 1;
constexpr int32_t kGlaso = 2;
constexpr double kGlasoMaximumBob = 2.5;  // Glaso's Bo at the bubble point, at the most

}  // namespace

void resetFvfRangeMessages()
{
    g_pressureReported = g_apiReported = g_gravityReported = g_correctedGravityReported = false;
    g_bubblePointReported = g_rsReported = g_correlationReported = false;
}

void calfvf(const double* T, const double* p, const double* api, const double* gg, const double* correctedGravity,
            double* pb, const double* gor, const double* rs, double* bo, const int32_t* fvfcorl, int32_t* status,
            tavik::PvtMemo* memo)
{
    *status = 0;
    *bo = 1.0;
    const double t = *T;
    if (!fvfInputsInRange(t, *p, *api, *gg, *correctedGravity, pb, *gor, *rs, *fvfcorl)) {
        *status = 1;
        return;
    }
    const bool inRange = *fvfcorl == kGlaso ? glasoInRange(*api, t)
        : *fvfcorl == kStanding             ? standingInRange(pb, t, *rs, *api, *gg)
                                            : true;
    if (!inRange) {
        *status = 1;
        return;
    }

    const FvfPoint x{t, *api, *gg, *correctedGravity, 141.5 / (*api + 131.5)};
    const auto saturatedBo = [&](double R) {
        switch (*fvfcorl) {
        case kVazquezBeggs: return vazquezBeggsBo(x, R);
        case kStanding: return standingBo(x, R);
        default: return glasoBo(x, R, memo);
        }
    };
    if (*p < *pb) {
        *bo = saturatedBo(*rs);
    } else {
        const double bob = *fvfcorl == kGlaso ? std::fmin(saturatedBo(*gor), kGlasoMaximumBob) : saturatedBo(*gor);
        // Undersaturated oil shrinks with pressure by the Vazquez-Beggs compressibility.
        *bo = bob
            * std::exp((*pb - *p) * (-1433.0 + 5.0 * *rs + 17.2 * t - 1180.0 * *correctedGravity + 12.61 * *api)
                       / (*p * 100000.0));
    }
    if (!std::isfinite(*bo)) {
        writeValueLine(*p, ": Illegal input value (not a number) in calfvf()\r\n");
        *status = 1;
        *bo = 1.0;
        return;
    }
    if (*bo < 1.0)
        *bo = 1.0;
}
