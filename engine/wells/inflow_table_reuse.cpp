#include "engine/wells/inflow_table_reuse.h"

InflowTableReuse& InflowTablesOfStep()
{
    static InflowTableReuse tables;
    return tables;
}
