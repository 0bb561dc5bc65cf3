#pragma once
// The one interpolation routine of every curve of the model (well and node curves, reservoir
// tables, inflow tables, time tables) and the small table helpers around it. Tables are short
// arrays of float pairs.

// Status values of Interpolate.
enum InterpolateStatus : int {
    InterpolateEmpty = -1,  // no points: the result is kInterpolateNoData
    InterpolateInside = 0,
    InterpolateOutside = 1,      // the query lies outside the table
    InterpolateSinglePoint = 2,  // one point: its y
};
inline constexpr float kInterpolateNoData = -9.0f;

// y at x0 in the table (x, y) of n points. direction 1 ascending, -1 descending, 0 from the first
// two abscissas. Inside the table: the exact y on an abscissa, else the straight line through the
// bracketing pair, or the quadratic through it and its next neighbour when the ini setting
// UseSecondOrderInterpolation is 1 and the three abscissas differ. Outside: the end segment
// extended, or the nearer end value when noExtrapolate is not 0 (two-point tables too). Two points
// with equal abscissas give the first y. status may be null.
float Interpolate(const float* x, const float* y, float x0, int n, int noExtrapolate, int direction,
                  int* status = nullptr);

// y at x0 read along straight lines between the squares of the points (x^2, y^2), as Interpolate
// reads them otherwise: a gas line's inlet pressure squared grows about as the square of its rate
// (p1^2 = p2^2 + K q^2 in the fully turbulent AGA and Weymouth forms), so a line's pressure table
// read so follows its equation between points far apart and down to the lowest rates, where a
// reading along straight lines in rate and pressure makes the drop up to twice the equation's.
// The abscissas and values are taken as not below 0; the answer is never below 0.
float InterpolateInSquares(const float* x, const float* y, float x0, int n, int noExtrapolate, int direction,
                           int* status = nullptr);

// The quadratic through (x1, y1), (x2, y2), (x3, y3) at x0; coincident abscissas fall back to the
// straight line through the distinct ones (or y1).
float LagrangeQuadratic(double x1, double x2, double x3, double y1, double y2, double y3, double x0);

// Values of the table (x, y) of *n points at the 25 abscissas xNew: exact hits copy y, other
// points take the quadratic through the three table points ending at the first point at or past
// the query (the first three at least). *n becomes 25. Tables of fewer than three points are read
// by Interpolate instead.
inline constexpr int kResampledPoints = 25;
void ResampleTable(const float* x, const float* y, float xNew[kResampledPoints], float yNew[kResampledPoints], int* n);

// low when x < low, high when x > high, else x.
double ClampValue(double x, double low, double high);

// Staircase look-up: the y of the step that holds x0 (each value holding until the next
// abscissa); *index is the step's index. n = 0 gives kInterpolateNoData. index may be null.
float StepLookup(const float* x, const float* y, float x0, int n, int* index = nullptr);
