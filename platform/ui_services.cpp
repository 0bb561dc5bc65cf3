#include "platform/ui_services.h"

#include <set>
#include <string>
#include <utility>

int DefaultBoxAnswer(int style)
{
    switch (style & BoxButtonsMask) {
    case BoxAbortRetryIgnore: return AnswerAbort;
    case BoxYesNoCancel:
    case BoxYesNo: return AnswerYes;
    case BoxRetryCancel: return AnswerRetry;
    default: return AnswerOk;
    }
}

namespace {

// Headless: no window is shown and every box takes its default button.
class HeadlessUiServices final : public UiServices {
public:
    int messageBox(std::string_view, std::string_view, int style) override { return DefaultBoxAnswer(style); }
};

HeadlessUiServices g_headless;
UiServices* g_installed = nullptr;

}  // namespace

UiServices& Ui() { return g_installed ? *g_installed : g_headless; }

UiServices* SetUiServices(UiServices* services)
{
    UiServices* previous = g_installed;
    g_installed = services;
    return previous;
}

namespace {

struct ShownOnce {
    int depth = 0;
    std::set<std::pair<std::string, std::string>> notices;  // (text, caption) shown in the scope
};

ShownOnce g_shownOnce;

}  // namespace

ScopedBoxesShownOnce::ScopedBoxesShownOnce() { ++g_shownOnce.depth; }

ScopedBoxesShownOnce::~ScopedBoxesShownOnce()
{
    if (--g_shownOnce.depth == 0)
        g_shownOnce.notices.clear();
}

int ShowMessageBox(std::string_view text, std::string_view caption, int style)
{
    if (g_shownOnce.depth > 0 && (style & BoxButtonsMask) == BoxOk
        && !g_shownOnce.notices.emplace(std::string(text), std::string(caption)).second)
        return AnswerOk;
    return Ui().messageBox(text, caption, style);
}
