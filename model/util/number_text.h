#pragma once
// Numbers written into the messages the user reads.
#include <string>

// A number as a message to the user writes it: no trailing zeros, at most three decimals
// ("2000", "2.5", "0.125"). Not a number or infinite values as printf writes them.
std::string PlainNumberText(double value);
// An amount of money: thousands grouped by commas, cents only when there are any
// ("2,500,000", "1,234.50", "-75,000").
std::string MoneyText(double value);
