#include "model/vfp/lift_table_depth.h"

#include "model/store/data_store.h"
#include "model/store/vfp_table.h"

float LiftTableDatumDepth(int well)
{
    const VfpTable* table = g_WellVfpTables[well];
    if (g_WellBlock->deliverabilityModel[well] != WellUseIprVfpFile || g_WellBlock->wellDepth[well] > 0.0f
        || table == nullptr || !(table->datum > 0.0))
        return 0.0f;
    return static_cast<float>(table->datum);
}

void TubingDepthFromWellDepth(int well)
{
    if (g_WellBlock->deliverabilityModel[well] != WellUseIprVfpFile)
        return;
    const float depth = g_WellBlock->wellDepth[well] > 0.0f ? g_WellBlock->wellDepth[well] : LiftTableDatumDepth(well);
    if (depth > 0.0f)
        g_WellBlock->completion[well].tbgMd = g_WellBlock->completion[well].tbgTvd = depth;
}
