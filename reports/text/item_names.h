#pragma once
// Names of the wells, reservoirs and nodes the project uses, looked up by index; nothing for an
// index outside the counts in use, so a report never shows another item's name in its place.
// And how many items a report subject has.
#include <optional>
#include <string_view>

// The number of wells, nodes of `level` or reservoirs in use (`subject` a ReportSubject); 0 for
// another subject or a level outside 1..g_LevelCount.
int ReportEntityCount(int subject, int level);

std::optional<std::string_view> WellNameOf(int well);
std::optional<std::string_view> ReservoirNameOf(int reservoir);
std::optional<std::string_view> NodeNameOf(int level, int node);
