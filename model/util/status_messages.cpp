#include "model/util/status_messages.h"

#include "model/util/dates.h"
#include "platform/ui_services.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

StatusMessageRing* g_StatusMessages = nullptr;
bool g_StatusHiddenByUser = false;

namespace {

// The line for `text` under the current date, cut to its field: messages may carry whole records
// far longer than a line.
void FormatStatusLine(char (&line)[StatusLineChars], std::string_view text)
{
    std::snprintf(line, StatusLineChars, "%-10s : %.*s", g_CurrentDateText, static_cast<int>(text.size()), text.data());
}

}  // namespace

void AddStatusMessage(std::string_view text)
{
    StatusMessageRing* ring = g_StatusMessages;
    if (!ring)
        return;
    if (!g_StatusHiddenByUser)
        Ui().showStatusWindow();

    if (ring->count >= StatusMessageLimit) {
        // Drop the oldest line; every line keeps its own time stamp and length.
        constexpr int kept = StatusMessageLimit - 1;
        std::memmove(ring->line[0], ring->line[1], sizeof ring->line[0] * kept);
        std::memmove(ring->timeStamp, ring->timeStamp + 1, sizeof ring->timeStamp[0] * kept);
        std::memmove(ring->length, ring->length + 1, sizeof ring->length[0] * kept);
        std::memset(ring->line[kept], 0, sizeof ring->line[kept]);
        ring->count = kept;
    }
    if (ring->count < 0)
        ring->count = 0;

    const int slot = ring->count;
    FormatStatusLine(ring->line[slot], text);
    ring->length[slot] = static_cast<std::int32_t>(std::strlen(ring->line[slot]));
    ring->timeStamp[slot] = static_cast<float>(DateToYears(g_CurrentDateText));
    ring->count = slot + 1;

    Ui().repaintStatusWindow();
}

bool StatusMessageShown(std::string_view text)
{
    const StatusMessageRing* ring = g_StatusMessages;
    if (!ring)
        return false;
    char line[StatusLineChars];
    FormatStatusLine(line, text);
    const int count = std::clamp(ring->count, 0, StatusMessageLimit);
    for (int i = 0; i < count; ++i)
        if (std::strncmp(ring->line[i], line, StatusLineChars) == 0)
            return true;
    return false;
}

void ClearStatusMessages()
{
    if (g_StatusMessages)
        std::memset(g_StatusMessages, 0, sizeof *g_StatusMessages);
}

void HideStatusWindow()
{
    Ui().hideStatusWindow();
    g_StatusHiddenByUser = true;
}
