#pragma once
// The reserve allocation factors as their dialog edits them: the year of the first row and, for
// each of the rows shown, the NGL, fuel and flare fractions.
#include <array>
#include <vector>

inline constexpr int kAllocationRowsShown = 29;

struct AllocationForm {
    int firstYear = 0;
    std::vector<std::array<float, 3>> rows;  // NGL, fuel, flare; kAllocationRowsShown of them
};

AllocationForm CurrentAllocationForm();

// Stores the first year and the rows given; the table then holds its rows up to the last one given
// a factor (rows a project file brought past it are kept). The project is marked unsaved when
// anything changed: an OK without an edit changes nothing.
void StoreAllocationForm(const AllocationForm& form);
