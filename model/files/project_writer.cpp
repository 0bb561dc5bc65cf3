// The project file writer: the sections in their order, composed in memory and saved through a
// temporary file beside the target.
#include "model/files/project_writer.h"

#include "model/files/lift_table_names.h"
#include "model/files/section_writers.h"
#include "model/store/data_store.h"
#include "model/store/diagram_extents.h"
#include "model/store/model_state.h"
#include "platform/file_system.h"
#include "platform/ui_services.h"

#include <algorithm>
#include <cstring>

namespace {

// Project files written; tells whether a Save As run from here wrote one.
int g_savesWritten = 0;

// The file the user protected is never changed: the project may go to another file instead,
// through the frame's Save As. 1 when it was written there.
int OfferSaveAsForReadOnly()
{
    const std::string message = g_ProjectPath
        + "\r\nis read-only, so the project was not saved to it and the file is as it was.\r\n"
          "Save the project under another name?";
    if (ShowMessageBox(message, "SaveData Error", BoxYesNo | BoxIconQuestion) != AnswerYes)
        return 0;
    const int before = g_savesWritten;
    Ui().sendFrameCommand(CommandSaveProjectAs);
    return g_savesWritten != before ? 1 : 0;
}

}  // namespace

std::string ComposeProjectText()
{
    // The last text's size, and a little more, so a large project is not copied as it grows.
    static std::size_t lastSize = 0;
    std::string out;
    out.reserve(std::max<std::size_t>(64 * 1024, lastSize + lastSize / 16));
    // The extents are measured, not imposed: rescaling the positions on every save would move them a
    // little each time, and the file would never read back as it was written.
    ComputeNetworkExtents(0, static_cast<int>(strnlen(g_ProjectHeader->backgroundBitmap, kBackgroundPathLength)));
    WriteProjectHeader(out);
    for (int well = 0; well < std::min(g_WellCount, kMaxWells); ++well)
        WriteWell(out, well);
    out += "\r\n\r\nComment RESERVOIR Section\r\n\r\n";
    for (int reservoir = 0; reservoir < std::min(g_ReservoirCount, kMaxReservoirs); ++reservoir)
        WriteReservoir(out, reservoir);
    out += "\r\n\r\nComment Network Nodes Section\r\n\r\n";
    for (int level = 1; level <= kMaxLevels; ++level) {
        if (!g_LevelActive[level] || !g_NodeBlocks[level])
            continue;
        out += "\r\nGRPLEVEL" + std::to_string(level) + "\r\n";
        for (int node = 0; node < std::min(g_NodeCounts[level], kMaxNodesPerLevel); ++node)
            WriteNode(out, level, node);
    }
    WriteGeneralSection(out);
    out += "END\r\n\r\n\r\n\r\n";
    lastSize = out.size();
    return out;
}

int SaveData(int noTimeWarning)
{
    if (g_CurrentTime > 0.0f && noTimeWarning == 0) {
        const int answer = ShowMessageBox(kSteppedSaveText, kSteppedSaveCaption, BoxOkCancel | BoxIconInformation);
        if (answer == AnswerCancel)
            return 0;
    }
    // A project saved into another folder (Save As) names its wells' lift tables from there.
    LiftTableNamesFor names(FolderOf(g_ProjectPath));
    const std::string text = ComposeProjectText();
    FileWriteError error;
    const bool written = WriteFileAtomically(g_ProjectPath, text, error);
    if (written)
        names.keep();
    if (!written && error.readOnly)
        return OfferSaveAsForReadOnly();
    if (!written) {
        // Say why (no space, no permission, a read-only folder...), from the system's own reason.
        const std::string message = "The project could not be saved to\r\n" + g_ProjectPath + "\r\n" + error.text()
            + ".\r\n"
            + (error.replaced ? "The file was written but may not survive a system crash; "
                                "please save again."
                              : "The file on disk is as it was. Please select another.");
        ShowMessageBox(message, "SaveData Error", BoxOk | BoxIconInformation);
        return 0;
    }
    MarkProjectSaved();
    ++g_savesWritten;
    return 1;
}
