#pragma once
// The ring of status messages that the Status window shows: at most 199 lines of 131 characters,
// oldest first, each "MM/DD/YYYY : message" with its time stamp in years since the start date.
#include <cstdint>
#include <string_view>

constexpr int StatusMessageSlots = 200;
constexpr int StatusMessageLimit = 199;  // lines held; the last slot is never used
constexpr int StatusLineChars = 132;     // a line's field, terminator included

struct StatusMessageRing {
    std::int32_t count;  // lines held, 0..199
    std::int32_t reserved;
    float timeStamp[StatusMessageSlots];
    char line[StatusMessageSlots][StatusLineChars];
    std::int32_t length[StatusMessageSlots];
};

static_assert(sizeof(StatusMessageRing)
              == 8 + 4 * StatusMessageSlots + StatusMessageSlots * StatusLineChars + 4 * StatusMessageSlots);

// Allocated with the model blocks; nullptr before that (messages are then dropped).
extern StatusMessageRing* g_StatusMessages;

// True after the user hid the Status window: new messages then no longer show it again.
extern bool g_StatusHiddenByUser;

// Appends a line for `text` with the current date, dropping the oldest line when 199 are held,
// and has the Status window shown and repainted. A line longer than its field is cut.
void AddStatusMessage(std::string_view text);

// True when the ring holds the very line AddStatusMessage would append for `text` now: the same
// text under the current date.
bool StatusMessageShown(std::string_view text);

// Empties the ring: count 0 and every slot cleared.
void ClearStatusMessages();

// The frame's command: hides the Status window and remembers that the user hid it.
void HideStatusWindow();
