#include "model/util/number_text.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

// Numbers in the Status window's lines: "2000", not "2000.000000".
TEST(PlainNumberText, NoTrailingZeros)
{
    const std::pair<double, const char*> cases[] = {
        {2000.0, "2000"}, {2.5, "2.5"},     {0.125, "0.125"},  {0.0001, "0"},
        {-0.0001, "0"},   {-3.75, "-3.75"}, {1e7, "10000000"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(PlainNumberText(value), text) << value;
}

// A capital cost reads as money: "2,500,000", not "2500000.000000".
TEST(MoneyText, GroupedThousandsAndCentsOnlyWhenThere)
{
    const std::pair<double, const char*> cases[] = {
        {2500000.0, "2,500,000"},
        {1234.5, "1,234.50"},
        {999.0, "999"},
        {1000.0, "1,000"},
        {-75000.0, "-75,000"},
        {0.0, "0"},
        {0.004, "0"},
        {-0.004, "0"},
        {2.5, "2.50"},
        {123456.789, "123,456.79"},
        {100000.0, "100,000"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(MoneyText(value), text) << value;
}

}  // namespace
