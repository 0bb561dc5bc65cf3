// The digitised charts of Duns & Ros (1963): the bubble and slug slip factors F1-F7 against
// the liquid viscosity number NL, the bubble-slug boundary terms L1 and L2 against the diameter
// number ND, and the bubble and slug friction correction f2. Each is read by three-point
// Lagrange interpolation on the axes the chart was drawn on (logarithmic abscissae; the
// ordinates of F1, F2, F3, F5, F7 and f2 logarithmic too) and holds its end value outside.
#pragma once

#include "interpolation/interpolation.h"

namespace tavik {

enum class DunsRosFactor { F1, F2, F3, F4, F5, F6, F7 };

// F1 to F7 at a liquid viscosity number NL.
double dunsRosFactor(DunsRosFactor factor, double nl);

// L1 and L2 of the bubble-slug boundary LB = L1 + L2 NLv at a diameter number ND.
double dunsRosL1(double nd);
double dunsRosL2(double nd);

// A number placed on the logarithmic axis its charts share, for a caller that reads it in several
// of them: the logarithm and the interpolation window are worked out once. The readings are those
// of the functions above at the number.
struct DunsRosAbscissa {
    double log = 0.0;
    LagrangeWindow window;
    bool windowUsable = false;  // else each reading interpolates on its own (and reports why)
};
DunsRosAbscissa dunsRosViscosityAbscissa(double nl);
DunsRosAbscissa dunsRosDiameterAbscissa(double nd);
double dunsRosFactor(DunsRosFactor factor, const DunsRosAbscissa& nl);
double dunsRosL1(const DunsRosAbscissa& nd);
double dunsRosL2(const DunsRosAbscissa& nd);

// f2 at the abscissa f1 (vsg/vsL) ND^(2/3).
double dunsRosF2(double abscissa);

}  // namespace tavik
