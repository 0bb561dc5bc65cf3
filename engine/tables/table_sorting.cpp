#include "engine/tables/table_sorting.h"

#include <algorithm>
#include <utility>

namespace {

constexpr float kTieNudge = 1.00001f;

// Each value of a run of equal neighbours, but the last, is raised by one factor of 1.00001 per
// value after it in the run, so the whole run comes apart (a simple pairwise nudge would leave
// ties in runs of three).
void NudgeTies(float* x, int n)
{
    int i = 0;
    while (i < n) {
        int end = i + 1;
        while (end < n && x[end] == x[i])
            ++end;
        for (int k = i; k < end - 1; ++k)
            for (int step = k; step < end - 1; ++step)
                x[k] *= kTieNudge;
        i = end;
    }
}

}  // namespace

void SortRowsDescending(float* key, float* const* columns, int columnCount, int n)
{
    if (!key || n < 2)
        return;
    // Rows in strictly ascending order, as a well's curves at one rate mostly come, hold no ties and
    // come out of the insertion sort below reversed: reversed here, without its n x n / 2 swaps.
    bool ascending = true;
    for (int i = 1; i < n && ascending; ++i)
        ascending = key[i - 1] < key[i];
    if (ascending) {
        std::reverse(key, key + n);
        for (int c = 0; c < columnCount; ++c)
            if (columns[c] != key)
                std::reverse(columns[c], columns[c] + n);
        return;
    }
    NudgeTies(key, n);
    // Insertion sort: stable, and the tables hold at most a few dozen rows.
    for (int i = 1; i < n; ++i) {
        for (int j = i; j > 0 && key[j - 1] < key[j]; --j) {
            std::swap(key[j - 1], key[j]);
            for (int c = 0; c < columnCount; ++c)
                if (columns[c] != key)
                    std::swap(columns[c][j - 1], columns[c][j]);
        }
    }
}

void SortPointsDescending(float* x, float* y, int n)
{
    float* const columns[] = {y};
    SortRowsDescending(x, columns, 1, n);
}

void SortPointsAscending(float* x, std::int32_t* ix, int n)
{
    if (!x || !ix || n < 2)
        return;
    NudgeTies(x, n);
    for (int i = 1; i < n; ++i) {
        for (int j = i; j > 0 && x[j - 1] > x[j]; --j) {
            std::swap(x[j - 1], x[j]);
            std::swap(ix[j - 1], ix[j]);
        }
    }
}

void RemoveDuplicatePoints(float* x, float* y, int* n)
{
    if (!x || !y || !n)
        return;
    int i = 0;
    while (i + 1 < *n) {
        if (x[i] == x[i + 1] && y[i] == y[i + 1]) {
            for (int k = i + 1; k < *n; ++k) {
                x[k - 1] = x[k];
                y[k - 1] = y[k];
            }
            x[*n - 1] = kRemovedPointValue;
            y[*n - 1] = kRemovedPointValue;
            --*n;
        } else {
            ++i;
        }
    }
}
