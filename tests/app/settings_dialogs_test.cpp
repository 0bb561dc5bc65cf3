// The project-settings dialogs from the frame's menu, offscreen over the example project: each is
// filled and confirmed (the model or the settings file changes), cancelled (nothing changes), and
// refuses what it must with its message, the dialog staying open.
#include "tests/app/frame_fixture.h"

#include "app/diagram/diagram_style.h"
#include "app/dialogs/about_dialog.h"
#include "app/dialogs/auto_develop_dialog.h"
#include "app/dialogs/dialog_controls.h"
#include "app/dialogs/font_chooser.h"
#include "app/dialogs/preferences_dialog.h"
#include "app/dialogs/reserve_allocation_dialog.h"
#include "app/dialogs/start_date_dialog.h"
#include "app/frame/command_table.h"
#include "app/qt/file_dialogs.h"
#include "engine/forecast/run_forecast.h"
#include "model/files/project_writer.h"
#include "model/store/model_state.h"
#include "model/store/object_lookup.h"
#include "model/util/text_utils.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cstring>
#include <filesystem>
#include <functional>

namespace {

// Fixture for the settings dialogs: each test starts with the example project open in the frame
// and with empty records of message boxes and launches. Its helpers open a modal dialog by command
// or by direct call and drive it from a zero-delay timer.
class SettingsDialogsTest : public FrameTest {
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        // The project is passed as a start argument, the way it would be on a command line. The
        // assert stops the test before any dialog is driven against a model that did not load.
        start({QString::fromStdString(ExampleProjectPath("brackwater_field.pro"))});
        ASSERT_EQ(g_ProjectLoaded, 1) << boxes();
        // The boxes shown while loading are cleared here, so that `boxes()` in a test holds only
        // what the test itself caused.
        prompts.clearRecord();
        launcher.launches.clear();
    }

    // The font chooser hook and the diagram label font are reset before the base teardown. The
    // Fonts test installs a chooser holding references to its own locals and changes a global
    // font; left in place, later tests would reach that chooser and see the changed font.
    void TearDown() override
    {
        SetFontChooser({});
        ResetDiagramLabelFont();
        FrameTest::TearDown();
    }

    // Sends `id`, which opens a modal dialog named `expected`; `drive` gets it once it shows. A
    // dialog still open after `drive` is cancelled. Returns whether it was still open then.
    bool withDialog(int id, const char* expected, const std::function<void(QDialog&)>& drive)
    {
        // Commands reach their dialog through `command(id)`, which becomes the opener passed to
        // `withModal`. Dialogs opened by a direct call, such as reserve allocation, use
        // `withModal` itself.
        return withModal(expected, drive, [&] { command(id); });
    }

    // The timer is queued before `open()` because `open()` runs a modal dialog whose own event
    // loop blocks until the dialog closes. The zero-delay timer fires inside that loop, while
    // `activeModalWidget()` is the dialog. If no dialog comes up, `driven` stays false and the
    // check after `open()` fails with the expected name.
    static bool withModal(const char* expected, const std::function<void(QDialog&)>& drive,
                          const std::function<void()>& open)
    {
        bool driven = false;
        bool leftOpen = false;
        QTimer::singleShot(0, [&] {
            // `qobject_cast` gives null when there is no modal widget or when it is not a
            // `QDialog`; the lambda then does nothing, and the test fails through `driven`.
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            driven = true;
            EXPECT_EQ(dialog->objectName(), expected);
            drive(*dialog);
            // An OK that is accepted hides the dialog, while a refused OK leaves it showing.
            // Reading visibility before the reject reports the dialog's own decision.
            leftOpen = dialog->isVisible();
            if (leftOpen)
                dialog->reject();
        });
        open();
        EXPECT_TRUE(driven) << expected << " never showed";
        return leftOpen;
    }

    // Controls are found by the object name that `ControlName` gives their id. An `EXPECT` is used
    // rather than an `ASSERT` because an `ASSERT` cannot return a value. A missing control is
    // reported with its id and comes back as null.
    template <typename Control>
    static Control* Find(const QWidget& dialog, int id)
    {
        auto* control = dialog.findChild<Control*>(ControlName(id));
        EXPECT_NE(control, nullptr) << "control " << id;
        return control;
    }

    // Select-all followed by delete empties the box first. The text then arrives as key events, as
    // a user's typing would, rather than through `setText`. An empty string leaves the box blank,
    // which is how a title line is cleared.
    static void Type(QLineEdit* box, const QString& text)
    {
        box->selectAll();
        box->del();
        QTest::keyClicks(box, text);
    }

    // The buttons are clicked, not `accept()`/`reject()` called, so the dialog's own OK handling
    // runs and can refuse and stay open.
    static void Ok(QDialog& dialog) { Find<QPushButton>(dialog, kOkId)->click(); }
    static void Cancel(QDialog& dialog) { Find<QPushButton>(dialog, kCancelId)->click(); }

    // Tests compare the whole settings file before and after a dialog, to show whether it was
    // written at all.
    std::string iniText() const { return config.read("korvane.ini"); }

    // Only the first `titleLineCount` header titles are read. So a title line left blank and
    // dropped when stored does not show up as an empty entry.
    static std::vector<std::string> Titles()
    {
        std::vector<std::string> titles;
        for (int i = 0; i < g_ProjectHeader->titleLineCount; ++i)
            titles.emplace_back(FieldText(g_ProjectHeader->title[i]));
        return titles;
    }
};

// Each settings command must be enabled and must open the dialog with this object name and
// caption.
TEST_F(SettingsDialogsTest, SettingsCommandsOpenTheirDialogs)
{
    const std::pair<int, const char*> dialogs[] = {
        {Cmd::StartDate, "Project Start Date (time zero) and titles"},
        {Cmd::Preferences, "Korvane Preferences (stored on this computer)"},
        {Cmd::AutoDevelop, "Automatic Development Scheduling"},
        {Cmd::AboutBox, "About Korvane"},
    };
    // The names follow the same order as `dialogs`; the `i++` inside the call pairs each command
    // with its name.
    const char* names[] = {"STARTDATE", "Prefs", "AutoDevelop", "AboutBox"};
    int i = 0;
    for (const auto& [id, caption] : dialogs) {
        ASSERT_TRUE(action(id)->isEnabled()) << id;
        // The init-capture copies `caption` into the lambda by value. This compiles whether or not
        // the language version lets a lambda capture a structured binding.
        withDialog(id, names[i++],
                   [&, caption = caption](QDialog& dialog) { EXPECT_EQ(dialog.windowTitle(), caption); });
    }
}

// ---- Preferences ------------------------------------------------------------------------------

TEST_F(SettingsDialogsTest, PreferencesOkStoresEverySettingAndWritesTheSettingsFile)
{
    using namespace PreferencesId;
    // Water saturation is shown as a percentage with three decimals: the stored 0.25 shows as
    // "25.000", and the typed "30" is stored as 0.30.
    withDialog(Cmd::Preferences, "Prefs", [&](QDialog& d) {
        EXPECT_EQ(d.focusWidget(), Find<QLineEdit>(d, WaterSaturation));
        EXPECT_EQ(Find<QLineEdit>(d, WaterSaturation)->text(), "25.000");
        Type(Find<QLineEdit>(d, WaterSaturation), "30");
        Type(Find<QLineEdit>(d, RockCompressibility), "5.5");
        Type(Find<QLineEdit>(d, WaterCompressibility), "3.25");
        Type(Find<QLineEdit>(d, MaximumIterations), "40");
        Type(Find<QLineEdit>(d, WarnIterations), "25");
        Type(Find<QLineEdit>(d, StopIterations), "12");
        Type(Find<QLineEdit>(d, PressureTolerance), "0.5");
        Find<QCheckBox>(d, SecondOrder)->setChecked(true);
        Find<QCheckBox>(d, ConvergeMaterialBalance)->setChecked(true);
        Find<QCheckBox>(d, HoldRatesFlat)->setChecked(false);
        Find<QCheckBox>(d, IgnoreMinimumLift)->setChecked(false);
        // Index 1 of the step choice stores a step unit of one day, as checked below.
        Find<QComboBox>(d, TimeStep)->setCurrentIndex(1);
        Ok(d);
    });
    EXPECT_TRUE(prompts.boxes().empty()) << boxes();
    EXPECT_FLOAT_EQ(g_InitialWaterSaturation, 0.30f);
    EXPECT_FLOAT_EQ(g_RockCompressibility, 5.5f);
    EXPECT_EQ(g_MaximumIterations, 40);
    EXPECT_EQ(g_WarnIterations, 25);
    EXPECT_EQ(g_StopIterations, 12);
    EXPECT_EQ(g_ConvergeOnMaterialBalance, 1);
    EXPECT_EQ(g_HoldRateStreamsFlat, 0);
    // `IgnoreMinimumLift` left unchecked stores `g_CheckForLoading` as 1, so the box shows the
    // opposite of the stored flag.
    EXPECT_EQ(g_CheckForLoading, 1);
    EXPECT_FLOAT_EQ(g_StepUnitDays, 1.0f);

    // In the settings file, fractions are written with six decimals, flags as 0 or 1, and the step
    // unit as its choice index.
    const std::string ini = iniText();
    for (const char* line :
         {"InitialWaterSaturation=0.300000", "RockCompressibility=5.500000", "MaximumIterations=40",
          "WarnIterations=25", "StopIterations=12", "PressureSolveTolerance=0.500000", "UseSecondOrderInterpolation=1",
          "ConvergeOnMaterialBalance=1", "HoldRateStreamsFlat=0", "CheckForLoading=1", "TimeStepsSizeIndex=1"})
        EXPECT_NE(ini.find(line), std::string::npos) << line << "\n" << ini;

    // Reopened, the dialog shows what was stored.
    withDialog(Cmd::Preferences, "Prefs", [&](QDialog& d) {
        // A dialog opened again reads its boxes back from the stored settings, not from the last
        // dialog.
        EXPECT_TRUE(Find<QCheckBox>(d, ConvergeMaterialBalance)->isChecked());
        EXPECT_FALSE(Find<QCheckBox>(d, IgnoreMinimumLift)->isChecked());
        EXPECT_EQ(Find<QComboBox>(d, TimeStep)->currentIndex(), 1);
        EXPECT_EQ(Find<QLineEdit>(d, MaximumIterations)->text(), "40");
    });
}

// Cancel stores nothing and checks nothing. Even the unusable working folder typed here is neither
// refused nor taken, and the settings file stays byte for byte the same.
TEST_F(SettingsDialogsTest, PreferencesCancelChangesNothing)
{
    using namespace PreferencesId;
    const std::string ini = iniText();
    const int iterations = g_MaximumIterations;
    const float unit = g_StepUnitDays;
    withDialog(Cmd::Preferences, "Prefs", [&](QDialog& d) {
        Type(Find<QLineEdit>(d, MaximumIterations), "99");
        Find<QComboBox>(d, TimeStep)->setCurrentIndex(3);
        Type(Find<QLineEdit>(d, WorkDir), "/nowhere/at/all");
        Cancel(d);
    });
    EXPECT_EQ(g_MaximumIterations, iterations);
    EXPECT_EQ(g_StepUnitDays, unit);
    EXPECT_EQ(g_WorkDir, work.path());
    EXPECT_EQ(iniText(), ini);
}

// A value outside its setting's range is refused with the data dialogs' message: the dialog stays
// open on the first box refused, which shows its value again, nothing is stored or solved and the
// settings file is not written. Corrected, the same dialog stores.
TEST_F(SettingsDialogsTest, PreferencesRefuseValuesOutsideTheirRanges)
{
    using namespace PreferencesId;
    const std::string ini = iniText();
    // The counter counts only solves made after it is built, so it sees just what this dialog
    // causes.
    const SolveCounter solves;
    const bool leftOpen = withDialog(Cmd::Preferences, "Prefs", [&](QDialog& d) {
        // Each value typed here breaks a different rule: 100 sits at the open top of [0, 100), -50
        // is below 0, -1 is not above 0, and 2.5 is not whole. The 14 and the checkbox are valid
        // and must still not be stored.
        Type(Find<QLineEdit>(d, WaterSaturation), "100");
        Type(Find<QLineEdit>(d, RockCompressibility), "-50");
        Type(Find<QLineEdit>(d, PressureTolerance), "-1");
        Type(Find<QLineEdit>(d, MaximumIterations), "2.5");
        Type(Find<QLineEdit>(d, StopIterations), "14");
        Find<QCheckBox>(d, DontExtrapolate)->setChecked(true);
        Ok(d);
        EXPECT_TRUE(d.isVisible());
        // The refusals are listed in the dialog's box order, not in typing order. "2.5" was typed
        // last, yet it is listed before the tolerance, under the box label "Direct substitute to".
        EXPECT_EQ(boxes(),
                  "Data Input Error: These boxes do not hold a number their field takes, and keep the value "
                  "they held:\n"
                  "  Initial Water Saturation (%): \"100\" must be at least 0 and below 100\n"
                  "  Rock Compressibility (E-6): \"-50\" is below 0\n"
                  "  Direct substitute to: \"2.5\" is not a whole number\n"
                  "  Pressure Solve Tolerance: \"-1\" must be above 0\n\n");
        // A refused box is reset to its stored value, and focus goes to the first refused box.
        EXPECT_EQ(Find<QLineEdit>(d, WaterSaturation)->text(), "25.000");
        EXPECT_EQ(d.focusWidget(), Find<QLineEdit>(d, WaterSaturation));
        // Nothing is stored while any box is refused, including the valid stop count of 14 and the
        // checkbox.
        EXPECT_FLOAT_EQ(g_InitialWaterSaturation, 0.25f);
        EXPECT_FLOAT_EQ(g_RockCompressibility, 3.5f);
        EXPECT_EQ(g_StopIterations, 10);
        EXPECT_EQ(g_DontExtrapolate, 0);

        prompts.clearRecord();
        // The other refused boxes already show their stored values again, so correcting the first
        // one is enough for the next OK to pass.
        Type(Find<QLineEdit>(d, WaterSaturation), "99.5");
        Ok(d);
    });
    EXPECT_FALSE(leftOpen);
    EXPECT_TRUE(prompts.boxes().empty()) << boxes();
    // "99.5" is below the open bound of 100 and is stored as the fraction 0.995.
    EXPECT_FLOAT_EQ(g_InitialWaterSaturation, 0.995f);
    EXPECT_EQ(g_StopIterations, 14);
    EXPECT_EQ(g_DontExtrapolate, 1);
    // One solve in all: the refused OK solved nothing, and the accepted OK solved once.
    EXPECT_EQ(solves.count(), 1);
    EXPECT_NE(iniText(), ini);
}

// New preferences are solved with at once; a cancelled dialog solves nothing.
TEST_F(SettingsDialogsTest, PreferencesOkSolvesTheOpenProjectAgain)
{
    // A cancelled dialog adds no solve; an accepted one adds exactly one.
    const SolveCounter solves;
    withDialog(Cmd::Preferences, "Prefs", [&](QDialog& d) { Cancel(d); });
    EXPECT_EQ(solves.count(), 0);
    withDialog(Cmd::Preferences, "Prefs", [&](QDialog& d) {
        Find<QCheckBox>(d, PreferencesId::DontExtrapolate)->setChecked(true);
        Ok(d);
    });
    EXPECT_EQ(solves.count(), 1);
    EXPECT_EQ(g_DontExtrapolate, 1);
}

// A working folder that takes no files keeps the dialog open, the other settings already stored
// and the folder before still in use; a good folder of any length is then taken, the run logs
// start in it, and the settings file names it.
TEST_F(SettingsDialogsTest, BadWorkingFolderKeepsTheDialogOpen)
{
    using namespace PreferencesId;
    // A plain file named "a-file" makes "a-file/logs" a path under a file, so no folder can ever
    // be made there.
    work.write("a-file", "x");
    std::string deep = work.path();
    // Each level adds 23 characters, 184 in all on top of the work folder. The assert below makes
    // sure the long-path case really is tested.
    for (int i = 0; i < 8; ++i)
        deep += "working-folder-level-" + std::to_string(i) + "/";
    std::filesystem::create_directories(deep);
    ASSERT_GT(deep.size(), 200u);

    const bool leftOpen = withDialog(Cmd::Preferences, "Prefs", [&](QDialog& d) {
        Type(Find<QLineEdit>(d, StopIterations), "14");
        Type(Find<QLineEdit>(d, WorkDir), QString::fromStdString(work.path() + "a-file/logs"));
        Ok(d);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(boxes(), "Warning: Working file path is invalid, please correct\n");
        // Unlike a range refusal, the bad folder comes after the other settings are already
        // stored: the stop count is 14 while the previous folder stays in use.
        EXPECT_EQ(g_StopIterations, 14);
        EXPECT_EQ(g_WorkDir, work.path());
        EXPECT_EQ(d.focusWidget(), Find<QLineEdit>(d, WorkDir));

        Type(Find<QLineEdit>(d, WorkDir), QString::fromStdString(deep));
        Ok(d);
    });
    EXPECT_FALSE(leftOpen);
    EXPECT_EQ(g_WorkDir, deep);
    // The log file appearing in the new folder shows that the run logs were started again there.
    EXPECT_TRUE(std::filesystem::exists(deep + "korvane.owl")) << "the run logs start in the new folder";
    EXPECT_NE(iniText().find("WorkDir=" + deep), std::string::npos);
}

// The step unit's fourth choice is the minute; the toolbar keeps its number of steps.
TEST_F(SettingsDialogsTest, MinuteStepsKeepTheToolbarsStepCount)
{
    // The toolbar step is three day units before the switch.
    g_ToolbarStep = 3.0f * g_StepUnitDays;
    withDialog(Cmd::Preferences, "Prefs", [&](QDialog& d) {
        Find<QComboBox>(d, PreferencesId::TimeStep)->setCurrentIndex(3);
        Ok(d);
    });
    // A minute is 1/1440 of a day. The toolbar keeps three steps, so its span becomes 3 × 1/1440
    // of a day.
    EXPECT_FLOAT_EQ(g_StepUnitDays, 1.0f / 1440.0f);
    EXPECT_FLOAT_EQ(g_ToolbarStep, 3.0f / 1440.0f);
}

TEST_F(SettingsDialogsTest, ResetChartsDeletesTheResultChartTemplate)
{
    // Only "krvn1.cht" should go; "krvn.cht" is a different file and must survive the reset.
    work.write("krvn1.cht", "settings");
    work.write("krvn.cht", "settings");
    withDialog(Cmd::Preferences, "Prefs",
               [&](QDialog& d) { Find<QPushButton>(d, PreferencesId::ResetCharts)->click(); });
    EXPECT_FALSE(work.exists("krvn1.cht"));
    EXPECT_TRUE(work.exists("krvn.cht"));
}

// ---- Start date and titles --------------------------------------------------------------------

TEST_F(SettingsDialogsTest, StartDateAndTitlesAreStoredAndSavedWithoutGaps)
{
    using namespace StartDateId;
    // The title boxes have consecutive ids starting at `FirstTitle`. The second line is cleared,
    // so the third title moves up when the titles are stored.
    withDialog(Cmd::StartDate, "STARTDATE", [&](QDialog& d) {
        EXPECT_EQ(Find<QLineEdit>(d, StartDate)->text(), "01/01/2025");
        EXPECT_EQ(Find<QLineEdit>(d, FirstTitle)->text(), "Brackwater Field");
        EXPECT_EQ(Find<QLineEdit>(d, FirstTitle + 2)->text(), "");
        Type(Find<QLineEdit>(d, StartDate), "03/01/2026");
        Type(Find<QLineEdit>(d, FirstTitle), "Title one");
        Type(Find<QLineEdit>(d, FirstTitle + 1), "");
        Type(Find<QLineEdit>(d, FirstTitle + 2), "Title three");
        Ok(d);
    });
    EXPECT_TRUE(prompts.boxes().empty()) << boxes();
    EXPECT_EQ(g_StartDate, "03/01/2026");
    // Storing the start date also changes the current-date text.
    EXPECT_STREQ(g_CurrentDateText, "03/01/2026");
    EXPECT_EQ(Titles(), (std::vector<std::string>{"Title one", "Title three"}));
    // A stored change marks the project as unsaved (0).
    EXPECT_EQ(g_ProjectSaved, 0);

    const std::string saved = work.path() + "titled";
    // The queued choice answers the save dialog; ".pro" is added to the name chosen, and reading
    // the saved file back shows the titles kept without the gap.
    prompts.fileChoices.push_back(saved);
    command(Cmd::SaveProjectAs);
    openProject(saved + ".pro");
    EXPECT_EQ(g_StartDate, "03/01/2026");
    EXPECT_EQ(Titles(), (std::vector<std::string>{"Title one", "Title three"}));
}

TEST_F(SettingsDialogsTest, StartDateRefusalsKeepTheDialogOpenAndStoreNothing)
{
    using namespace StartDateId;
    struct Case {
        const char* date;
        std::string map;
        std::string shown;
    };
    const std::string missingMap = work.path() + "no such map.bmp";
    // "31/12/2026" is refused because 31 cannot be a month under MM/DD/YYYY. "02/01/2026" is a
    // valid date, so that case is refused only by the map file that is not there.
    const Case cases[] = {
        {"31/12/2026", "",
         "Data Validation Error: The start date must be a date written MM/DD/YYYY, for example 01/01/2004.\n"},
        {"02/01/2026", missingMap, "Input error, Background bitmap file failed to load: " + missingMap + "\n"},
    };
    for (const Case& c : cases) {
        // The record is cleared for each case so that `boxes()` holds only that case's message.
        prompts.clearRecord();
        const bool leftOpen = withDialog(Cmd::StartDate, "STARTDATE", [&](QDialog& d) {
            Type(Find<QLineEdit>(d, StartDate), c.date);
            Type(Find<QLineEdit>(d, FirstTitle), "Changed");
            Type(Find<QLineEdit>(d, BackgroundMap), QString::fromStdString(c.map));
            Ok(d);
            // Focus goes to the box that was refused: the date box for the bad date, the map box
            // for the missing file.
            EXPECT_EQ(d.focusWidget(), Find<QLineEdit>(d, c.map.empty() ? StartDate : BackgroundMap));
        });
        EXPECT_TRUE(leftOpen) << c.date;
        EXPECT_EQ(boxes(), c.shown);
        // Nothing is stored, not even the changed title, and the project stays marked as saved.
        EXPECT_EQ(g_StartDate, "01/01/2025");
        EXPECT_EQ(Titles()[0], "Brackwater Field");
        EXPECT_EQ(g_ProjectSaved, 1);
    }
}

// "Browse..." fills the map box with the chosen file, which OK then loads and stores.
TEST_F(SettingsDialogsTest, BrowsedBackgroundMapIsLoaded)
{
    using namespace StartDateId;
    // A real 40 × 30 bitmap is written, so the loaded map has known dimensions to check.
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    const std::string map = work.path() + "field map.bmp";
    ASSERT_TRUE(picture.save(QString::fromStdString(map), "BMP"));
    // The queued file choice answers the file dialog that Browse opens.
    prompts.fileChoices.push_back(map);
    withDialog(Cmd::StartDate, "STARTDATE", [&](QDialog& d) {
        Find<QPushButton>(d, BrowseMap)->click();
        EXPECT_EQ(Find<QLineEdit>(d, BackgroundMap)->text().toStdString(), map);
        Ok(d);
    });
    // The last file-dialog request records the title Browse asked with.
    EXPECT_EQ(LastFileDialogRequest().title, "Background Map file");
    EXPECT_TRUE(prompts.boxes().empty()) << boxes();
    EXPECT_EQ(FieldText(g_ProjectHeader->backgroundBitmap), map);
    EXPECT_EQ(g_BackgroundMapWidth, 40);
    EXPECT_EQ(g_BackgroundMapHeight, 30);
}

TEST_F(SettingsDialogsTest, StartDateCancelChangesNothing)
{
    using namespace StartDateId;
    withDialog(Cmd::StartDate, "STARTDATE", [&](QDialog& d) {
        Type(Find<QLineEdit>(d, StartDate), "06/01/2030");
        Type(Find<QLineEdit>(d, FirstTitle + 3), "More");
        Cancel(d);
    });
    EXPECT_EQ(g_StartDate, "01/01/2025");
    EXPECT_EQ(Titles().size(), 2u);
    EXPECT_EQ(g_ProjectSaved, 1);
}

// "Fonts" takes the chosen font for the diagram's labels and ends the dialog without storing the
// boxes; a cancelled font dialog leaves the dialog open.
TEST_F(SettingsDialogsTest, FontsChoosesTheDiagramLabelFont)
{
    using namespace StartDateId;
    QFont chosen("Liberation Serif");
    chosen.setPixelSize(18);
    chosen.setBold(true);
    // An empty `answer` stands for a cancelled font dialog; the hook also records the font it was
    // offered.
    std::optional<QFont> answer;
    QFont offered;
    SetFontChooser([&](const QFont& initial, QWidget*) {
        offered = initial;
        return answer;
    });

    // A cancelled chooser leaves the dialog open; `withDialog` then cancels it.
    const bool stillOpen = withDialog(Cmd::StartDate, "STARTDATE", [&](QDialog& d) {
        Find<QPushButton>(d, Fonts)->click();
        EXPECT_TRUE(d.isVisible());
    });
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(offered.family(), QString(kDiagramFontFamily));

    // Now the chooser returns a font, and the Fonts button ends the dialog itself. The date typed
    // beforehand is therefore never stored.
    answer = chosen;
    const bool leftOpen = withDialog(Cmd::StartDate, "STARTDATE", [&](QDialog& d) {
        Type(Find<QLineEdit>(d, StartDate), "06/01/2030");
        Find<QPushButton>(d, Fonts)->click();
    });
    EXPECT_FALSE(leftOpen);
    EXPECT_EQ(g_StartDate, "01/01/2025");
    EXPECT_EQ(DiagramFont().family(), "Liberation Serif");
    EXPECT_TRUE(DiagramFont().bold());
    EXPECT_EQ(DiagramFont().pixelSize(), 18);
    // Asking for a size scales the chosen font in proportion: 18 pixels at the base size becomes
    // 18 × 2 = 36 at twice the base.
    EXPECT_EQ(DiagramFont(2 * kDiagramFontPixels).pixelSize(), 36) << "printing keeps the proportion";
    // The title box height is two lines of the font's height plus 2 each, plus 2 more.
    EXPECT_EQ(g_ProjectHeader->titleBoxHeight, (QFontMetrics(DiagramFont()).height() + 2) * 2 + 2);
}

// ---- Automatic development --------------------------------------------------------------------

TEST_F(SettingsDialogsTest, AutoDevelopOkStoresTheOrderTheNodeAndTheSchedule)
{
    using namespace AutoDevelopId;
    // A `nextEntry` of 1 marks entry 0 as already on line, which the list shows with the suffix
    // "(on line)".
    g_DevelopQueue.nextEntry = 1;  // the first entry is on line
    withDialog(Cmd::AutoDevelop, "AutoDevelop", [&](QDialog& d) {
        auto* sequence = Find<QListWidget>(d, Sequence);
        ASSERT_EQ(sequence->count(), 2);
        EXPECT_EQ(sequence->item(0)->text(), "N-04, S-03  (on line)");
        EXPECT_EQ(sequence->item(1)->text(), "E-03, W-04");
        EXPECT_EQ(Find<QComboBox>(d, DemandNode)->currentText(), "SALES");
        EXPECT_EQ(Find<QLineEdit>(d, FirstYear + 1)->text(), "2");
        EXPECT_EQ(Find<QLineEdit>(d, FirstRate + 1)->text(), "180");

        // Two wells, inserted before the second line.
        auto* wells = Find<QListWidget>(d, WellList);
        wells->findItems("N-01", Qt::MatchExactly).front()->setSelected(true);
        wells->findItems("S-02", Qt::MatchExactly).front()->setSelected(true);
        // With row 1 current, Add inserts before it. With no current row (-1), the node is
        // appended at the end.
        sequence->setCurrentRow(1);
        Find<QPushButton>(d, Add)->click();
        // A node alone, appended.
        sequence->setCurrentRow(-1);
        auto* nodes = Find<QListWidget>(d, NodeList);
        nodes->setCurrentItem(nodes->findItems("G2", Qt::MatchExactly).front());
        Find<QPushButton>(d, Add)->click();
        // Four rows: the two original entries, plus the inserted wells, plus the appended node.
        ASSERT_EQ(sequence->count(), 4);
        EXPECT_EQ(sequence->item(1)->text(), "N-01, S-02");
        EXPECT_EQ(sequence->item(3)->text(), "G2");
        // The entry on line goes.
        sequence->setCurrentRow(0);
        // Removing the on-line entry leaves no entry on line, and `nextEntry` is then stored as 0.
        Find<QPushButton>(d, Remove)->click();

        Find<QCheckBox>(d, SwingCapacity)->setChecked(true);
        auto* combo = Find<QComboBox>(d, DemandNode);
        combo->setCurrentIndex(combo->findText("G1"));
        // The fifth row gets year 1. The stored schedule is kept in year order, so this row lands
        // at index 1 and the row shown with year 2 moves to index 2.
        Type(Find<QLineEdit>(d, FirstYear + 4), "1");
        Type(Find<QLineEdit>(d, FirstRate + 4), "160");
        Ok(d);
    });
    EXPECT_TRUE(prompts.boxes().empty()) << boxes();
    ASSERT_EQ(g_DevelopQueue.entryCount, 3);
    EXPECT_EQ(DevelopEntryText(g_DevelopQueue, 0), "N-01, S-02");
    EXPECT_EQ(DevelopEntryText(g_DevelopQueue, 1), "E-03, W-04");
    EXPECT_EQ(DevelopEntryText(g_DevelopQueue, 2), "G2");
    EXPECT_EQ(g_DevelopQueue.nameCount[2], 1);
    EXPECT_EQ(g_DevelopQueue.nextEntry, 0);
    // Checking swing capacity stores demand mode 1, and the node chosen as the demand node becomes
    // the contract node.
    EXPECT_EQ(g_DemandMode, 1);
    EXPECT_EQ(NodeNameAt(g_ContractLevel, g_ContractNode), "G1");
    ASSERT_EQ(g_DemandCurve.rowCount, 5);
    EXPECT_FLOAT_EQ(g_DemandCurve.years[1], 1.0f);
    EXPECT_FLOAT_EQ(g_DemandCurve.rate[1], 160.0f);
    EXPECT_FLOAT_EQ(g_DemandCurve.years[2], 2.0f);
    EXPECT_EQ(g_ProjectSaved, 0);
}

// A schedule cell is a number or nothing: "abc", "-" and "1.2.3" (once stored as 0, 0 and 1.2) are
// refused by column and row, the dialog stays open with the cells showing what they held, and
// nothing is stored; a number typed then is saved and read back.
TEST_F(SettingsDialogsTest, AutoDevelopRefusesAScheduleCellThatIsNoNumber)
{
    using namespace AutoDevelopId;
    // The whole schedule is copied, so the bytes can be compared after the refusal.
    const DemandSchedule before = g_DemandCurve;
    const bool leftOpen = withDialog(Cmd::AutoDevelop, "AutoDevelop", [&](QDialog& d) {
        // A refused cell is named by its column header and a 1-based row: `FirstYear + 1` is
        // reported as "row 2".
        Type(Find<QLineEdit>(d, FirstYear + 1), "abc");
        Type(Find<QLineEdit>(d, FirstRate + 2), "-");
        Type(Find<QLineEdit>(d, FirstRate), "1.2.3");
        Ok(d);
        ASSERT_EQ(prompts.boxes().size(), 1u) << boxes();
        const std::string& text = prompts.boxes()[0].text;
        for (const char* named : {"Year, row 2: \"abc\" is not a number", "Rate (MM/d), row 3: \"-\" is not a number",
                                  "Rate (MM/d), row 1: \"1.2.3\" is not a number"})
            EXPECT_NE(text.find(named), std::string::npos) << named << "\n" << text;
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(Find<QLineEdit>(d, FirstYear + 1)->text(), "2") << "the cell shows what it held";
        // The rate cell shows its stored number formatted with "%g", the way the dialog fills the
        // cells.
        EXPECT_EQ(Find<QLineEdit>(d, FirstRate + 2)->text().toStdString(),
                  FormatText("%g", static_cast<double>(before.rate[2])));
        EXPECT_EQ(std::memcmp(&g_DemandCurve, &before, sizeof before), 0) << "nothing is stored";
        EXPECT_EQ(g_ProjectSaved, 1);

        prompts.clearRecord();
        // The refused cells already show their stored values again, so one valid entry is enough
        // for OK to pass with no message.
        Type(Find<QLineEdit>(d, FirstRate + 1), "182.5");
        Ok(d);
        EXPECT_EQ(boxes(), "");
    });
    EXPECT_FALSE(leftOpen);
    EXPECT_EQ(g_DemandCurve.rate[1], 182.5f);
    const std::string saved = work.path() + "scheduled";
    prompts.fileChoices.push_back(saved);
    command(Cmd::SaveProjectAs);
    openProject(saved + ".pro");
    ASSERT_EQ(g_ProjectLoaded, 1) << boxes();
    EXPECT_EQ(g_DemandCurve.rowCount, before.rowCount);
    // The exact float typed survives a save and a read.
    EXPECT_EQ(g_DemandCurve.rate[1], 182.5f) << "the number typed is saved";
}

TEST_F(SettingsDialogsTest, AutoDevelopCancelChangesNothingAndRefusalsAreShown)
{
    using namespace AutoDevelopId;
    // The queue is copied, so that entries added in the dialog can be shown not to reach the
    // model.
    const DevelopQueue before = g_DevelopQueue;
    withDialog(Cmd::AutoDevelop, "AutoDevelop", [&](QDialog& d) {
        // Add with nothing selected shows a warning and adds nothing.
        Find<QPushButton>(d, Add)->click();
        EXPECT_EQ(boxes(), "Korvane Avoiding a problem Warning: Please Select an item to Add\n");
        Find<QListWidget>(d, WellList)->item(0)->setSelected(true);
        Find<QPushButton>(d, Add)->click();
        // The added well makes three rows, but only inside the dialog.
        EXPECT_EQ(Find<QListWidget>(d, Sequence)->count(), 3);
        // Unchecking automatic development disables the demand node, swing capacity and schedule
        // controls.
        Find<QCheckBox>(d, AutoDevelop)->setChecked(false);
        EXPECT_FALSE(Find<QComboBox>(d, DemandNode)->isEnabled());
        EXPECT_FALSE(Find<QCheckBox>(d, SwingCapacity)->isEnabled());
        EXPECT_FALSE(Find<QLineEdit>(d, FirstYear)->isEnabled());
        Cancel(d);
    });
    EXPECT_EQ(g_DevelopQueue.entryCount, before.entryCount);
    EXPECT_EQ(DevelopEntryText(g_DevelopQueue, 1), DevelopEntryText(before, 1));
    EXPECT_EQ(g_AutoDevelop, 1);
    EXPECT_EQ(g_ProjectSaved, 1);
}

// ---- Reserve allocation and the about box -----------------------------------------------------

TEST_F(SettingsDialogsTest, ReserveAllocationStoresTheYearAndEveryRow)
{
    using namespace ReserveAllocationId;
    // This dialog is opened by a direct call, not by a command, so `withModal` is given the call
    // as its opener.
    auto open = [&] { RunReserveAllocationDialog(&frame()); };
    withModal(
        "RESALLOCDLG",
        [&](QDialog& d) {
            EXPECT_EQ(d.windowTitle(), "Reserve Allocation Factors");
            // `FirstNgl + 28` is the 29th row; the first, cancelled round must leave its value at
            // 0.
            Type(Find<QLineEdit>(d, FirstNgl + 28), "0.75");
            Cancel(d);
        },
        open);
    EXPECT_FLOAT_EQ(g_AllocationTable->ngl[28], 0.0f);

    withModal(
        "RESALLOCDLG",
        [&](QDialog& d) {
            // The row labels follow the typed first year: 2030 makes the next row 2031, and
            // `FirstYearLabel + 27` shows 2030 + 28 = 2058.
            Type(Find<QLineEdit>(d, FirstYear), "2030");
            EXPECT_EQ(Find<QLabel>(d, FirstYearLabel)->text(), "2031");
            EXPECT_EQ(Find<QLabel>(d, FirstYearLabel + 27)->text(), "2058");
            Type(Find<QLineEdit>(d, FirstNgl + 28), "0.75");
            Type(Find<QLineEdit>(d, FirstFuel), "0.0125");
            Type(Find<QLineEdit>(d, FirstFlare + 3), "0.5");
            Ok(d);
        },
        open);
    EXPECT_EQ(g_AllocationFirstPeriod, 2030);
    // That gives 29 rows, from 2030 to 2058, so `ngl[28]` belongs to 2058.
    EXPECT_EQ(g_AllocationTable->rowCount, 29);
    EXPECT_FLOAT_EQ(g_AllocationTable->ngl[28], 0.75f);
    EXPECT_FLOAT_EQ(g_AllocationTable->fuel[0], 0.0125f);
    EXPECT_FLOAT_EQ(g_AllocationTable->flare[3], 0.5f);
    EXPECT_EQ(g_ProjectSaved, 0);
}

TEST_F(SettingsDialogsTest, AboutBoxHelpOpensTheManualsStartPage)
{
    withDialog(Cmd::AboutBox, "AboutBox", [&](QDialog& d) {
        bool described = false;
        for (const QLabel* label : d.findChildren<QLabel*>())
            described = described || label->text() == kProgramDescription;
        EXPECT_TRUE(described);
        // Help leaves the about box open and makes one launch, whose only argument is the manual's
        // start page under the program folder.
        Find<QPushButton>(d, kHelpId)->click();
        EXPECT_TRUE(d.isVisible());
        Ok(d);
    });
    ASSERT_EQ(launcher.launches.size(), 1u);
    EXPECT_EQ(launcher.launches[0].arguments, (std::vector<std::string>{g_ProgramFolder + "help/index.htm"}));
}

}  // namespace
