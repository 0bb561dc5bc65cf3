// Recompletion and zone shut-in. A well's RECOMPLETETO names a reservoir: recompleting the well
// closes its connections and completes it in that reservoir alone, with the reservoir's IPR record
// for the new connection. A zone that reaches its recovery limit is taken out of every well's zone
// list; the per-connection arrays (shares, IPR records, weights, values) move with the list so that
// slot k always describes the connection to zone[k].
#include "engine/development/development.h"

#include "engine/wells/rate_split.h"
#include "model/store/data_store.h"
#include "model/store/model_state.h"
#include "model/store/object_lookup.h"
#include "model/util/status_messages.h"
#include "model/util/text_utils.h"
#include "platform/ui_services.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

namespace {

enum class Recompletion { None, Moved, ShutIn };

std::string WellName(int w) { return std::string(FieldText(g_WellBlock->name[w], kNameLength)); }

std::string ReservoirName(int r)
{
    return IsReservoirInUse(r) ? std::string(FieldText(g_ReservoirBlock->name[r], kNameLength)) : std::to_string(r);
}

// The target name, or empty when none (the writer's "<none>" counts as none).
std::string RecompletionTarget(int w)
{
    const std::string_view name = FieldText(g_WellBlock->recompleteTo[w], kNameLength);
    if (name.substr(0, 6) == "<none>")
        return {};
    return std::string(name);
}

// The forced recompletion; `target` receives the reservoir's index when one was found.
Recompletion Recomplete(int w, int& target)
{
    target = -1;
    WellBlock& b = *g_WellBlock;
    const std::string name = RecompletionTarget(w);
    if (!(std::fabs(b.rteMinWell[w]) >= 0.001f) || name.empty() || !(b.cumGas[w] > 0.0f) || !(b.numWells[w] > 0.0f))
        return Recompletion::None;

    const ObjectRef found = FindObject(name, ObjectReservoir);
    if (found.kind != ObjectReservoir || !IsReservoirInUse(found.index)) {
        if (found.kind != ObjectNone)  // FindObjectByName reports a name it finds nowhere
            AddStatusMessage(
                FormatText("%s cannot be recompleted: no reservoir is named %s", WellName(w).c_str(), name.c_str()));
        return Recompletion::None;
    }
    const int r = found.index;
    target = r;
    AddStatusMessage(FormatText("%s was just shut in as a recompletion to %s", WellName(w).c_str(), name.c_str()));

    WellCompletion& c = b.completion[w];
    const int zones = ListedConnections(c);
    if (std::find(c.zone, c.zone + zones, r) != c.zone + zones) {
        // The well already produces from the target: recompleting there gains nothing.
        ShowMessageBox(FormatText("%s is trying to recomplete to %s : \n"
                                  "But it shows to already have a multiplyer > 0.\n"
                                  "The first well will be shut-in but there will be no effect on the second",
                                  WellName(w).c_str(), name.c_str()),
                       "Korvane Warning", BoxOk);
        b.numWells[w] = 0.0f;
        return Recompletion::ShutIn;
    }

    ScaleWellShares(w, 0.0f);
    for (int k = 0; k < kMaxWellZones; ++k) {
        c.zone[k] = -1;
        c.share[k] = 0.0f;
        c.weight[k] = 1.0f;
        b.connectionValue[w][k] = 0.0f;
    }
    c.zone[0] = r;
    b.ipr[w][0] = g_ReservoirBlock->ipr[r];
    b.firstReservoir[w] = r;
    // A well is recompleted once; a second fall below its minimum rate shuts it in.
    b.recompleteTo[w][0] = '\0';
    b.recompletionFlag[w] = 0;
    return Recompletion::Moved;
}

}  // namespace

int CheckRecompletion(int well, int force)
{
    if (force != 1 || !IsWellInUse(well))
        return 0;
    int target = -1;
    return Recomplete(well, target) == Recompletion::None ? 0 : target;
}

void ShutInZone(int reservoir)
{
    if (!IsReservoirInUse(reservoir))
        return;
    for (int w = 0; IsWellInUse(w); ++w) {
        const WellCompletion& c = g_WellBlock->completion[w];
        const int zones = ListedConnections(c);
        if (std::find(c.zone, c.zone + zones, reservoir) != c.zone + zones)
            CheckZoneDepletion(w, reservoir);
    }
}

void CheckZoneDepletion(int well, int reservoir)
{
    if (!IsWellInUse(well))
        return;
    WellBlock& b = *g_WellBlock;
    WellCompletion& c = b.completion[well];
    const int zones = ListedConnections(c);
    if (std::find(c.zone, c.zone + zones, reservoir) == c.zone + zones)
        return;  // not one of the well's zones

    // Every connection slot moves with its zone.
    int kept = 0;
    for (int k = 0; k < zones; ++k) {
        if (c.zone[k] == reservoir)
            continue;
        if (kept != k) {
            c.zone[kept] = c.zone[k];
            c.share[kept] = c.share[k];
            c.weight[kept] = c.weight[k];
            b.ipr[well][kept] = b.ipr[well][k];
            b.connectionValue[well][kept] = b.connectionValue[well][k];
        }
        ++kept;
    }
    for (int k = kept; k < zones; ++k) {
        c.zone[k] = -1;
        c.share[k] = 0.0f;
        c.weight[k] = 1.0f;
        b.connectionValue[well][k] = 0.0f;
    }

    const std::string wellName = WellName(well);
    const std::string zoneName = ReservoirName(reservoir);
    if (kept > 0) {
        b.firstReservoir[well] = c.zone[0];
        AddStatusMessage(
            FormatText("well %s has just had overproduced layer %s squeezed off", wellName.c_str(), zoneName.c_str()));
        return;
    }

    if (!RecompletionTarget(well).empty()) {
        int target = -1;
        if (Recomplete(well, target) == Recompletion::Moved)
            return;  // completed in its new reservoir, it produces on
    }
    const std::string message = b.numWells[well] > 0.0f
        ? FormatText("well %s has just Shut-in due to it's last completed zone (%s) reaching a recovery limit",
                     wellName.c_str(), zoneName.c_str())
        : FormatText("Zero multiplier well %s has just been disconnected from reservoir %s due to it's last "
                     "completed zone reaching a recovery limit",
                     wellName.c_str(), zoneName.c_str());
    // With no zone left the well is on no reservoir, as a save writes it and a reopen reads it.
    b.numWells[well] = 0.0f;
    b.firstReservoir[well] = kNoReservoir;
    AddStatusMessage(message);
}
