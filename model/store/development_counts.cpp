#include "model/store/development_counts.h"

#include "model/store/data_store.h"
#include "model/store/model_state.h"

#include <algorithm>

float GivenWellCount(int well)
{
    if (!g_WellBlock || well < 0 || well >= kMaxWells)
        return 0.0f;
    const WellBlock& w = *g_WellBlock;
    return std::max(0.0f, w.numWells[well] - static_cast<float>(std::max(w.developmentFlag[well], 0)));
}

bool DevelopmentAtOpenOnly() { return g_CurrentTime == 0.0f; }

float SavedWellCount(int well)
{
    if (!g_WellBlock || well < 0 || well >= kMaxWells)
        return 0.0f;
    return DevelopmentAtOpenOnly() ? GivenWellCount(well) : g_WellBlock->numWells[well];
}

int FirstSavedQueueEntry() { return DevelopmentAtOpenOnly() ? 0 : std::max(g_DevelopQueue.nextEntry, 0); }
