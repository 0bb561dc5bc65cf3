// The well dialog's nine deliverability models: what each shows, and for each a well of the example
// edited, read back on OK and solved again by the opener.
#include "tests/app/well_dialog_test_fixture.h"

#include "app/dialogs/dialog_openers.h"
#include "engine/wells/well_entry.h"
#include "model/store/reservoir_block.h"

#include <QGroupBox>
#include <QRadioButton>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>

namespace {

using namespace WellDialogId;

struct ModelLayout {
    int model;
    const char* first;
    const char* second;
    int rows;  // grid rows open for typing
    bool curves, tubing, zones, fitted, vfp, import, reservoir;
};

// Each model shows its own headers, rows and groups; choosing it stores it at once.
TEST_F(WellDialogTest, EveryModelShowsItsGroups)
{
    const ModelLayout layouts[] = {
        {WellUseDelivData, "Res Press", "Gas Rate", 15, true, false, false, false, false, true, true},
        {WellUseTbgData, "N/A", "N/A", 0, false, true, true, false, false, false, false},
        {WellUseStreamData, "Time (yrs)", "Gas Rate", 22, false, false, false, false, false, false, true},
        {WellUseCnData, "C mcfd", "n Factor", 1, false, false, false, false, false, false, true},
        {WellUseCnBhData, "C mcfd", "n Factor", 1, false, true, false, false, false, false, true},
        {WellUseAbData, "A mcfd", "B Factor", 1, false, false, false, false, false, false, true},
        {WellUseAbBhData, "A mcfd", "B ", 1, false, true, false, false, false, false, true},
        {WellUseWellTestData, "FBHP psia", "Q mscfpd", 15, false, true, false, true, false, false, true},
        {WellUseIprVfpFile, "N/A", "N/A", 0, false, false, true, false, true, false, false},
    };
    const auto dialog = openAt("N-02");
    const int well = g_CurrentWell;
    auto* models = Find<QComboBox>(dialog.get(), Model);
    ASSERT_EQ(models->count(), 9);
    EXPECT_EQ(models->itemText(0), "Surface Deliverabiltiy Data");
    EXPECT_EQ(models->itemText(8), "IPR and VFP Table");
    const auto shown = [&](int id) { return Find<QWidget>(dialog.get(), id)->isVisibleTo(dialog.get()); };
    for (const ModelLayout& m : layouts) {
        SCOPED_TRACE(m.model);
        ChooseModel(dialog.get(), m.model);
        EXPECT_EQ(g_WellBlock->deliverabilityModel[well], m.model);
        EXPECT_EQ(Find<QLabel>(dialog.get(), FirstHeader)->text().toStdString(), m.first);
        EXPECT_EQ(Find<QLabel>(dialog.get(), SecondHeader)->text().toStdString(), m.second);
        int open = 0;
        while (open < kWellGridRows && Row(dialog.get(), 0, open)->isEnabled())
            ++open;
        EXPECT_EQ(open, m.rows);
        EXPECT_EQ(shown(CurveCombo), m.curves);
        EXPECT_EQ(shown(TubingGroup), m.tubing);
        EXPECT_EQ(shown(ZoneGroup), m.zones);
        EXPECT_EQ(shown(FittedGroup), m.fitted);
        EXPECT_EQ(shown(VfpGroup), m.vfp);
        EXPECT_EQ(Find<QPushButton>(dialog.get(), Import)->isEnabled(), m.import);
        EXPECT_EQ(Find<QComboBox>(dialog.get(), Reservoir)->isEnabled(), m.reservoir);
    }
    dialog->reject();
    EXPECT_EQ(g_WellBlock->deliverabilityModel[well], WellUseDelivData);
}

// One model's edit: the well, what is typed, and what the well then holds.
struct ModelEdit {
    const char* well;
    int model;
    std::function<void(QDialog&)> type;
    std::function<void(int well)> check;
};

// For every model a well of the example is edited and accepted: the fields hold what was typed and
// the opener's solve gives the well the rate of its new data.
TEST_F(WellDialogTest, EachModelIsReadBackAndSolved)
{
    const ModelEdit edits[] = {
        {"N-02", WellUseDelivData,
         [](QDialog& d) {
             TypeRows(&d, {{"3800", "3.5"}, {"1500", "0"}, {"2500", "2.5"}});
         },
         [](int w) {
             ASSERT_EQ(g_WellCurveHead->pointCount[w][0], 3);
             // Ordered by rate, largest first.
             EXPECT_EQ(g_WellCurvePressures->value[w][0][1], 2500.0f);
             EXPECT_EQ(g_WellCurveRates->value[w][0][1], 2.5f);
             EXPECT_EQ(g_WellCurveRates->value[w][0][2], 0.0f);
         }},
        {"N-03", WellUseTbgData,
         [](QDialog& d) {
             Type(Find<QLineEdit>(&d, TubingId), "1.5");
             Choose(Find<QComboBox>(&d, Correlation), 3);  // "Duns-Ros"
             Type(Find<QLineEdit>(&d, Skin), "6");
             Find<QRadioButton>(&d, DFactorRadio)->click();
             Type(Find<QLineEdit>(&d, DFactor), "0.0002");
         },
         [](int w) {
             EXPECT_EQ(g_WellBlock->completion[w].tbgId, 1.5f);
             EXPECT_EQ(g_WellBlock->completion[w].tbg2pMethod, 3);
             EXPECT_EQ(g_WellBlock->ipr[w][0].skin, 6.0f);
             EXPECT_EQ(g_WellBlock->ipr[w][0].dFact, 0.0002f);
         }},
        {"C-02", WellUseStreamData,
         [](QDialog& d) {
             TypeRows(&d, {{"0", "0.3"}, {"3", "1.2"}, {"1", "1.4"}, {"10", "0.4"}});
         },
         [](int w) {
             const WellRateTime& t = g_WellRateTime->well[w];
             ASSERT_EQ(t.rowCount, 4);
             EXPECT_EQ(t.time[1], 12.0f);  // ordered by time, in months
             EXPECT_EQ(t.rate[1], 1.4f);
             EXPECT_EQ(t.time[3], 120.0f);
         }},
        {"N-04", WellUseCnData,
         [](QDialog& d) {
             TypeRows(&d, {{"0.0005", "0.75"}});
         },
         [](int w) {
             EXPECT_EQ(g_WellBlock->cFactor[w], 0.0005f);
             EXPECT_EQ(g_WellBlock->nFactor[w], 0.75f);
         }},
        {"E-02", WellUseCnBhData,
         [](QDialog& d) {
             TypeRows(&d, {{"0.0004", "0.8"}});
             Type(Find<QLineEdit>(&d, TubingTvd), "10500");
         },
         [](int w) {
             EXPECT_EQ(g_WellBlock->cFactor[w], 0.0004f);
             EXPECT_EQ(g_WellBlock->completion[w].tbgTvd, 10500.0f);
         }},
        {"W-01", WellUseAbData,
         [](QDialog& d) {
             TypeRows(&d, {{"3500", "125"}});
         },
         [](int w) {
             EXPECT_EQ(g_WellBlock->aFactor[w], 3500.0f);
             EXPECT_EQ(g_WellBlock->bFactor[w], 125.0f);
         }},
        {"W-02", WellUseAbBhData,
         [](QDialog& d) {
             TypeRows(&d, {{"4200", "150"}});
         },
         [](int w) {
             EXPECT_EQ(g_WellBlock->aFactor[w], 4200.0f);
             EXPECT_EQ(g_WellBlock->bFactor[w], 150.0f);
         }},
        {"W-03", WellUseWellTestData,
         [](QDialog& d) {
             TypeRows(&d, {{"1500", "900"}, {"2500", ""}});
             Type(Find<QLineEdit>(&d, AFactor), "5100");
             Type(Find<QLineEdit>(&d, BFactor), "180");
         },
         [](int w) {
             EXPECT_EQ(g_WellCurveHead->curveCount[w], 1);
             ASSERT_EQ(g_WellCurveHead->pointCount[w][0], 2);
             EXPECT_EQ(g_WellCurveRates->value[w][0][1], 1.0f);  // a test without a rate is taken at 1.0
             EXPECT_EQ(g_WellBlock->aFactor[w], 5100.0f);
             EXPECT_EQ(g_WellBlock->bFactor[w], 180.0f);
         }},
        {"D-03", WellUseIprVfpFile,
         [](QDialog& d) {
             Type(Find<QLineEdit>(&d, Permeability), "0.5");
             Type(Find<QLineEdit>(&d, MaxRate), "9");
         },
         [](int w) {
             EXPECT_EQ(g_WellBlock->ipr[w][0].permeability, 0.5f);
             EXPECT_LE(g_WellBlock->gasRate[w], 9.0f + 1e-3f);
             EXPECT_NE(g_WellVfpTables[w], nullptr);
         }},
    };
    for (const ModelEdit& e : edits) {
        SCOPED_TRACE(e.well);
        const int well = SelectWell(e.well);
        ASSERT_EQ(g_WellBlock->deliverabilityModel[well], e.model);
        const float rate = g_WellBlock->gasRate[well];
        ASSERT_GT(rate, 0.0f);
        g_ProjectSaved = 1;
        RunModal(
            "WellData",
            [&](QDialog& dialog) {
                EXPECT_EQ(dialog.windowTitle(), "Well Deliverability");
                EXPECT_EQ(Find<QComboBox>(&dialog, WellCombo)->currentText(), e.well);
                e.type(dialog);
                Click(Find<QPushButton>(&dialog, kOkId));
                EXPECT_EQ(dialog.result(), QDialog::Accepted) << boxes();
            },
            [] { EXPECT_EQ(OpenWellDialog(nullptr), QDialog::Accepted); });
        e.check(well);
        EXPECT_EQ(g_ProjectSaved, 0);
        EXPECT_TRUE(std::isfinite(g_WellBlock->gasRate[well]));
        EXPECT_NE(g_WellBlock->gasRate[well], rate) << "not solved again with the new data";
        EXPECT_EQ(boxes(), "");
    }
}

// A record shown and accepted without a change keeps every value it held, whatever the boxes'
// decimals: the whole example goes through OK well by well.
TEST_F(WellDialogTest, OkWithoutEditsChangesNoWell)
{
    const auto dialog = openAt("N-01");
    auto* next = Find<QPushButton>(dialog.get(), NextWell);
    std::vector<char> before(reinterpret_cast<const char*>(g_WellBlock),
                             reinterpret_cast<const char*>(g_WellBlock) + sizeof(WellBlock));
    const auto head = std::make_unique<WellCurveHead>(*g_WellCurveHead);
    const int first = g_CurrentWell;
    for (int w = 0; w < g_WellCount; ++w) {
        SCOPED_TRACE(w);
        ASSERT_EQ(g_CurrentWell, (first + w) % g_WellCount);
        Click(next);
        EXPECT_EQ(boxes(), "");
    }
    Settle();
    // The bottom-hole models take their reservoir's temperature when shown; nothing else moves.
    for (int w = 0; w < g_WellCount; ++w) {
        SCOPED_TRACE(w);
        // The curves may come in another order (largest key first), each with its own points.
        ASSERT_EQ(g_WellCurveHead->curveCount[w], head->curveCount[w]);
        for (int c = 0; c < head->curveCount[w]; ++c) {
            const float* key =
                std::find(g_WellCurveHead->psep[w], g_WellCurveHead->psep[w] + head->curveCount[w], head->psep[w][c]);
            ASSERT_NE(key, g_WellCurveHead->psep[w] + head->curveCount[w]);
            EXPECT_EQ(g_WellCurveHead->pointCount[w][key - g_WellCurveHead->psep[w]], head->pointCount[w][c]);
        }
        const WellBlock& old = *reinterpret_cast<const WellBlock*>(before.data());
        EXPECT_EQ(g_WellBlock->dlvMaxWell[w], old.dlvMaxWell[w]);
        EXPECT_EQ(g_WellBlock->prsSepInit[w], old.prsSepInit[w]);
        EXPECT_EQ(g_WellBlock->cFactor[w], old.cFactor[w]);
        EXPECT_EQ(g_WellBlock->nFactor[w], old.nFactor[w]);
        EXPECT_EQ(g_WellBlock->completion[w].tbgRough, old.completion[w].tbgRough);
        EXPECT_EQ(std::memcmp(g_WellBlock->ipr[w], old.ipr[w], sizeof old.ipr[w]), 0);
        EXPECT_EQ(std::memcmp(g_WellBlock->name[w], old.name[w], sizeof old.name[w]), 0);
        EXPECT_EQ(std::memcmp(g_WellBlock->recompleteTo[w], old.recompleteTo[w], sizeof old.recompleteTo[w]), 0);
    }
    dialog->accept();
}

// Showing a well, of any model, marks nothing changed, and changes nothing of the model beyond
// what opening the dialog on it gives it.
TEST_F(WellDialogTest, ShowingAWellMarksNothingChanged)
{
    for (int well = 0; well < g_WellCount; ++well) {
        g_CurrentWell = well;
        g_ProjectSaved = 1;
        g_NetworkChanged = 0;
        // What opening gives a well: the default correlation when it has none, and at the bottom
        // hole its reservoir's temperature.
        GiveDefaultTubingMethod(well);
        TakeReservoirTemperature(well);
        const ModelImage before = ModelImage::Take();
        auto dialog = std::make_unique<WellDialog>();
        dialog->show();
        EXPECT_EQ(before.firstDifference(ModelImage::Take()), "") << well;
        EXPECT_EQ(g_NetworkChanged, 0) << well;
        EXPECT_EQ(g_ProjectSaved, 1) << well;
        dialog.reset();
    }
}

}  // namespace
