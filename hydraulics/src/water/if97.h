// Water and steam properties after IAPWS-IF97 (regions 1 to 4 and the B23 boundary) with the
// IAPS 1985 transport properties. Temperatures in K, pressures in bar, densities in kg/m3,
// viscosity in Pa s, conductivity in W/(m K), energies in kJ/kg, entropies and heat capacities in
// kJ/(kg K). A state outside a routine's domain answers -1.0; the region 3 density iteration
// answers -2.0 when it does not settle.
#pragma once

enum class If97Property {
    Density,
    SpecificVolume,
    Pressure,  // region 3 as a function of (T, density) only
    InternalEnergy,
    Entropy,
    Enthalpy,
    IsobaricHeatCapacity,
    IsochoricHeatCapacity,
    Viscosity,     // saturated states only
    Conductivity,  // saturated states only
};

double if97DensityTP(double T, double p);
double if97ViscosityTP(double T, double p);
double if97ConductivityTP(double T, double p);

double if97SatPressure(double T);
double if97SatTemperature(double p);
double if97B23Pressure(double T);
double if97B23Temperature(double p);

double if97Region3Density(double T, double p);

// 1, 2 or 3 for the region that holds (T, p); 0 outside all three.
int if97Region(double T, double p);

// Specific volume, u, s, h, cp and cv of region 1 or 2 at (T, p), and of region 3 at (T, density)
// (pressure too); -1.0 for a property the region does not give.
double if97Region1Property(If97Property what, double T, double p);
double if97Region2Property(If97Property what, double T, double p);
double if97Region3Property(If97Property what, double T, double rho);

// u, s, h, cp and cv at (T, p) in whichever of regions 1 to 3 holds the state.
double if97PropertyTP(If97Property what, double T, double p);

// Saturated liquid and vapour: density, u, s, h, cp, cv, viscosity and conductivity.
double if97SatLiquidByT(If97Property what, double T);
double if97SatVapourByT(If97Property what, double T);
double if97SatLiquidByP(If97Property what, double p);
double if97SatVapourByP(If97Property what, double p);

// The IAPS 1985 transport equations at a known density (no domain test).
double iaps85Viscosity(double T, double rho);
// dpdT: (dp/dT) at constant density in bar/K; drhodp: (drho/dp) at constant temperature in
// kg/(m3 bar); both from the equation of state at the same state.
double iaps85Conductivity(double T, double rho, double dpdT, double drhodp);
