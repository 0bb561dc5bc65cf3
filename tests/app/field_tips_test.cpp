// Abbreviated captions carry their full name and unit as a tooltip over the caption and its box,
// and the boxes whose caption named no unit now name it.
#include "tests/app/dialog_fixture.h"

#include "app/dialogs/node_dialog.h"
#include "app/dialogs/reservoir_dialog.h"
#include "app/dialogs/well_dialog.h"

#include <memory>

namespace {

class FieldTipsTest : public DialogTest {
protected:
    // The caption of that text in `dialog`; nullptr when there is none.
    static QLabel* Caption(const QWidget& dialog, const char* text)
    {
        for (QLabel* label : dialog.findChildren<QLabel*>())
            if (label->text() == text)
                return label;
        return nullptr;
    }

    // Every caption in `expected` exists, and its tooltip holds `tip`; so does its box, by id.
    struct Expected {
        const char* caption;
        int box;  // 0: a column heading with no box of its own
        const char* tip;
    };
    static void Check(const QWidget& dialog, const std::vector<Expected>& expected)
    {
        for (const Expected& e : expected) {
            SCOPED_TRACE(e.caption);
            QLabel* caption = Caption(dialog, e.caption);
            ASSERT_NE(caption, nullptr);
            EXPECT_TRUE(caption->toolTip().contains(e.tip)) << caption->toolTip().toStdString();
            if (e.box != 0) {
                auto* box = Find<QWidget>(&dialog, e.box);
                ASSERT_NE(box, nullptr);
                EXPECT_TRUE(box->toolTip().contains(e.tip)) << box->toolTip().toStdString();
            }
        }
    }
};

TEST_F(FieldTipsTest, WellDialog)
{
    SelectWell("N-01");
    WellDialog dialog;
    dialog.show();
    Check(dialog,
          {
              {"Max (MMscf/d)", WellDialogId::MaxRate, "MMscf/d"},
              {"Min (MMscf/d)", WellDialogId::MinRate, "MMscf/d"},
              {"or cnst WH Prs", WellDialogId::WellheadPressure, "wellhead pressure (psig)"},
              {"Recomplete to Reservoir...", 0, ""},
          });
    dialog.reject();
}

TEST_F(FieldTipsTest, NodeDialog)
{
    SelectNode("G1");
    NodeDialog dialog;
    dialog.show();
    Check(dialog,
          {
              {"Fixed Fuel Gas (MMscf/d)", NodeDialogId::FixedFuel, "MMscf/d"},
              {"Maximum QGas", NodeDialogId::MaximumGas, "Maximum gas throughput"},
              {"Prs into nd", 0, "inlet pressure"},
              {"DownTime (%)", NodeDialogId::DownTime, "off line"},
          });
    dialog.reject();
}

TEST_F(FieldTipsTest, ReservoirDialog)
{
    SelectReservoir("NORTH");
    ReservoirDialog dialog;
    dialog.show();
    Check(dialog,
          {
              {"Initial Presr (psig)", ReservoirDialogId::InitialPressure, "Initial reservoir pressure"},
              {"Aban Pres", 0, "Abandonment pressure of the reservoir (psig)"},
              {"Rec fact (%)", ReservoirDialogId::RecoveryFactor, "Recovery factor"},
          });
    dialog.reject();
}

}  // namespace
