#pragma once
// The check marks of the menu items (the network display options and the decimal places). A mark
// set before the menus exist is kept and applied when they are built.
#include <optional>

// Sets (on) or clears the check mark of command `id` in every menu set.
void SetNetworkMenuCheck(int id, bool on);
// Clears the marks of the network display items 1177 to 1191.
void UncheckNetworkMenuItems();
// The mark last set for `id`; nothing when never set.
std::optional<bool> NetworkMenuCheck(int id);
// Applies every mark kept so far to the menus (the frame calls it once its actions exist).
void ApplyMenuChecks();
