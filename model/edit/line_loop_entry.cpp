#include "model/edit/line_loop_entry.h"

#include "model/store/data_store.h"
#include "model/store/line_loop_paths.h"
#include "model/store/model_state.h"
#include "platform/ui_services.h"

#include <cstring>
#include <string>

namespace {

std::string NameOf(int level, int node)
{
    const char* name = g_NodeBlocks[level]->name[node];
    return std::string(name, strnlen(name, kNameLength - 1));
}

}  // namespace

bool RefuseLineLoopEntry(int level, int node, int toLevel, int toNode)
{
    if (!IsNodeInUse(level, node) || !IsNodeInUse(toLevel, toNode))
        return false;
    const std::optional<NodePlace> loop = LineLoopLines().joinedBy({level, node}, {toLevel, toNode});
    if (!loop)
        return false;
    const std::string text = NameOf(toLevel, toNode) + " lies on the lines of line loop "
        + NameOf(loop->level, loop->node)
        + " before they meet again, where no other gas may join them: the network could not be built, nor any step "
          "run.\nChoose another node for the second outlet of "
        + NameOf(level, node) + ".";
    ShowMessageBox(text, "Data Input Error", BoxOk | BoxIconWarning);
    return true;
}
