#include "reports/plot/axis_scale.h"

#include <array>
#include <cmath>

namespace {

// The step candidates in the order tried: the last one that fits wins, so the coarsest scale that
// still gives at least four divisions is kept.
constexpr std::array<float, 10> kCandidateSteps = {0.005f, 0.0075f, 0.01f, 0.025f, 0.05f,
                                                   0.1f,   0.2f,    0.25f, 0.5f,   1.0f};
constexpr int kMaxScalings = 8;  // the candidates are tried up to 10^8 times larger
constexpr float kMinDivisions = 4.0f;
constexpr float kMaxDivisions = 9.0f;
constexpr int kFallbackCount = 10;

}  // namespace

AxisScale NiceAxisScale(float min, float max)
{
    const float span = max - min;
    float step = 0.0f;
    int count = 0;
    float scale = 1.0f;
    for (int scaling = 0; step == 0.0f && scaling <= kMaxScalings; ++scaling, scale *= 10.0f) {
        for (const float base : kCandidateSteps) {
            const float s = base * scale;  // each power of ten is exact in single precision
            const float q = (span + s) / s;
            if (q >= kMinDivisions && q <= kMaxDivisions) {
                step = s;
                count = static_cast<int>(q + 1.0f);
            }
        }
    }
    AxisScale axis;
    if (step != 0.0f) {
        axis.minimum = std::floor(min / step) * step;
        axis.maximum = std::ceil(max / step) * step;
        axis.step = step;
        axis.count = count;
    } else {
        axis.minimum = std::floor(min);
        axis.maximum = std::ceil(max + 1.0f);
        axis.step = (axis.maximum - axis.minimum) / static_cast<float>(kFallbackCount);
        axis.count = kFallbackCount;
    }
    return axis;
}
