// Oil formation volume factor:
//   Vazquez and Beggs, "Correlations for Fluid Physical Property Prediction", JPT 32 (1980) 968,
//     below the bubble point, and their compressibility above it;
//   Standing, "A Pressure-Volume-Temperature Correlation for Mixtures of California Oils and
//     Gases", API Drilling and Production Practice (1947) 275;
//   Glaso, "Generalized Pressure-Volume-Temperature Correlations", JPT 32 (1980) 785.
#include "fluid/black_oil.h"
#include "fluid/library_services.h"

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

}  // namespace

void resetFvfRangeMessages()
{
    g_pressureReported = g_apiReported = g_gravityReported = g_correctedGravityReported = false;
    g_bubblePointReported = g_rsReported = g_correlationReported = false;
}

void calfvf(const double* T, const double* p, const double* api, const double* gg, const double* correctedGravity,
            double* pb, const double* gor, const double* rs, double* bo, const int32_t* fvfcorl, int32_t* status)
{
    *status = 0;
    *bo = 1.0;
    const double t = *T;
    // A NaN fails every range test below, so it is reported like any other bad value.
    if (!(t >= -50.0 && t <= 500.0)) {
        writeValueLine(t, " is out of the Valid temperature range from 0 to 400 in calfvf()");
        *status = 1;
    }
    if (!(*p >= 0.0)) {
        writeOnce(g_pressureReported, *p, " is out of the Valid pressure range from >0 in calfvf()\r\n");
        *status = 1;
    }
    if (!(*api > 5.0 && *api <= 100.0)) {
        writeOnce(g_apiReported, *api, " is out of the Valid API gravity range from 0 to 100 in calfvf()\r\n");
        *status = 1;
    }
    if (!(*gg >= 0.55 && *gg <= 1.5)) {
        writeOnce(g_gravityReported, *gg,
                  " is out of the Valid specific gas gravity range from .55 to 1.2 in calfvf()\r\n");
        *status = 1;
    }
    if (!(*correctedGravity >= 0.55 && *correctedGravity <= 1.5)) {
        writeOnce(g_correctedGravityReported, *correctedGravity,
                  " is out of the Valid SG100 range from .55 to 1.2 \r\n");
        *status = 1;
    }
    if (!(*pb >= 0.0 && *pb <= 300000.0)) {
        if (!g_bubblePointReported)
            tavik::WriteErrorString("bubble point pressure is out of range from 0 to 200000 in calfvf()\r\n");
        *pb = *pb > 200000.0 ? 10000.0 : 15.0;
        writeOnce(g_bubblePointReported, *pb, " is the value it was reset to for continued calculations\r\n");
    }
    if (!(*rs >= 0.0)) {
        writeOnce(g_rsReported, *rs, " is out of the Valid producing gas/oil ratio range >0 in calfvf()\r\n");
        *status = 1;
    }
    if (*fvfcorl < 0 || *fvfcorl > 2) {
        writeOnce(g_correlationReported, *fvfcorl,
                  " is out of the Valid formation volume factor correlation range from 0 to 2 in "
                  "calfvf()\r\n");
        *status = 1;
    }
    if (!std::isfinite(*gor)) {
        writeValueLine(*gor, ": Illegal input value (not a number) in calfvf()\r\n");
        *status = 1;
    }
    if (*status == 1)
        return;

    if (*fvfcorl == 2) {
        if (*api < 5.0 || *api > 100.0) {
            writeValueLine(*api, ": API out of range for Glaso correlation, extrapolation occuring\r\n");
            *status = 1;
        }
        if (t < 0.0 || t > 500.0) {
            writeValueLine(t, ": Temperature out of range for Glaso correlation, extrapolation occuring\r\n");
            *status = 1;
        }
    } else if (*fvfcorl == 1) {
        if (*pb < 0.0 || *pb > 30000.0) {
            writeValueLine(*pb, ": Bubble Point pressure out of range for Standing correlation in calfvf()\r\n");
            *pb = *pb > 5000.0 ? 5000.0 : 15.0;
        }
        if (t < 10.0 || t > 500.0) {
            writeValueLine(t, ": Temperature out of range for Standing correlation in calfvf()\r\n");
            *status = 1;
        }
        if (*rs < 0.0 || *rs > 37000.0) {
            writeValueLine(*rs, ": Producing gas/oil ratio out of range for Standing correlation in calfvf()\r\n");
            *status = 1;
        }
        if (*api < 5.0 || *api > 100.0) {
            writeValueLine(*api, ": API gravity out of range for Standing correlation in calfvf()\r\n");
            *status = 1;
        }
        if (*gg < 0.55 || *gg > 1.5) {
            writeValueLine(*gg, ": Specific gas gravity out of range for Standing correlation in calfvf()\r\n");
            *status = 1;
        }
    }
    if (*status == 1)
        return;

    const double go = 141.5 / (*api + 131.5);
    const bool belowBubblePoint = *p < *pb;
    double bob = 1.0;
    switch (*fvfcorl) {
    case 0: {
        const double F = (t - 60.0) * *api / *correctedGravity;
        const double a = *api > 30.0 ? 0.11 : 0.1751;
        const double b = *api > 30.0 ? 0.1337 : -1.8106;
        const auto B = [&](double R) { return 1.0 + 0.000467 * R + a * F * 0.0001 + b * R * F * 1e-08; };
        if (belowBubblePoint)
            *bo = B(*rs);
        else
            bob = B(*gor);
        break;
    }
    case 1: {
        const auto B = [&](double R) { return 0.972 + 0.000147 * std::pow(R * std::sqrt(*gg / go) + 1.25 * t, 1.175); };
        if (belowBubblePoint)
            *bo = B(*rs);
        else
            bob = B(*gor);
        break;
    }
    default: {
        const auto B = [&](double R) {
            const double L = std::log10(R * std::pow(*gg / go, 0.526) + 0.968 * t);
            return 1.0 + std::pow(10.0, -6.58511 + 2.91329 * L - 0.27683 * L * L);
        };
        if (belowBubblePoint)
            *bo = B(*rs);
        else
            bob = std::fmin(B(*gor), 2.5);
        break;
    }
    }
    if (!belowBubblePoint) {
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
