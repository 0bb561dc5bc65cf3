#include "model/util/status_messages.h"

#include "model/util/dates.h"
#include "platform/recording_ui_services.h"

#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

class StatusRing : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_StatusMessages = m_ring.get();
        ClearStatusMessages();
        g_StatusHiddenByUser = false;
        SetStartDate("07/01/2022");
        UpdateCurrentDate(0);
    }
    void TearDown() override
    {
        g_StatusMessages = nullptr;
        g_StatusHiddenByUser = false;
        g_StartDate.clear();
        g_StartDay = 0;
    }
    StatusMessageRing& ring() { return *m_ring; }

    RecordingUiServices m_ui;
    ScopedUiServices m_installed{m_ui};

private:
    std::unique_ptr<StatusMessageRing> m_ring = std::make_unique<StatusMessageRing>();
};

}  // namespace

TEST_F(StatusRing, ALineIsTheDateAndTheMessage)
{
    AddStatusMessage("abc");
    ASSERT_EQ(ring().count, 1);
    EXPECT_STREQ(ring().line[0], "07/01/2022 : abc");
    EXPECT_EQ(ring().length[0], 16);
    EXPECT_FLOAT_EQ(ring().timeStamp[0], static_cast<float>(DateToYears("07/01/2022")));
    EXPECT_EQ(m_ui.callCount("showStatusWindow"), 1);
    EXPECT_EQ(m_ui.callCount("repaintStatusWindow"), 1);
}

// The ring holds 199 lines: the 200th message drops the first, the count stays 199, stamps and
// lengths move with their lines and slot 199 is never used.
TEST_F(StatusRing, WrapsAt199)
{
    for (int i = 0; i < 199; ++i) {
        UpdateCurrentDate(i);
        AddStatusMessage("message " + std::to_string(i));
    }
    ASSERT_EQ(ring().count, 199);
    const float secondStamp = ring().timeStamp[1];
    UpdateCurrentDate(500);
    AddStatusMessage("message 199");
    ASSERT_EQ(ring().count, 199);
    EXPECT_STREQ(ring().line[0], "07/02/2022 : message 1");
    EXPECT_FLOAT_EQ(ring().timeStamp[0], secondStamp);
    EXPECT_EQ(ring().length[0], static_cast<int>(std::strlen(ring().line[0])));
    EXPECT_STREQ(ring().line[198], "11/13/2023 : message 199");
    EXPECT_FLOAT_EQ(ring().timeStamp[198], static_cast<float>(DateToYears("11/13/2023")));
    EXPECT_EQ(ring().line[199][0], '\0');
    EXPECT_EQ(ring().length[199], 0);
    for (int i = 1; i < 199; ++i)
        EXPECT_LE(ring().timeStamp[i - 1], ring().timeStamp[i]) << i;
}

TEST_F(StatusRing, LongMessagesAreCutToTheLine)
{
    std::string record = "Rem " + std::string(300, 'x');
    AddStatusMessage(record);
    EXPECT_EQ(ring().length[0], StatusLineChars - 1);
    EXPECT_EQ(std::strlen(ring().line[0]), static_cast<std::size_t>(StatusLineChars - 1));
    EXPECT_EQ(std::string(ring().line[0]).substr(0, 17), "07/01/2022 : Rem ");
}

TEST_F(StatusRing, ClearEmptiesEverySlot)
{
    AddStatusMessage("one");
    AddStatusMessage("two");
    ClearStatusMessages();
    EXPECT_EQ(ring().count, 0);
    EXPECT_EQ(ring().line[1][0], '\0');
    EXPECT_EQ(ring().length[0], 0);
    EXPECT_EQ(ring().timeStamp[1], 0.0f);
}

TEST_F(StatusRing, AWindowTheUserHidStaysHidden)
{
    HideStatusWindow();
    EXPECT_EQ(m_ui.callCount("hideStatusWindow"), 1);
    AddStatusMessage("quiet");
    EXPECT_EQ(m_ui.callCount("showStatusWindow"), 0);
    EXPECT_EQ(m_ui.callCount("repaintStatusWindow"), 1);
    EXPECT_EQ(ring().count, 1);
}

TEST_F(StatusRing, NoRingNoCrash)
{
    g_StatusMessages = nullptr;
    AddStatusMessage("dropped");
    ClearStatusMessages();
    EXPECT_TRUE(m_ui.calls().empty());
}
