#include "model/commands/new_project.h"

#include "model/commands/open_project.h"
#include "model/commands/project_checks.h"
#include "model/store/data_store.h"
#include "model/store/model_state.h"
#include "model/store/project_defaults.h"
#include "model/store/run_state.h"
#include "model/util/dates.h"

#include <algorithm>

namespace {

// A new project's reservoir, well and three nodes laid out apart, in the order the gas flows, so
// that the diagram shows each with its labels clear of the others. (The model's default places
// the nodes of a level a few pixels apart, for nodes added one by one.)
void SpreadNewProjectItems()
{
    struct Place {
        float x, y;
    };
    constexpr Place kReservoir{0.3f, 0.1f}, kWell{0.3f, 0.35f};
    constexpr Place kLevel1[] = {{0.3f, 0.6f}, {0.7f, 0.6f}};
    constexpr Place kLevel2{0.5f, 0.85f};
    g_ReservoirBlock->x[0] = kReservoir.x;
    g_ReservoirBlock->y[0] = kReservoir.y;
    g_WellBlock->x[0] = kWell.x;
    g_WellBlock->y[0] = kWell.y;
    for (int node = 0; node < std::min(g_NodeCounts[1], 2); ++node) {
        g_NodeBlocks[1]->x[node] = kLevel1[node].x;
        g_NodeBlocks[1]->y[node] = kLevel1[node].y;
    }
    if (g_NodeCounts[2] > 0) {
        g_NodeBlocks[2]->x[0] = kLevel2.x;
        g_NodeBlocks[2]->y[0] = kLevel2.y;
    }
}

}  // namespace

void NewProjectCommand()
{
    g_ProjectPath.clear();
    ProbeTempFile();
    NewProjectData();
    ResetRunState();
    g_WellBlock->deliverabilityModel[0] = 1;
    g_WellBlock->grphData[0] = 1;
    SpreadNewProjectItems();
    SetStartDate(kNewProjectStartDate);
    RunOpeningSolves();
    MarkProjectSaved();
}
