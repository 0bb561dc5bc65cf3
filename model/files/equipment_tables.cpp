// The performance tables of the compressors, pipelines and jumpers of a project just read. The
// equipment dialogs' OK builds a node's table from its equipment record (the compressor's machine
// and ranges, a line's line data), and the forecast reads that table; a node read without one
// would hold its fixed outlet pressure until the dialog was confirmed, so that the forecast would
// depend on whether it had been. Every such node read therefore takes the table its record gives,
// built by the dialog's own code (BuildEquipmentTable), unless the file holds other curves for it:
// those were typed in the node dialog and are kept.
#include "model/store/equipment_tables.h"
#include "model/files/reader_state.h"
#include "model/store/data_store.h"
#include "model/store/model_state.h"
#include "model/store/node_curves.h"
#include "model/store/node_type_data.h"

#include <algorithm>

namespace {

// True when `read` is `table` as a project file prints it and reads it back.
bool IsPrintedTable(int level, int node, const NodeCurves& table, const NodeCurves& read)
{
    PutNodeCurves(level, node, table);
    ReadBackNodeCurves(level, node);
    return NodeCurvesOf(level, node) == read;
}

// A compressor's table for the whole station, every rate times its machines in parallel, as a
// project file may hold it: such curves are the machine's table printed for the station, not
// curves of its own, and are read as the machine's table, which the station reads at its rate per
// machine. Any other node's table, or one machine's, is returned as it is.
NodeCurves StationTableOf(int level, int node, NodeCurves table)
{
    const NodeBlock& b = *g_NodeBlocks[level];
    if (b.recordKind[node] != NodeCompressor || b.record[node] == nullptr)
        return table;
    const float machines = b.record[node]->compressor.numberInParallel;
    if (!(machines > 0.0f) || machines == 1.0f)
        return table;
    for (int c = 0; c < table.count; ++c)
        for (int j = 0; j < table.points[c]; ++j)
            table.rate[c][j] *= machines;
    return table;
}

}  // namespace

void TakeEquipmentTables()
{
    for (int level = 1; level <= std::min(g_LevelsAllocated, kMaxLevels); ++level) {
        if (!g_NodeBlocks[level] || !g_NodeCurveMain[level] || !g_NodeCurvePressures[level])
            continue;
        const int count = std::clamp(g_NodeCounts[level], 0, kMaxNodesPerLevel);
        for (int node = 0; node < count; ++node) {
            if (!HasEquipmentTable(level, node))
                continue;
            const NodeCurves read = NodeCurvesOf(level, node);
            BuildEquipmentTable(level, node);
            if (read.count == 0)
                continue;
            // Curves that are the table as a file prints it (to 0.1 psi and 0.001 MMscf/d) give way
            // to the table itself, so a project saved and read again forecasts as it did before.
            const NodeCurves table = NodeCurvesOf(level, node);
            const bool isTable = IsPrintedTable(level, node, table, read)
                || IsPrintedTable(level, node, StationTableOf(level, node, table), read);
            PutNodeCurves(level, node, isTable ? table : read);
        }
    }
}
