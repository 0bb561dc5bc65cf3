// Gas z-factor, density and viscosity, and the oil-gas surface tension. Temperatures marked R
// are Rankine (F + 460); pressures psia; densities lb/ft3; viscosities cp; surface tension
// dyne/cm. yCO2 is the carbon-dioxide mole fraction of the gas; above 0 the built-in
// carbon-dioxide values are blended in where the grids hold the state.
#pragma once

#include <cstdint>

namespace tavik {
struct PvtMemo;
}

// Hall-Yarborough z at reduced temperature and pressure: Newton from y = 0.001, safeguarded by
// bisection inside the bracket (0, 1) that always holds the root, to |F| <= 1e-4 (tighter at low
// pressure). It converges at every finite state; 1.0 (the ideal gas) for a pressure or temperature
// that is not finite or a pressure of 0 or below, never a negative or sentinel z.
// `zNear`, when above 0, is a z close to the answer (a traverse's last point): Newton starts from
// its reduced density instead, inside the same bracket, and the answer moves only within the stop
// test. With a memo, a solve of the last solve's Tpr, Ppr and zNear returns that solve's z.
double hallYarboroughZ(double Tpr, double Ppr, double zNear = 0.0, tavik::PvtMemo* memo = nullptr);

double calcGasZ(double TR, double Tpc, double p, double Ppc, double yCO2, double zNear = 0.0,
                tavik::PvtMemo* memo = nullptr);

// z from Standing's pseudo-criticals of the gas gravity; a temperature of 0 gives 1.0.
void calcZFactor(const double* T, const double* p, const double* gg, double* z);
double zFactorOfGravity(double T, double p, double gg, double zNear, tavik::PvtMemo* memo = nullptr);

double calcGasDensity(double TR, double p, double Bg, double gasGravity, double yCO2, tavik::PvtMemo* memo = nullptr);
double calcGasViscosity(double TR, double p, double gg, double z, double yCO2, tavik::PvtMemo* memo = nullptr);
double calcOilSurfaceTension(const double* p, const double* referenceSurfaceTension);
