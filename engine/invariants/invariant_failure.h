#pragma once
// One broken invariant after a forecast step: the step's date, the node, well or reservoir, the
// invariant's name and the two numbers that should agree (or the value and the bound it broke).
#include <string>
#include <vector>

struct InvariantFailure {
    std::string date;       // the forecast date the step reached
    std::string where;      // "node NAME", "well NAME", "reservoir NAME" or "field"
    std::string invariant;  // a short fixed name, the same for every failure of its kind
    double expected = 0.0;  // what the invariant asks (or the bound)
    double actual = 0.0;    // what the model holds

    // "DATE WHERE: INVARIANT expected E, found A".
    std::string Text() const;
};

using InvariantFailures = std::vector<InvariantFailure>;
