#pragma once

#include "correlations/gradient.h"

#include <cstdint>

namespace tavik {

// Correlation 11: the Stoisits mechanistic model. Its own pattern codes: 1 liquid, 2 gas,
// 3 dispersed bubble, 4 intermittent (slug), 5 annular.
GradientResult DPMECH(const SegmentGradientArgs& s);

// The dispatcher's routine for correlation 11.
void StoisitsRoutine(SegmentGradientArgs& step, CorrelationCall& call);

// Barnea's film balance of the annular test, F(a) = (1 + 75 a)/((1 - a)^2.5 a) - X2/a^3, and its
// root: the film fraction alphaL with F(alphaL) = Y below the blockage limit 0.24 (F(0.24) >= Y),
// by bisection to 0.001 of alphaL within 200 passes. False when it does not converge.
double StoisitsFilmBalance(double alpha, double x2);
bool StoisitsFilmFraction(double x2, double y, double& alpha);

// One pass of a stepping search for x with f(x) = target when f rises with x (called here with
// `value` the target and `target` f(x), as the film search does): equal leaves x; value below
// target steps x down, above steps it up; the step halves at every reversal of direction. Both
// flags start at 1.
void StepBracketSearch(double& x, double& step, double value, double target, int32_t& upFlag, int32_t& downFlag);

}  // namespace tavik
