#include "engine/forecast/step_progress.h"

#include "model/util/numeric.h"
#include "platform/ui_services.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr const char* kCaption = "Korvane Status";

const char* UnitName(int unitIndex)
{
    switch (unitIndex) {
    case 1: return "days";
    case 2: return "hours";
    case 3: return "minutes";
    default: return "months";
    }
}

}  // namespace

std::string StepProgressText(int done, int asked, int unitIndex)
{
    char text[96];
    std::snprintf(text, sizeof text, "Forecast step: %d of %d %s done", done, asked, UnitName(unitIndex));
    return text;
}

std::string StepRefusedText(int done, int asked, int unitIndex, std::string_view why)
{
    char text[96];
    std::snprintf(text, sizeof text, "The step stopped after %d of %d %s: ", done, asked, UnitName(unitIndex));
    return text + std::string(why);
}

std::string StepStoppedText(int done, int asked, int unitIndex)
{
    char text[96];
    std::snprintf(text, sizeof text, "Step stopped by the user after %d of %d %s", done, asked, UnitName(unitIndex));
    return text;
}

StepProgress::StepProgress(float stepLength, float unitDays, int unitIndex, bool replaying) : m_unitIndex(unitIndex)
{
    if (stepLength > 0.0f && unitDays > 0.0f)
        m_asked = std::max(1, RoundHalfUp(static_cast<double>(stepLength) / unitDays));
    m_shown = m_asked > 1 && !replaying;
    if (m_shown) {
        Ui().progressBegin(StepProgressText(0, m_asked, m_unitIndex), kCaption);
        Ui().progressFraction(0.0);
    }
}

StepProgress::~StepProgress()
{
    if (m_shown)
        Ui().progressEnd();
}

bool StepProgress::unitDone(float length)
{
    ++m_done;
    m_doneLength += length;
    if (!m_shown)
        return false;
    Ui().progressFraction(std::clamp(static_cast<double>(m_done) / m_asked, 0.0, 1.0));
    Ui().progressText(StepProgressText(m_done, m_asked, m_unitIndex), kCaption);
    // The list windows and the production history chart show the month just booked, as the
    // toolbar's date does: the user sees the forecast move rather than the step's start until its
    // end. They paint in a few milliseconds.
    for (const AppView view : {AppView::Wells, AppView::NetworkListing, AppView::Reservoirs, AppView::MaterialBalance,
                               AppView::ProductionPlot})
        Ui().refreshDisplays(view);
    // The abort is asked for between units only: after the last one there is nothing to stop.
    return m_done < m_asked && Ui().progressAborted();
}
