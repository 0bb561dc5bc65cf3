#include "analysis/exception.h"

#include <gtest/gtest.h>

#include <string>

#include "analysis/debug_output.h"

using namespace Analysis;

TEST(AnalysisException, CarriesTheStringTableText) {
  const struct {
    unsigned id;
    const char* text;
  } cases[] = {
      {1, "Singular Matrix."},
      {2, "No root found for the polynomial."},
      {3, "Internal program error.  If this continues, please report it to the program vendor."},
      {4, "No regression parameters selected."},
      {5, "Not enough data points for regression."},
      {99, ""},  // no such entry: an empty text, as a missing string-table entry loads
  };
  for (const auto& c : cases) {
    try {
      AnalysisThrowException(c.id);
      FAIL() << "no exception for id " << c.id;
    } catch (const std::exception& e) {  // thrown by value, caught by reference, a std::exception
      const auto* analysis = dynamic_cast<const CAnalysisException*>(&e);
      ASSERT_NE(analysis, nullptr);
      EXPECT_STREQ(analysis->GetError(), c.text);
      EXPECT_STREQ(e.what(), c.text);
      EXPECT_EQ(analysis->GetId(), c.id);
    }
  }
}

TEST(AnalysisException, CopiesTheWholeMessage) {
  CAnalysisException a(kSingularMatrix);
  CAnalysisException b(kNoPolynomialRoot);
  b = a;
  EXPECT_STREQ(b.GetError(), "Singular Matrix.");
  CAnalysisException c(b);
  EXPECT_STREQ(c.GetError(), "Singular Matrix.");
}

namespace {
std::string g_captured;
void Capture(const char* text) { g_captured += text; }
}  // namespace

TEST(DebugOutput, GoesToTheInstalledSinkAndCanBeSilenced) {
  g_captured.clear();
  DebugOutputFunction previous = SetDebugOutput(&Capture);
  DebugOutput("one ");
  SetDebugOutput(nullptr);
  DebugOutput("two ");
  SetDebugOutput(&Capture);
  DebugOutput("three");
  SetDebugOutput(previous);
  EXPECT_EQ(g_captured, "one three");
}
