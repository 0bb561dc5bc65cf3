// The well's "Capital" button: the cost shows as money (two decimals, no run of float digits), an
// OK without an edit keeps every digit of it, and what no cost can be is refused by name with the
// cost kept.
#include "tests/app/well_dialog_test_fixture.h"

#include "app/dialogs/well_sub_dialogs.h"

#include <QPushButton>

namespace {

class WellCapitalTest : public WellDialogTest {
protected:
    // Opens the capital dialog from the well dialog, as its button does, and runs `drive` on it.
    static void DriveCapital(WellDialog& dialog, const std::function<void(QDialog&)>& drive)
    {
        RunModal("CAPITAL", drive, [&] { Click(Find<QPushButton>(&dialog, WellDialogId::Capital)); });
    }
};

struct CapitalCase {
    const char* what;
    float held;
    const char* shown;
    const char* typed;    // nullptr: OK as shown
    const char* refusal;  // empty: taken
    float stored;
};

TEST_F(WellCapitalTest, CapitalShowsAsMoneyAndTakesOnlyACost)
{
    const CapitalCase cases[] = {
        {"a round cost", 2500000.0f, "2500000.00", nullptr, "", 2500000.0f},
        // The box shows cents; the cost it holds keeps its digits when left as shown.
        {"a cost finer than cents, left as shown", 1234.5678f, "1234.57", nullptr, "", 1234.5678f},
        {"no cost yet", 0.0f, "0.00", nullptr, "", 0.0f},
        {"a cost typed", 0.0f, "0.00", "1500.25", "", 1500.25f},
        {"letters", 750.0f, "750.00", "abc", "\"abc\" is not a number", 750.0f},
        {"a negative cost", 750.0f, "750.00", "-5", "\"-5\" is below 0", 750.0f},
    };
    for (const CapitalCase& c : cases) {
        SCOPED_TRACE(c.what);
        const auto dialog = openAt("N-01");
        const int well = g_CurrentWell;
        g_WellBlock->wellCapital[well] = c.held;
        DriveCapital(*dialog, [&](QDialog& capital) {
            QLineEdit* box = Find<QLineEdit>(&capital, WellSubDialogId::Capital);
            EXPECT_EQ(box->text().toStdString(), c.shown);
            if (c.typed)
                Type(box, c.typed);
            ui.clearRecord();
            Click(Find<QPushButton>(&capital, kOkId));
            if (*c.refusal) {
                EXPECT_TRUE(capital.isVisible());
                EXPECT_EQ(boxes(),
                          std::string("Data Input Error: These boxes do not hold a number their field "
                                      "takes, and keep the value they held:\n  Initial Capital (M$): ")
                              + c.refusal + "\n\n");
                EXPECT_EQ(box->text().toStdString(), c.shown);
            } else {
                EXPECT_EQ(boxes(), "");
                EXPECT_EQ(capital.result(), QDialog::Accepted);
            }
        });
        EXPECT_EQ(g_WellBlock->wellCapital[well], c.stored);
        dialog->reject();
    }
}

}  // namespace
