// The reservoir's sub-dialogs, opened from the reservoir dialog's buttons or on their own: what
// each shows and stores, their messages, and the faults they must not have (the IPR kind of coal
// overwritten, the deliverability table cut to 4 x 12, a water table cut to 11 rows).
#include "tests/app/dialog_fixture.h"

#include "app/dialogs/gas_composition_dialog.h"
#include "app/dialogs/hydrate_dialog.h"
#include "app/dialogs/reservoir_deliverability_dialog.h"
#include "app/dialogs/reservoir_dialog.h"
#include "app/dialogs/reservoir_ipr_dialog.h"
#include "app/dialogs/water_influx_dialog.h"
#include "app/dialogs/water_production_dialog.h"
#include "model/composition/gas_composition.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

#include <cstring>
#include <string>

namespace {

using namespace ReservoirSubDialogId;

class ReservoirSubDialogsTest : public DialogTest {
protected:
    static QLineEdit* Box(const QWidget* dialog, int id) { return Find<QLineEdit>(dialog, id); }
    static void Ok(QDialog& dialog) { Click(Find<QPushButton>(&dialog, kOkId)); }
    static ReservoirBlock& B() { return *g_ReservoirBlock; }

    // Opens the reservoir dialog on `name`, presses the button `button` and lets `drive` work the
    // sub-dialog (named `expected`) that it opens.
    void throughReservoirDialog(const char* name, int button, const char* expected,
                                const std::function<void(QDialog&)>& drive)
    {
        SelectReservoir(name);
        ReservoirDialog dialog;
        dialog.show();
        RunModal(expected, drive, [&] { Click(Find<QPushButton>(&dialog, button)); });
        Settle();
        m_panelGravity = Box(&dialog, ReservoirDialogId::GasGravity)->text().toStdString();
        Ok(dialog);
    }

    std::string m_panelGravity;
};

struct CoalCase {
    const char* coalGravity;
    int kind;
};

// The IPR dialog stores its fields and the IPR kind it sets (2 for coal) stands after the
// reservoir dialog has run; the automatic quadratic form stores no D factor.
TEST_F(ReservoirSubDialogsTest, IprDialogKeepsItsKind)
{
    const CoalCase cases[] = {{"1.4", 2}, {"0", 1}};
    for (const CoalCase& c : cases) {
        B().ipr[SelectReservoir("NORTH")].permeability = 5.0f;
        throughReservoirDialog("NORTH", ReservoirDialogId::IprCoal, "IPRDATA", [&](QDialog& ipr) {
            EXPECT_EQ(ipr.windowTitle(), "Reservoir Performance Data");
            EXPECT_EQ(Box(&ipr, Permeability)->text(), "5");
            Type(Box(&ipr, Permeability), "7.5");
            Type(Box(&ipr, CoalGravity), c.coalGravity);
            Type(Box(&ipr, LangmuirPressure), "600");
            Click(Find<QRadioButton>(&ipr, QuadraticRadio));
            Ok(ipr);
        });
        const int r = g_CurrentReservoir;
        EXPECT_EQ(B().iprKind[r], c.kind) << c.coalGravity;
        EXPECT_EQ(B().ipr[r].permeability, 7.5f);
        EXPECT_EQ(B().ipr[r].dFact, 0.0f);
        EXPECT_EQ(B().pLang[r], 600.0f);
    }
}

// The D factor box is greyed while the quadratic form is chosen (a factor typed there was dropped
// on OK without a word) and takes a factor again when the Ramey form is chosen.
TEST_F(ReservoirSubDialogsTest, IprRameyFactorIsGreyedWhileTheQuadraticFormIsChosen)
{
    const int r = SelectReservoir("NORTH");
    B().ipr[r].dFact = 0.0f;
    {
        ReservoirIprDialog dialog(r);
        EXPECT_TRUE(Find<QRadioButton>(&dialog, QuadraticRadio)->isChecked());
        EXPECT_FALSE(Box(&dialog, RameyFactor)->isEnabled());
        Click(Find<QRadioButton>(&dialog, RameyRadio));
        EXPECT_TRUE(Box(&dialog, RameyFactor)->isEnabled());
        Type(Box(&dialog, RameyFactor), "0.00025");
        Ok(dialog);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    EXPECT_EQ(B().ipr[r].dFact, 0.00025f);
    ReservoirIprDialog again(r);
    EXPECT_TRUE(Find<QRadioButton>(&again, RameyRadio)->isChecked());
    EXPECT_TRUE(Box(&again, RameyFactor)->isEnabled());
    EXPECT_EQ(Box(&again, RameyFactor)->text(), "0.00025");
    Click(Find<QRadioButton>(&again, QuadraticRadio));
    EXPECT_FALSE(Box(&again, RameyFactor)->isEnabled());
    Ok(again);
    EXPECT_EQ(B().ipr[r].dFact, 0.0f);
    EXPECT_EQ(ui.boxes().size(), 0u);
}

// Its Help opens the coal-bed page, then the start page.
TEST_F(ReservoirSubDialogsTest, IprHelpOpensTwoPages)
{
    ReservoirIprDialog dialog(SelectReservoir("COAL"));
    Click(Find<QPushButton>(&dialog, kHelpId));
    EXPECT_EQ(ui.calls(), (std::vector<std::string>{"showHelpTopic CBMRes", "showHelpTopic "}));
}

// The deliverability dialog shows the record's full 5 columns x 15 rows, and OK on a full table
// keeps every value.
TEST_F(ReservoirSubDialogsTest, DeliverabilityShowsAndKeepsTheFullTable)
{
    const int r = SelectReservoir("DEEP");
    ResDeliverabilityRecord& d = B().deliverability[r];
    d = ResDeliverabilityRecord{};
    d.curveCount = kMaxDeliverabilityCurves;
    for (int c = 0; c < kMaxDeliverabilityCurves; ++c) {
        d.key[c] = 500.0f + 250.0f * c;
        d.pointCount[c] = kMaxCurvePoints;
        for (int row = 0; row < kMaxCurvePoints; ++row)
            d.rate[c][row] = 50.0f - 2.0f * row - c;
    }
    for (int row = 0; row < kMaxCurvePoints; ++row)
        d.cumulative[0][row] = 15000.0f * row;
    const ResDeliverabilityRecord before = d;

    ResDeliverabilityDialog dialog(r);
    EXPECT_EQ(dialog.windowTitle(), "Reservoir Defined Deliverability");
    EXPECT_EQ(Box(&dialog, FirstColumnPressure + 4)->text(), "1500.0");
    EXPECT_EQ(Box(&dialog, FirstCumulative + 14)->text(), "210000.0");
    EXPECT_EQ(Box(&dialog, FirstRate + 20 * 4 + 14)->text(), "18.0");
    Ok(dialog);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(std::memcmp(&before, &d, sizeof before), 0);
}

// Columns typed out of pressure order are stored in order, each with its own rates.
TEST_F(ReservoirSubDialogsTest, DeliverabilityColumnsAreOrdered)
{
    const int r = SelectReservoir("DEEP");
    ResDeliverabilityDialog dialog(r);
    Type(Box(&dialog, FirstColumnPressure + 2), "300");
    Type(Box(&dialog, FirstRate + 40), "60");
    Type(Box(&dialog, FirstRate + 41), "50");
    Type(Box(&dialog, FirstRate + 42), "30");
    Type(Box(&dialog, FirstRate + 43), "10");
    Ok(dialog);
    const ResDeliverabilityRecord& d = B().deliverability[r];
    ASSERT_EQ(d.curveCount, 3);
    EXPECT_EQ(d.key[0], 300.0f);
    EXPECT_EQ(d.rate[0][3], 10.0f);
    EXPECT_EQ(d.key[1], 900.0f);
    EXPECT_EQ(d.rate[1][0], 45.0f);
    EXPECT_EQ(d.key[2], 1500.0f);
    EXPECT_EQ(d.pointCount[0], 4);
}

struct CompositionCase {
    const char* name;
    std::vector<const char*> percents;  // in the order shown, the rest 0
    int answer;                         // to the total question, when it is asked
    std::string asked;                  // the boxes shown
    float c1, c2;                       // fractions stored
};

// The composition read through the dialog: a total of 100 % asks nothing (within the rounding of
// the boxes), another total asks to normalise, all zeros is pure C1. The gravity comes from the
// GPA 2145 molar masses (90 % C1 + 10 % C2: 17.4452 / 28.9647 = 0.6023) and the reservoir panel
// shows it when the dialog ends.
TEST_F(ReservoirSubDialogsTest, CompositionIsReadAndNormalised)
{
    const std::string totalQuestion = "Korvane Crash Protection: Total of all fractions does not add to 100%\nPress OK "
                                      "to normalize data to total or cancel to leave as is\n";
    const CompositionCase cases[] = {
        {"exact", {"90", "10"}, 0, "", 0.9f, 0.1f},
        {"rounded boxes", {"89.9999", "10"}, 0, "", 0.899999f, 0.1f},
        {"normalised", {"81", "9"}, AnswerOk, totalQuestion, 0.9f, 0.1f},
        {"left as typed", {"81", "9"}, AnswerCancel, totalQuestion, 0.81f, 0.09f},
        {"all zero", {}, 0, "", 1.0f, 0.0f},
    };
    for (const CompositionCase& c : cases) {
        SCOPED_TRACE(c.name);
        ui.clearRecord();
        if (c.answer)
            ui.queueAnswer(c.answer);
        throughReservoirDialog("NORTH", ReservoirDialogId::Composition, "GAS_COMP", [&](QDialog& gas) {
            EXPECT_EQ(gas.windowTitle(), "Gas Composition");
            for (int i = 0; i < kGasComponents; ++i)
                Type(Box(&gas, FirstComponent + i), i < static_cast<int>(c.percents.size()) ? c.percents[i] : "0");
            Ok(gas);
            EXPECT_EQ(gas.result(), QDialog::Accepted);
        });
        const int r = g_CurrentReservoir;
        EXPECT_EQ(boxes(), c.asked);
        EXPECT_NEAR(B().composition[r].component[ComponentC1], c.c1, 1e-6);
        EXPECT_NEAR(B().composition[r].component[1], c.c2, 1e-6);
    }
    // The last case, pure methane: 16.0425 / 28.9647.
    EXPECT_EQ(m_panelGravity, "0.55386");
}

TEST_F(ReservoirSubDialogsTest, CompositionGravityFromMolarMasses)
{
    throughReservoirDialog("NORTH", ReservoirDialogId::Composition, "GAS_COMP", [&](QDialog& gas) {
        for (int i = 0; i < kGasComponents; ++i)
            Type(Box(&gas, FirstComponent + i), i == 0 ? "90" : i == 1 ? "10" : "0");
        Ok(gas);
    });
    const int r = g_CurrentReservoir;
    EXPECT_NEAR(B().spgGas[r], 0.6023, 0.0001);
    EXPECT_NEAR(B().btuCont[r], 1086.0, 0.5);  // 0.9 x 1010.0 + 0.1 x 1769.7
    EXPECT_EQ(m_panelGravity, "0.60229");
}

// H2S is shown before N2, and each box stores into its own component.
TEST_F(ReservoirSubDialogsTest, ImpuritiesGoToTheirOwnComponents)
{
    const int r = SelectReservoir("NORTH");
    GasCompositionDialog dialog(r);
    const char* percents[] = {"90", "5", "0", "0", "0", "0", "0", "0", "0", "0", "1", "3", "1"};
    for (int i = 0; i < kGasComponents; ++i)
        Type(Box(&dialog, FirstComponent + i), percents[i]);
    EXPECT_EQ(Find<QLabel>(&dialog, Total)->text(), "100.0000");
    Type(Box(&dialog, FirstComponent + 1), "4");
    EXPECT_EQ(Find<QLabel>(&dialog, Total)->text(), "99.0000");
    ui.queueAnswer(AnswerCancel);  // the total question: leave as typed
    Ok(dialog);
    const float* x = B().composition[r].component;
    EXPECT_EQ(ui.boxes().size(), 1u);
    EXPECT_FLOAT_EQ(x[ComponentH2S], 0.01f);
    EXPECT_FLOAT_EQ(x[ComponentN2], 0.03f);
    EXPECT_FLOAT_EQ(x[ComponentCO2], 0.01f);
}

// A heavy gas asks about its gravity; "Yes" keeps the dialog open and stores nothing.
TEST_F(ReservoirSubDialogsTest, HeavyGasKeepsTheDialogOpen)
{
    const int r = SelectReservoir("NORTH");
    const CompositionRecord before = B().composition[r];
    GasCompositionDialog dialog(r);
    dialog.show();
    for (int i = 0; i < kGasComponents; ++i)
        Type(Box(&dialog, FirstComponent + i), i == 5 ? "100" : "0");  // hexane
    ui.queueAnswer(AnswerYes);
    Ok(dialog);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(ui.boxes().size(), 1u);
    EXPECT_EQ(ui.boxes()[0].caption, "Data Validation ");
    EXPECT_EQ(std::memcmp(&before, &B().composition[r], sizeof before), 0);
    dialog.reject();
}

// A gas without hydrocarbons cannot be stored: the user is told and the dialog stays open.
TEST_F(ReservoirSubDialogsTest, NoHydrocarbonsKeepsTheDialogOpen)
{
    const int r = SelectReservoir("NORTH");
    const CompositionRecord before = B().composition[r];
    GasCompositionDialog dialog(r);
    dialog.show();
    for (int i = 0; i < kGasComponents; ++i)
        Type(Box(&dialog, FirstComponent + i), i == 11 ? "100" : "0");  // all nitrogen
    Ok(dialog);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(boxes(),
              "Data Validation Error: The hydrocarbon fractions add to zero.\nPlease enter the gas "
              "composition again.\n");
    EXPECT_EQ(std::memcmp(&before, &B().composition[r], sizeof before), 0);
    dialog.reject();
}

// "Define z" puts the reservoir on the p/z table with the user's z; a z typed gives p/z = p / z.
// "Calc Z factors" gives every row the z of the reservoir's gas.
TEST_F(ReservoirSubDialogsTest, UserAndCalculatedZFactors)
{
    const int r = SelectReservoir("EAST");
    GasCompositionDialog dialog(r);
    dialog.show();
    EXPECT_EQ(Box(&dialog, FirstZPressure)->text(), "4400.0");
    Click(Find<QCheckBox>(&dialog, DefineZ));
    EXPECT_EQ(B().model[r], ReservoirUsePzCumTab);
    EXPECT_EQ(B().zFromTable[r], 1);
    Type(Box(&dialog, FirstZFactor + 1), "0.8");
    EXPECT_FLOAT_EQ(B().tableZ[r][1], 0.8f);
    EXPECT_FLOAT_EQ(B().tablePz[r][1], B().tablePressure[r][1] / 0.8f);
    EXPECT_EQ(Box(&dialog, FirstCorrectedPz + 1)->text(), FormattedNumber(B().tablePz[r][1], 7.1));

    Click(Find<QPushButton>(&dialog, CalcZ));
    EXPECT_EQ(B().zFromTable[r], 0);
    EXPECT_FALSE(Find<QCheckBox>(&dialog, DefineZ)->isChecked());
    for (int row = 0; row < B().tableRows[r]; ++row) {
        EXPECT_GT(B().tableZ[r][row], 0.5f) << row;
        EXPECT_LT(B().tableZ[r][row], 1.2f) << row;
    }
    EXPECT_NE(B().tableZ[r][1], 0.8f);
    dialog.reject();
}

// The water influx dialog stores its constants and every row of its table, the deepest row
// being the initial contact; rows past the eleven in view are kept.
TEST_F(ReservoirSubDialogsTest, WaterInfluxStoresItsTable)
{
    const int r = SelectReservoir("DEEP");
    WaterInfluxDialog dialog(r);
    EXPECT_EQ(dialog.windowTitle(), "Water Influx");
    EXPECT_EQ(Box(&dialog, FirstInfluxDepth + 2)->text(), "14500.00");
    EXPECT_EQ(Box(&dialog, FirstInfluxVolume + 1)->text(), "50.00");
    EXPECT_EQ(Box(&dialog, WiConstant)->text(), "0.25");
    Type(Box(&dialog, WiConstant), "0.3");
    for (int row = 3; row < 14; ++row) {
        Type(Box(&dialog, FirstInfluxDepth + row), QString::number(14500 + 100 * (row - 2)));
        Type(Box(&dialog, FirstInfluxVolume + row), "100");
    }
    Ok(dialog);
    const WaterInfluxRecord& w = B().waterInflux[r];
    EXPECT_EQ(B().wiConPot[r], 0.3f);
    ASSERT_EQ(w.rowCount, 14);
    EXPECT_EQ(w.depth[13], 15600.0f);
    EXPECT_EQ(w.initialContact, 15600.0f);
    EXPECT_EQ(w.trappedGas, 25.0f);
    Click(Find<QPushButton>(&dialog, kHelpId));
    EXPECT_EQ(ui.callCount("showHelpTopic ReservoirWithWaterInflux"), 1);
}

// The water production dialog keeps all 15 rows its table holds.
TEST_F(ReservoirSubDialogsTest, WaterProductionKeepsFifteenRows)
{
    const int r = SelectReservoir("WEST");
    WaterProductionDialog dialog(r);
    EXPECT_EQ(Box(&dialog, FirstWgr + 2)->text(), "20.00");
    EXPECT_EQ(Box(&dialog, FirstWgrRecovery + 2)->text(), "80.00");
    for (int row = 0; row < kMaxWgrRows; ++row) {
        Type(Box(&dialog, FirstWgr + row), QString::number(2 * row));
        Type(Box(&dialog, FirstWgrRecovery + row), QString::number(5 * row));
    }
    Ok(dialog);
    ASSERT_EQ(B().wgrRows[r], kMaxWgrRows);
    EXPECT_EQ(B().wgrRatio[r][14], 28.0f);
    EXPECT_EQ(B().wgrRecovery[r][14], 70.0f);
}

// The hydrate dialog refuses a zero formation width and stays open; a good entry is stored.
TEST_F(ReservoirSubDialogsTest, HydrateNeedsAWidth)
{
    const int r = SelectReservoir("NORTH");
    HydrateDialog dialog(r);
    dialog.show();
    Type(Box(&dialog, HydrateSaturation), "20");
    Type(Box(&dialog, TimeConstant), "0.05");
    Ok(dialog);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(boxes(), "Data Validation Error: Width, GIP and KimBishnoiTerm1 cannot be zero, please fix or cancel\n");
    EXPECT_EQ(B().hydrateValue[r], 0.0f);

    Type(Box(&dialog, FormationWidth), "4000");
    Type(Box(&dialog, FirstSliceDepth), "5000");
    Type(Box(&dialog, FirstSliceArea), "100");
    Ok(dialog);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(B().hydrateValue[r], 20.0f);
    EXPECT_EQ(B().hydrate[r].formationWidth, 4000.0f);
    EXPECT_DOUBLE_EQ(B().hydrate[r].timeConstant, 0.05);
    EXPECT_EQ(B().hydrate[r].rowCount, 1);
    EXPECT_EQ(B().hydrate[r].depth[0], 5000.0f);
}

// A reservoir without hydrate data: an OK that leaves it so is taken and changes nothing; typing a
// hydrate value without the width is refused; a saturation, which makes the reservoir deplete by
// the hydrate form, cannot be taken without a width.
TEST_F(ReservoirSubDialogsTest, HydrateOkWithoutDataIsTaken)
{
    const int r = SelectReservoir("NORTH");
    const HydrateRecord saved = B().hydrate[r];
    ASSERT_EQ(saved.formationWidth, 0.0f);
    ASSERT_EQ(B().hydrateValue[r], 0.0f);
    {
        HydrateDialog dialog(r);
        dialog.show();
        Ok(dialog);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(boxes(), "");
        EXPECT_EQ(std::memcmp(&B().hydrate[r], &saved, sizeof saved), 0);
    }
    const std::string refusal =
        "Data Validation Error: Width, GIP and KimBishnoiTerm1 cannot be zero, please fix or cancel\n";
    for (const int box : {static_cast<int>(TimeConstant), static_cast<int>(FirstSliceDepth)}) {
        ui.clearRecord();
        HydrateDialog dialog(r);
        dialog.show();
        Type(Box(&dialog, box), "0.05");
        Ok(dialog);
        EXPECT_TRUE(dialog.isVisible()) << box;
        EXPECT_EQ(boxes(), refusal);
        dialog.reject();
    }
    EXPECT_EQ(std::memcmp(&B().hydrate[r], &saved, sizeof saved), 0);
}

}  // namespace
