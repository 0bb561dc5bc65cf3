// An OK without an edit changes nothing: every data dialog, opened on each item of a project and
// confirmed as it opened, leaves the project as it was, to the byte of its saved file. The dialogs
// are opened as the frame opens them, so that what follows their end (the solve, the tables built)
// is part of what is checked.
#include "tests/app/dialog_fixture.h"

#include "app/dialogs/dialog_openers.h"
#include "app/dialogs/node_dialog.h"
#include "app/dialogs/reservoir_dialog.h"
#include "app/dialogs/settings_openers.h"
#include "model/files/project_writer.h"
#include "model/store/data_store.h"
#include "model/util/text_utils.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <string>

namespace {

class OkWithoutEditTest : public DialogTest {
protected:
    // Runs `open`, which opens a modal dialog; `drive` gets it once it shows, then its OK is pressed
    // (a dialog still open after that is cancelled). False when no dialog showed.
    static bool ConfirmModal(const std::function<void()>& open, const std::function<void(QDialog&)>& drive = {})
    {
        bool shown = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            shown = true;
            if (drive)
                drive(*dialog);
            if (auto* ok = dialog->findChild<QPushButton*>(ControlName(kOkId)))
                ok->click();
            if (dialog->isVisible())
                dialog->reject();
        });
        open();
        Settle();
        return shown;
    }

    // The saved project as it stands against `before`: the first differing line, or "".
    static std::string Difference(const std::string& before)
    {
        const std::string after = ComposeProjectText();
        if (after == before)
            return "";
        std::size_t at = 0;
        while (at < before.size() && at < after.size() && before[at] == after[at])
            ++at;
        const std::size_t start = before.rfind('\n', at == 0 ? 0 : at - 1);
        const std::size_t from = start == std::string::npos ? 0 : start + 1;
        return "was: " + before.substr(from, before.find('\n', at) - from)
            + "\nnow: " + after.substr(from, after.find('\n', at) - from);
    }

    // Confirms each dialog of `project` on each item in turn, each against the save before it.
    void ConfirmEveryDialog(const std::string& project)
    {
        ASSERT_EQ(open(project), 0) << project;
        ui.clearRecord();
        std::string before = ComposeProjectText();
        const auto check = [&](const std::string& what) {
            const std::string difference = Difference(before);
            EXPECT_EQ(difference, "") << project << ": " << what;
            before = ComposeProjectText();
        };

        for (int well = 0; well < g_WellCount; ++well) {
            if (!IsWellInUse(well))
                continue;
            g_CurrentWell = well;
            g_CurrentWellCurve = 0;
            EXPECT_TRUE(ConfirmModal([] { OpenWellDialog(nullptr); }));
            check("well " + std::string(FieldText(g_WellBlock->name[well])));
        }
        for (int r = 0; r < g_ReservoirCount; ++r) {
            const std::string name(FieldText(g_ReservoirBlock->name[r]));
            g_CurrentReservoir = r;
            EXPECT_TRUE(ConfirmModal([] { OpenReservoirDialog(nullptr); }));
            check("reservoir " + name);
            for (int button :
                 {ReservoirDialogId::Composition, ReservoirDialogId::IprCoal, ReservoirDialogId::WaterInflux,
                  ReservoirDialogId::Deliverability, ReservoirDialogId::WgrData, ReservoirDialogId::Hydrates}) {
                g_CurrentReservoir = r;
                ConfirmModal([] { OpenReservoirDialog(nullptr); },
                             [&](QDialog& reservoir) {
                                 auto* open = reservoir.findChild<QPushButton*>(ControlName(button));
                                 if (open && open->isEnabled())
                                     ConfirmModal([open] { open->click(); });
                             });
                check("reservoir " + name + ", dialog of button " + std::to_string(button));
            }
        }
        for (int level = 1; level <= g_LevelCount; ++level) {
            for (int node = 0; node < g_NodeCounts[level]; ++node) {
                if (!IsNodeInUse(level, node))
                    continue;
                const std::string name(FieldText(g_NodeBlocks[level]->name[node]));
                g_CurrentLevel = g_EditLevel = level;
                g_CurrentNode = g_EditNode = node;
                g_CurrentNodeCurve = 0;
                EXPECT_TRUE(ConfirmModal([] { OpenNodeDialog(nullptr); }));
                check("node " + name);
                g_CurrentLevel = g_EditLevel = level;
                g_CurrentNode = g_EditNode = node;
                ConfirmModal([] { OpenNodeDialog(nullptr); },
                             [](QDialog& nodeDialog) {
                                 auto* open = nodeDialog.findChild<QPushButton*>(ControlName(NodeDialogId::Equipment));
                                 if (open && open->isEnabled())
                                     ConfirmModal([open] { open->click(); });
                             });
                check("equipment of node " + name);
            }
        }
        EXPECT_TRUE(ConfirmModal([] { OpenStartDateDialog(nullptr); }));
        check("start date");
        EXPECT_TRUE(ConfirmModal([] { OpenAutoDevelopDialog(nullptr); }));
        check("automatic development");
    }
};

TEST_F(OkWithoutEditTest, ExampleIsTheSameAfterEveryDialog)
{
    ConfirmEveryDialog(ExampleProject("brackwater_field.pro"));
}

// Commingled tubing wells, each connected to its reservoirs in its own order.
TEST_F(OkWithoutEditTest, TubingWellsAreTheSameAfterEveryDialog)
{
    ConfirmEveryDialog(std::string(KORVANE_TEST_DATA) + "/projects/tubing_wells.pro");
}

}  // namespace
