// Oil and water viscosities:
//   dead oil: Beggs and Robinson, "Estimating the Viscosity of Crude Oil Systems", JPT 27 (1975)
//     1140, or Glaso, "Generalized Pressure-Volume-Temperature Correlations", JPT 32 (1980) 785;
//   live oil: Beggs and Robinson (1975);
//   undersaturated oil: Vazquez and Beggs, "Correlations for Fluid Physical Property
//     Prediction", JPT 32 (1980) 968;
//   water: exp(1.003 - 0.01479 T + 1.982e-5 T^2), T in F (Beggs and Brill).
#include "fluid/liquid_viscosity.h"
#include "fluid/library_services.h"
#include "fluid/pvt_memo.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

void writeValueLine(double value, const char* text)
{
    char line[200];
    std::snprintf(line, sizeof line, "%.4f%s", value, text);
    tavik::WriteErrorString(line);
}

}  // namespace

double waterViscosityCorrelation(double T, tavik::PvtMemo* memo)
{
    const double x = 1.003 - 0.01479 * T + 1.982e-5 * T * T;
    return tavik::repeatExp(tavik::slotOf(memo ? &memo->waterViscosity : nullptr, x), x);
}

void liqvis(double T, const double* api, double rs, double p, double pb, double* deadOilViscosity, double* oilViscosity,
            double* waterViscosity, const int32_t* ovcorl, int32_t* status, tavik::PvtMemo* memo)
{
    *status = 0;
    // Written as "not inside the range" so that a NaN fails the test too.
    if (!(T >= -50.0 && T <= 500.0)) {
        writeValueLine(T, ": Temperature out of range in liqvis()\r\n");
        *status = 1;
    }
    if (!(*api >= 5.0 && *api <= 100.0)) {
        writeValueLine(*api, ": Illegal input value for (API gravity) in liqvis()\r\n");
        *status = 1;
    }
    if (!(rs >= 0.0)) {
        writeValueLine(rs, ": Illegal input value for (solution gas/oil ratio) in liqvis()\r\n");
        *status = 1;
    }
    if (!(p >= 0.0)) {
        writeValueLine(p, ": Illegal input value for (pressure) in liqvis()\r\n");
        *status = 1;
    }
    if (pb <= 0.0)
        pb = p;
    if (!(pb > 0.0 && pb <= 300000.0)) {
        writeValueLine(pb, ": Illegal input value for (bubble point pressure) in liqvis()\r\n");
        *status = 1;
    }
    if (*ovcorl < 0 || *ovcorl > 2) {
        writeValueLine(*ovcorl, ": Illegal input value for (oil viscosity correlation) in liqvis()\r\n");
        *status = 1;
    }
    if (*status == 0 && *ovcorl == 0) {
        // A dead oil (Rs below 1) is inside the correlation's meaning and keeps its Rs; only a
        // ratio beyond the data is held at the data's end.
        if (rs < 1.0 || rs > 10000.0) {
            writeValueLine(rs, ": Solution gas/oil ratio out of range for Beggs and Robinson in liqvis()\r\n");
            rs = std::min(rs, 10000.0);
        }
        if (p <= 0.0 || p > 50000.0) {
            writeValueLine(p, ": Pressure out of range for Beggs and Robinson in liqvis()\r\n");
            p = 22000.0;
        }
    }
    if (T <= 0.0)
        T = 0.1;
    if (*status != 0) {
        *oilViscosity = 0.5;
        return;
    }
    if (waterViscosity)
        *waterViscosity = waterViscosityCorrelation(T, memo);
    double dead = 0.0;
    if (*ovcorl == 1) {
        dead = tavik::repeatOf(
            tavik::slotOf(memo ? &memo->glasoDeadOil : nullptr, T, *api), T, *api, [](double t, double gravity) {
                return 3.141e10 * std::pow(t, -3.444) * std::pow(std::log10(gravity), 10.313 * std::log10(t) - 36.447);
            });
    } else {
        const double apiTerm = tavik::repeatPow(memo ? &memo->deadOilApiTerm : nullptr, 10.0, 3.0324 - 0.02023 * *api);
        const double x = apiTerm
            / tavik::repeatPow(tavik::slotOf(memo ? &memo->deadOilTemperatureTerm : nullptr, T, 1.163), T, 1.163);
        dead = tavik::repeatPow(tavik::slotOf(memo ? &memo->deadOilPower : nullptr, 10.0, x), 10.0, x) - 1.0;
    }
    *deadOilViscosity = dead;
    if (!(dead <= 99999.0)) {
        *oilViscosity = 99999.0;
        *deadOilViscosity = 99999.0;
        return;
    }
    // Rs repeats wherever the oil is undersaturated (it is held at the producing GOR).
    const double a = 10.715 * tavik::repeatPow(memo ? &memo->liveOilA : nullptr, rs + 100.0, -0.515);
    const double b = 5.44 * tavik::repeatPow(memo ? &memo->liveOilB : nullptr, rs + 150.0, -0.338);
    double live = a * std::pow(dead, b);
    if (pb < p) {
        const double m = 2.6 * std::pow(p, 1.187) * std::pow(10.0, -0.039 * 0.001 * p - 5.0);
        live *= std::pow(p / pb, m);
    }
    *oilViscosity = live;
}
