#pragma once
// The data dialogs over the example project, opened and solved through the core with the engine's
// hooks, every message box answered by the recording UI. The dialogs are shown non-modally; a
// modal one the dialog under test opens is driven from a timer (RunModal).
#include "tests/engine/forecast/forecast_fixture.h"
#include "tests/engine/forecast/model_image.h"

#include "app/dialogs/dialog_controls.h"
#include "engine/equipment/pipeline_match.h"
#include "model/history/history_records.h"
#include "model/store/object_lookup.h"
#include "model/util/number_format.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <functional>
#include <string>
#include <vector>

class DialogTest : public ForecastTest {
protected:
    void SetUp() override
    {
        ForecastTest::SetUp();
        ASSERT_EQ(open(ExampleProject("brackwater_field.pro")), 0);
        g_HistoryCount = 0;
        g_MatchPoint = MatchPoint{};
        ui.clearRecord();
    }

    void TearDown() override
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ForecastTest::TearDown();
    }

    // Makes the node named `name` the current node (and the one an equipment dialog edits).
    static ObjectRef SelectNode(const char* name)
    {
        const ObjectRef ref = LookupObject(name, ObjectNode);
        EXPECT_EQ(ref.kind, ObjectNode) << name;
        g_CurrentLevel = g_EditLevel = ref.level;
        g_CurrentNode = g_EditNode = ref.index;
        return ref;
    }

    // Makes the well named `name` the current one; returns its index.
    static int SelectWell(const char* name)
    {
        const ObjectRef ref = LookupObject(name, ObjectWell);
        EXPECT_EQ(ref.kind, ObjectWell) << name;
        g_CurrentWell = ref.index;
        return ref.index;
    }

    // Makes the reservoir named `name` the current one; returns its index.
    static int SelectReservoir(const char* name)
    {
        const ObjectRef ref = LookupObject(name, ObjectReservoir);
        EXPECT_EQ(ref.kind, ObjectReservoir) << name;
        g_CurrentReservoir = ref.index;
        return ref.index;
    }

    template <typename Control>
    static Control* Find(const QWidget* dialog, int id)
    {
        auto* control = dialog->findChild<Control*>(ControlName(id));
        EXPECT_NE(control, nullptr) << "control " << id;
        return control;
    }

    // Types `text` into a box as the user would (the box's own edit signals fire).
    static void Type(QLineEdit* box, const QString& text)
    {
        box->selectAll();
        box->del();
        QTest::keyClicks(box, text);
    }

    static void Choose(QComboBox* combo, int index)
    {
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }

    static void Click(QAbstractButton* button) { button->click(); }

    // Runs the work posted so far (a dialog's Apply, say).
    static void Settle()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }

    // Runs `open` (which opens a modal dialog) with `drive` called on that dialog once it shows.
    // The dialog's object name must be `expected`; a dialog still open after `drive` is cancelled.
    static void RunModal(const char* expected, const std::function<void(QDialog&)>& drive,
                         const std::function<void()>& open)
    {
        bool driven = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            driven = true;
            EXPECT_EQ(dialog->objectName(), expected);
            drive(*dialog);
            if (dialog->isVisible())
                dialog->reject();
        });
        open();
        EXPECT_TRUE(driven) << expected << " never showed";
    }

    // The texts and captions of the boxes shown since the last clear, one per line.
    std::string boxes() const
    {
        std::string text;
        for (const ShownBox& box : ui.boxes())
            text += box.caption + ": " + box.text + "\n";
        return text;
    }

    std::vector<std::string> history() const
    {
        std::vector<std::string> records;
        for (int i = 0; i < g_HistoryCount; ++i)
            records.push_back(HistoryRecordText(i));
        return records;
    }
};
