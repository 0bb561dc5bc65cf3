#pragma once
// The quadratic (A and B) deliverability curve of the well dialog, fitted to well-test points.
#include <string>
#include <vector>

inline constexpr int kABCurvePoints = 25;

// One test: the gas rate (Mscf/d) and the flowing bottom-hole pressure (psig); a second pressure
// above 0 stands in for the reservoir pressure of that test.
struct ABTestPoint {
    float rate = 0.0f;
    float flowingPressure = 0.0f;
    float secondPressure = 0.0f;
};

struct ABCurve {
    bool fitted = false;
    std::string failure;  // why no curve could be fitted
    double a = 0.0;
    double b = 0.0;
    float rate[kABCurvePoints] = {};  // point 0 at the reservoir pressure (rate 0)
    float pressure[kABCurvePoints] = {};
};

// Fits dm/q = A + B q by least squares through the tests (dm from the reservoir's pseudo-pressure
// table) and draws the curve from the reservoir pressure down to 0. When B comes out not above 0
// the line m(pwf) against q gives A (minus its slope) and B = 0. At least two tests at different
// positive rates are needed, and the fit must give a positive A: otherwise `fitted` is false and
// `failure` says why.
ABCurve BuildABDeliverabilityCurve(int reservoir, float reservoirPressure, const std::vector<ABTestPoint>& tests);
