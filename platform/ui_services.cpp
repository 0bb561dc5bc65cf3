#include "platform/ui_services.h"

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

int ShowMessageBox(std::string_view text, std::string_view caption, int style)
{
    return Ui().messageBox(text, caption, style);
}
