// The reservoir dialog over the example project: what each model shows and stores, the tables and
// their warnings, the walk through the reservoirs, New and Dupl with their limit, the gravity
// question, and Cancel putting the whole model back.
#include "tests/app/dialog_fixture.h"

#include "app/dialogs/curve_plot.h"
#include "app/dialogs/reservoir_dialog.h"
#include "app/dialogs/reservoir_ipr_dialog.h"
#include "engine/reservoirs/reservoir_entry.h"
#include "model/util/text_utils.h"

#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <memory>

namespace {

using namespace ReservoirDialogId;

class ReservoirDialogTest : public DialogTest {
protected:
    std::unique_ptr<ReservoirDialog> openAt(const char* name)
    {
        SelectReservoir(name);
        auto dialog = std::make_unique<ReservoirDialog>();
        dialog->show();
        return dialog;
    }

    static QLineEdit* Box(const QWidget* dialog, int id) { return Find<QLineEdit>(dialog, id); }
    static QString Shown(const QWidget* dialog, int id) { return Box(dialog, id)->text(); }
    static bool Enabled(const QWidget* dialog, int id) { return Find<QWidget>(dialog, id)->isEnabled(); }
    static void Ok(QDialog& dialog) { Click(Find<QPushButton>(&dialog, kOkId)); }
    static const ReservoirBlock& B() { return *g_ReservoirBlock; }
    static std::string Name(int r) { return std::string(FieldText(g_ReservoirBlock->name[r])); }
    // The note shown in the plot's corner, or "" when none shows.
    static std::string PlotNote(const ReservoirDialog& dialog)
    {
        const QLabel* note = dialog.plot()->findChild<QLabel*>();
        return note && note->isVisible() ? note->text().toStdString() : "";
    }
};

struct ModelCase {
    const char* reservoir;
    int model;
    // Which controls the model leaves open.
    bool gasInPlace, recoverable, initialPressure, table, deliverability;
    const char* leftHeading;  // of the table grid
};

// Each model of the example opens with its radio checked and its own controls enabled, and the
// boxes it does not use say "N/A".
TEST_F(ReservoirDialogTest, EachModelShowsItsControls)
{
    const ModelCase cases[] = {
        {"NORTH", ReservoirOgipOnly, true, false, true, false, false, "Prs"},
        {"SOUTH", ReservoirRgip, false, true, true, false, false, "Prs"},
        {"EAST", ReservoirUsePCumTab, false, false, false, true, false, "Prs"},
        {"DEEP", ReservoirResDeliv, false, false, true, false, true, "Prs"},
        {"WEST", ReservoirUsePzCumTab, false, false, false, true, false, "P/z"},
    };
    for (const ModelCase& c : cases) {
        SCOPED_TRACE(c.reservoir);
        auto dialog = openAt(c.reservoir);
        const int radio = c.model == ReservoirOgipOnly ? ModelGasInPlace
            : c.model == ReservoirRgip                 ? ModelRecoverable
            : c.model == ReservoirResDeliv             ? ModelDeliverability
                                                       : ModelTable;
        EXPECT_TRUE(Find<QRadioButton>(dialog.get(), radio)->isChecked());
        EXPECT_EQ(Enabled(dialog.get(), GasInPlace), c.gasInPlace);
        EXPECT_EQ(Enabled(dialog.get(), RecoverableGas), c.recoverable);
        EXPECT_EQ(Enabled(dialog.get(), AbandonPressure), c.recoverable);
        EXPECT_EQ(Shown(dialog.get(), AbandonPressure) == "N/A", !c.recoverable);
        EXPECT_EQ(Enabled(dialog.get(), InitialPressure), c.initialPressure);
        EXPECT_EQ(Enabled(dialog.get(), TableKind), c.table);
        EXPECT_EQ(Enabled(dialog.get(), FirstTableCum), c.table);
        EXPECT_EQ(Enabled(dialog.get(), Deliverability), c.deliverability);
        if (c.table) {
            EXPECT_EQ(Find<QComboBox>(dialog.get(), TableKind)->currentIndex(),
                      c.model == ReservoirUsePzCumTab ? kTableKindPz : kTableKindPressure);
        }
        bool headingShown = false;
        for (const QLabel* label : dialog->findChildren<QLabel*>())
            headingShown = headingShown || label->text() == c.leftHeading;
        EXPECT_TRUE(headingShown);
        dialog->reject();
    }
}

// The fields of a reservoir as the panel shows them: their formats, and an empty cumulative pair
// for a reservoir that has produced nothing before the forecast starts.
TEST_F(ReservoirDialogTest, FillShowsTheFields)
{
    auto dialog = openAt("EAST");
    EXPECT_EQ(Find<QComboBox>(dialog.get(), NameCombo)->currentText(), "EAST");
    EXPECT_EQ(Shown(dialog.get(), InitialPressure), "4400");
    EXPECT_EQ(Shown(dialog.get(), Temperature), "240");
    EXPECT_EQ(Shown(dialog.get(), GasGravity), "0.68000");
    EXPECT_EQ(Shown(dialog.get(), GasInPlace), "90000");
    EXPECT_EQ(Shown(dialog.get(), CumulativeGas), "12000.0");
    EXPECT_EQ(Shown(dialog.get(), CumulativeOil), "150.0");
    EXPECT_EQ(Shown(dialog.get(), FirstTableLeft + 4), "1500");
    EXPECT_EQ(Shown(dialog.get(), FirstTableCum + 4), "75000.00");
    EXPECT_EQ(Shown(dialog.get(), FirstTableCum + 5), "");
    EXPECT_TRUE(Find<QRadioButton>(dialog.get(), YieldNgl)->isChecked());
    EXPECT_EQ(Shown(dialog.get(), ResiduePercent), "97.00");
    EXPECT_TRUE(Enabled(dialog.get(), C3Yield));
    EXPECT_FALSE(Enabled(dialog.get(), ConstantYield));
    dialog->reject();

    dialog = openAt("NORTH");
    EXPECT_EQ(Shown(dialog.get(), CumulativeGas), "");
    EXPECT_EQ(Shown(dialog.get(), CumulativeOil), "");
    EXPECT_TRUE(Find<QRadioButton>(dialog.get(), YieldConstant)->isChecked());
    EXPECT_EQ(Shown(dialog.get(), ConstantYield), "12.50");
    dialog->reject();
}

// OK under each model stores what that model reads, and leaves the project unsaved.
TEST_F(ReservoirDialogTest, OkStoresEachModel)
{
    {
        const int r = SelectReservoir("NORTH");
        ReservoirDialog dialog;
        dialog.show();
        Type(Box(&dialog, GasInPlace), "150000");
        Type(Box(&dialog, RecoveryFactor), "80");
        Type(Box(&dialog, Temperature), "215");
        g_ProjectSaved = 1;
        Ok(dialog);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(B().ogipMmcf[r], 150000.0f);
        EXPECT_EQ(B().recFactPercent[r], 80.0f);
        EXPECT_EQ(B().temRes[r], 215.0f);
        EXPECT_EQ(B().prsAbandon[r], 0.0f);
        EXPECT_EQ(g_ProjectSaved, 0);
    }
    {
        const int r = SelectReservoir("SOUTH");
        ReservoirDialog dialog;
        dialog.show();
        Type(Box(&dialog, RecoverableGas), "65000");
        Type(Box(&dialog, AbandonPressure), "350");
        Ok(dialog);
        EXPECT_EQ(B().rgipMmcf[r], 65000.0f);
        EXPECT_EQ(B().prsAbandon[r], 350.0f);
    }
    {
        // A sixth p/cum row; the gas in place is the recoverable gas under a table.
        const int r = SelectReservoir("EAST");
        ReservoirDialog dialog;
        dialog.show();
        Type(Box(&dialog, FirstTableLeft + 5), "800");
        Type(Box(&dialog, FirstTableCum + 5), "85000");
        Ok(dialog);
        EXPECT_EQ(B().model[r], ReservoirUsePCumTab);
        ASSERT_EQ(B().tableRows[r], 6);
        EXPECT_EQ(B().tablePressure[r][5], 800.0f);
        EXPECT_EQ(B().tableCumGas[r][5], 85000.0f);
        EXPECT_EQ(B().rgipMmcf[r], B().ogipMmcf[r]);
    }
    {
        const int r = SelectReservoir("DEEP");
        ReservoirDialog dialog;
        dialog.show();
        Ok(dialog);
        EXPECT_EQ(B().model[r], ReservoirResDeliv);
        EXPECT_EQ(B().ogipMmcf[r], 220000.0f);  // the last cumulative of its deliverability table
    }
    EXPECT_EQ(boxes(), "");
}

// Under the p/z model the typed (p/z, Gp) rows are ordered by p/z with each Gp kept beside its
// own p/z, and a row typed with a zero left value is held as 1.0.
TEST_F(ReservoirDialogTest, PzRowsAreSortedAsPairsAndZeroBecomesOne)
{
    const int r = SelectReservoir("WEST");
    ReservoirDialog dialog;
    dialog.show();
    const char* rows[][2] = {{"1500", "66000"}, {"3350", "0"}, {"0", "90000"}, {"2300", "45000"}};
    for (int row = 0; row < 4; ++row) {
        Type(Box(&dialog, FirstTableLeft + row), rows[row][0]);
        Type(Box(&dialog, FirstTableCum + row), rows[row][1]);
    }
    Ok(dialog);
    EXPECT_EQ(B().model[r], ReservoirUsePzCumTab);
    ASSERT_EQ(B().tableRows[r], 4);
    const float pz[] = {3350.0f, 2300.0f, 1500.0f, 1.0f};
    const float gp[] = {0.0f, 45000.0f, 66000.0f, 90000.0f};
    for (int row = 0; row < 4; ++row) {
        EXPECT_FLOAT_EQ(B().tablePz[r][row], pz[row]) << row;
        EXPECT_EQ(B().tableCumGas[r][row], gp[row]) << row;
    }
}

// Every row a table holds is shown and read back: a zero pressure inside a loaded table does not
// cut off the rows after it; it is held as 1.0 and ordered with its own Gp.
TEST_F(ReservoirDialogTest, ZeroPressureDoesNotCutTheTable)
{
    const int r = SelectReservoir("EAST");
    g_ReservoirBlock->tablePressure[r][2] = 0.0f;
    ReservoirDialog dialog;
    dialog.show();
    EXPECT_EQ(Shown(&dialog, FirstTableLeft + 2), "0");
    EXPECT_EQ(Shown(&dialog, FirstTableLeft + 4), "1500");
    Ok(dialog);
    ASSERT_EQ(B().tableRows[r], 5);
    const float pressures[] = {4400.0f, 3900.0f, 2500.0f, 1500.0f, 1.0f};
    const float cumulatives[] = {0.0f, 12000.0f, 52000.0f, 75000.0f, 30000.0f};
    for (int row = 0; row < 5; ++row) {
        EXPECT_EQ(B().tablePressure[r][row], pressures[row]) << row;
        EXPECT_EQ(B().tableCumGas[r][row], cumulatives[row]) << row;
    }
}

struct WarningCase {
    int kind;
    const char* text;
};

// A table of fewer than 3 rows is stored with its warning.
TEST_F(ReservoirDialogTest, ThinTablesWarnAndAreStored)
{
    const WarningCase cases[] = {
        {kTableKindPressure,
         "If you want to enter p vs. cum data, please\nuse at least 3 points or you will get straight line p vs. "
         "cum\nperformance, as well as straight p/z vs. cum"},
        {kTableKindPz,
         "If you want to enter pz vs. cum data, please\nuse at least 3 points or you will get straight line pz vs. "
         "cum\nperformance, as well as straight p/z vs. cum"},
    };
    for (const WarningCase& c : cases) {
        const int r = SelectReservoir("EAST");
        ReservoirDialog dialog;
        dialog.show();
        Choose(Find<QComboBox>(&dialog, TableKind), c.kind);
        for (int row = 0; row < kMaxPressureTableRows; ++row) {
            Type(Box(&dialog, FirstTableLeft + row), "");
            Type(Box(&dialog, FirstTableCum + row), "");
        }
        Type(Box(&dialog, FirstTableLeft), "4400");
        Type(Box(&dialog, FirstTableCum), "0");
        Type(Box(&dialog, FirstTableLeft + 1), "2000");
        Type(Box(&dialog, FirstTableCum + 1), "50000");
        ui.clearRecord();
        Ok(dialog);
        EXPECT_EQ(boxes(), std::string("Korvane Warning: ") + c.text + "\n");
        EXPECT_EQ(B().tableRows[r], 2);
        EXPECT_EQ(B().tableCumGas[r][1], 50000.0f);
    }
}

// The model radios: what was typed under the model shown is kept, and the table radio takes the
// kind the combo shows.
TEST_F(ReservoirDialogTest, ModelRadiosSwitchTheModel)
{
    const int r = SelectReservoir("NORTH");
    ReservoirDialog dialog;
    dialog.show();
    Type(Box(&dialog, GasInPlace), "170000");
    Choose(Find<QComboBox>(&dialog, TableKind), kTableKindPressure);
    Click(Find<QRadioButton>(&dialog, ModelTable));
    EXPECT_EQ(B().ogipMmcf[r], 170000.0f);
    EXPECT_TRUE(Enabled(&dialog, FirstTableCum));
    EXPECT_FALSE(Enabled(&dialog, GasInPlace));
    const char* rows[][2] = {{"3800", "0"}, {"3000", "40000"}, {"2000", "90000"}};
    for (int row = 0; row < kMaxPressureTableRows; ++row) {
        Type(Box(&dialog, FirstTableLeft + row), row < 3 ? rows[row][0] : "");
        Type(Box(&dialog, FirstTableCum + row), row < 3 ? rows[row][1] : "");
    }
    Ok(dialog);
    EXPECT_EQ(B().model[r], ReservoirUsePCumTab);
    EXPECT_EQ(B().tableRows[r], 3);
    EXPECT_EQ(B().tablePressure[r][2], 2000.0f);
    EXPECT_EQ(B().ogipMmcf[r], 170000.0f);
}

// A name typed into the combo is stored when the box is left (its first blank taken out); a name
// not typed is left as it is.
TEST_F(ReservoirDialogTest, TypedNameIsStored)
{
    const int r = SelectReservoir("SOUTH");
    ReservoirDialog dialog;
    dialog.show();
    QLineEdit* name = Find<QComboBox>(&dialog, NameCombo)->lineEdit();
    Type(name, "South Lobe");
    emit name->editingFinished();
    EXPECT_EQ(Name(r), "SouthLobe");
    EXPECT_EQ(Find<QComboBox>(&dialog, NameCombo)->itemText(r), "SouthLobe");
    Ok(dialog);
    EXPECT_EQ(Name(r), "SouthLobe");
    EXPECT_EQ(Name(SelectReservoir("NORTH")), "NORTH");
}

// "<" and ">" walk without wrapping: greyed at the ends, and a step past an end stays.
TEST_F(ReservoirDialogTest, StepsDoNotWrap)
{
    auto dialog = openAt("NORTH");
    ASSERT_EQ(g_CurrentReservoir, 0);
    auto* previous = Find<QPushButton>(dialog.get(), PreviousReservoir);
    auto* next = Find<QPushButton>(dialog.get(), NextReservoir);
    EXPECT_FALSE(previous->isEnabled());
    emit previous->clicked();
    EXPECT_EQ(g_CurrentReservoir, 0);
    Click(next);
    Settle();
    EXPECT_EQ(Find<QComboBox>(dialog.get(), NameCombo)->currentText(), "SOUTH");
    const int last = g_ReservoirCount - 1;
    g_CurrentReservoir = last - 1;
    Click(next);
    Settle();
    EXPECT_EQ(g_CurrentReservoir, last);
    EXPECT_FALSE(next->isEnabled());
    emit next->clicked();
    EXPECT_EQ(g_CurrentReservoir, last);
    dialog->reject();
}

// "New" adds a reservoir with the defaults, "Dupl" one with the panel as it stands, its records
// and the shown name followed by "cpy"; both are refused at 200 reservoirs with a message.
TEST_F(ReservoirDialogTest, NewAndDuplicateAndTheirLimit)
{
    const int east = SelectReservoir("EAST");
    const int count = g_ReservoirCount;
    auto dialog = openAt("EAST");
    Type(Box(dialog.get(), Temperature), "250");
    Click(Find<QPushButton>(dialog.get(), DuplicateReservoir));
    ASSERT_EQ(g_ReservoirCount, count + 1);
    const int copy = g_CurrentReservoir;
    EXPECT_EQ(copy, count);
    EXPECT_EQ(Name(copy), "EASTcpy");
    EXPECT_EQ(B().temRes[copy], 250.0f);
    EXPECT_EQ(B().temRes[east], 240.0f);  // the panel went into the copy
    EXPECT_EQ(B().model[copy], ReservoirUsePCumTab);
    EXPECT_EQ(B().tableRows[copy], 5);
    EXPECT_EQ(B().composition[copy].component[0], B().composition[east].component[0]);
    EXPECT_EQ(Find<QComboBox>(dialog.get(), NameCombo)->currentText(), "EASTcpy");

    Click(Find<QPushButton>(dialog.get(), NewReservoir));
    ASSERT_EQ(g_ReservoirCount, count + 2);
    EXPECT_EQ(g_CurrentReservoir, count + 1);
    EXPECT_TRUE(Find<QRadioButton>(dialog.get(), ModelGasInPlace)->isChecked());

    g_ReservoirCount = kMaxReservoirs;
    ui.clearRecord();
    Click(Find<QPushButton>(dialog.get(), NewReservoir));
    Click(Find<QPushButton>(dialog.get(), DuplicateReservoir));
    EXPECT_EQ(g_ReservoirCount, kMaxReservoirs);
    EXPECT_EQ(boxes(),
              "Korvane Warning: No more reservoirs can be added (at most 200).\n"
              "Korvane Warning: No more reservoirs can be added (at most 200).\n");
    dialog->reject();
}

// The gravity question: 1.1 asks nothing, 1.11 asks once every box shows the reservoir; "Yes"
// puts the focus on the gravity, and OK then stores nothing of the reservoir shown before.
TEST_F(ReservoirDialogTest, GravityQuestionAfterTheBoxesAreFilled)
{
    const int south = SelectReservoir("SOUTH");
    g_ReservoirBlock->spgGas[south] = 1.1f;
    auto dialog = openAt("NORTH");
    Click(Find<QPushButton>(dialog.get(), NextReservoir));
    Settle();
    EXPECT_EQ(boxes(), "");
    dialog->reject();

    g_ReservoirBlock->spgGas[south] = 1.11f;
    const ReservoirBlock before = B();
    dialog = openAt("NORTH");
    dialog->activateWindow();
    ui.queueAnswer(AnswerYes);
    Click(Find<QPushButton>(dialog.get(), NextReservoir));
    EXPECT_EQ(boxes(),
              "Data Validation : Hydrocarbon Gas gravity seems higher than normal.\r\nDo you want to correct "
              "it?\n");
    EXPECT_EQ(Shown(dialog.get(), InitialPressure), "3200");
    EXPECT_EQ(Shown(dialog.get(), RecoverableGas), "60000");
    Type(Box(dialog.get(), GasGravity), "0.65");
    Ok(*dialog);
    EXPECT_EQ(B().spgGas[south], 0.65f);
    EXPECT_EQ(B().prsRes[south], before.prsRes[south]);
    EXPECT_EQ(B().temRes[south], before.temRes[south]);
    EXPECT_EQ(B().rgipMmcf[south], before.rgipMmcf[south]);
    EXPECT_EQ(B().yieldRows[south], before.yieldRows[south]);
}

// The wells list names the wells that produce from the reservoir; the plot draws its P/z table.
TEST_F(ReservoirDialogTest, WellsListAndPlot)
{
    const int r = SelectReservoir("EAST");
    auto dialog = openAt("EAST");
    auto* wells = Find<QListWidget>(dialog.get(), WellsList);
    const std::vector<int> expected = WellsCompletedIn(r);
    ASSERT_FALSE(expected.empty());
    ASSERT_EQ(wells->count(), static_cast<int>(expected.size()));
    for (int i = 0; i < wells->count(); ++i)
        EXPECT_EQ(ModelText(wells->item(i)->text()), FieldText(g_WellBlock->name[expected[i]]));
    const CurvePlot* plot = dialog->plot();
    ASSERT_EQ(plot->curves().size(), 1u);
    ASSERT_EQ(plot->curves()[0].points.size(), 5u);
    EXPECT_EQ(plot->curves()[0].points[4], QPointF(B().tableCumGas[r][4], B().tablePz[r][4]));
    EXPECT_TRUE(plot->scaled());
    dialog->reject();
}

// Under the deliverability model the plot shows the reservoir's deliverability curves (rate
// against gas produced, one per tubing pressure) and the grid shows no pressure table, which that
// model does not use.
TEST_F(ReservoirDialogTest, DeliverabilityModelPlotsItsTable)
{
    auto dialog = openAt("DEEP");
    const CurvePlot* plot = dialog->plot();
    ASSERT_EQ(plot->curves().size(), 2u);
    EXPECT_EQ(plot->curves()[0].key, 900.0f);
    EXPECT_EQ(plot->curves()[1].key, 1500.0f);
    ASSERT_EQ(plot->curves()[1].points.size(), 4u);
    EXPECT_EQ(plot->curves()[1].points[3], QPointF(220000.0, 2.0));
    EXPECT_EQ(Shown(dialog.get(), FirstTableLeft), "");
    EXPECT_EQ(PlotNote(*dialog), "FTP (psig): 900 1500");
    dialog->reject();

    // A coal-bed reservoir's plot carries its coal parameters.
    dialog = openAt("COAL");
    EXPECT_EQ(PlotNote(*dialog), " Coal SG      0.570\n Lang Pres    600.0\n Lang Vol     450.0");
    EXPECT_EQ(dialog->plot()->curves().size(), 1u);
    dialog->reject();
}

// Cancel puts back the whole model after new and copied reservoirs, a deletion, typed fields, a
// sub-dialog's OK and the re-solves of Apply.
TEST_F(ReservoirDialogTest, CancelRestoresTheWholeModel)
{
    SelectReservoir("NORTH");
    const int count = g_ReservoirCount;
    g_ProjectSaved = 1;
    const ModelImage before = ModelImage::Take();

    ReservoirDialog dialog;
    dialog.show();
    Type(Box(&dialog, GasInPlace), "1");
    Click(Find<QPushButton>(&dialog, NewReservoir));
    Click(Find<QPushButton>(&dialog, DuplicateReservoir));
    ui.queueAnswer(AnswerOk);  // "Are you sure you want to delete ..."
    Click(Find<QPushButton>(&dialog, ReservoirDialogId::DeleteReservoir));
    EXPECT_EQ(g_ReservoirCount, count + 1);
    RunModal(
        "IPRDATA",
        [&](QDialog& ipr) {
            Type(Find<QLineEdit>(&ipr, ReservoirSubDialogId::CoalGravity), "1.4");
            Click(Find<QPushButton>(&ipr, kOkId));
        },
        [&] { Click(Find<QPushButton>(&dialog, IprCoal)); });
    Click(Find<QPushButton>(&dialog, Apply));
    Settle();
    ASSERT_NE(before.firstDifference(ModelImage::Take()), "");

    Click(Find<QPushButton>(&dialog, kCancelId));
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(before.firstDifference(ModelImage::Take()), "");
    EXPECT_EQ(g_ProjectSaved, 1);
}

// Showing a reservoir changes nothing of the model and marks nothing changed: neither the project
// nor the network, whose next solve would otherwise build it again.
TEST_F(ReservoirDialogTest, ShowingAReservoirMarksNothingChanged)
{
    for (int r = 0; r < g_ReservoirCount; ++r) {
        g_CurrentReservoir = r;
        g_ProjectSaved = 1;
        g_NetworkChanged = 0;
        const ModelImage before = ModelImage::Take();
        auto dialog = std::make_unique<ReservoirDialog>();
        dialog->show();
        EXPECT_EQ(before.firstDifference(ModelImage::Take()), "") << Name(r);
        EXPECT_EQ(g_NetworkChanged, 0) << Name(r);
        EXPECT_EQ(g_ProjectSaved, 1) << Name(r);
        dialog.reset();
    }
}

// A reservoir that wells produce from is not deleted; the user is told, and the panel stays.
TEST_F(ReservoirDialogTest, DeleteRefusedWhileWellsProduce)
{
    const int r = SelectReservoir("EAST");
    ASSERT_FALSE(WellsCompletedIn(r).empty());
    const int count = g_ReservoirCount;
    auto dialog = openAt("EAST");
    ui.clearRecord();
    Click(Find<QPushButton>(dialog.get(), ReservoirDialogId::DeleteReservoir));
    EXPECT_EQ(g_ReservoirCount, count);
    ASSERT_EQ(ui.boxes().size(), 1u);
    EXPECT_EQ(Find<QComboBox>(dialog.get(), NameCombo)->currentText(), "EAST");
    dialog->reject();
}

}  // namespace
