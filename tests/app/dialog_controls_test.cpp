// The dialogs' number boxes: FormatNumber's text without the float's binary noise, and a box left
// as it was shown giving back its value at full precision, while a typed box reads as typed (an
// empty or bad one as 0). The button row at a dialog's foot keeps its order.
#include "app/dialogs/dialog_controls.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct FormatCase {
    float value;
    double spec;
    const char* text;
};

TEST(DialogControls, FormattedNumberShowsNoBinaryNoise)
{
    const FormatCase cases[] = {
        {0.565f, 7.9, "0.565000000"},  // not 0.564999998
        {1.0f, 6.8, "1.00000000"},    {0.1f, 9.8, "0.10000000"},  {8.071f, 7.0, "8"},
        {52800.0f, 6.0, "52800"},     {123.456f, 6.2, "123.46"},  // rounded as the format rounds
        {-10.0f, 6.0, "-10"},         {0.0006f, 6.6, "0.000600"},
    };
    for (const FormatCase& c : cases)
        EXPECT_EQ(FormattedNumber(c.value, c.spec).toStdString(), c.text) << c.value << " " << c.spec;
}

TEST(DialogControls, NumberBoxGivesBackWhatItShowed)
{
    NumberBox box(nullptr, 1306);
    EXPECT_EQ(box.objectName(), "id1306");
    box.showValue(0.0006f, 6.3);
    EXPECT_EQ(box.text(), "0.001");
    EXPECT_FALSE(box.edited());
    EXPECT_EQ(static_cast<float>(box.value()), 0.0006f);
    EXPECT_EQ(box.valueText().toFloat(), 0.0006f);
    box.setText("0.002");
    EXPECT_TRUE(box.edited());
    EXPECT_EQ(static_cast<float>(box.value()), 0.002f);
    box.setText("");
    EXPECT_EQ(box.value(), 0.0);
    box.setText("abc");
    EXPECT_EQ(box.value(), 0.0);
    box.showText("N/A");
    EXPECT_EQ(box.value(), 0.0);
    EXPECT_EQ(box.valueText(), "N/A");
}

// Leading widgets at the left, then the stretch, the dialog's own buttons and OK, Cancel and Help;
// only the right-hand buttons take the alignment, and a missing Help or a null widget leaves no gap.
TEST(DialogControls, ButtonRowKeepsItsOrder)
{
    QDialog dialog;
    auto* reset = new QPushButton("Reset", &dialog);
    auto* apply = new QPushButton("Apply", &dialog);
    const StandardButtons standard = MakeStandardButtons(&dialog, true);
    QHBoxLayout* row = StandardButtonRow(standard, {reset, nullptr}, {apply}, Qt::AlignBottom);
    ASSERT_EQ(row->count(), 6);
    EXPECT_EQ(row->itemAt(0)->widget(), reset);
    EXPECT_EQ(row->itemAt(0)->alignment(), Qt::Alignment());
    EXPECT_NE(row->itemAt(1)->spacerItem(), nullptr);
    const QWidget* right[] = {apply, standard.ok, standard.cancel, standard.help};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(row->itemAt(i + 2)->widget(), right[i]) << i;
        EXPECT_EQ(row->itemAt(i + 2)->alignment(), Qt::AlignBottom) << i;
    }
    delete row;

    QDialog plain;
    QHBoxLayout* okCancel = StandardButtonRow(MakeStandardButtons(&plain, false));
    ASSERT_EQ(okCancel->count(), 3);
    EXPECT_EQ(okCancel->itemAt(1)->widget()->objectName(), ControlName(kOkId));
    EXPECT_EQ(okCancel->itemAt(2)->widget()->objectName(), ControlName(kCancelId));
    delete okCancel;
}

}  // namespace
