// The node dialog's OK through the frame stores what the project saved and read again holds: the
// months stepped after it are the months stepped by the saved project reopened, to the last bit,
// whether the OK came without an edit or with a new maximum.
#include "tests/app/frame_fixture.h"

#include "app/dialogs/dialog_controls.h"
#include "app/dialogs/node_dialog.h"
#include "app/frame/command_table.h"
#include "model/store/node_block.h"
#include "model/store/object_lookup.h"
#include "model/store/well_block.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <vector>

namespace {

constexpr int kMonths = 6;

// The rates of every well and node after a step.
struct StepRates {
    std::vector<float> wells;
    std::vector<float> nodes;
    // The defaulted comparison tests each rate with float ==, so two steps match only when every
    // well and node rate is equal to the last bit, with no tolerance.
    bool operator==(const StepRates&) const = default;
};

class NodeDialogForecastTest : public FrameTest {
protected:
    // Each case copies the example afresh, overwriting the earlier case's copy, so every case
    // starts from the unedited project in the work folder.
    std::string copyOfExample()
    {
        for (const char* name : {"brackwater_field.pro", "deep_well_lift.vfp"})
            std::filesystem::copy_file(ExampleProjectPath(name), work.path() + name,
                                       std::filesystem::copy_options::overwrite_existing);
        return work.path() + "brackwater_field.pro";
    }

    // Opens the node dialog on `node` through the frame, types `maximum` unless it is empty, and
    // presses OK.
    void confirmNodeDialog(const char* node, const QString& maximum)
    {
        const ObjectRef ref = LookupObject(node, ObjectNode);
        ASSERT_EQ(ref.kind, ObjectNode) << node;
        // The command opens the dialog on the current level and node, so these choose the node the
        // dialog shows.
        g_CurrentLevel = ref.level;
        g_CurrentNode = ref.index;
        g_CurrentNodeCurve = 0;
        bool shown = false;
        // The command runs the dialog modally; this zero-delay shot fires inside that dialog's
        // event loop. If another dialog is on top, it does nothing and `shown` stays false.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog || dialog->objectName() != "NodeData")
                return;
            shown = true;
            if (!maximum.isEmpty()) {
                auto* box = dialog->findChild<QLineEdit*>(ControlName(NodeDialogId::MaximumGas));
                // Clearing the box first makes the typed text replace the old maximum instead of
                // adding to it.
                box->selectAll();
                box->del();
                QTest::keyClicks(box, maximum);
            }
            dialog->findChild<QPushButton*>(ControlName(kOkId))->click();
            // If OK leaves the dialog open, rejecting it lets the command return instead of
            // blocking the test.
            if (dialog->isVisible())
                dialog->reject();
        });
        command(Cmd::OpenNodeDialog);
        settle();
        EXPECT_TRUE(shown);
    }

    std::vector<StepRates> stepMonths(int months)
    {
        std::vector<StepRates> steps;
        // Setting the step unit before each series lets the live and reopened runs advance alike.
        g_ToolbarStep = g_StepUnitDays;
        for (int month = 0; month < months; ++month) {
            command(Cmd::StepForward);
            StepRates rates;
            rates.wells.assign(std::begin(g_WellBlock->gasRate), std::begin(g_WellBlock->gasRate) + g_WellCount);
            // Node rates are appended level by level, from level 1 up, in node order, so both runs
            // fill the vector in the same order.
            for (int level = 1; level <= g_LevelCount; ++level)
                rates.nodes.insert(rates.nodes.end(), std::begin(g_NodeBlocks[level]->outletRate),
                                   std::begin(g_NodeBlocks[level]->outletRate) + g_NodeCounts[level]);
            steps.push_back(std::move(rates));
        }
        return steps;
    }
};

TEST_F(NodeDialogForecastTest, MonthsAfterAnOkAreTheMonthsOfTheProjectSavedAndReopened)
{
    struct Case {
        const char* node;
        QString maximum;
    };
    // An empty maximum means OK without an edit. The last two cases type G1 a maximum with many
    // decimals and a round one.
    const Case cases[] = {{"G1", ""}, {"CS1", ""}, {"JMP", ""}, {"G1", "7.1234567"}, {"G1", "30"}};
    start();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.node) + " maximum \"" + c.maximum.toStdString() + "\"");
        // Clearing the record makes boxes() report only this case's messages, which must be none.
        prompts.clearRecord();
        openProject(copyOfExample());
        ASSERT_EQ(g_ProjectLoaded, 1) << boxes();
        confirmNodeDialog(c.node, c.maximum);
        const std::string saved = work.path() + "confirmed";
        // The Save As prompt takes this name, and the project is reopened under it with ".pro"
        // added.
        prompts.fileChoices.push_back(saved);
        command(Cmd::SaveProjectAs);
        // Stepping comes after the save, so the saved file holds the state just after OK.
        const std::vector<StepRates> live = stepMonths(kMonths);

        openProject(saved + ".pro");
        ASSERT_EQ(g_ProjectLoaded, 1) << boxes();
        const std::vector<StepRates> reopened = stepMonths(kMonths);
        for (int month = 0; month < kMonths; ++month)
            EXPECT_TRUE(live[month] == reopened[month]) << "month " << month + 1;
        EXPECT_EQ(boxes(), "");
    }
}

}  // namespace
