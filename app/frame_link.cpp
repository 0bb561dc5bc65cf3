#include "app/frame_link.h"

#include "app/app_windows.h"

namespace {

class NoFrame : public FrameLink {
public:
    void repaintViews(AppView) override {}
    void setCommandEnabled(int, bool) override {}
    bool saveReport() override { return false; }
    bool drawResultGraph() override { return false; }
};

}  // namespace

FrameLink& LinkToFrame()
{
    static NoFrame none;
    FrameLink* link = App().frameLink;
    return link ? *link : none;
}
