// The pressure traverse: from the known pressure at the top (marching down) or at the bottom
// (marching up), segment by segment in sub-steps of measured depth; each step's end pressure is
// iterated until the pressure from the mean-condition gradient agrees with the estimate. The
// march stops at restrictions and gas-injection points and records one result point per step.
//
// The flowing rates at any depth are a function of position only: the formation rates (times
// the rate multiplier above segment SegRateChange) plus the lift gas of every injection point
// deeper than that depth. Marching up is then the exact inverse of marching down.
#include "traverse/traverse.h"

#include "chokes/restriction.h"
#include "correlations/correlation_dispatch.h"
#include "fluid/gas_properties.h"
#include "fluid/pvt_point.h"
#include "interpolation/interpolation.h"
#include "lift/min_lift.h"
#include "report/detail_file.h"
#include "report/detail_report.h"
#include "report/error_report.h"
#include "single_phase/single_phase.h"
#include "special_pvt/special_pvt.h"
#include "traverse/flow_geometry.h"
#include "traverse/heat_balance.h"
#include "traverse/rate_split.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace tavik {
namespace {

constexpr double kLowPressure = 2.0;          // the march never goes below this
constexpr double kCappedPressure = 22500.0;
constexpr double kHighPressure = 25000.0;
constexpr int kMaxRounds = 20;
constexpr int kCullenderSmith = 12;
constexpr int kWaterOnly = 13;
constexpr int kMaxPasses = 10;            // heat-balance passes of one call
constexpr double kSettledChange = 0.1;    // F, mean change at which the temperatures have settled

// The injection pressure map: a pressure below the floor stays; from 90 psia up it maps linearly;
// between the floor and 90 psia it is held at the floor.
double applyAnswerCorrection(double value, double slope, double offset, double floor)
{
    if (value < floor) return value;
    return value >= 90.0 ? value * slope + offset : floor;
}

// The flowing state of one stretch of the string.
struct FlowState {
    PhaseSplit split;
    double gas = 0.0;         // working `gas` (GOR for liquid rate types, Mscf/d for gas ones)
    double liquid = 0.0;      // working `liquid`
    double gasGravity = 0.0;
    double co2 = 0.0;
    double liftGas = 0.0;     // scf/d carried here
    int key = -2;             // which stretch this state belongs to
};

struct StepFluid {
    PvtPointResult pvt;
    SegmentGradientArgs args;
    double bo = 1.0;
};

class Traverse {
public:
    explicit Traverse(TraverseRequest& rq) : rq_(rq), hs_(*rq.hs), out_(*rq.out) {}
    int32_t run();

private:
    bool rejected(const char* why);
    int firstInjectionBelow(double md) const;
    const FlowState& stateFor(int seg, double midMd);
    bool fluidAt(StepFluid& fluid, const FlowState& state, const FlowGeometry& geo, int seg, double p, double t,
                 double stepLength, double stepTvd, double startPressure);
    double gradientSum(const SegmentGradientArgs& a) const;
    void recordPoint(int point, int seg, double md, double tvd, double p, double t, const FlowState& state,
                     const StepFluid& fluid, const FlowGeometry& geo, double restrictionSize);
    void finishPoint(int point, int seg, double t, double p, const StepFluid& fluid, const FlowGeometry& geo);
    int marchPass(bool firstPass, bool writeRows);
    double passTemperature(int point) const;

    TraverseRequest& rq_;
    HydraulicsStructure& hs_;
    MPOStructure& out_;
    int direction_ = 1;
    bool producer_ = true;
    bool liftOn_ = false;
    FlowState state_;
    double formationGas_ = 0.0;  // `gas` after the rate split
    double tolerance_ = 0.1;     // psi, of a step's end pressure
    double factor_ = 1.0;        // step-length factor
    double segmentTop_[TAVIK_MAX_SEGMENTS + 1] = {};  // MD at each segment's top
    bool heatBalance_ = false;   // temperatures by the heat balance (temploc 2 with profiles)
    bool ended_ = false;         // the march stopped early (failed PVT, step or restriction)
    // Temperatures of the points from the last heat balance, for the next pass.
    std::array<double, TAVIK_MAX_POINTS> passTemperatures_{};
    int passPoints_ = 0;
    // The z of the last PVT point: the next point's z solve starts from it. Kept per traverse, so
    // a traverse's results depend on its own inputs alone.
    double lastZ_ = 0.0;
};

bool Traverse::rejected(const char* why)
{
    std::memset(&out_, 0, sizeof out_);
    out_.answer = TAVIK_FAILED_ANSWER;
    WriteErrorString(why);
    return true;
}

// Index of the shallowest injection point deeper than `md`, or -1.
int Traverse::firstInjectionBelow(double md) const
{
    if (!liftOn_) return -1;
    for (int i = 0; i < hs_.Numinjdep; ++i)
        if (hs_.glinjMdep[i] > md) return i;
    return -1;
}

const FlowState& Traverse::stateFor(int seg, double midMd)
{
    const bool multiplied = hs_.SegRateChange > 0 && hs_.RateMultiplier != 0.0 && seg < hs_.SegRateChange;
    const int injection = firstInjectionBelow(midMd);
    const int key = (multiplied ? 1000 : 0) + injection;
    if (key == state_.key) return state_;

    const bool liquidRate = hs_.PrimaryPhase == 0 || hs_.PrimaryPhase == 2;
    SplitInputs in;
    in.gasGravity = hs_.spgg;
    in.oilGravity = rq_.oilGravity;
    in.waterGravity = hs_.spgw;
    in.co2Fraction = hs_.GasComp[0];
    in.liquid = hs_.liquid;
    in.waterCut = hs_.wcut;
    in.primaryPhase = hs_.PrimaryPhase;
    double gas = formationGas_;
    double gor = hs_.gor;
    if (multiplied) {
        if (liquidRate) in.liquid *= hs_.RateMultiplier;
        else gas *= hs_.RateMultiplier;
    }
    FlowState s;
    s.split = SplitPhaseRates(in, gas, gor);
    s.gas = gas;
    s.liquid = in.liquid;
    s.gasGravity = hs_.spgg;
    s.co2 = hs_.GasComp[0];
    if (injection >= 0) {
        LiftMixInputs mi;
        mi.spgg = hs_.spgg;
        mi.glgrav = hs_.glgrav;
        mi.gasCo2 = hs_.GasComp[0];
        mi.liftCo2 = hs_.glgasCO2frac;
        mi.waterCut = hs_.wcut;
        mi.oilGravity = rq_.oilGravity;
        mi.waterGravity = hs_.spgw;
        mi.primaryPhase = hs_.PrimaryPhase;
        mi.liftAsRates = hs_.glVolOpt == 1 ? 1 : 0;
        const LiftMix mix = MixInjectedGas(mi, s.gas, s.liquid, gor, rq_.liftGas[injection], s.split);
        s.gasGravity = mix.gasGravity;
        s.co2 = mix.co2Fraction;
        s.liftGas = mix.liftGas;
        s.gas = mix.gas;
        s.liquid = mix.liquid;
    }
    s.key = key;
    state_ = s;
    return state_;
}

bool Traverse::fluidAt(StepFluid& fluid, const FlowState& state, const FlowGeometry& geo, int seg, double p,
                       double t, double stepLength, double stepTvd, double startPressure)
{
    PvtPointInput in;
    in.tables = rq_.pvt;
    in.zoneDepthOilModel = &ZoneTablePvt;
    in.pressureTemperatureOilModel = &PolynomialPvt;
    in.T = t;
    in.diameter = geo.diameter;
    in.waterGravity = hs_.spgw;
    in.oilGravity = rq_.oilGravity;
    in.yCO2 = state.co2;
    in.area = geo.area;
    in.phaseCode = state.split.flowType;
    in.oilRate = state.split.oilRate;
    in.gasMass = state.split.gasMass;
    in.oilMass = state.split.oilMass;
    in.waterMass = state.split.waterMass;
    in.liquidRate = state.split.liquidRate;
    in.specialPvtOptions = hs_.SpecialPVTOptions;
    in.nzone = hs_.nzone;
    in.krudep = hs_.krudep;
    in.separatorPressure = hs_.VBseppress;
    in.separatorTemperature = hs_.VBseptemp;
    in.waterViscosityBlend = hs_.OtherFlags[2];
    PvtPointRecord record;
    record.p = p;
    record.gasGravity = state.gasGravity;
    record.gor = state.split.gor;
    record.api = hs_.api;
    record.waterCut = hs_.wcut;
    record.gorcorl = hs_.gorcorl;
    record.fvfcorl = hs_.fvfcorl;
    record.ovcorl = hs_.ovcorl;
    record.overRideWarnings = 1;  // the library has no message boxes: warnings go to the report
    in.zNear = lastZ_;
    calcPvtPoint(in, record, fluid.pvt);
    if (fluid.pvt.status != 0) return false;
    lastZ_ = fluid.pvt.z;
    fluid.bo = fluid.pvt.bo;

    SegmentGradientArgs& a = fluid.args;
    a = SegmentGradientArgs{};
    a.angle = hs_.angle[seg];
    a.diameter = geo.diameter;
    a.relativeRoughness = geo.relativeRoughness;
    a.pressure = p;
    a.mixtureVelocity = fluid.pvt.vm;
    a.noSlipHoldup = fluid.pvt.noSlipHoldup;
    a.gasDensity = fluid.pvt.gasDensity;
    a.liquidDensity = fluid.pvt.liquidDensity;
    a.gasViscosity = fluid.pvt.gasViscosity;
    a.liquidViscosity = fluid.pvt.liquidViscosity;
    a.liquidVelocityNumber = fluid.pvt.Nlv;
    a.gasVelocityNumber = fluid.pvt.Ngv;
    a.correlation = hs_.correlation[seg];
    a.liquidViscosityNumber = fluid.pvt.NL;
    a.diameterNumber = fluid.pvt.Nd;
    a.surfaceTension = fluid.pvt.surfaceTension;
    a.a1 = hs_.a1;
    a.a2 = hs_.a2;
    a.gas = state.gas;
    a.liquid = state.liquid;
    a.wcut = hs_.wcut;
    a.direction = direction_;
    a.gasGravity = state.gasGravity;
    a.api = hs_.api;
    a.spgw = hs_.spgw;
    a.temperature = t;
    a.stepStartPressure = startPressure;
    a.stepLength = stepLength;
    a.stepTemperature = t;
    a.stepTvd = stepTvd;
    a.superficialGasVelocity = fluid.pvt.vsg;
    a.superficialLiquidVelocity = fluid.pvt.vsl;
    a.primaryPhase = hs_.PrimaryPhase;
    a.specialPvtOptions = hs_.SpecialPVTOptions;
    CalcSegmentGradient(a);
    return true;
}

double Traverse::gradientSum(const SegmentGradientArgs& a) const
{
    if (producer_) return a.frictionGradient + a.elevationGradient + a.accelerationGradient;
    return a.elevationGradient - a.frictionGradient - a.accelerationGradient;
}

void Traverse::recordPoint(int point, int seg, double md, double tvd, double p, double t, const FlowState& state,
                           const StepFluid& fluid, const FlowGeometry& geo, double restrictionSize)
{
    auto& c = out_.column;
    c[TAVIK_COL_POSMD][point] = md;
    c[TAVIK_COL_POSTVD][point] = tvd;
    c[TAVIK_COL_PRS][point] = p;
    c[TAVIK_COL_TUBEID][point] = hs_.tubeid[seg];
    c[TAVIK_COL_ANGLE][point] = hs_.angle[seg];
    c[TAVIK_COL_TEMP][point] = t;
    c[TAVIK_COL_ROUGH][point] = hs_.rough[seg];
    c[TAVIK_COL_VM][point] = fluid.pvt.vm;
    c[TAVIK_COL_RESTRICTION][point] = restrictionSize;
    c[TAVIK_COL_LIQHOLD][point] = fluid.args.holdup;
    c[TAVIK_COL_LIFTGAS][point] = state.liftGas;
    c[TAVIK_COL_PVT_A][point] = fluid.pvt.oilDensity;
    c[TAVIK_COL_RHOL][point] = fluid.pvt.liquidDensity;
    c[TAVIK_COL_RHOG][point] = fluid.pvt.gasDensity;
    c[TAVIK_COL_VISL][point] = fluid.pvt.liquidViscosity;
    c[TAVIK_COL_VISO][point] = fluid.pvt.oilViscosity;
    c[TAVIK_COL_VISG][point] = fluid.pvt.gasViscosity;
    c[TAVIK_COL_PVT_B][point] = fluid.pvt.waterViscosity;
    c[TAVIK_COL_SURFTN][point] = fluid.pvt.surfaceTension;
    c[TAVIK_COL_Z][point] = fluid.pvt.z;
    c[TAVIK_COL_FVF][point] = fluid.bo;
    c[TAVIK_COL_VS_L][point] = fluid.pvt.vsl;
    c[TAVIK_COL_VS_G][point] = fluid.pvt.vsg;
    c[TAVIK_COL_RE][point] = fluid.args.reynolds;
    c[TAVIK_COL_PBUB][point] = fluid.pvt.pb;
    const double holdup = fluid.args.holdup;
    c[TAVIK_COL_VGACT][point] = holdup == 1.0 ? fluid.pvt.vsl : fluid.pvt.vsg / (1.0 - holdup);
    const PhaseSplit& s = state.split;
    if (hs_.PrimaryPhase == 0 || hs_.PrimaryPhase == 2) {
        c[TAVIK_COL_QW][point] = state.liquid * hs_.wcut / 100.0;
        c[TAVIK_COL_QO][point] = state.liquid - c[TAVIK_COL_QW][point];
        c[TAVIK_COL_QL][point] = state.liquid;
        c[TAVIK_COL_QG][point] = std::fabs(s.gasRate) / 1000.0;
    } else {
        c[TAVIK_COL_QG][point] = state.gas;
        c[TAVIK_COL_QL][point] = state.liquid * state.gas / 1000.0;
        c[TAVIK_COL_QW][point] = c[TAVIK_COL_QL][point] * hs_.wcut / 100.0;
        c[TAVIK_COL_QO][point] = c[TAVIK_COL_QL][point] - c[TAVIK_COL_QW][point];
    }
    out_.Corr[point] = hs_.correlation[seg];
    std::memset(out_.flow[point], 0, sizeof out_.flow[point]);
    std::memcpy(out_.flow[point], fluid.args.patternName, sizeof out_.flow[point] - 1);
    (void)geo;
}

// Minimum lift and erosional rates at the point's end state.
void Traverse::finishPoint(int point, int seg, double t, double p, const StepFluid& fluid, const FlowGeometry& geo)
{
    auto& c = out_.column;
    if (p == TAVIK_FAILED_ANSWER) {
        c[TAVIK_COL_QGMINL][point] = -1.0;
        c[TAVIK_COL_EROSIONAL_QG][point] = -1.0;
        return;
    }
    MinLiftInputs lift;
    lift.pressure = p;
    lift.temperature = t;
    lift.diameter = 12.0 * geo.diameter;
    lift.liquidGravity = rq_.oilGravity;
    lift.surfaceTension = fluid.pvt.surfaceTension;
    lift.gasDensity = fluid.pvt.gasDensity;
    lift.vsl = fluid.pvt.vsl;
    lift.vsg = fluid.pvt.vsg;
    lift.liquidViscosity = fluid.pvt.liquidViscosity;
    lift.gasViscosity = fluid.pvt.gasViscosity;
    lift.angle = hs_.angle[seg];
    lift.method = rq_.traverseFlag;
    lift.zNear = fluid.pvt.z;  // the z solves below start from the point's own z
    const MinLiftResult minimum = minLiftRate(lift);
    c[TAVIK_COL_QGMINL][point] = minimum.rate;
    c[TAVIK_COL_VGMINL][point] = minimum.criticalVelocity;
    const double z = zFactorOfGravity(t, p, hs_.spgg, fluid.pvt.z);
    const double rhoG = fluid.pvt.gasDensity;
    if (rhoG > 0.0 && z > 0.0)
        c[TAVIK_COL_EROSIONAL_QG][point] =
            hs_.erosCfactor / std::sqrt(rhoG) * 16.55 * geo.erosionalArea * p / ((t + 460.0) * z);
}

int32_t Traverse::run()
{
    std::memset(&out_, 0, sizeof out_);
    lastZ_ = 0.0;
    direction_ = rq_.direction < 0 ? -1 : 1;
    producer_ = hs_.PrimaryPhase == 0 || hs_.PrimaryPhase == 1;
    const int nsegs = hs_.nsegs;

    // Inputs that would give no meaningful traverse are refused with a clear line.
    for (int seg = 0; seg < nsegs; ++seg) {
        if (rq_.segmentLengths[seg] < 0.0 && rejected(" SURVEY DEPTHS MUST INCREASE DOWN THE STRING !\r\n"))
            return TAVIK_ZIDODIZ_REJECTED;
        const bool tubing = hs_.flow_opt[seg] == 0 || hs_.flow_opt[seg] == 3 || hs_.flow_opt[seg] == 2;
        if (tubing && !(hs_.tubeid[seg] > 0.0) && rejected(" THE TUBING DIAMETER MUST BE ABOVE ZERO !\r\n"))
            return TAVIK_ZIDODIZ_REJECTED;
    }
    const double primary = (hs_.PrimaryPhase == 0 || hs_.PrimaryPhase == 2) ? hs_.liquid : hs_.gas;
    if ((primary < 0.0 || hs_.liquid < 0.0 || hs_.gas < 0.0 || hs_.wcut < 0.0) &&
        rejected(" RATES AND RATIOS MUST NOT BE NEGATIVE !\r\n"))
        return TAVIK_ZIDODIZ_REJECTED;
    // The heat balance needs the surrounding temperatures by depth.
    if (hs_.temploc == 2 && (!rq_.profile || rq_.profile->mdCount < 1) &&
        rejected(" TEMPERATURE PROFILE HAS NO DEPTHS FOR THE HEAT BALANCE !\r\n"))
        return TAVIK_ZIDODIZ_REJECTED;

    // The rate split of the whole call: its phase rates are written back for the caller.
    {
        SplitInputs in;
        in.gasGravity = hs_.spgg;
        in.oilGravity = rq_.oilGravity;
        in.waterGravity = hs_.spgw;
        in.co2Fraction = hs_.GasComp[0];
        in.liquid = hs_.liquid;
        in.waterCut = hs_.wcut;
        in.primaryPhase = hs_.PrimaryPhase;
        in.gasLift = hs_.gaslft_opt;
        in.liftAsRates = hs_.glVolOpt == 1 ? 1 : 0;
        in.liftValue = hs_.Numinjdep > 0 ? rq_.liftGas[0] : 0.0;
        double gas = hs_.gas, gor = hs_.gor;
        const PhaseSplit split = SplitPhaseRates(in, gas, gor);
        hs_.gas = gas;
        hs_.QoBPD = split.QoBPD;
        hs_.QgMSCFPD = split.QgMSCFPD;
        hs_.QwBPD = split.QwBPD;
        formationGas_ = gas;
        // Lift is active unless its first value is negligible or its first depth is the surface.
        liftOn_ = hs_.gaslft_opt == 1 && hs_.Numinjdep > 0 && hs_.glinjMdep[0] > 0.0;
        if (liftOn_ && hs_.glVolOpt == 1 && hs_.glrate[0] < 0.001) liftOn_ = false;
        if (liftOn_ && hs_.glVolOpt != 1) {
            double g2 = hs_.gas, gor2 = hs_.gor;
            SplitInputs plain = in;
            plain.gasLift = 0;
            if (std::fabs(hs_.glglr[0] - SplitPhaseRates(plain, g2, gor2).glr) < 1.0) liftOn_ = false;
        }
    }

    tolerance_ = hs_.SolveTolPsi > 0.0 ? hs_.SolveTolPsi : 0.1;
    factor_ = hs_.deltafactor > 0.0 ? hs_.deltafactor : 1.0;
    for (int seg = 0; seg < nsegs; ++seg)
        segmentTop_[seg + 1] = segmentTop_[seg] + std::max(0.0, rq_.segmentLengths[seg]);
    heatBalance_ = hs_.temploc == 2 && rq_.profile != nullptr;

    // One pass, or with the heat balance passes until the temperatures settle. A detail report
    // gets the rows of the final pass only, marched once more at the settled temperatures.
    bool finalPass = !heatBalance_;
    for (int pass = 0;;) {
        const int last = marchPass(pass == 0, finalPass);
        if (finalPass || ended_) break;
        const double change = heatBalanceTemperatures(out_, last + 1, *rq_.profile, producer_,
                                                      passTemperatures_.data());
        passPoints_ = last + 1;
        if (++pass >= kMaxPasses || change < kSettledChange) {
            if (!g_DetailFile) break;
            finalPass = true;
        }
    }
    return TAVIK_ZIDODIZ_DONE;
}

double Traverse::passTemperature(int point) const
{
    if (passPoints_ < 1) return 0.0;
    return passTemperatures_[std::min(point, passPoints_ - 1)];
}

// One march over the whole string; returns the index of the last point recorded.
int Traverse::marchPass(bool firstPass, bool writeRows)
{
    std::memset(&out_, 0, sizeof out_);
    const int nsegs = hs_.nsegs;
    const double tolerance = tolerance_;
    const double factor = factor_;
    const double totalMd = rq_.totalMD;
    const double* segmentTop = segmentTop_;
    auto tvdAt = [&](double md) {
        return interpCumulative(md, nsegs, rq_.segmentLengths.data(), rq_.segmentTvdIncrements.data());
    };

    // Point 0.
    const int first = direction_ > 0 ? 0 : nsegs - 1;
    double md = direction_ > 0 ? 0.0 : segmentTop[nsegs];
    double tvd = direction_ > 0 ? 0.0 : tvdAt(md);
    double pressure = hs_.pressure > 0.0 ? hs_.pressure : 14.7;
    double temperature = rq_.startTemperature == 0.0 ? hs_.surtemp : rq_.startTemperature;
    if (!firstPass) temperature = passTemperature(0);
    out_.column[TAVIK_COL_POSMD][0] = md;
    out_.column[TAVIK_COL_POSTVD][0] = tvd;
    out_.column[TAVIK_COL_PRS][0] = pressure;
    out_.column[TAVIK_COL_TEMP][0] = temperature;
    if (direction_ < 0) {
        out_.column[TAVIK_COL_TUBEID][0] = hs_.tubeid[first];
        out_.column[TAVIK_COL_ANGLE][0] = hs_.angle[first];
        out_.column[TAVIK_COL_ROUGH][0] = hs_.rough[first];
    }
    out_.Corr[0] = hs_.correlation[nsegs - 1];
    {
        const FlowGeometry geo = segmentGeometry(hs_, first);
        StepFluid start;
        const FlowState& s = stateFor(first, md + direction_ * 0.5);
        if (fluidAt(start, s, geo, first, pressure, temperature, 0.0, 0.0, pressure)) {
            const double keepP = pressure;
            recordPoint(0, first, md, tvd, keepP, temperature, s, start, geo, 0.0);
            out_.column[TAVIK_COL_TUBEID][0] = direction_ > 0 ? 0.0 : hs_.tubeid[first];
            out_.column[TAVIK_COL_ANGLE][0] = direction_ > 0 ? 0.0 : hs_.angle[first];
            out_.column[TAVIK_COL_ROUGH][0] = direction_ > 0 ? 0.0 : hs_.rough[first];
        }
    }
    out_.answer = pressure;
    if (heatBalance_) fillProfileColumns(out_, 0, *rq_.profile);
    if (firstPass) writeDetailRow(hs_, out_, 0, 0.0);

    int point = 0;
    bool overflowReported = false;
    bool injected = false;
    int nextRestriction = direction_ > 0 ? 0 : hs_.nRestrictions - 1;
    double subSteps = 0;
    bool& ended = ended_;
    ended = false;

    for (int k = 0; k < nsegs && !ended; ++k) {
        const int seg = direction_ > 0 ? k : nsegs - 1 - k;
        const FlowGeometry geo = segmentGeometry(hs_, seg);
        double segLength = rq_.segmentLengths[seg];
        if (segLength == 0.0) segLength = 0.1;
        const double segStart = direction_ > 0 ? segmentTop[seg] : segmentTop[seg + 1];
        const double topT = rq_.topTemperatures[seg];
        const double bottomT = hs_.tmpbeg[seg];
        double covered = 0.0;
        // The heat balance's first pass starts the string at the surface temperature (the profile
        // replaces the segment temperatures, which are not built for it).
        if (heatBalance_ && firstPass && seg == 0 && direction_ > 0) temperature = hs_.surtemp;

        while (covered < segLength - 1e-9 && !ended) {
            // Step length.
            if (pressure / 100.0 > 1.01) subSteps = std::min(100.0, std::floor(2.0 * pressure));
            if (totalMd > 10000.0) subSteps = std::floor(segLength / 20.0);
            double step = (subSteps + 100.0) * factor;
            if (hs_.correlation[seg] == kCullenderSmith) step = segLength;
            step = std::min(step, segLength - covered);
            double newMd = segStart + direction_ * (covered + step);

            // Stops at an injection point and at a restriction met on this step.
            bool injectionStep = false;
            if (liftOn_) {
                for (int i = 0; i < hs_.Numinjdep; ++i) {
                    const double depth = hs_.glinjMdep[i];
                    const bool met = direction_ > 0 ? (depth > md && depth <= newMd) : (depth < md && depth >= newMd);
                    if (met) {
                        newMd = depth;
                        injectionStep = true;
                        break;
                    }
                }
            }
            int restriction = -1;
            if (hs_.nRestrictions > 0 && nextRestriction >= 0 && nextRestriction < hs_.nRestrictions) {
                const double depth = hs_.resmd[nextRestriction];
                const bool met = direction_ > 0 ? depth <= newMd : depth >= newMd;
                // A restriction exactly at the injection depth is taken on the next step.
                if (met && !(injectionStep && depth == newMd)) {
                    if (direction_ > 0 ? depth > md : depth < md) newMd = depth;
                    restriction = nextRestriction;
                }
            }
            step = std::fabs(newMd - md);
            const double newTvd = tvdAt(newMd);
            const double stepTvd = direction_ * (newTvd - tvd);
            const FlowState& state = stateFor(seg, 0.5 * (md + newMd));

            double startPressure = pressure;
            if (!producer_ && startPressure <= 0.0) startPressure = 15.0;
            double endT = segLength > 0.0 ? temperature + direction_ * (step / segLength) * (bottomT - topT) : temperature;
            if (heatBalance_ && !firstPass) {
                endT = passTemperature(std::min(point + 1, TAVIK_MAX_POINTS - 1));
            } else if (heatBalance_) {
                const double t0 = hs_.surtemp;
                endT = rq_.totalTVD > 0.0 ? t0 + (newTvd / rq_.totalTVD) * (rq_.startTemperature - t0)
                                          : rq_.startTemperature;
            }
            if (endT > 600.0) endT = 600.0;
            const double meanT = 0.5 * (temperature + endT);

            StepFluid fluid;
            double answer = startPressure;
            bool converged = true;
            const int corr = hs_.correlation[seg];
            if (corr == kCullenderSmith || corr == kWaterOnly) {
                SinglePhaseStep single;
                if (corr == kCullenderSmith) {
                    const double rate = hs_.PrimaryPhase == 3 ? -state.gas : state.gas;
                    single = CullenderSmithTraverse(startPressure, rate, stepTvd, step, geo.diameter,
                                                    geo.relativeRoughness, temperature, endT, state.gasGravity, direction_);
                    if (single.status != 0) {
                        WriteErrorString(" CULLENDER-SMITH STEP FAILED !\r\n");
                        answer = TAVIK_FAILED_ANSWER;
                        ended = true;
                    } else if (!producer_) {
                        // An injector: split the step into its head (no-flow step) and the
                        // friction against the flow, so that head - friction is the change.
                        const SinglePhaseStep head = CullenderSmithTraverse(
                            0.5 * (startPressure + single.endPressure), 0.0, stepTvd, step, geo.diameter,
                            geo.relativeRoughness, meanT, meanT, state.gasGravity, direction_);
                        single.elevation = head.status == 0 ? head.friction : 0.0;
                        single.friction = single.elevation - single.friction;
                    }
                } else {
                    const double rate = state.split.liquidRate > 0.0 ? state.split.liquidRate : state.liquid;
                    single = WaterOnlyTraverse(startPressure, rate, stepTvd, step, geo.diameter, geo.relativeRoughness,
                                               temperature, endT, hs_.spgw, direction_);
                }
                fluid.args.frictionGradient = single.friction;
                fluid.args.elevationGradient = single.elevation;
                fluid.args.accelerationGradient = single.acceleration;
                fluid.args.holdup = corr == kWaterOnly ? 1.0 : 0.0;
                std::strncpy(fluid.args.patternName, corr == kWaterOnly ? "LIQ" : "ANNMST", 11);
                if (!ended) {
                    answer = startPressure + gradientSum(fluid.args) * step * direction_;
                    if (answer > kCappedPressure) answer = kCappedPressure;
                    if (answer < kLowPressure) answer = kLowPressure;
                    // Fluid properties of the point for the result columns.
                    StepFluid props;
                    if (fluidAt(props, state, geo, seg, 0.5 * (startPressure + answer), meanT, step, stepTvd, startPressure)) {
                        props.args.frictionGradient = fluid.args.frictionGradient;
                        props.args.elevationGradient = fluid.args.elevationGradient;
                        props.args.accelerationGradient = fluid.args.accelerationGradient;
                        props.args.holdup = fluid.args.holdup;
                        std::memcpy(props.args.patternName, fluid.args.patternName, sizeof props.args.patternName);
                        fluid = props;
                    }
                }
            } else {
                if (!fluidAt(fluid, state, geo, seg, startPressure, temperature, step, stepTvd, startPressure)) {
                    WriteErrorString(" PVT CALCULATION FAILED: TRAVERSE ENDED !\r\n");
                    answer = TAVIK_FAILED_ANSWER;
                    ended = true;
                } else {
                    double estimate = startPressure + gradientSum(fluid.args) * step * direction_;
                    if (estimate > kCappedPressure) estimate = kCappedPressure;
                    if (estimate < kLowPressure) estimate = kLowPressure;
                    for (int round = 0;; ++round) {
                        const double mean = 0.5 * (startPressure + estimate);
                        if (mean <= kLowPressure) {
                            answer = kLowPressure;
                            converged = false;
                            break;
                        }
                        if (!fluidAt(fluid, state, geo, seg, mean, meanT, step, stepTvd, startPressure)) {
                            WriteErrorString(" PVT CALCULATION FAILED: TRAVERSE ENDED !\r\n");
                            answer = TAVIK_FAILED_ANSWER;
                            ended = true;
                            break;
                        }
                        double next = startPressure + step * gradientSum(fluid.args) * direction_;
                        if (!std::isfinite(next)) {
                            answer = TAVIK_FAILED_ANSWER;
                            converged = false;
                            ended = true;
                            break;
                        }
                        if (next <= kLowPressure) {
                            next = kLowPressure;
                            if (direction_ > 0) {
                                answer = kLowPressure;
                                converged = false;
                                break;
                            }
                        } else if (next > kHighPressure) {
                            answer = TAVIK_FAILED_ANSWER;
                            converged = false;
                            ended = true;
                            break;
                        }
                        if (std::fabs(next - estimate) <= tolerance) {
                            answer = next;
                            break;
                        }
                        if (round >= kMaxRounds) {
                            answer = 0.5 * (estimate + next);
                            converged = false;
                            break;
                        }
                        estimate = next;
                    }
                }
            }

            // The point: a new row, or the last row once the record is full.
            if (point + 1 < TAVIK_MAX_POINTS) {
                ++point;
            } else if (!overflowReported) {
                overflowReported = true;
                WriteErrorString(" MORE THAN 200 TRAVERSE POINTS: THE LAST ROW HOLDS THE NEWEST POINT !\r\n");
            }

            double restrictionSize = 0.0;
            if (restriction >= 0 && !ended) {
                double p = answer < 0.1 ? 1.0 : answer;
                // The choke's inlet lies below it for a producer, above it for an injector.
                const int32_t flowSense = producer_ ? direction_ : -direction_;
                double pOut = 0.0, drop = 0.0;
                int32_t critical = 0, status = 0;
                const PhaseSplit& s = state.split;
                ::restriction(hs_.resdiam[restriction], hs_.tubeid[seg], s.oilRate, s.waterRate, s.gasRate / 1000.0,
                              meanT + 460.0, fluid.bo, 1.0, hs_.spgg, (rq_.oilGravity + hs_.spgw) / 2.0, rq_.oilGravity,
                              hs_.spgw, p, hs_.rescrltn[restriction], flowSense, 0, &pOut, &drop, &critical, &status);
                if (status == 1 && drop == kChokeUnsolved) {
                    WriteErrorString(" RESTRICTION COULD NOT BE SOLVED: TRAVERSE ENDED !\r\n");
                    answer = TAVIK_FAILED_ANSWER;
                    ended = true;
                } else {
                    if (status == 1) WriteErrorString(" RESTRICTION IS AT CRITICAL FLOW !\r\n");
                    answer = p + flowSense * drop;
                }
                restrictionSize = hs_.resdiam[restriction];
                nextRestriction += direction_;
            }
            if (injectionStep && !ended) {
                if (!injected) {
                    answer += hs_.OtherFlags[5];
                    if (answer < 15.0) answer = 15.0;
                }
                const bool deepest = std::fabs(newMd - hs_.glinjMdep[hs_.Numinjdep - 1]) < 1e-9;
                if (deepest && hs_.rescrltn[TAVIK_INJECTION_MAP_SWITCH] == 1)
                    answer = applyAnswerCorrection(answer, hs_.resdiam[TAVIK_INJECTION_MAP_SLOPE],
                                                   hs_.resdiam[TAVIK_INJECTION_MAP_INTERCEPT],
                                                   hs_.resdiam[TAVIK_INJECTION_MAP_THRESHOLD]);
                injected = true;
            }
            if (!converged) WriteErrorString(" NO CONVERGENCE AT THIS STEP !\r\n");

            recordPoint(point, seg, newMd, newTvd, answer, endT, state, fluid, geo, restrictionSize);
            const double total =
                fluid.args.frictionGradient + fluid.args.elevationGradient + fluid.args.accelerationGradient;
            out_.column[TAVIK_COL_AGRAD][point] = fluid.args.accelerationGradient;
            out_.column[TAVIK_COL_FGRAD][point] = fluid.args.frictionGradient;
            out_.column[TAVIK_COL_SGRAD][point] = fluid.args.elevationGradient;
            out_.column[TAVIK_COL_TOTAL_GRAD][direction_ > 0 ? point : point - 1] = total;
            finishPoint(point, seg, endT, answer, fluid, geo);
            if (heatBalance_) fillProfileColumns(out_, point, *rq_.profile);
            if (writeRows) writeDetailRow(hs_, out_, point, step);

            out_.answer = answer;
            covered += step;
            md = newMd;
            tvd = newTvd;
            pressure = answer;
            temperature = endT;
            if (direction_ < 0 && md <= 0.0) break;
        }
    }
    if (direction_ < 0) out_.column[TAVIK_COL_TOTAL_GRAD][point] = 0.0;
    out_.count = point + 1;
    return point;
}

}  // namespace

int32_t marchPressureTraverse(TraverseRequest& request)
{
    if (!request.hs || !request.out) return TAVIK_ZIDODIZ_REJECTED;
    Traverse traverse(request);
    return traverse.run();
}

}  // namespace tavik
