// Chart values digitised from Duns & Ros (1963), Proc. 6th World Petroleum Congress, Section II,
// Paper 22-PD10: the figures of the slip factors, of the bubble-slug boundary and of the
// friction correction.
#include "correlations/duns_ros_charts.h"

#include "correlations/chart_lookup.h"

#include <cmath>

namespace tavik {

namespace {

constexpr int kNlPoints = 15;
constexpr double kNl[kNlPoints] = {0.003, 0.005, 0.007, 0.01, 0.015, 0.02, 0.03, 0.05,
                                   0.08,  0.1,   0.15,  0.3,  0.5,   0.8,  1.5};
constexpr double kFactors[7][kNlPoints] = {
    {1.25, 1.25, 1.25, 1.25, 1.26, 1.3, 1.36, 1.64, 1.9, 2.1, 2.05, 1.9, 1.65, 1.3, 0.95},                   // F1
    {0.24, 0.24, 0.24, 0.24, 0.24, 0.27, 0.38, 0.59, 0.83, 0.95, 1.03, 0.98, 0.93, 0.85, 0.75},              // F2
    {0.83, 0.86, 0.98, 1.25, 1.64, 1.9, 2.3, 2.8, 3.1, 3.25, 3.4, 3.7, 3.8, 4.0, 4.1},                       // F3
    {-5.0, 9.0, 16.0, 22.0, 32.0, 36.0, 43.0, 51.0, 55.0, 55.0, 55.0, 55.0, 55.0, 55.0, 55.0},               // F4
    {0.218, 0.205, 0.195, 0.18, 0.177, 0.17, 0.158, 0.13, 0.08, 0.058, 0.045, 0.053, 0.067, 0.085, 0.105},   // F5
    {0.48, 0.2, 0.01, -0.1, -0.12, -0.1, 0.34, 0.96, 1.7, 2.14, 2.16, 1.86, 1.76, 1.74, 1.74},               // F6
    {0.125, 0.11, 0.098, 0.088, 0.078, 0.07, 0.062, 0.051, 0.043, 0.039, 0.034, 0.03, 0.027, 0.026, 0.024},  // F7
};
// F4 and F6 cross zero, so their ordinates are read on a linear scale.
constexpr bool kLogOrdinate[7] = {true, true, true, false, true, false, true};

constexpr int kNdPoints = 11;
constexpr double kNd[kNdPoints] = {20.0, 30.0, 40.0, 50.0, 60.0, 70.0, 80.0, 90.0, 100.0, 150.0, 200.0};
constexpr double kL1[kNdPoints] = {2.0, 1.97, 1.6, 1.3, 1.05, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0};
constexpr double kL2[kNdPoints] = {0.55, 0.74, 0.9, 1.0, 1.06, 1.1, 1.1, 1.1, 1.1, 1.1, 1.1};

constexpr int kF2Points = 11;
constexpr double kF2X[kF2Points] = {0.001, 0.01, 0.1, 0.3, 0.5, 1.0, 3.0, 10.0, 70.0, 200.0, 500.0};
constexpr double kF2[kF2Points] = {1.0, 1.02, 1.05, 1.07, 1.0, 0.78, 0.51, 0.34, 0.22, 0.208, 0.208};

// The charts on their logarithmic axes, taken once.
struct LogCharts {
    double lnNl[kNlPoints];
    double factors[7][kNlPoints];
    double lnNd[kNdPoints];
    double lnF2X[kF2Points];
    double lnF2[kF2Points];
    LogCharts()
    {
        for (int i = 0; i < kNlPoints; ++i) {
            lnNl[i] = std::log(kNl[i]);
            for (int k = 0; k < 7; ++k)
                factors[k][i] = kLogOrdinate[k] ? std::log(kFactors[k][i]) : kFactors[k][i];
        }
        for (int i = 0; i < kNdPoints; ++i)
            lnNd[i] = std::log(kNd[i]);
        for (int i = 0; i < kF2Points; ++i) {
            lnF2X[i] = std::log(kF2X[i]);
            lnF2[i] = std::log(kF2[i]);
        }
    }
};

const LogCharts& charts()
{
    static const LogCharts c;
    return c;
}

// ln x, with a non-positive x taken as far below every chart (its first value).
double chartLog(double x) { return x > 0.0 ? std::log(x) : -700.0; }

// One chart at a placed abscissa: through its window, which is chartValue's answer there, or by
// chartValue itself where the window could not be set up.
double readChart(const double* xs, const double* ys, int count, const DunsRosAbscissa& at)
{
    return at.windowUsable ? lagrangeWindowValue(at.window, ys) : chartValue(xs, ys, count, at.log);
}

}  // namespace

DunsRosAbscissa dunsRosViscosityAbscissa(double nl)
{
    DunsRosAbscissa a;
    a.log = chartLog(nl);
    a.windowUsable = lagrangeWindowOf(charts().lnNl, a.log, kChartDegree, kNlPoints, a.window);
    return a;
}

DunsRosAbscissa dunsRosDiameterAbscissa(double nd)
{
    DunsRosAbscissa a;
    a.log = chartLog(nd);
    a.windowUsable = lagrangeWindowOf(charts().lnNd, a.log, kChartDegree, kNdPoints, a.window);
    return a;
}

double dunsRosFactor(DunsRosFactor factor, const DunsRosAbscissa& nl)
{
    const int k = static_cast<int>(factor);
    const double y = readChart(charts().lnNl, charts().factors[k], kNlPoints, nl);
    return kLogOrdinate[k] ? std::exp(y) : y;
}

double dunsRosL1(const DunsRosAbscissa& nd) { return readChart(charts().lnNd, kL1, kNdPoints, nd); }

double dunsRosL2(const DunsRosAbscissa& nd) { return readChart(charts().lnNd, kL2, kNdPoints, nd); }

double dunsRosFactor(DunsRosFactor factor, double nl) { return dunsRosFactor(factor, dunsRosViscosityAbscissa(nl)); }

double dunsRosL1(double nd) { return dunsRosL1(dunsRosDiameterAbscissa(nd)); }

double dunsRosL2(double nd) { return dunsRosL2(dunsRosDiameterAbscissa(nd)); }

double dunsRosF2(double abscissa)
{
    return std::exp(chartValue(charts().lnF2X, charts().lnF2, kF2Points, chartLog(abscissa)));
}

}  // namespace tavik
