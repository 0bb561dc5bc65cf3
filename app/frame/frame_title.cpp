#include "app/frame/frame_title.h"

#include "app/app_windows.h"
#include "app/frame/frame_window.h"
#include "model/listings/toolbar_texts.h"
#include "model/store/model_state.h"

#include <QFile>

namespace {

// A project that was never saved has no file name yet; the save questions call it the same.
constexpr const char* kUntitled = "[untitled]";

}  // namespace

std::string FrameTitleText(bool projectLoaded, const std::string& projectPath)
{
    if (!projectLoaded)
        return kProgramName;
    const std::string name = projectPath.empty() ? kUntitled : ProjectFileName(projectPath);
    return name + "[*] - " + kProgramName;
}

void RefreshFrameTitle()
{
    FrameWindow* frame = Frame();
    if (!frame)
        return;
    // The path holds the bytes the system gave; the title shows them as the desktop decodes names.
    const std::string text = FrameTitleText(g_ProjectLoaded != 0, g_ProjectPath);
    frame->setWindowTitle(QFile::decodeName(QByteArray::fromStdString(text)));
    frame->setWindowModified(g_ProjectLoaded != 0 && g_ProjectSaved == 0);
}
