#pragma once

namespace tavik {

// Pressure loss of a fitting (psi) from a table of loss coefficients K and a 1-based index into
// it, the fitting size s, three rates, two divisors a and b, and an option word; no correlation
// number calls it. An index outside the table gives 0.
double FittingLoss(const double* coefficients, int count, int index, double size, double q1, double q2, double q3,
                   double a, double b, int option);

}  // namespace tavik
