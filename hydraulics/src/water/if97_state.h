// Density and the two state derivatives that the thermal-conductivity enhancement needs, from
// whichever IF97 equation holds the state.
#pragma once

#include "water/if97_equations.h"

namespace if97 {

struct StateDerivatives {
    double rho = -1.0;    // kg/m3, or the sentinel of the density routine
    double dpdT = 0.0;    // bar/K at constant density
    double drhodp = 0.0;  // kg/(m3 bar) at constant temperature
};

StateDerivatives gibbsStateDerivatives(const GibbsDerivatives& d, double T, double reducingPressure);
StateDerivatives helmholtzStateDerivatives(double T, double rho);
StateDerivatives stateDerivativesTP(double T, double p);

}  // namespace if97
