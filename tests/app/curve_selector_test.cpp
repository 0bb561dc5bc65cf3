// The row that walks a data dialog's curves, wells, nodes or reservoirs: its controls carry the
// ids the dialogs and their tests find them by, "<" and ">" are greyed at the ends of the list (and
// both while a new key is being typed), and a press says which way to go.
#include "app/dialogs/curve_selector.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

TEST(CurveSelector, ControlsCarryTheirIdsAndOptionalPartsAreLeftOut)
{
    const CurveSelector full(nullptr, "Pres Out", {1019, 1018, 1020, 1021, 1022}, 8);
    EXPECT_EQ(full.caption()->objectName(), "id1019");
    EXPECT_EQ(full.caption()->text(), "Pres Out");
    EXPECT_EQ(full.combo()->objectName(), "id1018");
    EXPECT_TRUE(full.combo()->isEditable());
    EXPECT_EQ(full.previousButton()->objectName(), "id1020");
    EXPECT_EQ(full.nextButton()->objectName(), "id1021");
    EXPECT_EQ(full.newButton()->objectName(), "id1022");
    EXPECT_EQ(full.newButton()->text(), "new");

    const CurveSelector bare(nullptr, "", {0, 1000, 1001, 1002, 0}, 20);
    EXPECT_EQ(bare.caption(), nullptr);
    EXPECT_EQ(bare.newButton(), nullptr);
    EXPECT_EQ(bare.findChildren<QPushButton*>().size(), 2);
}

struct PositionCase {
    int current;
    int count;
    bool previous;
    bool next;
};

TEST(CurveSelector, StepsAreGreyedAtTheEndsAndWithNoCurveShown)
{
    const PositionCase cases[] = {
        {0, 3, false, true},  {1, 3, true, true},    {2, 3, true, false},
        {0, 1, false, false}, {-1, 3, false, false},  // no curve current
        {3, 3, false, false},                         // a new key typed past the last curve
        {0, 0, false, false},
    };
    CurveSelector selector(nullptr, "FTP", {1215, 1216, 1217, 1218, 1219}, 7);
    for (const PositionCase& c : cases) {
        selector.showPosition(c.current, c.count);
        EXPECT_EQ(selector.previousButton()->isEnabled(), c.previous) << c.current << " of " << c.count;
        EXPECT_EQ(selector.nextButton()->isEnabled(), c.next) << c.current << " of " << c.count;
    }
}

TEST(CurveSelector, PressesSayWhichWayToGo)
{
    CurveSelector selector(nullptr, "FTP", {1215, 1216, 1217, 1218, 1219}, 7);
    QSignalSpy steps(&selector, &CurveSelector::stepped);
    QSignalSpy added(&selector, &CurveSelector::newPressed);
    selector.nextButton()->click();
    selector.previousButton()->click();
    selector.newButton()->click();
    ASSERT_EQ(steps.size(), 2);
    EXPECT_EQ(steps[0][0].toInt(), 1);
    EXPECT_EQ(steps[1][0].toInt(), -1);
    EXPECT_EQ(added.size(), 1);
}

}  // namespace
