// Every dialog fits a 1366 x 768 laptop screen less its panel and the dialog's title bar, with
// every button inside it; the well dialog keeps its left column's width while the wells are walked.
#include "tests/app/dialog_fixture.h"

#include "dialogs/auto_develop_dialog.h"
#include "dialogs/compressor_dialog.h"
#include "dialogs/gas_composition_dialog.h"
#include "dialogs/line_dialogs.h"
#include "dialogs/ngl_plant_dialog.h"
#include "dialogs/node_dialog.h"
#include "dialogs/preferences_dialog.h"
#include "dialogs/reservoir_deliverability_dialog.h"
#include "dialogs/reservoir_dialog.h"
#include "dialogs/screen_fit.h"
#include "dialogs/split_dialog.h"
#include "dialogs/start_date_dialog.h"
#include "dialogs/water_influx_dialog.h"
#include "dialogs/well_dialog.h"
#include "model/store/well_block.h"
#include "model/util/text_utils.h"

#include <QGroupBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>

#include <functional>
#include <memory>

namespace {

// A 1366 x 768 screen less a 40-pixel panel and a 30-pixel title bar.
const QSize kLaptopRoom(1366, 768 - 40 - 30);

bool InScrolledPart(QWidget* widget, QWidget* dialog)
{
    for (QWidget* parent = widget->parentWidget(); parent && parent != dialog; parent = parent->parentWidget())
        if (qobject_cast<QScrollArea*>(parent))
            return true;
    return false;
}

class DialogSizesTest : public DialogTest {
protected:
    // The dialogs keep within the laptop's screen, less its panel and a title bar.
    void SetUp() override
    {
        DialogTest::SetUp();
        m_screen = SetDialogScreenArea(QRect(QPoint(0, 0), kLaptopRoom));
    }
    void TearDown() override
    {
        SetDialogScreenArea(m_screen);
        DialogTest::TearDown();
    }
    std::optional<QRect> m_screen;

    void checkFits(const char* name, const std::function<std::unique_ptr<QDialog>()>& make)
    {
        SCOPED_TRACE(name);
        std::unique_ptr<QDialog> dialog = make();
        dialog->show();
        QApplication::processEvents();
        EXPECT_LE(dialog->width(), kLaptopRoom.width());
        EXPECT_LE(dialog->height(), kLaptopRoom.height());
        const QRect inside(QPoint(0, 0), dialog->size());
        for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
            // A button of a part that scrolls inside the dialog comes into view with it.
            if (button->isVisible() && !InScrolledPart(button, dialog.get())) {
                EXPECT_TRUE(inside.contains(QRect(button->mapTo(dialog.get(), QPoint(0, 0)), button->size())))
                    << button->text().toStdString();
            }
        }
        dialog->reject();
    }
};

TEST_F(DialogSizesTest, DataDialogsFitALaptopScreen)
{
    for (const char* well : {"N-01", "N-03", "D-01"}) {
        SelectWell(well);
        checkFits(well, [] { return std::make_unique<WellDialog>(); });
    }
    SelectReservoir("NORTH");
    checkFits("reservoir", [] { return std::make_unique<ReservoirDialog>(); });
    for (const char* node : {"G1", "CS1", "SPL"}) {
        SelectNode(node);
        checkFits(node, [] { return std::make_unique<NodeDialog>(); });
    }
}

TEST_F(DialogSizesTest, EquipmentAndSettingsDialogsFitALaptopScreen)
{
    SelectNode("CS1");
    checkFits("compressor", [] { return std::make_unique<CompressorDialog>(); });
    SelectNode("PL1A");
    checkFits("pipeline", [] { return std::make_unique<PipelineDialog>(); });
    SelectNode("SPL");
    checkFits("split", [] { return std::make_unique<SplitDialog>(); });
    SelectNode("NGL1");
    checkFits("NGL plant", [] { return std::make_unique<NglPlantDialog>(); });
    const int north = SelectReservoir("NORTH");
    checkFits("gas composition", [north] { return std::make_unique<GasCompositionDialog>(north); });
    checkFits("reservoir deliverability", [north] { return std::make_unique<ResDeliverabilityDialog>(north); });
    checkFits("water influx", [north] { return std::make_unique<WaterInfluxDialog>(north); });
    checkFits("preferences", [] { return std::make_unique<PreferencesDialog>(); });
    checkFits("automatic development", [] { return std::make_unique<AutoDevelopDialog>(); });
    checkFits("start date", [] { return std::make_unique<StartDateDialog>(); });
}

// Walking the wells with ">" never moves the buttons under the mouse, whatever model each shows.
TEST_F(DialogSizesTest, WalkingTheWellsKeepsTheLeftColumnsWidth)
{
    SelectWell("N-01");
    WellDialog dialog;
    dialog.show();
    QApplication::processEvents();
    auto* next = Find<QPushButton>(&dialog, WellDialogId::NextWell);
    const QPoint first = next->mapTo(&dialog, QPoint(0, 0));
    for (int i = 0; i < g_WellCount; ++i) {
        QTest::mouseClick(next, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_EQ(next->mapTo(&dialog, QPoint(0, 0)), first) << "well " << g_CurrentWell;
    }
    dialog.reject();
}

// Walking to a well that shows more groups (a tubing well's completion, its zones) never takes the
// dialog off the screen: it grows only as far as the screen has room, scrolls what does not fit,
// and its buttons stay in view.
TEST_F(DialogSizesTest, WalkingTheWellsKeepsTheDialogOnTheScreen)
{
    SelectWell("N-01");
    WellDialog dialog;
    dialog.show();
    QApplication::processEvents();
    const QRect available(QPoint(0, 0), kLaptopRoom);
    auto* next = Find<QPushButton>(&dialog, WellDialogId::NextWell);
    auto* ok = dialog.findChild<QPushButton*>(ControlName(kOkId));
    ASSERT_NE(ok, nullptr);
    bool tubingSeen = false;
    for (int i = 0; i <= g_WellCount; ++i) {
        SCOPED_TRACE(std::string(FieldText(g_WellBlock->name[g_CurrentWell])));
        tubingSeen = tubingSeen || Find<QGroupBox>(&dialog, WellDialogId::TubingGroup)->isVisible();
        EXPECT_TRUE(available.contains(dialog.frameGeometry()))
            << "the dialog at " << dialog.frameGeometry().x() << "," << dialog.frameGeometry().y() << " "
            << dialog.frameGeometry().width() << "x" << dialog.frameGeometry().height() << " leaves the screen "
            << available.width() << "x" << available.height();
        EXPECT_TRUE(QRect(QPoint(0, 0), dialog.size()).contains(QRect(ok->mapTo(&dialog, QPoint(0, 0)), ok->size())));
        QTest::mouseClick(next, Qt::LeftButton);
        QApplication::processEvents();
    }
    EXPECT_TRUE(tubingSeen) << "no tubing well was walked to";
    dialog.reject();
}

}  // namespace
