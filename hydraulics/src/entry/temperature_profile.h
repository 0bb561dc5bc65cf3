// Flowing temperatures along the string: the linear (or two-leg) profile between the surface and
// bottom-hole temperatures, and the Shiu-Beggs relaxation-distance temperature.
#pragma once
#include "tavik.h"

namespace tavik {

// topT[i] and tmpbeg[i]: temperatures at the top and the lower end of segment i (nsegs 1..100).
// temploc 0: linear in MD from surtemp to tbh, or, with a knee segment k in 1..nsegs, surtemp to
// kneeT down to the end of segment k and kneeT to tbh below, each leg linear in MD. temploc 1:
// tmpbeg is given, topT follows it. Other values: nothing.
void caltemp(int32_t nsegs, const double* segmentLengths, double totalMD, double tbh, double surtemp, double* tmpbeg,
             double* topT, int32_t temploc, int32_t kneeSegment, double kneeTemperature, const HydraulicsStructure* hs);

// Shiu and Beggs (1980), J. Energy Res. Tech. 102:2, in Ramey's (1962) form
// T = Tbh - g (L - A (1 - exp(-L / A))), never below the plain geothermal value Tbh - g L nor
// below 32 F. Arguments as the export (tavik.h). Inputs that give no relaxation distance (a rate,
// diameter, density, gravity or pressure at or below 0) give the geothermal value; inputs that
// are not numbers give 99999.0.
double calShiuBeggsT(double a1, double a2, double a3, double a4, double a5, double a6, double a7, double a8, double a9,
                     double a10, double a11, double a12);

}  // namespace tavik
