#include "engine/properties/water_fvf.h"

namespace {

template <typename Real>
Real WaterFvfOf(Real T, Real p, Real S, int mode)
{
    Real A = 0, B = 0, C = 0;
    if (mode == 0) {
        A = Real(0.9947) + Real(5.8e-6) * T + Real(1.02e-6) * T * T;
        B = Real(-4.228e-6) + Real(1.8376e-8) * T - Real(6.77e-11) * T * T;
        C = Real(1.3e-10) - Real(1.3855e-12) * T + Real(4.285e-15) * T * T;
    } else if (mode == 1) {
        A = Real(0.9911) + Real(6.35e-5) * T + Real(8.5e-7) * T * T;
        B = Real(-1.093e-6) - Real(3.497e-9) * T + Real(4.57e-12) * T * T;
        C = Real(-5e-11) + Real(6.429e-13) * T - Real(1.43e-15) * T * T;
    }
    const Real pure = A + B * p + C * p * p;
    const Real dT = T - Real(60);
    const Real correction = Real(1)
        + S
            * (Real(5.1e-8) * p + (Real(5.47e-6) - Real(1.95e-10) * p) * dT
               + (Real(-3.23e-8) + Real(8.5e-13) * p) * dT * dT);
    return pure * correction;
}

}  // namespace

float WaterFVF(float T_F, float p, float salinity, int mode) { return WaterFvfOf<float>(T_F, p, salinity, mode); }

double WaterFVFDouble(double T_F, double p, double salinity, int mode)
{
    return WaterFvfOf<double>(T_F, p, salinity, mode);
}
