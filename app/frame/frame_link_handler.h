#pragma once
// The frame's side of FrameLink: each request of a window or dialog carried out by the frame's
// own code.
#include "app/frame_link.h"

class FrameLinkHandler : public FrameLink {
public:
    void repaintViews(AppView view) override;
    void setCommandEnabled(int id, bool enabled) override;
    bool saveReport() override;
    bool drawResultGraph() override;
};
