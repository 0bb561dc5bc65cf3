// The crossing point of two curves given by points, such as an inflow and an outflow curve.
#pragma once

namespace tavik {

struct Crossing {
    double x = 0.0;  // 0 when the curves do not cross
    double y = 0.0;
};

// Curves of up to 100 points with ascending abscissae (n1, n2 points; more are ignored). The
// crossing at the largest abscissa, along both curves extended linearly beyond their ends.
Crossing findIntersection(const double* x1, const double* y1, int n1, const double* x2, const double* y2, int n2);

}  // namespace tavik
