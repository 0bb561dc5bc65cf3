/*
 * Maps a node type to its equipment dialog and runs that dialog modally. MakeEquipmentDialog
 * builds the dialog behind a unique_ptr, giving an NGL plant node its record before its dialog is
 * built. RunEquipmentDialog runs it and reports whether it ended with OK. Both split types open
 * the same dialog.
 */
#include "app/dialogs/equipment_dialogs.h"

#include "app/dialogs/co2_removal_dialog.h"
#include "app/dialogs/compressor_dialog.h"
#include "app/dialogs/dew_point_dialog.h"
#include "app/dialogs/line_dialogs.h"
#include "app/dialogs/line_loop_dialog.h"
#include "app/dialogs/ngl_plant_dialog.h"
#include "app/dialogs/refrigeration_dialog.h"
#include "app/dialogs/split_dialog.h"
#include "engine/equipment/node_records.h"
#include "model/store/model_state.h"
#include "model/store/node_type_data.h"

#include <memory>

namespace {

std::unique_ptr<QDialog> MakeEquipmentDialog(int type, QWidget* parent)
{
    switch (type) {
    case NodeCompressor: return std::make_unique<CompressorDialog>(parent);
    case NodePipeline: return std::make_unique<PipelineDialog>(parent);
    case NodeJumper: return std::make_unique<JumperDialog>(parent);
    case NodeNglPlant:
        // The plant's dialog shows the record it edits: a node without one gets one first.
        EnsureNodeRecord(g_EditLevel, g_EditNode, NodeNglPlant);
        return std::make_unique<NglPlantDialog>(parent);
    case NodeSplit:
    case NodeSplitPri: return std::make_unique<SplitDialog>(parent);
    case NodeDpControl: return std::make_unique<DewPointDialog>(parent);
    case NodeCo2Removal: return std::make_unique<Co2RemovalDialog>(parent);
    case NodeLineLoop: return std::make_unique<LineLoopDialog>(parent);
    case NodeRefrPlant: return std::make_unique<RefrigerationDialog>(parent);
    // Any type not listed here gets a null pointer, so the caller opens nothing.
    default: return nullptr;
    }
}

}  // namespace

bool RunEquipmentDialog(int type, QWidget* parent)
{
    const std::unique_ptr<QDialog> dialog = MakeEquipmentDialog(type, parent);
    // A null dialog short-circuits to false, as does Cancel; the dialog is destroyed when the
    // pointer leaves scope.
    return dialog && dialog->exec() == QDialog::Accepted;
}
