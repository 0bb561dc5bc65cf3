// The special tabulated PVT: two built-in descriptions of one oil that replace the oil
// viscosity, formation volume factor and solution GOR of the PVT point (special PVT options 30
// and 40). Pure functions over read-only data; any thread.
#pragma once

#include <cstdint>

namespace tavik {

// Option 30: the zone tables at a pressure (psia) and temperature (F), for zone 0, 1 or 2 at a
// reference depth (ft) that places the point between the zone's two sets (extrapolating
// outside them). Viscosity (cp), Bo (bbl/stb) and Rs (scf/stb) out. Another zone writes nothing.
void ZoneTablePvt(double* p, double* T, int32_t* zone, double* referenceDepth, double* oilViscosity, double* bo,
                  double* rs);

// The table look-up of one zone at the tables' own temperature: the viscosity parameter
// (log10 cp), Bo and Rs. False, writing nothing, for a zone other than 0, 1 or 2.
bool InterpolateZoneSets(int32_t zone, double p, double referenceDepth, double& viscosityParameter, double& bo,
                         double& rs);

// Option 40: the pressure-temperature polynomials.
void PolynomialPvt(double* p, double* T, double* oilViscosity, double* bo, double* rs);

}  // namespace tavik
