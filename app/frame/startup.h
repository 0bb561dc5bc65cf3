#pragma once
// Bringing the program up, in this order: the single-instance guard, the screen's scale factors,
// the frame and its menus, the settings (korvane.ini in SettingsFolder(): $KORVANE_CONFIG_DIR,
// else $XDG_CONFIG_HOME/korvane, else ~/.config/korvane), the model store with the engine's hooks,
// the recent files, the frame shown with its toolbar, and the project named on the command line.
// A file-size limit makes a write fail (EFBIG) rather than end the program (SIGXFSZ), so a save
// that meets one is reported like any other failed save. A Program holds what start-up made; ending it puts everything
// back (tests start many).
#include "model/store/store_hooks.h"

#include <QStringList>

#include <memory>
#include <string>
#include <vector>

class CStartSemaphore;
class FrameWindow;
class QtUiServices;
class UiServices;

inline constexpr const char* SettingsReadCaption = "Korvane Error";

class Program {
public:
    Program();
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    FrameWindow* frame() const { return m_frame.get(); }

private:
    friend std::unique_ptr<Program> StartProgram(const std::vector<std::string>& arguments, UiServices* prompts);

    std::unique_ptr<CStartSemaphore> m_guard;
    std::unique_ptr<QtUiServices> m_services;
    UiServices* m_previousServices = nullptr;
    StoreHooks m_previousHooks;
    std::unique_ptr<FrameWindow> m_frame;
};

// Starts the program with `arguments` (the command line after the program's name). `prompts`, when
// given, answers every message box and file dialog (tests). Nothing when start-up stopped: a
// second copy is running or the settings could not be read, each after its message.
std::unique_ptr<Program> StartProgram(const QStringList& arguments, UiServices* prompts = nullptr);
// The same with the arguments as the system gave them, bytes rather than text: a file name that is
// not valid UTF-8 still names its file.
std::unique_ptr<Program> StartProgram(const std::vector<std::string>& arguments, UiServices* prompts = nullptr);
