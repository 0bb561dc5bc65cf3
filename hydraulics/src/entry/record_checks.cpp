#include "entry/record_checks.h"

#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <utility>

namespace tavik {

namespace {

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
    if (problem.empty() && !(hs.api > -131.5))
        problem = "zidodiz: input rejected: api at or below -131.5 gives no oil gravity\r\n";
    return problem;
}

}  // namespace tavik
