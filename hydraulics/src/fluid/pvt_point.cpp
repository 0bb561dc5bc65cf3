// The PVT calculation of one point: black-oil correlations or caller tables for the oil, gas and
// water properties, then superficial velocities, no-slip holdup and the Duns-Ros dimensionless
// numbers (Ros 1961; Duns and Ros 1963).
#include "fluid/pvt_point.h"
#include "field_units.h"
#include "fluid/black_oil.h"
#include "fluid/gas_properties.h"
#include "fluid/library_services.h"
#include "fluid/liquid_viscosity.h"
#include "fluid/pvt_warnings.h"
#include "fluid/standing_pseudo_critical.h"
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

// The special PVT options as this point applies them.
struct PvtOptions {
    int32_t option = 0;
    bool refreshOnly = false;      // 20 and 21: only the dimensionless numbers are refreshed
    bool zoneModel = false;        // 30: the oil from the zone-and-depth model
    bool polynomialModel = false;  // 40: the oil from the pressure-temperature model

    bool oilModel() const { return zoneModel || polynomialModel; }
};

PvtOptions readOptions(const PvtPointInput& in)
{
    PvtOptions options;
    options.option = in.specialPvtOptions;
    options.refreshOnly = options.option == 20 || options.option == 21;
    // The zone tables hold zones 0 to 2 only: another zone is reported and the oil comes from the
    // correlations (the tables would leave the three oil properties unset).
    options.zoneModel = options.option == 30 && in.nzone >= 0 && in.nzone <= 2;
    options.polynomialModel = options.option == 40;
    return options;
}

// What every step reads of the point: pressure, temperature (F, R and K), the water and oil
// fractions of the liquid and the pseudo-critical point of the gas as it came in.
struct PointConditions {
    double p = 0.0;
    double T = 0.0;
    double fw = 0.0;
    double fo = 0.0;
    double TR = 0.0;
    double TK = 0.0;
    double Tpc = 0.0;
    double Ppc = 0.0;
};

PointConditions pointConditions(const PvtPointInput& in, const PvtPointRecord& rec)
{
    PointConditions c;
    c.p = rec.p;
    c.T = in.T;
    c.fw = rec.waterCut * 0.01;
    c.fo = std::floor((1.0 - c.fw) * 1000.0) / 1000.0;
    c.TR = c.T + field_units::kRankineOffset;
    c.TK = (c.T - 32.0) / 1.8 + 273.15;
    c.Tpc = standing::pseudoCriticalTemperature(rec.gasGravity);
    c.Ppc = standing::pseudoCriticalPressure(rec.gasGravity);
    return c;
}

// A pressure of zero or below (or not a number) cannot be evaluated: it is reported and the
// point is computed at atmospheric pressure.
void replaceUnusablePressure(PvtPointRecord& rec)
{
    if (rec.p > 0.0)
        return;
    if (rec.overRideWarnings == 0
        && showPvtWarning("An attempt to use a zero pressure has caused a failuere in the PVT "
                          "reoutines.\nHit Cancel to eliminate future messages of this kind\n"
                          "Please contact Program Support\n",
                          true)
            == PvtWarningAnswer::Cancel)
        rec.overRideWarnings = 1;
    rec.p = field_units::kStandardPressure;
}

bool inputUsable(const PvtPointInput& in, const PvtPointRecord& rec)
{
    return finite({in.T, in.diameter, in.waterGravity, in.oilGravity, in.yCO2, in.area, in.oilRate, in.gasMass,
                   in.oilMass, in.waterMass, in.liquidRate, rec.gasGravity, rec.gor, rec.api, rec.waterCut})
        && in.area > 0.0;
}

// Viscosity (cp), Bo and Rs of the built-in oil model of option 30 or 40.
struct OilModelValues {
    double viscosity = 0.0;
    double bo = 1.0;
    double rs = 0.0;
};

// False, with a line in the error report, when the option's model was not supplied.
bool runOilModel(const PvtPointInput& in, const PvtOptions& options, const PointConditions& c, PvtPointRecord& rec,
                 OilModelValues& model)
{
    double pp = c.p;
    double tt = c.T;
    if (options.zoneModel && in.zoneDepthOilModel != nullptr) {
        int32_t zone = in.nzone;
        double depth = in.krudep;
        in.zoneDepthOilModel(&pp, &tt, &zone, &depth, &model.viscosity, &model.bo, &model.rs);
        if (rec.api <= 27.0)
            rec.api = 27.0;
        return true;
    }
    if (options.polynomialModel && in.pressureTemperatureOilModel != nullptr) {
        in.pressureTemperatureOilModel(&pp, &tt, &model.viscosity, &model.bo, &model.rs);
        return true;
    }
    writeLine("calcPvtPoint: the oil model of special PVT option %.0f is not available\r\n", options.option);
    return false;
}

// Each oil step below returns false when a routine failed and its message box ends the
// calculation.

// Rs from the oil model, table 0 or the solution-gas correlation (which also gives the gravity
// corrected to separator conditions).
bool solutionGor(const PvtPointInput& in, const PvtOptions& options, const PointConditions& c,
                 const OilModelValues& model, PvtPointRecord& rec, PvtPointResult& out, double& correctedGravity)
{
    double value = 0.0;
    if (options.oilModel()) {
        out.rs = model.rs;
        rec.gor = model.rs;
    } else if (tableValue(in.tables, kSolutionGorTable, c.T, c.p, value, out.status)) {
        out.rs = value;
    } else {
        if (rec.gorcorl == 3)
            rec.gorcorl = 0;
        calsolg(&c.p, &c.T, &rec.gasGravity, &rec.api, &rec.gor, &in.separatorTemperature, &in.separatorPressure,
                &out.rs, &correctedGravity, &rec.gorcorl, &out.status, in.memo);
        if (out.status != 0
            && failureBox(rec.overRideWarnings, "Bad return code form CALSOLG()\nCheck Error Report\n", true, false))
            return false;
    }
    return true;
}

bool dissolvedGasGravity(const PvtPointInput& in, const PointConditions& c, double qo, double qw, PvtPointRecord& rec,
                         PvtPointResult& out, double& dissolvedGravity)
{
    double value = 0.0;
    if (tableValue(in.tables, kDissolvedGravityTable, c.T, c.p, value, out.status)) {
        dissolvedGravity = value;
    } else {
        calsgdg(&c.p, &c.T, &rec.gasGravity, &rec.api, &qo, &qw, &rec.gor, &out.rs, &dissolvedGravity, &out.status,
                in.memo);
        if (out.status != 0
            && failureBox(rec.overRideWarnings, "Bad return code form CALSGDG()\nCheck Error Report\n", false, false))
            return false;
    }
    return true;
}

bool bubblePoint(const PvtPointInput& in, const PointConditions& c, double correctedGravity, PvtPointRecord& rec,
                 PvtPointResult& out)
{
    calpb(&c.T, &rec.gasGravity, &rec.api, &rec.gor, &correctedGravity, &out.pb, &rec.gorcorl, &out.status, in.memo);
    return !(out.status != 0
             && failureBox(rec.overRideWarnings, "Bad return code form CALPB()\nCheck Error Report\n", true, false));
}

bool oilFormationVolumeFactor(const PvtPointInput& in, const PvtOptions& options, const PointConditions& c,
                              const OilModelValues& model, double correctedGravity, PvtPointRecord& rec,
                              PvtPointResult& out)
{
    double value = 0.0;
    if (options.oilModel()) {
        out.bo = model.bo;
    } else if (tableValue(in.tables, kOilFvfTable, c.T, c.p, value, out.status)) {
        out.bo = value;
    } else {
        if (rec.fvfcorl == 3)
            rec.fvfcorl = 0;
        calfvf(&c.T, &c.p, &rec.api, &rec.gasGravity, &correctedGravity, &out.pb, &rec.gor, &out.rs, &out.bo,
               &rec.fvfcorl, &out.status, in.memo);
        if (out.status != 0
            && failureBox(rec.overRideWarnings, "Bad return code form CALCFVF()\nCheck Error Report\n", true, false))
            return false;
    }
    return true;
}

// The oil of a liquid that holds some: Rs, bubble point, Bo and density, and the mass of gas
// (lb/s) the oil carries in solution. An all-water liquid gets placeholder oil properties.
bool oilProperties(const PvtPointInput& in, const PvtOptions& options, const PointConditions& c,
                   const OilModelValues& model, PvtPointRecord& rec, PvtPointResult& out, double& dissolvedMass)
{
    double dissolvedGravity = rec.gasGravity;
    if (rec.waterCut >= 99.999) {
        out.oilViscosity = 1.0;
        out.rs = 0.001;
        out.bo = 1.0;
        out.oilDensity = 56.0;
        out.pb = c.p;
        return true;
    }
    const double qo = in.liquidRate * c.fo;
    const double qw = in.liquidRate * c.fw;
    double correctedGravity = rec.gasGravity;
    if (!solutionGor(in, options, c, model, rec, out, correctedGravity))
        return false;
    out.rs = std::min(out.rs, rec.gor);
    if (!dissolvedGasGravity(in, c, qo, qw, rec, out, dissolvedGravity)
        || !bubblePoint(in, c, correctedGravity, rec, out)
        || !oilFormationVolumeFactor(in, options, c, model, correctedGravity, rec, out))
        return false;
    dissolvedMass = std::min(out.rs * qo * dissolvedGravity * 8.84e-07, in.gasMass);
    out.oilDensity = (dissolvedGravity * 0.0764 * out.rs / 5.615 + in.oilGravity * 62.4) / (out.bo + 1e-05);
    return true;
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

// Hot water (when asked for, above 373.15 K) takes IF97's density and viscosity where IF97 has a
// liquid state; all other water, the correlations.
struct HotWater {
    bool fromIf97 = false;
    double viscosity = 0.0;
};

HotWater waterDensity(const PvtPointInput& in, const PointConditions& c, const PvtPointRecord& rec, PvtPointResult& out)
{
    double if97Density = 0.0;
    HotWater hot;
    hot.fromIf97 = in.highTemperatureWater != 0 && c.TK > 373.15 && if97Water(c.TK, c.p, if97Density, hot.viscosity);
    out.waterDensity = hot.fromIf97 ? if97Density : waterDensityCorrelation(in, c.p, rec.gasGravity);
    return hot;
}

// Oil, water and liquid viscosities: table 4 or the oil correlations and the model, the liquid a
// blend by the water cut. False when a routine failed and its message box ends the calculation.
bool liquidViscosities(const PvtPointInput& in, const PvtOptions& options, const PointConditions& c,
                       const OilModelValues& model, const HotWater& hot, PvtPointRecord& rec, PvtPointResult& out)
{
    const double w = rec.waterCut / 100.0;
    const auto blend = [&] { return (out.waterViscosity * w + out.oilViscosity * (1.0 - w)) / ((1.0 - w) + w); };
    double value = 0.0;
    if (tableValue(in.tables, kOilViscosityTable, c.T, c.p, value, out.status)) {
        out.oilViscosity = value;
        if (in.waterViscosityBlend == 1) {
            out.waterViscosity = waterViscosityCorrelation(c.T, in.memo);
            out.liquidViscosity = blend();
        } else {
            out.liquidViscosity = value;
            out.waterViscosity = value;
        }
        return true;
    }
    if (rec.ovcorl == 2)
        rec.ovcorl = 0;
    if (options.oilModel()) {
        out.oilViscosity = model.viscosity;
    } else if (rec.waterCut < 99.999) {
        double dead = 0.0;
        liqvis(c.T, &rec.api, out.rs, c.p, out.pb, &dead, &out.oilViscosity, nullptr, &rec.ovcorl, &out.status,
               in.memo);
        if (out.status != 0
            && failureBox(rec.overRideWarnings,
                          "Problem with one of the parameters in PVT routine LIQVIS\nHit Cancel to "
                          "eliminate future messages of this kind\nCheck Error Report\n",
                          true, true))
            return false;
    }
    out.waterViscosity = hot.fromIf97 ? hot.viscosity : waterViscosityCorrelation(c.T, in.memo);
    if (rec.waterCut > 95.0)
        out.oilViscosity = 1.0;
    if (rec.waterCut <= 5.0)
        out.waterViscosity = 1.0;
    out.liquidViscosity = blend();
    return true;
}

// Surface tension, volume-weighted between water (66 dyne/cm) and oil.
void surfaceTension(const PvtPointInput& in, const PointConditions& c, PvtPointResult& out)
{
    const double referenceSigma =
        in.referenceSurfaceTension > 0.0 ? in.referenceSurfaceTension : kDefaultSurfaceTension;
    double oilSigma = 0.0;
    if (!tableValue(in.tables, kSurfaceTensionTable, c.T, c.p, oilSigma, out.status))
        oilSigma = calcOilSurfaceTension(&c.p, &referenceSigma);
    out.surfaceTension = c.fw * 66.0 + c.fo * oilSigma;
}

// The liquid's Duns-Ros numbers from the liquid density and surface tension now in the result;
// returns (liquid density / surface tension)^0.25, which the gas velocity number takes too.
inline double liquidNumbers(const PvtPointInput& in, PvtPointResult& out)
{
    const double x = out.liquidDensity / out.surfaceTension;
    const double x25 = std::pow(x, 0.25);
    out.Nlv = 1.938 * out.vsl * x25;
    out.NL = 0.15726 * out.liquidViscosity / (std::pow(out.liquidDensity, 0.25) * std::pow(out.surfaceTension, 0.75));
    out.Nd = 120.872 * in.diameter * std::sqrt(x);
    return x25;
}

// The four Duns-Ros numbers (Ros 1961; Duns and Ros 1963).
void dimensionlessNumbers(const PvtPointInput& in, PvtPointResult& out)
{
    const double x25 = liquidNumbers(in, out);
    out.Ngv = 1.938 * out.vsg * x25;
}

// The liquid of a point that carries one: oil, water, their mixture, viscosities, surface
// tension and the liquid's dimensionless numbers. xFactor: (liquid density / surface
// tension)^0.25. False when a routine failed and its message box ends the calculation.
bool liquidPhase(const PvtPointInput& in, const PvtOptions& options, const PointConditions& c,
                 const OilModelValues& model, PvtPointRecord& rec, PvtPointResult& out, double& dissolvedMass,
                 double& xFactor)
{
    if (!oilProperties(in, options, c, model, rec, out, dissolvedMass))
        return false;
    const HotWater hot = waterDensity(in, c, rec, out);
    out.liquidDensity = out.waterDensity * c.fw + out.oilDensity * c.fo;
    out.vsl = (in.oilMass + in.waterMass + dissolvedMass) / (out.liquidDensity * in.area);
    if (!liquidViscosities(in, options, c, model, hot, rec, out))
        return false;
    surfaceTension(in, c, out);
    xFactor = liquidNumbers(in, out);
    return true;
}

// The free gas: gravity, z, density, superficial velocity (its mass less what the oil dissolves)
// and viscosity, from the caller's tables where flagged.
void gasPhase(const PvtPointInput& in, const PointConditions& c, const PvtPointRecord& rec, double dissolvedMass,
              PvtPointResult& out)
{
    double freeGravity = rec.gasGravity;
    double value = 0.0;
    if (tableValue(in.tables, kFreeGravityTable, c.T, c.p, value, out.status))
        freeGravity = value;
    bool zFromTable = tableValue(in.tables, kZFactorTable, c.T, c.p, value, out.status);
    if (zFromTable && !(value > 0.0)) {
        // A z of zero or below would make the gas density meaningless.
        writeLine("calcPvtPoint: the z-factor table gives %.4f; the correlation is used\r\n", value);
        zFromTable = false;
    }
    out.z = zFromTable ? value : calcGasZ(c.TR, c.Tpc, c.p, c.Ppc, in.yCO2, in.zNear, in.memo);
    const double Bg = c.TR * field_units::kStandardPressure * out.z / (c.p * 520.0);
    out.gasDensity = calcGasDensity(c.TR, c.p, Bg, freeGravity, in.yCO2, in.memo);
    out.vsg = (in.gasMass - dissolvedMass) / (std::max(out.gasDensity, 1e-06) * in.area);
    if (tableValue(in.tables, kGasViscosityTable, c.T, c.p, value, out.status))
        out.gasViscosity = value;
    else
        out.gasViscosity = calcGasViscosity(c.TR, c.p, rec.gasGravity, out.z, in.yCO2, in.memo);
}

// The gas velocity number, the mixture velocity and the no-slip holdup. Without a liquid (xFactor
// 0) the gas number takes the liquid's density and surface tension as the caller left them.
void mixture(double xFactor, PvtPointResult& out)
{
    if (xFactor == 0.0) {
        const double x = out.liquidDensity * out.surfaceTension == 0.0 ? 10.0 : out.liquidDensity / out.surfaceTension;
        xFactor = std::pow(x, 0.25);
    }
    out.Ngv = 1.938 * out.vsg * xFactor;

    out.vm = out.vsg + out.vsl;
    out.noSlipHoldup = out.vm <= 0.0 ? 1.0 : std::clamp(out.vsl / out.vm, 0.0, 1.0);
}

// Every property of the point. False when the calculation ends early: a missing oil model or a
// routine's failure that its message box ends. `liquidNumbersSet`: the liquid's numbers and the
// gas velocity number are already what the closing refresh of calcPvtPoint would compute (nothing
// they read changes after the liquid), so it is skipped.
bool pointProperties(const PvtPointInput& in, const PvtOptions& options, const PointConditions& c, PvtPointRecord& rec,
                     PvtPointResult& out, bool& liquidNumbersSet)
{
    OilModelValues model;
    if (options.oilModel() && !runOilModel(in, options, c, rec, model)) {
        out.status = 1;
        return false;
    }
    double dissolvedMass = 0.0;
    double xFactor = 0.0;
    if (in.phaseCode == 2 || in.phaseCode == 3) {
        if (!liquidPhase(in, options, c, model, rec, out, dissolvedMass, xFactor))
            return false;
        liquidNumbersSet = true;
    } else if (in.phaseCode == 1) {
        out.vsl = 0.0;
        out.oilViscosity = 1.0;
        out.waterViscosity = 1.0;
    }
    gasPhase(in, c, rec, dissolvedMass, out);
    mixture(xFactor, out);
    return true;
}

bool resultFinite(const PvtPointResult& out)
{
    // clang-format off
    return finite({out.Nd, out.NL, out.Nlv, out.Ngv, out.oilViscosity, out.liquidViscosity, out.waterViscosity,
                   out.gasViscosity, out.surfaceTension, out.vm, out.noSlipHoldup, out.vsl, out.vsg, out.gasDensity,
                   out.liquidDensity, out.waterDensity, out.oilDensity, out.pb, out.z, out.bo, out.rs});
    // clang-format on
}

}  // namespace

int calcPvtPoint(const PvtPointInput& in, PvtPointRecord& rec, PvtPointResult& out)
{
    out.status = 0;
    const PvtOptions options = readOptions(in);
    replaceUnusablePressure(rec);
    if (!inputUsable(in, rec)) {
        tavik::WriteErrorString("calcPvtPoint: an input value is not a number, or the flow area is not above 0\r\n");
        out.status = 1;
        return 1;
    }
    if (rec.waterCut > 100.0)
        rec.waterCut /= 100.0;
    const PointConditions c = pointConditions(in, rec);
    out.rs = rec.gor;

    if (options.option == 30 && !options.zoneModel)
        writeLine("calcPvtPoint: special PVT zone %.0f is not one of the tables' zones 0 to 2; the oil "
                  "correlations are used\r\n",
                  in.nzone);
    bool liquidNumbersSet = false;
    if (!options.refreshOnly && !pointProperties(in, options, c, rec, out, liquidNumbersSet))
        return 1;

    if (!liquidNumbersSet && out.surfaceTension > 0.0 && out.liquidDensity > 0.0)
        dimensionlessNumbers(in, out);
    if (!resultFinite(out)) {
        tavik::WriteErrorString("calcPvtPoint: a property could not be evaluated at this point\r\n");
        out.status = 1;
    }
    return 1;
}
