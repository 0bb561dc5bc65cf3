#include "engine/logs/cumulative_companions.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

constexpr double kLoggedTimeTolerance = 0.0005 + 1e-6;  // half the log's last decimal of the time

}  // namespace

bool HasCumulativeCompanion(RunLog log)
{
    return log == RunLog::Well || log == RunLog::Node || log == RunLog::Reservoir;
}

std::string CumulativeCompanionFileName(RunLog log, int level)
{
    switch (log) {
    case RunLog::Well: return "korvane.owc";
    case RunLog::Reservoir: return "korvane.orc";
    case RunLog::Node: break;
    default: return {};
    }
    char name[32];
    std::snprintf(name, sizeof name, "korvane.c%02d", level < 0 ? 0 : level > 99 ? 99 : level);
    return name;
}

bool IsCumulativeCompanionFileName(std::string_view name)
{
    if (name == CumulativeCompanionFileName(RunLog::Well) || name == CumulativeCompanionFileName(RunLog::Reservoir))
        return true;
    for (int level = 1; level <= kNodeLogFiles; ++level)
        if (name == CumulativeCompanionFileName(RunLog::Node, level))
            return true;
    return false;
}

std::int64_t CompanionOffset(std::int64_t logBytes, int headerBytes, int rowBytes)
{
    if (rowBytes <= 0 || logBytes <= headerBytes)
        return 0;
    return (logBytes - headerBytes) / rowBytes * kCumulativeRecordBytes;
}

void AppendCumulativeRecord(std::string& out, double time, int item, double gasCum, double oilCum)
{
    const CumulativeRecord record{time, static_cast<double>(item), gasCum, oilCum};
    char bytes[kCumulativeRecordBytes];
    std::memcpy(bytes, &record, sizeof bytes);
    out.append(bytes, sizeof bytes);
}

bool RecordBelongsToRow(const CumulativeRecord& record, int item, double loggedTime)
{
    return record.item == static_cast<double>(item) && std::isfinite(record.time)
        && std::fabs(record.time - loggedTime) <= kLoggedTimeTolerance && std::isfinite(record.gasCum)
        && std::isfinite(record.oilCum);
}
