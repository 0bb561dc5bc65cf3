#include "entry/record_checks.h"

#include "correlations/correlation_dispatch.h"
#include "traverse/record_options.h"

#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <utility>

namespace tavik {

namespace {

constexpr int32_t kLinearTemperatures = 0;  // temploc: 0 linear, 1 supplied, 2 heat balance
constexpr int32_t kPressureAtTop = 0;       // presloc: 0 the known pressure is the top's,
constexpr int32_t kPressureAtBottom = 1;    //   1 the bottom's
constexpr int32_t kMdAndTvdGiven = 0;       // length_opt[0]: 0 MD and TVD, 1 MD and angle,
constexpr int32_t kTvdAndAngleGiven = 2;    //   2 TVD and angle
constexpr double kWholeWaterCut = 100.0;    // percent
constexpr double kDepthTolerance = 1e-6;    // ft: a TVD this much past its MD is rounding, not a survey

std::string countProblem(const char* name, int32_t value, int32_t lowest, int32_t highest)
{
    if (value >= lowest && value <= highest)
        return {};
    char line[128];
    std::snprintf(line, sizeof line, "zidodiz: input rejected: %s = %d is outside %d to %d\r\n", name,
                  static_cast<int>(value), static_cast<int>(lowest), static_cast<int>(highest));
    return line;
}

std::string notANumber(const char* name, int index)
{
    char line[128];
    if (index < 0)
        std::snprintf(line, sizeof line, "zidodiz: input rejected: %s is not a number\r\n", name);
    else
        std::snprintf(line, sizeof line, "zidodiz: input rejected: %s[%d] is not a number\r\n", name, index);
    return line;
}

// The first of `count` entries of an i32 setting outside lowest..highest.
std::string settingOutOfRange(const char* name, const int32_t* values, int count, int32_t lowest, int32_t highest)
{
    for (int i = 0; i < count; ++i) {
        if (values[i] >= lowest && values[i] <= highest)
            continue;
        char line[128];
        std::snprintf(line, sizeof line, "zidodiz: input rejected: %s[%d] = %d is outside %d to %d\r\n", name, i,
                      static_cast<int>(values[i]), static_cast<int>(lowest), static_cast<int>(highest));
        return line;
    }
    return {};
}

// The first segment whose correlation number names no correlation.
std::string unknownCorrelation(const HydraulicsStructure& hs)
{
    for (int i = 0; i < hs.nsegs; ++i) {
        if (isCorrelationNumber(hs.correlation[i]))
            continue;
        char line[128];
        std::snprintf(line, sizeof line,
                      "zidodiz: input rejected: correlation[%d] = %d is not a correlation number\r\n", i,
                      static_cast<int>(hs.correlation[i]));
        return line;
    }
    return {};
}

std::string valueProblem(const char* name, double value, const char* why)
{
    char line[160];
    std::snprintf(line, sizeof line, "zidodiz: input rejected: %s = %g %s\r\n", name, value, why);
    return line;
}

// Settings the calculation would otherwise take silently in some other sense.
std::string settingProblem(const HydraulicsStructure& hs)
{
    std::string problem = countProblem("PrimaryPhase", hs.PrimaryPhase, TAVIK_LIQUID_PRODUCER, TAVIK_GAS_INJECTOR);
    if (problem.empty())
        problem = countProblem("temploc", hs.temploc, kLinearTemperatures, kHeatBalanceTemperatures);
    if (problem.empty())
        problem = countProblem("presloc", hs.presloc, kPressureAtTop, kPressureAtBottom);
    if (problem.empty())
        problem = settingOutOfRange("length_opt", hs.length_opt, 1, kMdAndTvdGiven, kTvdAndAngleGiven);
    if (problem.empty())
        problem = settingOutOfRange("flow_opt", hs.flow_opt, hs.nsegs, kTubingFlow, kTubingFlowToo);
    if (problem.empty())
        problem = unknownCorrelation(hs);
    if (problem.empty() && (hs.wcut < 0.0 || hs.wcut > kWholeWaterCut))
        problem = valueProblem("wcut", hs.wcut, "is outside 0 to 100 percent");
    if (problem.empty() && !(hs.spgg > 0.0))
        problem = valueProblem("spgg", hs.spgg, "is no gas gravity (it must be above 0)");
    // A smooth pipe has a roughness of 0; below it the friction factor's logarithm has no answer.
    for (int i = 0; problem.empty() && i < hs.nsegs; ++i) {
        if (hs.rough[i] >= 0.0)
            continue;
        char line[160];
        std::snprintf(line, sizeof line,
                      "zidodiz: input rejected: rough[%d] = %g is no roughness (it must be 0 or more)\r\n", i,
                      hs.rough[i]);
        problem = line;
    }
    // Where both depths are given, no segment end lies deeper than the pipe is long.
    for (int i = 0; problem.empty() && hs.length_opt[0] == kMdAndTvdGiven && i < hs.nsegs; ++i) {
        if (hs.tvd[i] <= hs.meadep[i] + kDepthTolerance)
            continue;
        char line[160];
        std::snprintf(line, sizeof line,
                      "zidodiz: input rejected: tvd[%d] = %g ft is deeper than its measured depth %g ft\r\n", i,
                      hs.tvd[i], hs.meadep[i]);
        problem = line;
    }
    return problem;
}

using Field = std::pair<const char*, const double*>;

// The first of `count` entries of the arrays that is not a number.
std::string firstNonFinite(std::initializer_list<Field> arrays, int count)
{
    for (const auto& [name, values] : arrays)
        for (int i = 0; i < count; ++i)
            if (!std::isfinite(values[i]))
                return notANumber(name, i);
    return {};
}

std::string firstNonFiniteScalar(std::initializer_list<Field> scalars)
{
    for (const auto& [name, value] : scalars)
        if (!std::isfinite(*value))
            return notANumber(name, -1);
    return {};
}

}  // namespace

std::string recordProblem(const HydraulicsStructure& hs)
{
    std::string problem = countProblem("nsegs", hs.nsegs, 1, TAVIK_MAX_SEGMENTS);
    if (problem.empty())
        problem = countProblem("nRestrictions", hs.nRestrictions, 0, TAVIK_MAX_RESTRICTIONS);
    if (problem.empty())
        problem = countProblem("Numinjdep", hs.Numinjdep, 0, TAVIK_MAX_INJECTION_POINTS);
    const int32_t knee = hs.rescrltn[TAVIK_KNEE_SEGMENT_ENTRY];
    if (problem.empty() && hs.temploc == 0)
        problem = countProblem("rescrltn[40] (temperature knee segment)", knee, 0, hs.nsegs);
    if (!problem.empty())
        return problem;

    // clang-format off
    problem = firstNonFiniteScalar({{"liquid", &hs.liquid}, {"gas", &hs.gas}, {"wcut", &hs.wcut}, {"api", &hs.api},
                                    {"spgg", &hs.spgg}, {"spgw", &hs.spgw}, {"gor", &hs.gor}, {"krudep", &hs.krudep},
                                    {"VBseppress", &hs.VBseppress}, {"VBseptemp", &hs.VBseptemp},
                                    {"pressure", &hs.pressure}, {"surtemp", &hs.surtemp}, {"tbh", &hs.tbh},
                                    {"a1", &hs.a1}, {"a2", &hs.a2}, {"a3", &hs.a3}, {"a4", &hs.a4},
                                    {"deltafactor", &hs.deltafactor}, {"erosCfactor", &hs.erosCfactor},
                                    {"SolveTolPsi", &hs.SolveTolPsi}, {"RateMultiplier", &hs.RateMultiplier},
                                    {"GasComp[0]", &hs.GasComp[0]}});
    // clang-format on
    if (problem.empty())
        problem = firstNonFinite(
            {{"tubeid", hs.tubeid}, {"tubeod", hs.tubeod}, {"caseid", hs.caseid}, {"rough", hs.rough}}, hs.nsegs);
    const int32_t lengthOpt = hs.length_opt[0];
    if (problem.empty() && lengthOpt != 2)
        problem = firstNonFinite({{"meadep", hs.meadep}}, hs.nsegs);
    if (problem.empty() && lengthOpt != 1)
        problem = firstNonFinite({{"tvd", hs.tvd}}, hs.nsegs);
    if (problem.empty() && (lengthOpt == 1 || lengthOpt == 2))
        problem = firstNonFinite({{"angle", hs.angle}}, hs.nsegs);
    if (problem.empty() && hs.temploc == 1)
        problem = firstNonFinite({{"tmpbeg", hs.tmpbeg}}, hs.nsegs);
    if (problem.empty() && hs.temploc == 0 && knee > 0 && !std::isfinite(hs.resdiam[TAVIK_KNEE_TEMPERATURE_ENTRY]))
        problem = notANumber("resdiam", TAVIK_KNEE_TEMPERATURE_ENTRY);
    if (problem.empty())
        problem = firstNonFinite({{"resmd", hs.resmd}, {"resdiam", hs.resdiam}}, hs.nRestrictions);
    if (problem.empty() && hs.gaslft_opt == 1) {
        problem = firstNonFiniteScalar({{"glplift", &hs.glplift},
                                        {"glgrav", &hs.glgrav},
                                        {"glgasCO2frac", &hs.glgasCO2frac},
                                        {"gltemp", &hs.gltemp}});
        if (problem.empty())
            problem =
                firstNonFinite({{"glinjMdep", hs.glinjMdep}, {"glglr", hs.glglr}, {"glrate", hs.glrate}}, hs.Numinjdep);
    }
    if (problem.empty())
        problem = settingProblem(hs);
    if (problem.empty() && !(hs.api > -131.5))
        problem = "zidodiz: input rejected: api at or below -131.5 gives no oil gravity\r\n";
    return problem;
}

}  // namespace tavik
