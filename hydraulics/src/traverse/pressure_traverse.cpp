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
#include "correlations/gradient_memo.h"
#include "field_units.h"
#include "fluid/gas_properties.h"
#include "fluid/pvt_memo.h"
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
#include "traverse/record_options.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>

namespace tavik {
namespace {

constexpr double kLowPressure = 2.0;         // psia, the march never goes below this
constexpr double kCappedPressure = 22500.0;  // psia, the most an estimate takes
constexpr double kHighPressure = 25000.0;    // psia, an iterated step beyond it ends the march
constexpr int kMaxRounds = 20;               // iterations of one step's end pressure
constexpr int kCullenderSmith = 12;          // correlation numbers the march solves itself
constexpr int kWaterOnly = 13;
constexpr int kMaxPasses = 10;                    // heat-balance passes of one call
constexpr double kSettledChange = 0.1;            // F, mean change at which the temperatures have settled
constexpr double kMaxTemperature = 600.0;         // F, the most a step's end temperature reaches
constexpr double kEmptySegmentLength = 0.1;       // ft, taken for a segment of no length
constexpr double kBaseStepLength = 100.0;         // ft, before the sub-steps and the step factor
constexpr double kLongStringMd = 10000.0;         // ft, beyond which steps follow the segment length
constexpr double kSameDepth = 1e-9;               // ft, depths closer than this are the same
constexpr double kMapStartPressure = 90.0;        // psia, where the injection pressure map starts
constexpr double kErosionalRateFactor = 16.55;    // Mscf/d of C / sqrt(rho) x A x p / (T z), A in in2
constexpr double kInjectionFloorPressure = 15.0;  // psia, the least an injector starts from and an
                                                  // injection point holds

// A step whose gradient jumps inside it ends where its mean stands at the jump, located by halving
// to within this: closer than the iteration's tolerance, so that the end moves with the rates as a
// step on either side of the jump does, not by the tolerance as the halving ends one way or another.
constexpr double kJumpLocatedPsi = 0.001;
constexpr int kMaxHalvings = 40;  // halvings of the gap between the estimates carried up and down

// The injection pressure map: a pressure below the floor stays; from 90 psia up it maps linearly;
// between the floor and 90 psia it is held at the floor.
double applyAnswerCorrection(double value, double slope, double offset, double floor)
{
    if (value < floor)
        return value;
    return value >= kMapStartPressure ? value * slope + offset : floor;
}

// The flowing state of one stretch of the string.
struct FlowState {
    PhaseSplit split;
    double gas = 0.0;     // working `gas` (GOR for liquid rate types, Mscf/d for gas ones)
    double liquid = 0.0;  // working `liquid`
    double gasGravity = 0.0;
    double co2 = 0.0;
    double liftGas = 0.0;  // scf/d carried here
    int key = -2;          // which stretch this state belongs to
};

struct StepFluid {
    PvtPointResult pvt;
    SegmentGradientArgs args;
    double bo = 1.0;
    bool noGradient = false;  // the correlation gave no gradient to march on
};

// Where a pass stands: the last point recorded and what carries over from step to step.
struct MarchState {
    double md = 0.0;
    double tvd = 0.0;
    double pressure = 0.0;     // psia
    double temperature = 0.0;  // F
    int point = 0;
    bool overflowReported = false;  // the full-record line is written once a pass
    bool injected = false;          // the injection point's pressure step is added once a pass
    int nextRestriction = 0;
    double subSteps = 0.0;  // set once the pressure is high enough, then kept
};

// A segment as the march crosses it.
struct SegmentRun {
    int seg = 0;
    FlowGeometry geo;
    double length = 0.0;             // ft of MD
    double start = 0.0;              // MD where the march enters it
    double topTemperature = 0.0;     // F
    double bottomTemperature = 0.0;  // F
};

// One step: where it ends, what stops it there, and its end conditions.
struct Step {
    double length = 0.0;  // ft of MD
    double endMd = 0.0;
    double endTvd = 0.0;
    double tvd = 0.0;  // TVD change in the marching direction
    bool atInjection = false;
    int restriction = -1;  // the restriction the step ends at, or -1
    double startPressure = 0.0;
    double startTemperature = 0.0;
    double endTemperature = 0.0;
    double meanTemperature = 0.0;
};

// A step's end pressure and whether its iteration settled.
struct StepAnswer {
    double pressure = 0.0;
    bool converged = true;
};

// The PVT memo the traverses of this thread share. Its answers are keyed on the whole of their
// arguments, so a traverse takes from it exactly what it would compute; the next traverse of the
// same string meets the same temperatures at the same depths and finds what depends on them.
PvtMemo& sharedPvtMemo()
{
    static thread_local std::unique_ptr<PvtMemo> memo = std::make_unique<PvtMemo>();
    return *memo;
}

bool isSinglePhase(int correlation) { return correlation == kCullenderSmith || correlation == kWaterOnly; }

// An estimate is kept inside the range the march works in.
double clampedEstimate(double p)
{
    if (p > kCappedPressure)
        p = kCappedPressure;
    if (p < kLowPressure)
        p = kLowPressure;
    return p;
}

class Traverse {
public:
    explicit Traverse(TraverseRequest& rq) : rq_(rq), hs_(*rq.hs), out_(*rq.out) {}
    int32_t run();

private:
    bool rejected(const char* why);
    bool inputRefused();
    void splitCallRates();
    int firstInjectionBelow(double md) const;
    const FlowState& stateFor(int seg, double midMd);
    bool fluidAt(StepFluid& fluid, const FlowState& state, const FlowGeometry& geo, int seg, double p, double t,
                 double stepLength, double stepTvd, double startPressure);
    bool pvtAt(StepFluid& fluid, const FlowState& state, const FlowGeometry& geo, double p, double t);
    void gradientsAt(StepFluid& fluid, const FlowState& state, const FlowGeometry& geo, int seg, double p, double t,
                     double stepLength, double stepTvd, double startPressure);
    double gradientSum(const SegmentGradientArgs& a) const;
    SplitInputs recordSplitInputs() const;
    void segmentColumns(int point, int seg);
    void recordPoint(int point, int seg, double md, double tvd, double p, double t, const FlowState& state,
                     const StepFluid& fluid, double restrictionSize);
    void finishPoint(int point, int seg, double t, double p, const StepFluid& fluid, const FlowGeometry& geo);
    double passTemperature(int point) const;

    // One pass of the march and its steps.
    int marchPass(bool firstPass, bool writeRows);
    double tvdAt(double md) const;
    MarchState startPass(bool firstPass);
    SegmentRun segmentRun(int seg) const;
    Step nextStep(MarchState& m, const SegmentRun& run, double covered, bool firstPass);
    double plannedLength(MarchState& m, const SegmentRun& run, double covered) const;
    void applyStops(const MarchState& m, Step& step) const;
    double endTemperature(const MarchState& m, const SegmentRun& run, double length, double endTvd,
                          bool firstPass) const;
    double stepEndPressure(const Step& step, const SegmentGradientArgs& a) const;
    StepAnswer endMarch(const char* why, bool converged);
    StepAnswer singlePhaseStep(StepFluid& fluid, const FlowState& state, const SegmentRun& run, const Step& step);
    SinglePhaseStep cullenderSmithStep(const FlowState& state, const SegmentRun& run, const Step& step) const;
    StepAnswer multiphaseStep(StepFluid& fluid, const FlowState& state, const SegmentRun& run, const Step& step);
    void nextRow(MarchState& m);
    double throughRestriction(int r, const SegmentRun& run, const Step& step, const FlowState& state,
                              const StepFluid& fluid, double answer);
    double atInjectionPoint(MarchState& m, double md, double answer);
    void recordStep(int point, const SegmentRun& run, const Step& step, double answer, double restrictionSize,
                    const FlowState& state, const StepFluid& fluid, bool writeRows);

    TraverseRequest& rq_;
    HydraulicsStructure& hs_;
    MPOStructure& out_;
    int direction_ = 1;
    bool producer_ = true;
    bool liftOn_ = false;
    FlowState state_;
    double formationGas_ = 0.0;                       // `gas` after the rate split
    double tolerance_ = 0.1;                          // psi, of a step's end pressure
    double factor_ = 1.0;                             // step-length factor
    double segmentTop_[TAVIK_MAX_SEGMENTS + 1] = {};  // MD at each segment's top
    // Running sums of the segment lengths and TVD increments, for the TVD at a measured depth.
    std::array<double, TAVIK_MAX_SEGMENTS> cumulativeMd_{};
    std::array<double, TAVIK_MAX_SEGMENTS> cumulativeTvd_{};
    bool heatBalance_ = false;  // temperatures by the heat balance (temploc 2 with profiles)
    bool ended_ = false;        // the march stopped early (failed PVT, step or restriction)
    // Temperatures of the points from the last heat balance, for the next pass.
    std::array<double, TAVIK_MAX_POINTS> passTemperatures_{};
    int passPoints_ = 0;
    bool rows_ = true;  // the points' rows are worked out
    // The z of the last PVT point: the next point's z solve starts from it. Kept per traverse, so
    // a traverse's results depend on its own inputs alone.
    double lastZ_ = 0.0;
    // What the PVT points leave to the points after them (a memo's answers are the computed ones).
    PvtMemo& memo_ = sharedPvtMemo();
    GradientMemo gradientMemo_;  // what the gradient calls leave to the calls after them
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
    if (!liftOn_)
        return -1;
    for (int i = 0; i < hs_.Numinjdep; ++i)
        if (hs_.glinjMdep[i] > md)
            return i;
    return -1;
}

// The record's side of a rate split, without lift gas.
SplitInputs Traverse::recordSplitInputs() const
{
    SplitInputs in;
    in.gasGravity = hs_.spgg;
    in.oilGravity = rq_.oilGravity;
    in.waterGravity = hs_.spgw;
    in.co2Fraction = hs_.GasComp[0];
    in.liquid = hs_.liquid;
    in.waterCut = hs_.wcut;
    in.primaryPhase = hs_.PrimaryPhase;
    return in;
}

// The flowing state of the stretch around `midMd` in segment `seg`, kept while the stretch is the same.
const FlowState& Traverse::stateFor(int seg, double midMd)
{
    const bool multiplied = hs_.SegRateChange > 0 && hs_.RateMultiplier != 0.0 && seg < hs_.SegRateChange;
    const int injection = firstInjectionBelow(midMd);
    const int key = (multiplied ? 1000 : 0) + injection;
    if (key == state_.key)
        return state_;

    const bool liquidRate = hasLiquidRate(hs_.PrimaryPhase);
    SplitInputs in = recordSplitInputs();
    double gas = formationGas_;
    double gor = hs_.gor;
    if (multiplied) {
        if (liquidRate)
            in.liquid *= hs_.RateMultiplier;
        else
            gas *= hs_.RateMultiplier;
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
        mi.liftAsRates = hs_.glVolOpt == kLiftGasAsRates ? 1 : 0;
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

// The fluid at pressure p and temperature t, and the segment's gradients in it; false when the
// PVT calculation failed.
bool Traverse::fluidAt(StepFluid& fluid, const FlowState& state, const FlowGeometry& geo, int seg, double p, double t,
                       double stepLength, double stepTvd, double startPressure)
{
    if (!pvtAt(fluid, state, geo, p, t))
        return false;
    gradientsAt(fluid, state, geo, seg, p, t, stepLength, stepTvd, startPressure);
    return true;
}

bool Traverse::pvtAt(StepFluid& fluid, const FlowState& state, const FlowGeometry& geo, double p, double t)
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
    in.waterViscosityBlend = hs_.OtherFlags[kWaterViscosityBlendFlag];
    PvtPointRecord record;
    record.p = p;
    record.gasGravity = state.gasGravity;
    record.gor = state.split.gor;
    record.api = hs_.api;
    record.waterCut = hs_.wcut;
    record.gorcorl = hs_.gorcorl;
    record.fvfcorl = hs_.fvfcorl;
    record.ovcorl = hs_.ovcorl;
    record.overRideWarnings = kPvtWarningsOverridden;
    in.zNear = lastZ_;
    in.memo = &memo_;
    calcPvtPoint(in, record, fluid.pvt);
    if (fluid.pvt.status != 0)
        return false;
    lastZ_ = fluid.pvt.z;
    fluid.bo = fluid.pvt.bo;
    return true;
}

void Traverse::gradientsAt(StepFluid& fluid, const FlowState& state, const FlowGeometry& geo, int seg, double p,
                           double t, double stepLength, double stepTvd, double startPressure)
{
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
    a.memo = &gradientMemo_;
    fluid.noGradient = gradientFailed(CalcSegmentGradient(a));
}

double Traverse::gradientSum(const SegmentGradientArgs& a) const
{
    if (producer_)
        return a.frictionGradient + a.elevationGradient + a.accelerationGradient;
    return a.elevationGradient - a.frictionGradient - a.accelerationGradient;
}

void Traverse::segmentColumns(int point, int seg)
{
    out_.column[TAVIK_COL_TUBEID][point] = hs_.tubeid[seg];
    out_.column[TAVIK_COL_ANGLE][point] = hs_.angle[seg];
    out_.column[TAVIK_COL_ROUGH][point] = hs_.rough[seg];
}

void Traverse::recordPoint(int point, int seg, double md, double tvd, double p, double t, const FlowState& state,
                           const StepFluid& fluid, double restrictionSize)
{
    auto& c = out_.column;
    c[TAVIK_COL_POSMD][point] = md;
    c[TAVIK_COL_POSTVD][point] = tvd;
    c[TAVIK_COL_PRS][point] = p;
    segmentColumns(point, seg);
    c[TAVIK_COL_TEMP][point] = t;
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
    if (hasLiquidRate(hs_.PrimaryPhase)) {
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
    // The next step starts at this point: its z solve, from the same z, is this one.
    const double z = zFactorOfGravity(t, p, hs_.spgg, fluid.pvt.z, &memo_);
    const double rhoG = fluid.pvt.gasDensity;
    if (rhoG > 0.0 && z > 0.0)
        c[TAVIK_COL_EROSIONAL_QG][point] = hs_.erosCfactor / std::sqrt(rhoG) * kErosionalRateFactor * geo.erosionalArea
            * p / ((t + field_units::kRankineOffset) * z);
}

// Inputs that would give no meaningful traverse are refused with a clear line.
bool Traverse::inputRefused()
{
    const int nsegs = hs_.nsegs;
    for (int seg = 0; seg < nsegs; ++seg) {
        if (rq_.segmentLengths[seg] < 0.0 && rejected(" SURVEY DEPTHS MUST INCREASE DOWN THE STRING !\r\n"))
            return true;
        const int32_t path = hs_.flow_opt[seg];
        const bool tubing = path == kTubingFlow || path == kTubingFlowToo || path == kTubingAndAnnulusFlow;
        if (tubing && !(hs_.tubeid[seg] > 0.0) && rejected(" THE TUBING DIAMETER MUST BE ABOVE ZERO !\r\n"))
            return true;
    }
    const double primary = hasLiquidRate(hs_.PrimaryPhase) ? hs_.liquid : hs_.gas;
    if ((primary < 0.0 || hs_.liquid < 0.0 || hs_.gas < 0.0 || hs_.wcut < 0.0)
        && rejected(" RATES AND RATIOS MUST NOT BE NEGATIVE !\r\n"))
        return true;
    // The heat balance needs the surrounding temperatures by depth.
    if (hs_.temploc == kHeatBalanceTemperatures && (!rq_.profile || rq_.profile->mdCount < 1)
        && rejected(" TEMPERATURE PROFILE HAS NO DEPTHS FOR THE HEAT BALANCE !\r\n"))
        return true;
    return false;
}

// The rate split of the whole call: its phase rates are written back for the caller; and
// whether the lift gas is active.
void Traverse::splitCallRates()
{
    SplitInputs in = recordSplitInputs();
    in.gasLift = hs_.gaslft_opt;
    in.liftAsRates = hs_.glVolOpt == kLiftGasAsRates ? 1 : 0;
    in.liftValue = hs_.Numinjdep > 0 ? rq_.liftGas[0] : 0.0;
    double gas = hs_.gas, gor = hs_.gor;
    const PhaseSplit split = SplitPhaseRates(in, gas, gor);
    hs_.gas = gas;
    hs_.QoBPD = split.QoBPD;
    hs_.QgMSCFPD = split.QgMSCFPD;
    hs_.QwBPD = split.QwBPD;
    formationGas_ = gas;
    // Lift is active unless its first value is negligible or its first depth is the surface.
    liftOn_ = hs_.gaslft_opt == kGasLiftOn && hs_.Numinjdep > 0 && hs_.glinjMdep[0] > 0.0;
    if (liftOn_ && hs_.glVolOpt == kLiftGasAsRates && hs_.glrate[0] < 0.001)
        liftOn_ = false;
    if (liftOn_ && hs_.glVolOpt != kLiftGasAsRates) {
        double g2 = hs_.gas, gor2 = hs_.gor;
        SplitInputs plain = in;
        plain.gasLift = 0;
        if (std::fabs(hs_.glglr[0] - SplitPhaseRates(plain, g2, gor2).glr) < 1.0)
            liftOn_ = false;
    }
}

int32_t Traverse::run()
{
    // The record is cleared where it is written: by a refusal, or at the start of every pass.
    lastZ_ = 0.0;
    direction_ = rq_.direction < 0 ? -1 : 1;
    producer_ = isProducer(hs_.PrimaryPhase);
    if (inputRefused())
        return TAVIK_ZIDODIZ_REJECTED;
    splitCallRates();

    const int nsegs = hs_.nsegs;
    tolerance_ = hs_.SolveTolPsi > 0.0 ? hs_.SolveTolPsi : 0.1;
    factor_ = hs_.deltafactor > 0.0 ? hs_.deltafactor : 1.0;
    for (int seg = 0; seg < nsegs; ++seg)
        segmentTop_[seg + 1] = segmentTop_[seg] + std::max(0.0, rq_.segmentLengths[seg]);
    double md = 0.0;
    double tvd = 0.0;
    for (int seg = 0; seg < nsegs; ++seg) {
        md += rq_.segmentLengths[seg];
        tvd += rq_.segmentTvdIncrements[seg];
        cumulativeMd_[seg] = md;
        cumulativeTvd_[seg] = tvd;
    }
    heatBalance_ = hs_.temploc == kHeatBalanceTemperatures && rq_.profile != nullptr;
    rows_ = rq_.rows || heatBalance_ || g_DetailFile != nullptr;

    // One pass, or with the heat balance passes until the temperatures settle. A detail report
    // gets the rows of the final pass only, marched once more at the settled temperatures.
    bool finalPass = !heatBalance_;
    for (int pass = 0;;) {
        const int last = marchPass(pass == 0, finalPass);
        if (finalPass || ended_)
            break;
        const double change =
            heatBalanceTemperatures(out_, last + 1, *rq_.profile, producer_, passTemperatures_.data());
        passPoints_ = last + 1;
        if (++pass >= kMaxPasses || change < kSettledChange) {
            if (!g_DetailFile)
                break;
            finalPass = true;
        }
    }
    return ended_ ? TAVIK_ZIDODIZ_FAILED : TAVIK_ZIDODIZ_DONE;
}

double Traverse::passTemperature(int point) const
{
    if (passPoints_ < 1)
        return 0.0;
    return passTemperatures_[std::min(point, passPoints_ - 1)];
}

// One march over the whole string; returns the index of the last point recorded.
int Traverse::marchPass(bool firstPass, bool writeRows)
{
    MarchState m = startPass(firstPass);
    ended_ = false;
    const int nsegs = hs_.nsegs;
    for (int k = 0; k < nsegs && !ended_; ++k) {
        const SegmentRun run = segmentRun(direction_ > 0 ? k : nsegs - 1 - k);
        double covered = 0.0;
        // The heat balance's first pass starts the string at the surface temperature (the profile
        // replaces the segment temperatures, which are not built for it).
        if (heatBalance_ && firstPass && run.seg == 0 && direction_ > 0)
            m.temperature = hs_.surtemp;

        while (covered < run.length - kSameDepth && !ended_) {
            const Step step = nextStep(m, run, covered, firstPass);
            const FlowState& state = stateFor(run.seg, 0.5 * (m.md + step.endMd));
            StepFluid fluid;
            const StepAnswer solved = isSinglePhase(hs_.correlation[run.seg]) ? singlePhaseStep(fluid, state, run, step)
                                                                              : multiphaseStep(fluid, state, run, step);
            double answer = solved.pressure;
            nextRow(m);

            double restrictionSize = 0.0;
            if (step.restriction >= 0 && !ended_) {
                answer = throughRestriction(step.restriction, run, step, state, fluid, answer);
                restrictionSize = hs_.resdiam[step.restriction];
                m.nextRestriction += direction_;
            }
            if (step.atInjection && !ended_)
                answer = atInjectionPoint(m, step.endMd, answer);
            if (!solved.converged)
                WriteErrorString(" NO CONVERGENCE AT THIS STEP !\r\n");

            recordStep(m.point, run, step, answer, restrictionSize, state, fluid, writeRows);
            out_.answer = answer;
            covered += step.length;
            m.md = step.endMd;
            m.tvd = step.endTvd;
            m.pressure = answer;
            m.temperature = step.endTemperature;
            if (direction_ < 0 && m.md <= 0.0)
                break;
        }
    }
    if (direction_ < 0)
        out_.column[TAVIK_COL_TOTAL_GRAD][m.point] = 0.0;
    out_.count = m.point + 1;
    return m.point;
}

double Traverse::tvdAt(double md) const
{
    return interpCumulativeSums(md, hs_.nsegs, rq_.segmentLengths.data(), rq_.segmentTvdIncrements.data(),
                                cumulativeMd_.data(), cumulativeTvd_.data());
}

// Point 0: the known end of the string at its start pressure and temperature.
MarchState Traverse::startPass(bool firstPass)
{
    std::memset(&out_, 0, sizeof out_);
    const int nsegs = hs_.nsegs;
    const int first = direction_ > 0 ? 0 : nsegs - 1;
    MarchState m;
    m.md = direction_ > 0 ? 0.0 : segmentTop_[nsegs];
    m.tvd = direction_ > 0 ? 0.0 : tvdAt(m.md);
    m.pressure = hs_.pressure > 0.0 ? hs_.pressure : field_units::kStandardPressure;
    m.temperature = rq_.startTemperature == 0.0 ? hs_.surtemp : rq_.startTemperature;
    if (!firstPass)
        m.temperature = passTemperature(0);
    m.nextRestriction = direction_ > 0 ? 0 : hs_.nRestrictions - 1;

    auto& c = out_.column;
    c[TAVIK_COL_POSMD][0] = m.md;
    c[TAVIK_COL_POSTVD][0] = m.tvd;
    c[TAVIK_COL_PRS][0] = m.pressure;
    c[TAVIK_COL_TEMP][0] = m.temperature;
    // Marching up, the start point lies in the bottom segment and carries its geometry; marching
    // down from the surface it carries none.
    if (direction_ < 0)
        segmentColumns(0, first);
    out_.Corr[0] = hs_.correlation[nsegs - 1];
    const FlowGeometry geo = segmentGeometry(hs_, first);
    StepFluid start;
    const FlowState& s = stateFor(first, m.md + direction_ * 0.5);
    if (fluidAt(start, s, geo, first, m.pressure, m.temperature, 0.0, 0.0, m.pressure) && rows_) {
        recordPoint(0, first, m.md, m.tvd, m.pressure, m.temperature, s, start, 0.0);
        if (direction_ > 0) {
            c[TAVIK_COL_TUBEID][0] = 0.0;
            c[TAVIK_COL_ANGLE][0] = 0.0;
            c[TAVIK_COL_ROUGH][0] = 0.0;
        }
    }
    out_.answer = m.pressure;
    if (heatBalance_)
        fillProfileColumns(out_, 0, *rq_.profile);
    if (firstPass)
        writeDetailRow(hs_, out_, 0, 0.0);
    return m;
}

SegmentRun Traverse::segmentRun(int seg) const
{
    SegmentRun run;
    run.seg = seg;
    run.geo = segmentGeometry(hs_, seg);
    run.length = rq_.segmentLengths[seg];
    if (run.length == 0.0)
        run.length = kEmptySegmentLength;
    run.start = direction_ > 0 ? segmentTop_[seg] : segmentTop_[seg + 1];
    run.topTemperature = rq_.topTemperatures[seg];
    run.bottomTemperature = hs_.tmpbeg[seg];
    return run;
}

// The next step from where the march stands: its length, its stops and its end temperature.
Step Traverse::nextStep(MarchState& m, const SegmentRun& run, double covered, bool firstPass)
{
    Step step;
    step.endMd = run.start + direction_ * (covered + plannedLength(m, run, covered));
    applyStops(m, step);
    step.length = std::fabs(step.endMd - m.md);
    step.endTvd = tvdAt(step.endMd);
    step.tvd = direction_ * (step.endTvd - m.tvd);
    step.startPressure = m.pressure;
    if (!producer_ && step.startPressure <= 0.0)
        step.startPressure = kInjectionFloorPressure;
    step.startTemperature = m.temperature;
    step.endTemperature = endTemperature(m, run, step.length, step.endTvd, firstPass);
    step.meanTemperature = 0.5 * (step.startTemperature + step.endTemperature);
    return step;
}

// The step's length before any stop: the sub-steps grow with the pressure, and long strings
// take steps by the segment length.
double Traverse::plannedLength(MarchState& m, const SegmentRun& run, double covered) const
{
    if (m.pressure / 100.0 > 1.01)
        m.subSteps = std::min(100.0, std::floor(2.0 * m.pressure));
    if (rq_.totalMD > kLongStringMd)
        m.subSteps = std::floor(run.length / 20.0);
    double length = (m.subSteps + kBaseStepLength) * factor_;
    if (hs_.correlation[run.seg] == kCullenderSmith)
        length = run.length;
    return std::min(length, run.length - covered);
}

// The step ends early at an injection point or at the next restriction met on it.
void Traverse::applyStops(const MarchState& m, Step& step) const
{
    // `ahead`: strictly further along the march than `from`; `within`: not past `end`.
    const auto ahead = [this](double depth, double from) { return direction_ > 0 ? depth > from : depth < from; };
    const auto within = [this](double depth, double end) { return direction_ > 0 ? depth <= end : depth >= end; };
    if (liftOn_) {
        for (int i = 0; i < hs_.Numinjdep; ++i) {
            const double depth = hs_.glinjMdep[i];
            if (ahead(depth, m.md) && within(depth, step.endMd)) {
                step.endMd = depth;
                step.atInjection = true;
                break;
            }
        }
    }
    const int r = m.nextRestriction;
    if (hs_.nRestrictions > 0 && r >= 0 && r < hs_.nRestrictions) {
        const double depth = hs_.resmd[r];
        // A restriction exactly at the injection depth is taken on the next step.
        if (within(depth, step.endMd) && !(step.atInjection && depth == step.endMd)) {
            if (ahead(depth, m.md))
                step.endMd = depth;
            step.restriction = r;
        }
    }
}

// Linear along the segment; with the heat balance, from the last pass or, on the first pass,
// from the surface to the start temperature by TVD.
double Traverse::endTemperature(const MarchState& m, const SegmentRun& run, double length, double endTvd,
                                bool firstPass) const
{
    double endT = run.length > 0.0
        ? m.temperature + direction_ * (length / run.length) * (run.bottomTemperature - run.topTemperature)
        : m.temperature;
    if (heatBalance_ && !firstPass) {
        endT = passTemperature(std::min(m.point + 1, TAVIK_MAX_POINTS - 1));
    } else if (heatBalance_) {
        const double t0 = hs_.surtemp;
        endT = rq_.totalTVD > 0.0 ? t0 + (endTvd / rq_.totalTVD) * (rq_.startTemperature - t0) : rq_.startTemperature;
    }
    if (endT > kMaxTemperature)
        endT = kMaxTemperature;
    return endT;
}

double Traverse::stepEndPressure(const Step& step, const SegmentGradientArgs& a) const
{
    return step.startPressure + gradientSum(a) * step.length * direction_;
}

// The march stops at this step; its pressure is the failure sentinel.
StepAnswer Traverse::endMarch(const char* why, bool converged)
{
    if (why)
        WriteErrorString(why);
    ended_ = true;
    return {TAVIK_FAILED_ANSWER, converged};
}

// Cullender-Smith and water-only segments solve a step at once; the fluid at the step's mean
// conditions then fills the point's columns.
StepAnswer Traverse::singlePhaseStep(StepFluid& fluid, const FlowState& state, const SegmentRun& run, const Step& step)
{
    const bool water = hs_.correlation[run.seg] == kWaterOnly;
    SinglePhaseStep single;
    if (water) {
        const double rate = state.split.liquidRate > 0.0 ? state.split.liquidRate : state.liquid;
        single = WaterOnlyTraverse(step.startPressure, rate, step.tvd, step.length, run.geo.diameter,
                                   run.geo.relativeRoughness, step.startTemperature, step.endTemperature, hs_.spgw,
                                   direction_);
    } else {
        single = cullenderSmithStep(state, run, step);
    }
    SegmentGradientArgs& a = fluid.args;
    a.frictionGradient = single.friction;
    a.elevationGradient = single.elevation;
    a.accelerationGradient = single.acceleration;
    a.holdup = water ? 1.0 : 0.0;
    std::strncpy(a.patternName, water ? "LIQ" : "ANNMST", 11);
    if (single.status != 0 && !water)
        return endMarch(" CULLENDER-SMITH STEP FAILED !\r\n", true);

    const double answer = clampedEstimate(stepEndPressure(step, a));
    StepFluid props;
    if (fluidAt(props, state, run.geo, run.seg, 0.5 * (step.startPressure + answer), step.meanTemperature, step.length,
                step.tvd, step.startPressure)) {
        props.args.frictionGradient = a.frictionGradient;
        props.args.elevationGradient = a.elevationGradient;
        props.args.accelerationGradient = a.accelerationGradient;
        props.args.holdup = a.holdup;
        std::memcpy(props.args.patternName, a.patternName, sizeof props.args.patternName);
        fluid = props;
    }
    return {answer, true};
}

// A dry-gas step. An injector's step is split into its head (a no-flow step) and the friction
// against the flow, so that head - friction is the change.
SinglePhaseStep Traverse::cullenderSmithStep(const FlowState& state, const SegmentRun& run, const Step& step) const
{
    const double rate = hs_.PrimaryPhase == TAVIK_GAS_INJECTOR ? -state.gas : state.gas;
    SinglePhaseStep single = CullenderSmithTraverse(step.startPressure, rate, step.tvd, step.length, run.geo.diameter,
                                                    run.geo.relativeRoughness, step.startTemperature,
                                                    step.endTemperature, state.gasGravity, direction_);
    if (single.status != 0 || producer_)
        return single;
    const SinglePhaseStep head = CullenderSmithTraverse(
        0.5 * (step.startPressure + single.endPressure), 0.0, step.tvd, step.length, run.geo.diameter,
        run.geo.relativeRoughness, step.meanTemperature, step.meanTemperature, state.gasGravity, direction_);
    single.elevation = head.status == 0 ? head.friction : 0.0;
    single.friction = single.elevation - single.friction;
    return single;
}

// The correlations' step: the end pressure is iterated until the gradient at the mean pressure
// gives the pressure it was taken at. A flow pattern whose gradient jumps at a mean pressure inside
// the step has no such end pressure: the pattern below the jump carries the end above it and the
// pattern above carries it below, and the iteration swings between the two. The step then ends
// where its mean stands at the jump, found by halving the estimates that were carried up and down.
// (Taken as the mean of the last swing, the end stood half the jump between the patterns' ends away
// from the end of a step whose mean stood a hair on one side: a pipeline's inlet pressure jumped
// 2.5 psi for 0.001 MMscf/d, and the network's search for it never settled.)
StepAnswer Traverse::multiphaseStep(StepFluid& fluid, const FlowState& state, const SegmentRun& run, const Step& step)
{
    const char* pvtFailed = " PVT CALCULATION FAILED: TRAVERSE ENDED !\r\n";
    // The dispatcher has written why; the march must not go on with the zero gradients it left.
    const char* noGradient = " NO GRADIENT FROM THE CORRELATION: TRAVERSE ENDED !\r\n";
    if (!fluidAt(fluid, state, run.geo, run.seg, step.startPressure, step.startTemperature, step.length, step.tvd,
                 step.startPressure))
        return endMarch(pvtFailed, true);
    if (fluid.noGradient)
        return endMarch(noGradient, true);
    double estimate = clampedEstimate(stepEndPressure(step, fluid.args));
    // The greatest estimate the gradient carried up and the least it carried down: once both are
    // known and the iteration leaves the gap between them, the gradient jumps inside it.
    double carriedUp = -std::numeric_limits<double>::infinity();
    double carriedDown = std::numeric_limits<double>::infinity();
    bool halving = false;
    int halvings = 0;
    for (int round = 0;; ++round) {
        const double mean = 0.5 * (step.startPressure + estimate);
        if (mean <= kLowPressure)
            return {kLowPressure, false};
        if (!fluidAt(fluid, state, run.geo, run.seg, mean, step.meanTemperature, step.length, step.tvd,
                     step.startPressure))
            return endMarch(pvtFailed, true);
        if (fluid.noGradient)
            return endMarch(noGradient, true);
        double next = stepEndPressure(step, fluid.args);
        if (!std::isfinite(next))
            return endMarch(nullptr, false);
        if (next <= kLowPressure) {
            next = kLowPressure;
            if (direction_ > 0)
                return {kLowPressure, false};
        } else if (next > kHighPressure) {
            return endMarch(nullptr, false);
        }
        if (next == estimate)
            return {next, true};
        if (next > estimate)
            carriedUp = std::max(carriedUp, estimate);
        else
            carriedDown = std::min(carriedDown, estimate);
        // Near the jump the swing can be within the tolerance, and the end taken on either side of
        // it would still stand up to the tolerance away from the jump.
        if (carriedUp < carriedDown && (halving || !(next > carriedUp && next < carriedDown))) {
            halving = true;
            const double middle = 0.5 * (carriedUp + carriedDown);
            if (carriedDown - carriedUp <= kJumpLocatedPsi)
                return {middle, true};
            if (++halvings > kMaxHalvings)
                return {middle, false};
            estimate = middle;
            continue;
        }
        if (std::fabs(next - estimate) <= tolerance_)
            return {next, true};
        if (round >= kMaxRounds)
            return {0.5 * (estimate + next), false};
        estimate = next;
    }
}

// The point gets a new row, or the last row once the record is full.
void Traverse::nextRow(MarchState& m)
{
    if (m.point + 1 < TAVIK_MAX_POINTS) {
        ++m.point;
    } else if (!m.overflowReported) {
        m.overflowReported = true;
        WriteErrorString(" MORE THAN 200 TRAVERSE POINTS: THE LAST ROW HOLDS THE NEWEST POINT !\r\n");
    }
}

// The pressure past the restriction the step ended at.
double Traverse::throughRestriction(int r, const SegmentRun& run, const Step& step, const FlowState& state,
                                    const StepFluid& fluid, double answer)
{
    const double p = answer < 0.1 ? 1.0 : answer;
    // The choke's inlet lies below it for a producer, above it for an injector.
    const int32_t flowSense = producer_ ? direction_ : -direction_;
    double pOut = 0.0, drop = 0.0;
    int32_t critical = 0, status = 0;
    const PhaseSplit& s = state.split;
    ::restriction(hs_.resdiam[r], hs_.tubeid[run.seg], s.oilRate, s.waterRate, s.gasRate / 1000.0,
                  step.meanTemperature + field_units::kRankineOffset, fluid.bo, 1.0, hs_.spgg,
                  (rq_.oilGravity + hs_.spgw) / 2.0, rq_.oilGravity, hs_.spgw, p, hs_.rescrltn[r], flowSense, 0, &pOut,
                  &drop, &critical, &status);
    if (status == 1 && drop == kChokeUnsolved)
        return endMarch(" RESTRICTION COULD NOT BE SOLVED: TRAVERSE ENDED !\r\n", true).pressure;
    if (status == 1)
        WriteErrorString(" RESTRICTION IS AT CRITICAL FLOW !\r\n");
    // Gilbert-type critical flow answers a gauge upstream pressure; the march is in psia.
    if (answersGaugePressure(s.oilRate, s.waterRate, s.gasRate / 1000.0, flowSense, critical))
        return pOut + field_units::kStandardPressure;
    return p + flowSense * drop;
}

// The first injection point met adds the record's pressure step; the deepest one may map the
// pressure for the injection system.
double Traverse::atInjectionPoint(MarchState& m, double md, double answer)
{
    if (!m.injected) {
        answer += hs_.OtherFlags[kInjectionPressureStepFlag];
        if (answer < kInjectionFloorPressure)
            answer = kInjectionFloorPressure;
    }
    const bool deepest = std::fabs(md - hs_.glinjMdep[hs_.Numinjdep - 1]) < kSameDepth;
    if (deepest && hs_.rescrltn[TAVIK_INJECTION_MAP_SWITCH] == kInjectionMapOn)
        answer = applyAnswerCorrection(answer, hs_.resdiam[TAVIK_INJECTION_MAP_SLOPE],
                                       hs_.resdiam[TAVIK_INJECTION_MAP_INTERCEPT],
                                       hs_.resdiam[TAVIK_INJECTION_MAP_THRESHOLD]);
    m.injected = true;
    return answer;
}

void Traverse::recordStep(int point, const SegmentRun& run, const Step& step, double answer, double restrictionSize,
                          const FlowState& state, const StepFluid& fluid, bool writeRows)
{
    if (!rows_)
        return;
    recordPoint(point, run.seg, step.endMd, step.endTvd, answer, step.endTemperature, state, fluid, restrictionSize);
    const SegmentGradientArgs& a = fluid.args;
    const double total = a.frictionGradient + a.elevationGradient + a.accelerationGradient;
    out_.column[TAVIK_COL_AGRAD][point] = a.accelerationGradient;
    out_.column[TAVIK_COL_FGRAD][point] = a.frictionGradient;
    out_.column[TAVIK_COL_SGRAD][point] = a.elevationGradient;
    // Marching up, a step's gradient belongs to the row it started from.
    out_.column[TAVIK_COL_TOTAL_GRAD][direction_ > 0 ? point : point - 1] = total;
    finishPoint(point, run.seg, step.endTemperature, answer, fluid, run.geo);
    if (heatBalance_)
        fillProfileColumns(out_, point, *rq_.profile);
    if (writeRows)
        writeDetailRow(hs_, out_, point, step.length);
}

}  // namespace

int32_t marchPressureTraverse(TraverseRequest& request)
{
    if (!request.hs || !request.out)
        return TAVIK_ZIDODIZ_REJECTED;
    Traverse traverse(request);
    return traverse.run();
}

}  // namespace tavik
