// The exported form of the minimum lift rate: the pressure is the result record's answer.
#include "lift/min_lift.h"

#include "fluid/gas_properties.h"
#include "tavik.h"

namespace tavik {

double minLiftZFactor(double temperatureF, double pressure, double zNear)
{
    constexpr double kGasGravity = 0.7;
    return zFactorOfGravity(temperatureF, pressure, kGasGravity, zNear);
}

}  // namespace tavik

extern "C" double MinLiftRateMpd(MPOStructure* out, double* temperatureF, double* diameterIn, double* liquidGravity,
                                 double* surfaceTension, double* gasDensity, double* vsl, double* vsg,
                                 double* liquidViscosity, double* gasViscosity, double* angle, int32_t* method,
                                 double* criticalVelocity)
{
    auto value = [](const double* p) { return p ? *p : 0.0; };
    tavik::MinLiftInputs in;
    in.pressure = out ? out->answer : 0.0;
    in.temperature = value(temperatureF);
    in.diameter = value(diameterIn);
    in.liquidGravity = value(liquidGravity);
    in.surfaceTension = value(surfaceTension);
    in.gasDensity = value(gasDensity);
    in.vsl = value(vsl);
    in.vsg = value(vsg);
    in.liquidViscosity = value(liquidViscosity);
    in.gasViscosity = value(gasViscosity);
    in.angle = value(angle);
    in.method = method ? *method : 0;
    const tavik::MinLiftResult r = tavik::minLiftRate(in);
    if (criticalVelocity)
        *criticalVelocity = r.criticalVelocity;
    return r.rate;
}
