// Rate split: from the primary rate of a calculation to phase rates, ratios and mass rates.
// Mass factors: 5.615 ft3/bbl x 62.4 lbm/ft3 / 86400 s = 0.00406 and 0.0764 lbm/scf / 86400 s
// = 8.84e-7.
#include "traverse/rate_split.h"

#include "traverse/record_options.h"

namespace tavik {
namespace {

constexpr double kAllWaterWor = 999.0;   // the WOR of a water cut above 100 percent
constexpr double kGasOnlyGlr = 99999.0;  // scf/bbl, the GLR of gas with no liquid

}  // namespace

// Fills a PhaseSplit from the inputs and also rewrites the caller's gas and gorCopy: for
// liquid-rate phases, gas takes the value of gorCopy (or the lift value when there is no oil) and
// gorCopy is set to zero.
PhaseSplit SplitPhaseRates(const SplitInputs& in, double& gas, double& gorCopy)
{
    PhaseSplit out;
    const double gm = (1.0 - in.co2Fraction) * in.gasGravity + kCo2Gravity * in.co2Fraction;
    const double fw = in.waterCut * 0.01;
    double fo = 0.0;
    if (in.waterCut <= 100.0) {
        fo = 1.0 - fw;
        // The 0.0001 keeps the ratio finite at exactly 100 percent cut (giving 10000); a 50
        // percent cut gives about 0.9998.
        out.wor = fw / (fo + 0.0001);
    } else {
        out.wor = kAllWaterWor;
    }
    const bool liquidRateType = hasLiquidRate(in.primaryPhase);
    const bool lift = in.gasLift == kGasLiftOn;

    if (liquidRateType) {
        gas = gorCopy;
        if (fo == 0.0 && in.liftValue > 0.0)
            gas = in.liftValue;
        gorCopy = 0.0;
    }

    bool gasRateKept = false;
    // Rates at or below 0.0001 count as absent, so tiny gas or liquid values fall to the
    // single-phase branches.
    if (gas > 0.0001 && in.liquid > 0.0001) {
        out.flowType = kGasAndLiquid;
        if (in.primaryPhase == TAVIK_LIQUID_PRODUCER) {
            out.liquidRate = in.liquid;
            if (in.waterCut <= 100.0) {
                out.gor = gas;
                // GLR is GOR scaled by the oil fraction, so a GOR of 1000 at a 20 percent cut
                // gives 800.
                out.glr = gas * fo;
            } else {
                out.glr = lift ? in.liftValue : 0.0;
                out.gor = 0.0;
                out.wor = 0.0;
            }
        } else if (in.primaryPhase == TAVIK_LIQUID_INJECTOR) {
            out.liquidRate = in.liquid;
            out.gor = out.glr = gas;
        } else {
            // Liquid here is a yield per million scf: gas 500 and liquid 20 give 10 bbl/d, GLR
            // 50000 and gas rate 500000, which agree.
            out.liquidRate = in.liquid * gas * 0.001;
            out.glr = 1e6 / in.liquid;
            out.gasRate = gas * 1000.0;
            // Stops the gas rate being rebuilt from GLR below, so replacing GLR with the lift
            // value does not change it.
            gasRateKept = true;
            if (fo > 0.0) {
                out.gor = out.glr / fo;
                out.wor = fw < 1.0 ? fw / (1.0 - fw) : 0.0;
            } else {
                out.gor = 0.0;
                out.wor = 0.0;
            }
            if (lift) {
                if (in.liftAsRates == kLiftGasAsRates)
                    out.gasRate += in.liftValue * 1000.0;
                else
                    out.glr = in.liftValue;
            }
        }
    } else if (gas > 0.0) {
        out.flowType = kGasOnly;
        out.gasRate = gas * 1000.0;
        out.glr = kGasOnlyGlr;
        out.QgMSCFPD = gas;
        out.gasMass = kGasMassFactor * out.gasRate * gm;
        out.totalMass = out.gasMass;
        out.totalMassPerHour = out.totalMass * 3600.0;
        // Returns before the common tail, so oil and water rates and masses keep their PhaseSplit
        // defaults.
        return out;
    } else {
        out.flowType = kLiquidOnly;
        out.liquidRate = in.liquid;
        out.glr = 0.0;
    }

    if (!gasRateKept)
        out.gasRate = out.glr * out.liquidRate;
    out.oilRate = fo * out.liquidRate;
    // Water is the remainder of the liquid, so above 100 percent cut all liquid is water.
    out.waterRate = out.liquidRate - out.oilRate;
    out.QoBPD = out.oilRate;
    out.QgMSCFPD = out.gasRate / 1000.0;
    out.QwBPD = out.waterRate;
    out.gasMass = kGasMassFactor * out.gasRate * gm;
    out.oilMass = out.oilRate * in.oilGravity * kLiquidMassFactor;
    out.waterMass = out.waterRate * in.waterGravity * kLiquidMassFactor;
    out.totalMass = out.gasMass + out.oilMass + out.waterMass;
    // Masses are per second, so this gives lbm per hour.
    out.totalMassPerHour = out.totalMass * 3600.0;
    return out;
}

}  // namespace tavik
