#pragma once
// A fresh store for each test, reset the way New and Open reset it, with a recording UI.
#include "model/settings/ini_settings.h"
#include "model/store/data_store.h"
#include "model/store/model_state.h"
#include "model/store/project_defaults.h"
#include "model/store/run_state.h"
#include "model/store/store_hooks.h"
#include "platform/counting_allocator.h"
#include "platform/recording_ui_services.h"

#include <gtest/gtest.h>

class StoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        RestoreSettingDefaults();
        m_previousHooks = SetStoreHooks({});
        AllocateDataStore();
        NewProjectData();
        ResetRunState();
        ui.clearRecord();
    }

    void TearDown() override
    {
        EXPECT_EQ(ui.pendingAnswers(), 0u) << "answers were scripted for message boxes that never came";
        ReleaseDataStore();
        SetStoreHooks(m_previousHooks);
        FailCountedAllocationAt(0);
    }

    RecordingUiServices ui;
    ScopedUiServices scopedUi{ui};

private:
    StoreHooks m_previousHooks;
};
