// Table and chart interpolation. Every routine works on arrays owned by the caller and keeps no
// state. None extrapolates past a chart's ends unless it says so, and none divides by the gap
// between two equal abscissae.
#pragma once
#include "tavik.h"

#include <cstdint>

namespace tavik {

// Lagrange polynomial of degree `ideg` through the ideg + 1 table points around x (the window
// whose last point lies beyond x), ascending or descending abscissae. x on a window point returns
// its ordinate; x outside the table returns the end ordinate. ideg below 1 or *npts below 3
// writes a line to the error report, sets *status to 1 and returns 0.0. A degree above n - 1 is
// taken as n - 1; points of the window that repeat an abscissa are left out of the polynomial.
double flagr(const double* xs, const double* ys, double x, int32_t ideg, const int32_t* npts, int32_t* status);

// The table points whose ordinates flagr reads for x: first..last (0-based), one point beyond
// either end of the table. False when flagr would refuse x or the table (and read none).
bool flagrPointsRead(const double* xs, double x, int32_t ideg, int32_t npts, int& first, int& last);

// What flagr works out from the abscissae and x alone: the window, the point whose ordinate is
// the answer when x lies on one (or beyond the chart), and every basis factor. Charts that share
// their abscissae and x (the rows of a grid) read it once for all their ordinates, and each
// answer is flagr's to the last bit.
struct LagrangeWindow {
    static constexpr int kMaxPoints = 4;  // up to degree 3; flagr sums wider windows itself
    int first = 0;
    int points = 0;
    int onPoint = -1;  // the point whose ordinate is the answer, or -1
    bool repeated[kMaxPoints] = {};
    double factor[kMaxPoints][kMaxPoints];  // point j's factor for point i: (x - x_i) / (x_j - x_i)
};

// The window flagr reads for x. False when flagr would refuse x or the table (the caller then
// calls flagr, which reports why) or the window is wider than kMaxPoints.
bool lagrangeWindowOf(const double* xs, double x, int32_t ideg, int32_t npts, LagrangeWindow& window);

// flagr's answer for the chart of ordinates ys read through `window`.
double lagrangeWindowValue(const LagrangeWindow& window, const double* ys);

// Two-stage chart lookup: `flagr` of degree xdeg along each of the nrows rows of the grid at x
// (row r, column c at grid[r * ncols + c]), then of degree ydeg across the row results at y.
double TwoWayLagrange(const double* xaxis, const double* yaxis, const double* grid, int32_t ncols, int32_t nrows,
                      int16_t xdeg, int16_t ydeg, double x, double y);

// The same with every argument by pointer.
inline double flagr2D(const double* xaxis, const double* yaxis, const double* grid, const int32_t* ncols,
                      const int32_t* nrows, const int16_t* xdeg, const int16_t* ydeg, const double* x, const double* y)
{
    return TwoWayLagrange(xaxis, yaxis, grid, *ncols, *nrows, *xdeg, *ydeg, *x, *y);
}

// Bilinear lookup with increasing axes; see tavik.h. Both weights are held to [0, 1] (the edge
// value beyond the ends) except when one axis has a single entry: then the lookup along the other
// axis extends linearly. Equal neighbouring abscissae give weight 0.
double terp2DIncrRC(double x, double y, const double* xaxis, int32_t nx, int32_t xstride, const double* yaxis,
                    int32_t ny, int32_t ystride, const double* grid);

// A caller's PVT table can be looked up: its counts lie within the table's capacity.
bool pvtTableUsable(const PvtTable& table);

// Property t of a PvtTable at (pressure psia, temperature F), with the table's own strides.
double lookUpPvtTable(const PvtTable& table, double pressure, double temperature);

// Quadratic through three points; (y1 + y2 + y3) / 3 when two abscissae are equal.
double lagrange3(double x1, double x2, double x3, double y1, double y2, double y3, double x);

// 1-D interpolation on a monotone table: linear in the first and last intervals (extrapolating
// beyond them, status 1), three-point Lagrange inside. n = 0: status -1 and -9.0; n = 1: status 2
// and ys[0].
double interpTable1D(const double* xs, const double* ys, double x, int32_t n, int16_t* status);

// The same; a non-zero `clamp` returns the nearer end ordinate instead of extrapolating.
double interpTable1DClamp(const double* xs, const double* ys, double x, int32_t n, int32_t clamp, int32_t* status);

// Three-point Lagrange inside the table, linear in the end intervals, the end ordinate beyond
// them (a profile never extends past its last depth). 0.0 for an empty table.
double interpTableLagrange(const double* xs, const double* ys, double x, int32_t n);

// Given n per-segment increments dx and dy, the running sum of dy at the point where the running
// sum of dx reaches x: linear within the segment, extended with the last segment's ratio beyond
// the total. n = 0 returns x; a segment of zero dx gives the value at its start.
double interpCumulative(double x, int32_t n, const double* dx, const double* dy);

// The same for many look-ups in one table: sx and sy hold the running sums of dx and dy, summed
// in order (sx[i] = dx[0] + ... + dx[i]), which interpCumulative would add up at every call. No
// dx may be negative (the segment is then found by halving).
double interpCumulativeSums(double x, int32_t n, const double* dx, const double* dy, const double* sx,
                            const double* sy);

}  // namespace tavik
