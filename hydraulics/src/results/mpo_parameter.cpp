// Reading one quantity of a result: at a depth, or summed, averaged or bounded over the traverse.
#include "library_state.h"
#include "results/results.h"

#include <algorithm>
#include <cmath>

namespace tavik {

namespace {

// Points within this vertical distance of the target depth count as reaching it.
constexpr double kDepthWindow = 50.0;

}  // namespace

namespace {

// The points of a traverse from the top down, whichever way it was marched: a traverse marched up
// from the bottom holds its points deepest first.
class TopDown {
public:
    TopDown(const MPOStructure& mpo, int count) : m_count(count)
    {
        const double* md = mpo.column[TAVIK_COL_POSMD];
        m_reversed = count > 1 && md[count - 1] < md[0];
    }
    int operator()(int i) const { return m_reversed ? m_count - 1 - i : i; }
    bool reversed() const { return m_reversed; }

private:
    int m_count;
    bool m_reversed = false;
};

// Where a column holds the value of a step rather than the state at a point: the three gradients
// a step was marched with at the point the march ended it, their sum at the step's deeper end
// (the first point of a march down and the last of a march up hold no step).
enum class StepValue { None, AtMarchEnd, AtDeeperEnd };

StepValue StepValueOf(int column)
{
    switch (column) {
    case TAVIK_COL_AGRAD:
    case TAVIK_COL_FGRAD:
    case TAVIK_COL_SGRAD: return StepValue::AtMarchEnd;
    case TAVIK_COL_TOTAL_GRAD: return StepValue::AtDeeperEnd;
    default: return StepValue::None;
    }
}

}  // namespace

double resultParameter(const MPOStructure& mpo, int32_t parameter, int32_t mode, double tvd)
{
    const int count = resultCount(mpo);
    if (parameter < 1 || parameter > TAVIK_RESULT_COLUMNS || count == 0)
        return kNoValue;
    const TopDown at(mpo, count);
    const double* column = mpo.column[parameter - 1];
    const double* mdColumn = mpo.column[TAVIK_COL_POSMD];
    const double* depthColumn = mpo.column[TAVIK_COL_POSTVD];
    auto value = [&](int i) { return column[at(i)]; };
    auto md = [&](int i) { return mdColumn[at(i)]; };
    auto depth = [&](int i) { return depthColumn[at(i)]; };
    // The value over the step between points i - 1 and i (from the top): a step value where the
    // column holds it (the point the march ended the step at is the deeper one marching down, the
    // shallower one marching up); a state is taken as the mean of the two ends.
    const StepValue held = StepValueOf(parameter - 1);
    auto overStep = [&](int i) {
        switch (held) {
        case StepValue::AtMarchEnd: return at.reversed() ? value(i - 1) : value(i);
        case StepValue::AtDeeperEnd: return value(i);
        case StepValue::None: break;
        }
        return 0.5 * (value(i - 1) + value(i));
    };
    // A bound of the values at the points below the top one, or of the steps' values.
    auto boundValue = [&](int i) { return held != StepValue::None ? overStep(i) : value(i); };

    // The deepest point that lies above the target or within the window of it. Only points from
    // index 2 on are tried: the line through points k - 1 and k then stays within the traverse.
    int last = count - 1;
    int k = 0;
    if (tvd > 0.0) {
        k = std::min(1, count - 1);
        for (int i = count - 1; i >= 2; --i) {
            if (depth(i) < tvd || std::fabs(depth(i) - tvd) < kDepthWindow) {
                k = i;
                last = i - 1;
                break;
            }
        }
    }

    switch (mode) {
    case -1: {
        const double v = value(k);
        if (k == 0 || depth(k) == depth(k - 1))
            return v;
        return v + (tvd - depth(k)) * (v - value(k - 1)) / (depth(k) - depth(k - 1));
    }
    case 0:
    case 1:
    case 4: {
        // Each step by its length and its value: a traverse marched up from the bottom
        // integrates and averages as the same well marched down, and the average is over the path
        // the steps cover.
        double sum = 0.0;
        double length = 0.0;
        for (int i = 1; i <= last; ++i) {
            const double step = std::fabs(md(i) - md(i - 1));
            sum += step * overStep(i);
            length += step;
        }
        if (mode != 1)
            return sum;
        return length != 0.0 ? sum / length : kNoValue;
    }
    case 2: {
        double largest = -99990.0;
        for (int i = 1; i <= last; ++i)
            largest = std::max(largest, boundValue(i));
        return largest;
    }
    case 3: {
        double smallest = 99990.0;
        for (int i = 1; i <= last; ++i)
            smallest = std::min(smallest, boundValue(i));
        return smallest;
    }
    default: return 0.0;
    }
}

double frictionDrop(const MPOStructure& mpo)
{
    const int count = resultCount(mpo);
    const double* md = mpo.column[TAVIK_COL_POSMD];
    const double* fgrad = mpo.column[TAVIK_COL_FGRAD];
    double drop = 0.0;
    // By step length: a traverse marched up gives the drop the same well gives marched down.
    for (int i = 1; i < count; ++i)
        drop += std::fabs(md[i] - md[i - 1]) * fgrad[i];
    return drop;
}

}  // namespace tavik

extern "C" {

TAVIK_API double GetMPOParameter(MPOStructure* mpo, int32_t parameter, int32_t mode, double tvd)
{
    tavik::ExportLock lock(tavik::libraryMutex());
    return mpo ? tavik::resultParameter(*mpo, parameter, mode, tvd) : tavik::kNoValue;
}

TAVIK_API double GetFrictionDPFromMPOStructure(MPOStructure* mpo)
{
    tavik::ExportLock lock(tavik::libraryMutex());
    return mpo ? tavik::frictionDrop(*mpo) : tavik::kNoValue;
}

}  // extern "C"
