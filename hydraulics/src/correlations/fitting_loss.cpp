// Fitting loss in velocity heads: dp = K rho v^2 / (2 g_c 144), with 0.000108 = 1/(2 x 32.174 x
// 144) and the rates and divisors giving the velocity and the density term; option 2 scales K
// by 3, 4 or 5 with the fitting's size.
#include "correlations/fitting_loss.h"

namespace tavik {

double FittingLoss(const double* coefficients, int count, int index, double size, double q1, double q2, double q3,
                   double a, double b, int option)
{
    if (!coefficients || index < 1 || index > count || a == 0.0 || b == 0.0)
        return 0.0;
    double factor = 1.0;
    if (option == 2)
        factor = size >= 1000.0 ? 5.0 : (size > 500.0 ? 4.0 : 3.0);
    const double velocity = (q1 + q2 + q3) / b / a;
    return 0.000108 * (coefficients[index - 1] * factor) * b * velocity * velocity;
}

}  // namespace tavik
