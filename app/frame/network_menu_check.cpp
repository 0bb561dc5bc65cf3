#include "app/frame/network_menu_check.h"

#include "app/frame/frame_window.h"

#include <QAction>

#include <map>

namespace {

constexpr int kFirstNetworkItem = 1177;
constexpr int kLastNetworkItem = 1191;

std::map<int, bool>& Checks()
{
    static std::map<int, bool> checks;
    return checks;
}

void Apply(int id, bool on)
{
    if (QAction* action = CommandAction(id)) {
        action->setCheckable(true);
        action->setChecked(on);
    }
}

}  // namespace

void SetNetworkMenuCheck(int id, bool on)
{
    Checks()[id] = on;
    Apply(id, on);
}

void UncheckNetworkMenuItems()
{
    for (int id = kFirstNetworkItem; id <= kLastNetworkItem; ++id) {
        Checks()[id] = false;
        Apply(id, false);
    }
}

std::optional<bool> NetworkMenuCheck(int id)
{
    auto it = Checks().find(id);
    if (it == Checks().end())
        return std::nullopt;
    return it->second;
}

void ApplyMenuChecks()
{
    for (const auto& [id, on] : Checks())
        Apply(id, on);
}
