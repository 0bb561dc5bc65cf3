#include "traverse/traverse.h"

namespace tavik {

namespace {

constexpr TraverseRoutine kBuiltInTraverse = &marchPressureTraverse;
TraverseRoutine g_Traverse = kBuiltInTraverse;

}  // namespace

int32_t runPressureTraverse(TraverseRequest& request) { return g_Traverse(request); }

TraverseRoutine installTraverseForTest(TraverseRoutine routine)
{
    TraverseRoutine previous = g_Traverse;
    g_Traverse = routine ? routine : kBuiltInTraverse;
    return previous;
}

}  // namespace tavik
