#include "model/edit/deletion_common.h"

#include "model/edit/deletion.h"
#include "model/store/model_state.h"
#include "platform/ui_services.h"

#include <string>

int g_DeleteKind = DeleteKindWell;

bool ConfirmDeletion(std::string_view what, std::string_view name)
{
    const std::string text = "Are you sure you want to delete " + std::string(what) + " " + std::string(name);
    return ShowMessageBox(text, "Warning", BoxOkCancel | BoxIconQuestion) == AnswerOk;
}

void ShowDeletionRefusal(std::string_view text) { ShowMessageBox(text, "Korvane Warning", BoxOk | BoxIconWarning); }

int SelectionAfterRemoval(int selected, int removed, int count)
{
    if (selected > removed)
        --selected;
    if (selected >= count)
        selected = count - 1;
    return selected;
}

void MarkDeletionMade()
{
    g_NetworkChanged = 1;
    MarkProjectEdited();
    // The step-back snapshots hold the blocks as they were, but the curves, lift tables and gas
    // tables beside them have moved: stepping back across a deletion would pair them wrongly.
    g_StepBackDepth = 0;
    Ui().enableStepBack(false);
}
