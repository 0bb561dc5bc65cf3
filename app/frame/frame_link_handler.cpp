/*
 * Forwards each FrameLink request to the frame's own functions; an enable request is forwarded
 * only while a frame exists.
 */
#include "app/frame/frame_link_handler.h"

#include "app/frame/frame_window.h"
#include "app/frame/report_commands.h"
#include "app/frame/view_refresh.h"

void FrameLinkHandler::repaintViews(AppView view) { RepaintViews(view); }

void FrameLinkHandler::setCommandEnabled(int id, bool enabled)
{
    if (FrameWindow* frame = Frame())
        frame->setCommandEnabled(id, enabled);
}

bool FrameLinkHandler::saveReport() { return SaveReportCommand(); }

bool FrameLinkHandler::drawResultGraph() { return DrawResultGraph(); }
