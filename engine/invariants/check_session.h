#pragma once
// A forecast run with no window, as the program's Open and step commands drive it: the store with
// every engine hook, the run logs in a folder of the caller's, message boxes answered with their
// default button and recorded. One session at a time per process (the model is the process's).
#include "engine/invariants/invariant_failure.h"
#include "model/store/store_hooks.h"
#include "platform/recording_ui_services.h"

#include <cstddef>
#include <string>
#include <vector>

class CheckSession {
public:
    // `workDir` ends with a '/' and exists: the run logs go there.
    explicit CheckSession(const std::string& workDir);
    ~CheckSession();
    CheckSession(const CheckSession&) = delete;
    CheckSession& operator=(const CheckSession&) = delete;

    // The Open command on `path`: a new project, a fresh run, the file and its opening solve.
    bool Open(const std::string& path);
    // One step of `days` (0 re-solves at the same time), as the toolbar's step.
    void Step(float days);

    // Opens `path`, checks the invariants after the opening solve, then after each of `months`
    // one-month steps. A project that does not open is one failure, "project opens".
    InvariantFailures ForecastAndCheck(const std::string& path, int months);
    // The steps of the last ForecastAndCheck that left the clock where it stood: refused, and
    // said so, as a step that cannot be solved is (no invariant failure on its own).
    int StepsNotRun() const { return m_stepsNotRun; }

    RecordingUiServices& Ui() { return m_ui; }

private:
    // The message boxes shown from the `first` on, caption and text.
    std::vector<std::string> ShownSince(std::size_t first) const;

    RecordingUiServices m_ui;
    ScopedUiServices m_scopedUi{m_ui};
    StoreHooks m_previousHooks;
    int m_stepsNotRun = 0;
};
