#pragma once

#include "correlations/gradient.h"

namespace tavik {

// Correlations 5 and 101: Beggs & Brill for inclined flow (the dispatcher names the pipeline
// patterns). The step's holdup-correction switch applies Palmer's factors to the holdup: 0.918
// uphill and 0.541 downhill.
GradientResult BeggsBrillGradient(const SegmentGradientArgs& s);

// The dispatcher's routine for correlations 5 and 101.
void BeggsBrillRoutine(SegmentGradientArgs& step, CorrelationCall& call);

// What the Beggs-Brill family varies: the single-phase cut-offs and, for an exactly level pipe,
// an other holdup in place of the Beggs-Brill horizontal holdup.
struct BeggsBrillVariant {
    double liquidLimit = 0.99;  // lambdaL above it: all liquid
    double gasLimit = 0.01;     // lambdaL below it: all gas
    // For an exactly level pipe (90 degrees from vertical): the holdup of every pattern. It sets
    // `noSlip` when the flow is to be taken at the no-slip holdup without a transition blend.
    double (*levelHoldup)(const SegmentGradientArgs& s, bool& noSlip) = nullptr;
};

GradientResult beggsBrillFamilyGradient(const SegmentGradientArgs& s, const BeggsBrillVariant& variant);

}  // namespace tavik
