// What is typed in a number box of the well, node and reservoir dialogs: a box that holds no number
// its field takes ("abc", "1e39", "nan", "inf", nothing, a percentage above 100) is refused with a
// message naming the field, the box shows its value again, the model keeps that value and OK leaves
// the dialog open. Before, letters and an empty box became 0 without a word (a pressure of 0 psi),
// and "1e39" became an infinite float that reached the solve.
#include "tests/app/dialog_fixture.h"

#include "app/dialogs/compressor_dialog.h"
#include "app/dialogs/node_dialog.h"
#include "app/dialogs/reservoir_dialog.h"
#include "app/dialogs/well_dialog.h"

#include <QPushButton>

#include <cmath>
#include <functional>
#include <memory>

namespace {

class NumberEntryTest : public DialogTest {
protected:
    struct Opened {
        std::unique_ptr<QDialog> dialog;
        std::function<float()> stored;  // the model's value of the field under test
    };

    static Opened Open(int kind, const char* item)
    {
        switch (kind) {
        case 0: {
            const int well = SelectWell(item);
            auto dialog = std::make_unique<WellDialog>();
            dialog->show();
            return {std::move(dialog), [well] { return g_WellBlock->rteMaxWell[well]; }};
        }
        case 1: {
            const ObjectRef node = SelectNode(item);
            auto dialog = std::make_unique<NodeDialog>();
            dialog->show();
            return {std::move(dialog), [node] { return g_NodeBlocks[node.level]->shrinkage[node.index]; }};
        }
        default: {
            const int r = SelectReservoir(item);
            auto dialog = std::make_unique<ReservoirDialog>();
            dialog->show();
            return {std::move(dialog), [r] { return g_ReservoirBlock->prsRes[r]; }};
        }
        }
    }
};

struct EntryCase {
    const char* what;
    int kind;  // 0 well, 1 node, 2 reservoir
    const char* item;
    int box;
    const char* field;  // as the message names it
    const char* typed;
    const char* problem;
};

TEST_F(NumberEntryTest, ABoxHoldingNoNumberItsFieldTakesIsRefusedAndTheValueKept)
{
    const EntryCase cases[] = {
        {"letters in a well's maximum rate", 0, "N-01", WellDialogId::MaxRate, "Max (MMscf/d)", "abc",
         "is not a number"},
        {"a number running into letters", 0, "N-01", WellDialogId::MaxRate, "Max (MMscf/d)", "12abc",
         "is not a number"},
        {"an empty maximum rate", 0, "N-01", WellDialogId::MaxRate, "Max (MMscf/d)", "",
         "is empty: a number is wanted"},
        {"a negative rate", 0, "N-01", WellDialogId::MaxRate, "Max (MMscf/d)", "-5", "is outside 0 to 1e+06"},
        {"1e39, beyond a float", 1, "CS1", NodeDialogId::Shrinkage, "Shrinkage (%)", "1e39",
         "is not a finite number the field can hold"},
        {"nan as a shrinkage", 1, "CS1", NodeDialogId::Shrinkage, "Shrinkage (%)", "nan",
         "is not a finite number the field can hold"},
        {"a shrinkage above 100 %", 1, "CS1", NodeDialogId::Shrinkage, "Shrinkage (%)", "150", "is outside 0 to 100"},
        // A cell of the well's table is named by its column's caption, which follows the model.
        {"letters in a deliverability curve's pressure", 0, "N-01", WellDialogId::FirstRow + 2, "Res Press, row 3",
         "1a5", "is not a number"},
        {"letters in a deliverability curve's rate", 0, "N-01", WellDialogId::FirstSecondRow + 2, "Gas Rate, row 3",
         "x", "is not a number"},
        {"letters as a C factor", 0, "N-04", WellDialogId::FirstRow, "C mcfd, row 1", "abc", "is not a number"},
        // A skin below a stimulated well's would leave the zone no flow resistance.
        {"a skin beyond any stimulation", 0, "N-03", WellDialogId::Skin, "Skin (-8 to 1000)", "-9",
         "is outside -8 to 1000"},
        {"inf as the initial pressure", 2, "NORTH", ReservoirDialogId::InitialPressure, "Initial Presr (psig)", "inf",
         "is not a finite number the field can hold"},
        {"letters as the initial pressure", 2, "NORTH", ReservoirDialogId::InitialPressure, "Initial Presr (psig)",
         "3O00", "is not a number"},
    };
    for (const EntryCase& c : cases) {
        SCOPED_TRACE(c.what);
        Opened opened = Open(c.kind, c.item);
        QDialog& dialog = *opened.dialog;
        const float before = opened.stored();
        QLineEdit* box = Find<QLineEdit>(&dialog, c.box);
        const QString shown = box->text();
        ui.clearRecord();
        Type(box, c.typed);
        Click(Find<QPushButton>(&dialog, kOkId));
        Settle();
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_NE(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(boxes(),
                  std::string("Data Input Error: These boxes do not hold a number their field takes, and keep "
                              "the value they held:\n  ")
                      + c.field + ": \"" + c.typed + "\" " + c.problem + "\n\n");
        EXPECT_EQ(box->text(), shown);
        EXPECT_EQ(opened.stored(), before);
        EXPECT_TRUE(std::isfinite(opened.stored()));
        // The value shown again is taken as it stands.
        ui.clearRecord();
        Click(Find<QPushButton>(&dialog, kOkId));
        EXPECT_EQ(dialog.result(), QDialog::Accepted) << boxes();
        EXPECT_EQ(opened.stored(), before);
    }
}

// Apply (and every other reading of the panel, such as stepping to the next item) refuses the same
// way; the boxes holding numbers their fields take are read.
TEST_F(NumberEntryTest, ApplyTakesTheGoodBoxesAndRefusesTheBad)
{
    const int r = SelectReservoir("NORTH");
    ReservoirDialog dialog;
    dialog.show();
    const float pressure = g_ReservoirBlock->prsRes[r];
    Type(Find<QLineEdit>(&dialog, ReservoirDialogId::InitialPressure), "abc");
    Type(Find<QLineEdit>(&dialog, ReservoirDialogId::Temperature), "-15");  // a temperature may be below 0
    ui.clearRecord();
    Click(Find<QPushButton>(&dialog, ReservoirDialogId::Apply));
    Settle();
    EXPECT_EQ(ui.boxes().size(), 1u) << boxes();
    EXPECT_NE(boxes().find("Initial Presr (psig): \"abc\" is not a number"), std::string::npos) << boxes();
    EXPECT_EQ(g_ReservoirBlock->prsRes[r], pressure);
    EXPECT_EQ(g_ReservoirBlock->temRes[r], -15.0f);
}

// An empty box keeps the meaning its field gives it: the cumulatives are shown empty when nothing has
// been produced, and an empty one is none; an empty point row is no point.
TEST_F(NumberEntryTest, AnEmptyBoxWithAMeaningIsTaken)
{
    const int r = SelectReservoir("NORTH");
    ReservoirDialog dialog;
    dialog.show();
    Type(Find<QLineEdit>(&dialog, ReservoirDialogId::CumulativeGas), "");
    Type(Find<QLineEdit>(&dialog, ReservoirDialogId::CumulativeOil), " ");
    ui.clearRecord();
    Click(Find<QPushButton>(&dialog, kOkId));
    EXPECT_EQ(dialog.result(), QDialog::Accepted) << boxes();
    EXPECT_EQ(boxes(), "");
    EXPECT_EQ(g_ReservoirBlock->cumGasToDate[r], 0.0f);
    EXPECT_EQ(g_ReservoirBlock->cumOilToDate[r], 0.0f);
}

// The equipment dialogs' OK checks their boxes too, naming each by the label beside it; a box left
// empty there reads as none, as before.
TEST_F(NumberEntryTest, AnEquipmentDialogRefusesLettersAndKeepsItsRecord)
{
    SelectNode("CS1");
    CompressorDialog dialog;
    dialog.show();
    const float before = NodeRecord(g_CurrentLevel, g_CurrentNode)->compressor.numberInParallel;
    Type(Find<QLineEdit>(&dialog, CompressorDialogId::NumberInParallel), "two");
    ui.clearRecord();
    Click(Find<QPushButton>(&dialog, kOkId));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_NE(boxes().find("  # in parallel (1.0 = 1 machine): \"two\" is not a number\n"), std::string::npos)
        << boxes();
    EXPECT_EQ(NodeRecord(g_CurrentLevel, g_CurrentNode)->compressor.numberInParallel, before);
    ui.clearRecord();
    Click(Find<QPushButton>(&dialog, kOkId));
    EXPECT_FALSE(dialog.isVisible()) << boxes();
    EXPECT_EQ(NodeRecord(g_CurrentLevel, g_CurrentNode)->compressor.numberInParallel, before);
}

}  // namespace
