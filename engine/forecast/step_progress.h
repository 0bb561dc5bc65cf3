#pragma once
// The progress of a forward step of several step units, shown in the status dialog as the units
// done of the units asked, and the user's abort, seen at the end of each unit. A step of one unit
// shows nothing (it cannot be stopped sooner than it ends), nor does a step a history replays,
// which always runs to its recorded date. While it is shown the list windows are repainted at the
// end of each unit, so that they follow the count.
#include <string>
#include <string_view>

class StepProgress {
public:
    // `stepLength` days asked, in units of `unitDays`; `unitIndex` names the unit (0 months, 1 days,
    // 2 hours, 3 minutes). `replaying`: a history record's step.
    StepProgress(float stepLength, float unitDays, int unitIndex, bool replaying);
    ~StepProgress();
    StepProgress(const StepProgress&) = delete;
    StepProgress& operator=(const StepProgress&) = delete;

    // One unit of `length` days ran to its end. True when the user asked to stop and more units
    // were to come: the step then ends here.
    bool unitDone(float length);

    bool shown() const { return m_shown; }
    int done() const { return m_done; }
    int asked() const { return m_asked; }
    // Days of the units done, as asked (before any alignment to the calendar).
    float doneLength() const { return static_cast<float>(m_doneLength); }

private:
    int m_asked = 0;
    int m_done = 0;
    double m_doneLength = 0.0;
    int m_unitIndex = 0;
    bool m_shown = false;
};

// "Forecast step: 3 of 120 months done" (the unit by index: months, days, hours, minutes).
std::string StepProgressText(int done, int asked, int unitIndex);
// The Status window's line when the user stops a step: "Step stopped by the user after 3 of 120
// months".
std::string StepStoppedText(int done, int asked, int unitIndex);
// The Status window's line when a step ends early because its next unit cannot be solved: "The
// step stopped after 3 of 120 months: `why`".
std::string StepRefusedText(int done, int asked, int unitIndex, std::string_view why);
