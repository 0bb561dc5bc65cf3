// The PVT calculation of one point: black-oil correlations or caller tables for the oil, gas and
// water properties, then superficial velocities, no-slip holdup and the Duns-Ros dimensionless
// numbers (Ros 1961; Duns and Ros 1963).
#include "fluid/pvt_point.h"
#include "fluid/black_oil.h"
#include "fluid/gas_properties.h"
#include "fluid/library_services.h"
#include "fluid/liquid_viscosity.h"
#include "fluid/pvt_warnings.h"
#include "water/if97.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>

namespace {

enum PvtTableIndex {
    kSolutionGorTable = 0,
    kOilFvfTable = 1,
    kDissolvedGravityTable = 2,
    kFreeGravityTable = 3,
    kOilViscosityTable = 4,
    kSurfaceTensionTable = 5,
    kZFactorTable = 6,
    kGasViscosityTable = 7,
};

constexpr double kPsiPerBar = 14.5038;
constexpr double kDefaultSurfaceTension = 25.0;

void writeLine(const char* format, double value)
{
    char line[160];
    std::snprintf(line, sizeof line, format, value);
    tavik::WriteErrorString(line);
}

// Looks property k up in the caller's table when its flag is set. A flagged table without a
// usable grid is treated as absent (the correlation is used), with one line in the error report.
bool tableValue(const PvtTableBlock* tables, int k, double T, double p, double& value, int32_t& status)
{
    if (tables == nullptr || tables->useFlag[k] != 1)
        return false;
    const PvtTable& t = tables->table[k];
    if (!tavik::pvtTableUsable(t)) {
        writeLine("PVT table %.0f is flagged for use but holds no usable grid; its correlation is used\r\n", k);
        return false;
    }
    value = tavik::lookUpPvtTable(t, p, T);
    status = 0;
    return true;
}

// Shows a routine's failure while warnings are on; true when the calculation must return.
bool failureBox(int32_t& overRideWarnings, const char* text, bool offersCancel, bool cancelSuppresses)
{
    if (overRideWarnings != 0)
        return false;
    if (showPvtWarning(text, offersCancel) == PvtWarningAnswer::Cancel && cancelSuppresses)
        overRideWarnings = 1;
    return true;
}

bool finite(std::initializer_list<double> values)
{
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

// The Duns-Ros numbers from the liquid density and surface tension now in the result.
void dimensionlessNumbers(const PvtPointInput& in, PvtPointResult& out)
{
    const double x = out.liquidDensity / out.surfaceTension;
    const double x25 = std::pow(x, 0.25);
    out.Nlv = 1.938 * out.vsl * x25;
    out.NL = 0.15726 * out.liquidViscosity /
             (std::pow(out.liquidDensity, 0.25) * std::pow(out.surfaceTension, 0.75));
    out.Nd = 120.872 * in.diameter * std::sqrt(x);
    out.Ngv = 1.938 * out.vsg * x25;
}

// Water density (lb/ft3) and viscosity (cp) from IF97 for hot water, as a liquid: below the
// saturation pressure the formulation would describe steam, so the saturated liquid at the
// temperature is taken instead. False when IF97 has no liquid value for the state.
bool if97Water(double TK, double p, double& density, double& viscosity)
{
    const double pBar = p / kPsiPerBar;
    const double ps = if97SatPressure(TK);
    double rho = 0.0;
    double mu = 0.0;
    if (ps > 0.0 && pBar < ps) {
        rho = if97SatLiquidByT(If97Property::Density, TK);
        mu = if97SatLiquidByT(If97Property::Viscosity, TK);
    } else {
        rho = if97DensityTP(TK, pBar);
        mu = if97ViscosityTP(TK, pBar);
    }
    if (!(rho > 0.0 && mu > 0.0))
        return false;
    density = rho * 62.4 / 1000.0;
    viscosity = mu * 1000.0;
    return true;
}

double waterDensityCorrelation(const PvtPointInput& in, double p, double gg)
{
    return 62.4 * (in.waterGravity + 1.247e-06 * p * gg) / (1.0 + 0.00023 * (in.T - 60.0));
}

}  // namespace

int calcPvtPoint(const PvtPointInput& in, PvtPointRecord& rec, PvtPointResult& out)
{
    out.status = 0;
    const int32_t option = in.specialPvtOptions;
    const bool refreshOnly = option == 20 || option == 21;
    // The zone tables hold zones 0 to 2 only: another zone is reported and the oil comes from the
    // correlations (the tables would leave the three oil properties unset).
    const bool zoneModel = option == 30 && in.nzone >= 0 && in.nzone <= 2;
    const bool polynomialModel = option == 40;

    // A pressure of zero or below (or not a number) cannot be evaluated: it is reported and the
    // point is computed at atmospheric pressure.
    if (!(rec.p > 0.0)) {
        if (rec.overRideWarnings == 0 &&
            showPvtWarning("An attempt to use a zero pressure has caused a failuere in the PVT "
                           "reoutines.\nHit Cancel to eliminate future messages of this kind\n"
                           "Please contact Program Support\n",
                           true) == PvtWarningAnswer::Cancel)
            rec.overRideWarnings = 1;
        rec.p = 14.7;
    }
    if (!finite({in.T, in.diameter, in.waterGravity, in.oilGravity, in.yCO2, in.area, in.oilRate,
                 in.gasMass, in.oilMass, in.waterMass, in.liquidRate, rec.gasGravity, rec.gor, rec.api,
                 rec.waterCut}) ||
        !(in.area > 0.0)) {
        tavik::WriteErrorString("calcPvtPoint: an input value is not a number, or the flow area is not above 0\r\n");
        out.status = 1;
        return 1;
    }

    if (rec.waterCut > 100.0)
        rec.waterCut /= 100.0;
    const double p = rec.p;
    const double T = in.T;
    const double fw = rec.waterCut * 0.01;
    const double fo = std::floor((1.0 - fw) * 1000.0) / 1000.0;
    const double TR = T + 460.0;
    const double TK = (T - 32.0) / 1.8 + 273.15;
    const double Tpc = 169.0 + 314.0 * rec.gasGravity;
    const double Ppc = 708.75 - 57.5 * rec.gasGravity;
    out.rs = rec.gor;
    const double referenceSigma =
        in.referenceSurfaceTension > 0.0 ? in.referenceSurfaceTension : kDefaultSurfaceTension;

    if (option == 30 && !zoneModel)
        writeLine("calcPvtPoint: special PVT zone %.0f is not one of the tables' zones 0 to 2; the oil "
                  "correlations are used\r\n",
                  in.nzone);
    if (!refreshOnly) {
        double modelViscosity = 0.0;
        double modelBo = 1.0;
        double modelRs = 0.0;
        if (zoneModel || polynomialModel) {
            double pp = p;
            double tt = T;
            if (zoneModel && in.zoneDepthOilModel != nullptr) {
                int32_t zone = in.nzone;
                double depth = in.krudep;
                in.zoneDepthOilModel(&pp, &tt, &zone, &depth, &modelViscosity, &modelBo, &modelRs);
                if (rec.api <= 27.0)
                    rec.api = 27.0;
            } else if (polynomialModel && in.pressureTemperatureOilModel != nullptr) {
                in.pressureTemperatureOilModel(&pp, &tt, &modelViscosity, &modelBo, &modelRs);
            } else {
                writeLine("calcPvtPoint: the oil model of special PVT option %.0f is not available\r\n", option);
                out.status = 1;
                return 1;
            }
        }

        double dissolvedMass = 0.0;
        double xFactor = 0.0;  // (liquid density / surface tension)^0.25 once the liquid is known
        double dissolvedGravity = rec.gasGravity;
        if (in.phaseCode == 2 || in.phaseCode == 3) {
            if (rec.waterCut >= 99.999) {
                out.oilViscosity = 1.0;
                out.rs = 0.001;
                out.bo = 1.0;
                out.oilDensity = 56.0;
                out.pb = p;
            } else {
                const double qo = in.liquidRate * fo;
                const double qw = in.liquidRate * fw;
                double correctedGravity = rec.gasGravity;
                double value = 0.0;
                if (zoneModel || polynomialModel) {
                    out.rs = modelRs;
                    rec.gor = modelRs;
                } else if (tableValue(in.tables, kSolutionGorTable, T, p, value, out.status)) {
                    out.rs = value;
                } else {
                    if (rec.gorcorl == 3)
                        rec.gorcorl = 0;
                    calsolg(&p, &T, &rec.gasGravity, &rec.api, &rec.gor, &in.separatorTemperature,
                            &in.separatorPressure, &out.rs, &correctedGravity, &rec.gorcorl, &out.status);
                    if (out.status != 0 &&
                        failureBox(rec.overRideWarnings, "Bad return code form CALSOLG()\nCheck Error Report\n",
                                   true, false))
                        return 1;
                }
                out.rs = std::min(out.rs, rec.gor);

                if (tableValue(in.tables, kDissolvedGravityTable, T, p, value, out.status)) {
                    dissolvedGravity = value;
                } else {
                    calsgdg(&p, &T, &rec.gasGravity, &rec.api, &qo, &qw, &rec.gor, &out.rs,
                            &dissolvedGravity, &out.status);
                    if (out.status != 0 &&
                        failureBox(rec.overRideWarnings, "Bad return code form CALSGDG()\nCheck Error Report\n",
                                   false, false))
                        return 1;
                }

                calpb(&T, &rec.gasGravity, &rec.api, &rec.gor, &correctedGravity, &out.pb, &rec.gorcorl,
                      &out.status);
                if (out.status != 0 &&
                    failureBox(rec.overRideWarnings, "Bad return code form CALPB()\nCheck Error Report\n",
                               true, false))
                    return 1;

                if (zoneModel || polynomialModel) {
                    out.bo = modelBo;
                } else if (tableValue(in.tables, kOilFvfTable, T, p, value, out.status)) {
                    out.bo = value;
                } else {
                    if (rec.fvfcorl == 3)
                        rec.fvfcorl = 0;
                    calfvf(&T, &p, &rec.api, &rec.gasGravity, &correctedGravity, &out.pb, &rec.gor,
                           &out.rs, &out.bo, &rec.fvfcorl, &out.status);
                    if (out.status != 0 &&
                        failureBox(rec.overRideWarnings, "Bad return code form CALCFVF()\nCheck Error Report\n",
                                   true, false))
                        return 1;
                }
                dissolvedMass = std::min(out.rs * qo * dissolvedGravity * 8.84e-07, in.gasMass);
                out.oilDensity = (dissolvedGravity * 0.0764 * out.rs / 5.615 + in.oilGravity * 62.4) /
                                 (out.bo + 1e-05);
            }

            // Water.
            double if97Density = 0.0;
            double if97Viscosity = 0.0;
            const bool hotWater =
                in.highTemperatureWater != 0 && TK > 373.15 && if97Water(TK, p, if97Density, if97Viscosity);
            out.waterDensity = hotWater ? if97Density : waterDensityCorrelation(in, p, rec.gasGravity);

            out.liquidDensity = out.waterDensity * fw + out.oilDensity * fo;
            out.vsl = (in.oilMass + in.waterMass + dissolvedMass) / (out.liquidDensity * in.area);

            // Viscosities.
            const double w = rec.waterCut / 100.0;
            const auto blend = [&] {
                return (out.waterViscosity * w + out.oilViscosity * (1.0 - w)) / ((1.0 - w) + w);
            };
            double value = 0.0;
            if (tableValue(in.tables, kOilViscosityTable, T, p, value, out.status)) {
                out.oilViscosity = value;
                if (in.waterViscosityBlend == 1) {
                    out.waterViscosity = waterViscosityCorrelation(T);
                    out.liquidViscosity = blend();
                } else {
                    out.liquidViscosity = value;
                    out.waterViscosity = value;
                }
            } else {
                if (rec.ovcorl == 2)
                    rec.ovcorl = 0;
                if (zoneModel || polynomialModel) {
                    out.oilViscosity = modelViscosity;
                } else if (rec.waterCut < 99.999) {
                    double dead = 0.0;
                    double waterFromLiqvis = 0.0;
                    liqvis(T, &rec.api, out.rs, p, out.pb, &dead, &out.oilViscosity, &waterFromLiqvis,
                           &rec.ovcorl, &out.status);
                    if (out.status != 0 &&
                        failureBox(rec.overRideWarnings,
                                   "Problem with one of the parameters in PVT routine LIQVIS\nHit Cancel to "
                                   "eliminate future messages of this kind\nCheck Error Report\n",
                                   true, true))
                        return 1;
                }
                out.waterViscosity = hotWater ? if97Viscosity : waterViscosityCorrelation(T);
                if (rec.waterCut > 95.0)
                    out.oilViscosity = 1.0;
                if (rec.waterCut <= 5.0)
                    out.waterViscosity = 1.0;
                out.liquidViscosity = blend();
            }

            // Surface tension, volume-weighted between water (66 dyne/cm) and oil.
            double oilSigma = 0.0;
            if (!tableValue(in.tables, kSurfaceTensionTable, T, p, oilSigma, out.status))
                oilSigma = calcOilSurfaceTension(&p, &referenceSigma);
            out.surfaceTension = fw * 66.0 + fo * oilSigma;
            const double x = out.liquidDensity / out.surfaceTension;
            xFactor = std::pow(x, 0.25);
            out.Nlv = 1.938 * out.vsl * xFactor;
            out.NL = 0.15726 * out.liquidViscosity /
                     (std::pow(out.liquidDensity, 0.25) * std::pow(out.surfaceTension, 0.75));
            out.Nd = 120.872 * in.diameter * std::sqrt(x);
        } else if (in.phaseCode == 1) {
            out.vsl = 0.0;
            out.oilViscosity = 1.0;
            out.waterViscosity = 1.0;
            dissolvedMass = 0.0;
            xFactor = 0.0;
        }

        // Gas.
        double freeGravity = rec.gasGravity;
        double value = 0.0;
        if (tableValue(in.tables, kFreeGravityTable, T, p, value, out.status))
            freeGravity = value;
        bool zFromTable = tableValue(in.tables, kZFactorTable, T, p, value, out.status);
        if (zFromTable && !(value > 0.0)) {
            // A z of zero or below would make the gas density meaningless.
            writeLine("calcPvtPoint: the z-factor table gives %.4f; the correlation is used\r\n", value);
            zFromTable = false;
        }
        out.z = zFromTable ? value : calcGasZ(TR, Tpc, p, Ppc, in.yCO2, in.zNear);
        const double Bg = TR * 14.7 * out.z / (p * 520.0);
        out.gasDensity = calcGasDensity(TR, p, Bg, freeGravity, in.yCO2);
        out.vsg = (in.gasMass - dissolvedMass) / (std::max(out.gasDensity, 1e-06) * in.area);
        if (tableValue(in.tables, kGasViscosityTable, T, p, value, out.status))
            out.gasViscosity = value;
        else
            out.gasViscosity = calcGasViscosity(TR, p, rec.gasGravity, out.z, in.yCO2);

        if (xFactor == 0.0) {
            const double x = out.liquidDensity * out.surfaceTension == 0.0
                                 ? 10.0
                                 : out.liquidDensity / out.surfaceTension;
            xFactor = std::pow(x, 0.25);
        }
        out.Ngv = 1.938 * out.vsg * xFactor;

        out.vm = out.vsg + out.vsl;
        out.noSlipHoldup = out.vm <= 0.0 ? 1.0 : std::clamp(out.vsl / out.vm, 0.0, 1.0);
    }

    if (out.surfaceTension > 0.0 && out.liquidDensity > 0.0)
        dimensionlessNumbers(in, out);

    if (!finite({out.Nd, out.NL, out.Nlv, out.Ngv, out.oilViscosity, out.liquidViscosity,
                 out.waterViscosity, out.gasViscosity, out.surfaceTension, out.vm, out.noSlipHoldup,
                 out.vsl, out.vsg, out.gasDensity, out.liquidDensity, out.waterDensity, out.oilDensity,
                 out.pb, out.z, out.bo, out.rs})) {
        tavik::WriteErrorString("calcPvtPoint: a property could not be evaluated at this point\r\n");
        out.status = 1;
    }
    return 1;
}
