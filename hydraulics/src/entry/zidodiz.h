// The library's central calculation. The export of the same name takes the library lock and
// calls this; the other exports that run a calculation call it while they hold the lock.
#pragma once
#include "tavik.h"

namespace tavik {

// `rows` false: the answer alone (TraverseRequest::rows).
int32_t zidodiz(HydraulicsStructure* hs, double* answer, MPOStructure* out, PvtTableBlock* pvt,
                ProfileTableBlock* profile, const char* detailPath, bool rows = true);

}  // namespace tavik
