// The well dialog's refusals, each with its message and caption, the walk through the wells, "new"
// well at the capacity, and Cancel, which puts the whole model back.
#include "tests/app/well_dialog_test_fixture.h"

#include "engine/reservoirs/reservoir_entry.h"
#include "engine/wells/well_entry.h"
#include "model/store/reservoir_block.h"

#include <functional>

namespace {

using namespace WellDialogId;

struct Refusal {
    const char* well;
    int model;  // the model chosen before typing (-1: the well's own)
    std::function<void(QDialog&)> type;
    const char* box;  // caption: text
    int focus;        // the control that gets the focus
};

// OK refuses what fails a check: the message names what is wrong, the dialog stays open on the same
// well, and the focus goes to the box at fault.
TEST_F(WellDialogTest, OkRefusesWhatFailsACheck)
{
    const Refusal refusals[] = {
        {"N-02", -1, [](QDialog& d) { Find<QComboBox>(&d, Reservoir)->setCurrentIndex(-1); },
         "Korvane Warning: Bad reservoir specified\n", Reservoir},
        {"N-02", -1,
         [](QDialog& d) {
             TypeRows(&d, {{"3800", "9"}});
         },
         "Korvane Warning: You must enter at least two pressure points per curve or\nselect a different "
         "deliverability option before leaving this panel\n",
         FirstRow},
        {"N-04", -1,
         [](QDialog& d) {
             TypeRows(&d, {{"0.002", "0"}});
         },
         "Korvane Warning: You need to enter valid C & N data or \nselect a different deliverability option before "
         "leaving this panel\n",
         FirstRow},
        {"E-02", -1,
         [](QDialog& d) {
             TypeRows(&d, {{"-1", "0.8"}});
         },
         "Korvane Warning: You need to enter valid C & N data or \nselect a different deliverability option before "
         "leaving this panel\n",
         FirstRow},
        {"W-01", -1,
         [](QDialog& d) {
             TypeRows(&d, {{"0", "12"}});
         },
         "Korvane Warning: You need to enter valid A & B data or \nselect a different deliverability option before "
         "leaving this panel\n",
         FirstRow},
        {"W-02", -1,
         [](QDialog& d) {
             TypeRows(&d, {{"", "12"}});
         },
         "Korvane Warning: You need to enter valid A Factor or \nselect a different deliverability option before "
         "leaving this panel\n",
         FirstRow},
        {"N-03", -1, [](QDialog& d) { Type(Find<QLineEdit>(&d, TubingTvd), "9900"); },
         "Korvane Warning: Measured depth cannot be shorter than TVD\n", TubingMd},
        {"W-03", -1, [](QDialog& d) { Type(Find<QLineEdit>(&d, TubingId), "0"); },
         "Korvane Warning: Tubing ID cannot be less than or equal to zero\n", TubingId},
        // A model whose data the well never had cannot be left empty.
        {"N-04", WellUseAbData, [](QDialog&) {},
         "Korvane Warning: You need to enter valid A & B data or \nselect a different deliverability option before "
         "leaving this panel\n",
         FirstRow},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.well);
        const auto dialog = openAt(r.well);
        const int well = g_CurrentWell;
        if (r.model >= 0) {
            ChooseModel(dialog.get(), r.model);
            g_WellBlock->aFactor[well] = 0.0f;
            Click(Find<QPushButton>(dialog.get(), Apply));  // shows the model's fields as they stand
            Settle();
            ui.clearRecord();
        }
        r.type(*dialog);
        ui.clearRecord();
        Click(Find<QPushButton>(dialog.get(), kOkId));
        EXPECT_EQ(boxes(), r.box);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(g_CurrentWell, well);
        QWidget* focus = dialog->focusWidget();
        EXPECT_TRUE(focus == Find<QWidget>(dialog.get(), r.focus)
                    || (focus && focus->parentWidget() == Find<QWidget>(dialog.get(), r.focus)))
            << (focus ? focus->objectName().toStdString() : "no focus");
        ui.clearRecord();
        dialog->reject();
    }
}

// A one-point curve can be left with Apply and the curve buttons, not with OK or the well buttons.
TEST_F(WellDialogTest, OnePointCurveHoldsOnlyTheStrictCommands)
{
    const auto dialog = openAt("N-01");
    const int well = g_CurrentWell;
    Choose(Find<QComboBox>(dialog.get(), CurveCombo), 0);
    TypeRows(dialog.get(), {{"3800", "9"}});
    for (int id : {kOkId, int(NextWell), int(PreviousWell), int(NewWell)}) {
        SCOPED_TRACE(id);
        ui.clearRecord();
        Click(Find<QPushButton>(dialog.get(), id));
        EXPECT_EQ(ui.boxes().size(), 1u);
        EXPECT_EQ(g_CurrentWell, well);
        EXPECT_TRUE(dialog->isVisible());
    }
    ui.clearRecord();
    Click(Find<QPushButton>(dialog.get(), Apply));
    Settle();
    EXPECT_EQ(boxes(), "");
    EXPECT_EQ(g_WellCurveHead->pointCount[well][0], 1);
    Click(Find<QPushButton>(dialog.get(), NextCurve));
    EXPECT_EQ(g_CurrentWellCurve, 1);
    EXPECT_EQ(boxes(), "");
    dialog->reject();
}

// ">" on the last well goes to the first, "<" on the first to the last; the curve arrows stop at
// the ends.
TEST_F(WellDialogTest, WellButtonsWrapCurveButtonsStop)
{
    const auto dialog = openAt("N-01");
    ASSERT_EQ(g_CurrentWell, 0);
    Click(Find<QPushButton>(dialog.get(), PreviousWell));
    EXPECT_EQ(g_CurrentWell, g_WellCount - 1);
    Click(Find<QPushButton>(dialog.get(), NextWell));
    EXPECT_EQ(g_CurrentWell, 0);
    EXPECT_EQ(Find<QComboBox>(dialog.get(), WellCombo)->currentText(), "N-01");
    ASSERT_EQ(g_WellCurveHead->curveCount[0], 2);
    Click(Find<QPushButton>(dialog.get(), NextCurve));
    EXPECT_EQ(g_CurrentWellCurve, 1);
    EXPECT_FALSE(Find<QPushButton>(dialog.get(), NextCurve)->isEnabled());
    Click(Find<QPushButton>(dialog.get(), PreviousCurve));
    EXPECT_EQ(g_CurrentWellCurve, 0);
    EXPECT_FALSE(Find<QPushButton>(dialog.get(), PreviousCurve)->isEnabled());
    dialog->reject();
}

// "new" well adds a well with the defaults and shows it; at 300 wells it is refused with a message.
TEST_F(WellDialogTest, NewWellAndItsLimit)
{
    const auto dialog = openAt("N-01");
    const int before = g_WellCount;
    Click(Find<QPushButton>(dialog.get(), NewWell));
    EXPECT_EQ(g_WellCount, before + 1);
    EXPECT_EQ(g_CurrentWell, before);
    EXPECT_EQ(Find<QComboBox>(dialog.get(), WellCombo)->count(), before + 1);
    EXPECT_EQ(g_WellCurveHead->curveCount[before], 0);
    while (g_WellCount < kMaxWells)
        ASSERT_GE(AddWell(), 0);
    ui.clearRecord();
    Click(Find<QPushButton>(dialog.get(), NewWell));
    EXPECT_EQ(g_WellCount, kMaxWells);
    EXPECT_EQ(boxes(), "Korvane Warning: No more wells can be added (at most 300).\n");
    dialog->reject();
    EXPECT_EQ(g_WellCount, before);
}

// More than ten zones cannot flow into one well.
TEST_F(WellDialogTest, ElevenZonesAreRefused)
{
    while (g_ReservoirCount < kMaxFlowingZones + 1)
        ASSERT_GE(AddReservoir(), 0);
    const auto dialog = openAt("N-03");
    auto* zones = Find<QListWidget>(dialog.get(), ZoneList);
    ASSERT_GE(zones->count(), kMaxFlowingZones + 1);
    for (int r = 0; r <= kMaxFlowingZones; ++r)
        zones->item(r)->setSelected(true);
    ui.clearRecord();
    Click(Find<QPushButton>(dialog.get(), kOkId));
    EXPECT_EQ(boxes(),
              "Korvane Warning: A maximum of 10 zones can flow together into one well\nPlease contact "
              "technical support\n");
    EXPECT_TRUE(dialog->isVisible());
    zones->item(kMaxFlowingZones)->setSelected(false);
    ui.clearRecord();
    Click(Find<QPushButton>(dialog.get(), kOkId));
    EXPECT_EQ(boxes(), "");
    int connected = 0;
    while (connected < kMaxWellZones && g_WellBlock->completion[g_CurrentWell].zone[connected] >= 0)
        ++connected;
    EXPECT_EQ(connected, kMaxFlowingZones);
}

// A zone keeps its inflow parameters when its slot moves; a reservoir newly connected starts from
// its reservoir's parameters, and the change of the list is recorded.
TEST_F(WellDialogTest, ZoneParametersFollowTheirReservoir)
{
    const auto dialog = openAt("N-03");
    const int well = g_CurrentWell;
    const int north = ReservoirIndex("NORTH"), south = ReservoirIndex("SOUTH"), east = ReservoirIndex("EAST");
    ASSERT_EQ(g_WellBlock->completion[well].zone[1], south);
    const ReservoirIprRecord southZone = g_WellBlock->ipr[well][1];
    Choose(Find<QComboBox>(dialog.get(), IprZone), 1);
    Type(Find<QLineEdit>(dialog.get(), Thickness), "77");
    auto* zones = Find<QListWidget>(dialog.get(), ZoneList);
    zones->item(north)->setSelected(false);
    EXPECT_EQ(Find<QLineEdit>(dialog.get(), Thickness)->text(), "77");  // still the SOUTH zone
    zones->item(east)->setSelected(true);
    Click(Find<QPushButton>(dialog.get(), kOkId));
    ASSERT_EQ(dialog->result(), QDialog::Accepted) << boxes();
    const WellCompletion& c = g_WellBlock->completion[well];
    EXPECT_EQ(c.zone[0], south);
    EXPECT_EQ(c.zone[1], east);
    EXPECT_EQ(c.zone[2], -1);
    EXPECT_EQ(g_WellBlock->firstReservoir[well], south);
    EXPECT_EQ(g_WellBlock->ipr[well][0].thickness, 77.0f);
    EXPECT_EQ(g_WellBlock->ipr[well][0].permeability, southZone.permeability);
    EXPECT_EQ(g_WellBlock->ipr[well][1].permeability, g_ReservoirBlock->ipr[east].permeability);
    EXPECT_EQ(history(), (std::vector<std::string>{"N-03 RESVR SOUTH EAST"}));
}

// Cancel puts the whole model back: wells added and deleted, models switched, curves merged and
// dragged, capital and deflaters stored by the sub-dialogs, the re-solves of Apply and the history
// records written meanwhile.
TEST_F(WellDialogTest, CancelRestoresTheWholeModel)
{
    step(30.0f);
    g_ProjectSaved = 1;
    SelectWell("N-01");
    const ModelImage before = ModelImage::Take();
    const int count = g_WellCount;

    WellDialog dialog;
    dialog.show();
    TypeRows(&dialog, {{"3900", "14"}, {"1000", "0"}});
    Click(Find<QPushButton>(&dialog, NewCurve));
    Click(Find<QPushButton>(&dialog, Apply));
    Settle();
    Choose(Find<QComboBox>(&dialog, WellCombo), LookupObject("N-04", ObjectWell).index);
    TypeRows(&dialog, {{"0.004", "0.7"}});  // a CandN card on leaving
    Click(Find<QPushButton>(&dialog, NewWell));
    ChooseModel(&dialog, WellUseTbgData);
    Find<QListWidget>(&dialog, ZoneList)->item(0)->setSelected(true);
    Type(Find<QLineEdit>(&dialog, TubingId), "2.5");
    Type(Find<QLineEdit>(&dialog, TubingMd), "5000");
    Type(Find<QLineEdit>(&dialog, TubingTvd), "5000");
    Click(Find<QPushButton>(&dialog, Apply));
    Settle();
    Choose(Find<QComboBox>(&dialog, WellCombo), LookupObject("W-04", ObjectWell).index);
    ui.queueAnswer(AnswerOk);  // "Are you sure you want to delete ..."
    Click(Find<QPushButton>(&dialog, WellDialogId::DeleteWell));
    Settle();
    ASSERT_NE(before.firstDifference(ModelImage::Take()), "");
    EXPECT_FALSE(history().empty());

    Click(Find<QPushButton>(&dialog, kCancelId));
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(before.firstDifference(ModelImage::Take()), "");
    EXPECT_EQ(g_WellCount, count);
    EXPECT_EQ(g_ProjectSaved, 1);
    EXPECT_TRUE(history().empty());
}

}  // namespace

namespace {

struct WellheadCase {
    const char* typed;  // nullptr: "WHP=Next Node Inlet" checked
    int mode;
    float pressure;
    const char* shown;
};

// The wellhead box: a value up to 1.0 is a share of the reservoir pressure (mode 2, three
// decimals), a larger one a pressure (mode 0); the check box ties the wellhead to the next node.
TEST_F(WellDialogTest, WellheadPressureModes)
{
    const WellheadCase cases[] = {
        {"1", 2, 1.0f, "1.000"},   {"0.85", 2, 0.85f, "0.850"}, {"1.5", 0, 1.5f, "2"},
        {"475", 0, 475.0f, "475"}, {nullptr, 1, -1.0f, "N/A"},  // the solve then sets the pressure from the next node
    };
    const auto dialog = openAt("N-02");
    const int well = g_CurrentWell;
    auto* inlet = Find<QCheckBox>(dialog.get(), NextNodeInlet);
    auto* box = Find<QLineEdit>(dialog.get(), WellheadPressure);
    for (const WellheadCase& c : cases) {
        SCOPED_TRACE(c.shown);
        if (c.typed)
            Type(box, c.typed);
        else
            Click(inlet);
        Click(Find<QPushButton>(dialog.get(), Apply));
        Settle();
        EXPECT_EQ(g_WellBlock->useDnstrmPrs[well], c.mode);
        if (c.pressure >= 0.0f) {
            EXPECT_EQ(g_WellBlock->prsSepInit[well], c.pressure);
        }
        EXPECT_EQ(box->text().toStdString(), c.shown);
        EXPECT_EQ(box->isEnabled(), c.typed != nullptr);
    }
    Click(inlet);  // unchecked: the pressure the well now has comes back into the box, fixed
    EXPECT_EQ(box->text(), FormattedNumber(g_WellBlock->prsSepInit[well], 6.0));
    EXPECT_TRUE(box->isEnabled());
    EXPECT_EQ(g_WellBlock->useDnstrmPrs[well], 0);
    dialog->reject();
}

// "Curve" under "Delete Current ..." asks first; OK deletes the curve shown, Cancel nothing.
TEST_F(WellDialogTest, DeleteCurveAsksFirst)
{
    const auto dialog = openAt("N-01");
    const int well = g_CurrentWell;
    Choose(Find<QComboBox>(dialog.get(), CurveCombo), 0);
    ui.queueAnswer(AnswerCancel);
    Click(Find<QPushButton>(dialog.get(), WellDialogId::DeleteCurve));
    EXPECT_EQ(boxes(), "Delete Curve: Delete Curve 800.0?\n");
    EXPECT_EQ(g_WellCurveHead->curveCount[well], 2);
    ui.queueAnswer(AnswerOk);
    Click(Find<QPushButton>(dialog.get(), WellDialogId::DeleteCurve));
    ASSERT_EQ(g_WellCurveHead->curveCount[well], 1);
    EXPECT_EQ(g_WellCurveHead->psep[well][0], 400.0f);
    EXPECT_EQ(Find<QComboBox>(dialog.get(), CurveCombo)->currentText(), "400.0");
    dialog->reject();
}

}  // namespace
