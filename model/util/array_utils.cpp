#include "model/util/array_utils.h"

#include <algorithm>
#include <cmath>

void FillInts(std::int32_t* array, std::int32_t value, int n)
{
    if (n > 0)
        std::fill(array, array + n, value);
}

void FillFloats(float* array, float value, int n)
{
    if (n > 0)
        std::fill(array, array + n, value);
}

namespace {

template <typename T>
void RemovePoint(T* x, T* y, int i, int n)
{
    if (i < 0 || i >= n)
        return;
    std::copy(x + i + 1, x + n, x + i);
    std::copy(y + i + 1, y + n, y + i);
}

}  // namespace

void RemoveCurvePoint(float* x, float* y, int i, int n) { RemovePoint(x, y, i, n); }

void RemoveCurvePoint(double* x, double* y, int i, int n) { RemovePoint(x, y, i, n); }

int CleanPerformanceCurve(float* x, float* y, int n, float limit)
{
    int count = std::max(n, 0);
    int i = 0;
    while (i <= count - 3) {
        bool keep = !(y[i + 1] > y[i]) && std::fabs(x[i]) - limit >= 0.1f;
        if (keep) {
            ++i;
        } else {
            RemoveCurvePoint(x, y, i, count);
            --count;
            i = 1;
        }
    }
    return count;
}
