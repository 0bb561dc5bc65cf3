/*
 * Formats one invariant failure as a single report line with its numbers.
 */
#include "engine/invariants/invariant_failure.h"

#include <cstdio>

std::string InvariantFailure::Text() const
{
    char numbers[96];
    // %.6g keeps each number within 13 characters, so the 96-byte buffer always fits both.
    std::snprintf(numbers, sizeof numbers, "expected %.6g, found %.6g", expected, actual);
    return date + " " + where + ": " + invariant + " " + numbers;
}
