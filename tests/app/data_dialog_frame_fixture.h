#pragma once
// The node, well and reservoir dialogs as the frame opens them over the example project: a command,
// a cursor command or a double click in a list window opens one modally, and the test works it and
// reads which item it opened on.
#include "tests/app/frame_fixture.h"

#include "app/dialogs/dialog_controls.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QTimer>

#include <functional>
#include <string>

class DataDialogFrameTest : public FrameTest {
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        start({QString::fromStdString(ExampleProjectPath("brackwater_field.pro"))});
        prompts.clearRecord();
        launcher.launches.clear();
    }

    // Runs `open`, which opens the dialog named `name` modally; `drive` gets the dialog, which is
    // then cancelled if still open. Returns the text of the item combo `itemCombo` as the dialog
    // showed it on opening; "" when no such dialog opened.
    static std::string WithDataDialog(const char* name, int itemCombo, const std::function<void()>& open,
                                      const std::function<void(QDialog&)>& drive)
    {
        std::string shown;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog || dialog->objectName() != name)
                return;
            shown = dialog->findChild<QComboBox*>(ControlName(itemCombo))->currentText().toStdString();
            drive(*dialog);
            if (dialog->isVisible())
                dialog->reject();
        });
        open();
        return shown;
    }
};
