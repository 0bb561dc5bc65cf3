#pragma once
// Folding one measured well test (a rate at a flowing tubing pressure and a reservoir pressure)
// into a well's deliverability curves: the well-test utility's Apply and the well plot's
// Ctrl-click.

enum class WellTestMerge {
    AddedToCurve,  // the test became one more point of the curve whose key lies within the tolerance
    NewCurve,      // no curve lay within the tolerance: a new curve was made around the test
    Refused,       // the curve or the well was full; the user was told and nothing changed
    Declined,      // the test lay above the reservoir's initial pressure and the user kept it out
};

// The tolerance the well-test utility and the plot's Ctrl-click use, psi.
inline constexpr double kWellTestKeyTolerance = 50.0;

// Merges the test (`rate` MMscf/d at tubing pressure `key` and reservoir pressure `pressure`) into
// the curves of `well`:
// - the first curve whose key differs from `key` by less than `tolerance` gets the point, its
//   points then ordered by rate, largest first; refused when that curve already holds 15 points;
// - otherwise a new curve keyed `key` gets the test point, a point of no flow at the reservoir
//   pressure the existing curves give for zero rate at this key (the key itself when the well has
//   no curves), and, when the existing curves can be read there, the rate they give at the initial
//   pressure of the well's first reservoir; its points are ordered by rate, largest first, the
//   curves by key (SortWellCurves) and g_CurrentWellCurve becomes 0. Refused when the well
//   already holds 15 curves.
// A refusal shows a message captioned "Korvane Warning". A test whose reservoir pressure lies above
// the initial pressure of the well's first reservoir is merged only when the user answers Yes to
// the question that says so.
WellTestMerge MergeWellTest(int well, double rate, double key, double pressure, double tolerance);
