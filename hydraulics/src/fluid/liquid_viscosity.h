// Dead-oil, live-oil and water viscosities (cp) of one point.
#pragma once

#include <cstdint>

namespace tavik {
struct PvtMemo;
}

// T in F, Rs in scf/stb, p and Pb in psia. ovcorl: 0 Beggs-Robinson, 1 Glaso dead oil, 2
// Beggs-Robinson without its range warnings. Status 0 good, 1 bad input (oil viscosity then 0.5).
// A null waterViscosity is not computed.
void liqvis(double T, const double* api, double rs, double p, double pb, double* deadOilViscosity, double* oilViscosity,
            double* waterViscosity, const int32_t* ovcorl, int32_t* status, tavik::PvtMemo* memo = nullptr);

// Water viscosity, cp, at T in F (Beggs and Brill's fit).
double waterViscosityCorrelation(double T, tavik::PvtMemo* memo = nullptr);
