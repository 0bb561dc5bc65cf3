#include "correlations/correlation_dispatch.h"

#include "correlations/correlation_table.h"
#include "report/error_report.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <utility>

namespace tavik {

namespace {

constexpr double kMaximumPressure = 22500.0;

// Names of the flow-pattern codes 0 to 13.
constexpr std::array<const char*, 14> kPatternNames{"",    "LIQ",    "ANNMST", "DISTR", "SLUG",  "SEGR", "TRANS",
                                                    "LIQ", "ANNMST", "DISTR",  "",      "DISTR", "SLUG", "SEGR"};

// The velocity numbers are left alone: the traverse hands them in and several correlations read
// them (chart look-ups, inclination corrections).
void clearOutputs(SegmentGradientArgs& step)
{
    step.frictionGradient = 0.0;
    step.elevationGradient = 0.0;
    step.accelerationGradient = 0.0;
    step.reynolds = 0.0;
}

// A name into a fixed field, cut to fit and NUL-terminated: what snprintf("%s") does, without
// parsing a format at every gradient call.
template <std::size_t N>
void copyName(char (&field)[N], const char* name)
{
    const std::size_t n = name ? strnlen(name, N - 1) : 0;
    std::memcpy(field, name ? name : "", n);
    field[n] = '\0';
}

void writeCode(SegmentGradientArgs& step, int32_t number)
{
    step.code[5] = '\0';
    copyName(step.code, correlationCode(number));
}

// The gas rate (MMscf/d) and the two liquid terms of the gas-well methods.
void deriveGasWellTerms(SegmentGradientArgs& step, CorrelationCall& call)
{
    if (step.primaryPhase == 1 || step.primaryPhase == 3) {
        call.gasRateMMscfd = step.gas / 1000.0;
        call.waterTerm = step.wcut * 0.01 * step.liquid;
        call.condensateTerm = step.liquid - call.waterTerm;
        return;
    }
    if (step.gas < 0.0)
        step.gas = -step.gas;
    call.gasRateMMscfd = step.liquid * step.gas / 1.0e6;
    if (call.gasRateMMscfd <= 0.0)
        call.gasRateMMscfd = 0.001;
    call.waterTerm = (step.liquid / call.gasRateMMscfd) * step.wcut * 0.01;
    call.condensateTerm = step.liquid / call.gasRateMMscfd - call.waterTerm;
}

int remap(int pattern, std::initializer_list<std::pair<int, int>> pairs)
{
    for (const auto& [from, to] : pairs)
        if (pattern == from)
            return to;
    return pattern;
}

}  // namespace

const char* flowPatternName(int pattern)
{
    if (pattern < 0 || pattern >= static_cast<int>(kPatternNames.size()))
        return "";
    return kPatternNames[pattern];
}

GradientStatus CalcSegmentGradient(SegmentGradientArgs& step)
{
    std::memset(step.patternName, 0, sizeof step.patternName);
    CorrelationCall call;
    call.directionFlag = step.direction == 1 ? 1 : 0;
    clearOutputs(step);

    if (step.pressure > kMaximumPressure) {
        step.pressure = kMaximumPressure;
        step.liquidVelocityNumber = 0.0;
        step.gasVelocityNumber = 0.0;
        return GradientStatus::PressureCapped;
    }

    const CorrelationEntry* entry = findCorrelation(step.correlation);
    CorrelationRoutine routine = correlationRoutine(step.correlation);
    GradientStatus status = GradientStatus::Computed;
    if (entry && entry->family == CorrelationFamily::Traverse) {
        status = GradientStatus::HandledByTraverse;
    } else if (!routine) {
        // The previous step's gradients must never stand in for this one's.
        char line[96];
        if (entry)
            std::snprintf(line, sizeof line, " CORRELATION %d IS NOT AVAILABLE !\r\n",
                          static_cast<int>(step.correlation));
        else
            std::snprintf(line, sizeof line, " UNKNOWN CORRELATION NUMBER %d !\r\n",
                          static_cast<int>(step.correlation));
        WriteErrorString(line);
        status = GradientStatus::NotAvailable;
    } else {
        switch (entry->family) {
        case CorrelationFamily::Plain: routine(step, call); break;
        case CorrelationFamily::BeggsBrill:
        case CorrelationFamily::Minami:
            routine(step, call);
            call.pattern = remap(call.pattern, {{3, 11}, {4, 12}, {5, 13}});
            break;
        case CorrelationFamily::MukherjeeBrill:
            routine(step, call);
            call.pattern = remap(call.pattern, {{6, 14}});
            break;
        case CorrelationFamily::GasWell:
            deriveGasWellTerms(step, call);
            routine(step, call);
            step.reynolds = 1.0e7;
            call.pattern = call.condensateTerm < 0.01 && call.waterTerm < 1.0 ? 2 : 5;
            break;
        case CorrelationFamily::Mona:
            if (step.holdup == 0.0)
                step.holdup = 0.001;
            routine(step, call);
            break;
        case CorrelationFamily::Ansari:
            routine(step, call);
            call.pattern = remap(call.pattern, {{3, 4}, {5, 7}, {6, 2}});
            step.liquidVelocityNumber = 0.0;
            step.gasVelocityNumber = 0.0;
            break;
        case CorrelationFamily::Dukler:
            routine(step, call);
            call.pattern = remap(call.pattern, {{1, 7}, {2, 8}, {3, 9}});
            break;
        case CorrelationFamily::Traverse: break;
        }
    }

    copyName(step.patternName, flowPatternName(call.pattern));
    writeCode(step, step.correlation);
    if (call.failed)
        status = GradientStatus::NoGradient;
    return status;
}

}  // namespace tavik
