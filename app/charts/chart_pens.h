#pragma once
// The line attributes of chart series: a pair (style, colour) that the chart windows advance
// before each series, and the pen each pair draws with. The style runs from -1 (solid) to 4, the
// colour from 0 to 4; the colour changes from one series to the next and the style once every
// four series, so neighbouring series differ in colour and groups of four in dash pattern. The
// colour drawn is chosen by the whole pair, so the first dozen series of a chart all differ in
// colour as well.
#include <QPen>

struct PenPair {
    int style = -1;  // -1 solid, 0 dash, 1 dot, 2 dash-dot, 3 dash-dot-dot, 4 long dash
    int colour = 0;  // 0 dark grey, 1 blue, 2 red, 3 green, 4 orange
    friend bool operator==(const PenPair&, const PenPair&) = default;
};

// The first pair is given by advancing these: the live chart starts from (-1, 0) and so draws
// (-1,1), (-1,2), (-1,3), (-1,4), (0,1) ...; the result chart starts from (-1, -1) and so draws
// (-1,0) ... (-1,4), (0,1) ...
inline constexpr PenPair kRateChartPenStart{-1, 0};
inline constexpr PenPair kResultChartPenStart{-1, -1};

// The pair after `pair`: the colour steps up to 4, then goes back to 1 with the next style (after
// style 4 the styles start again at 0).
constexpr PenPair NextPenPair(PenPair pair)
{
    constexpr int kLastColour = 4;
    constexpr int kLastStyle = 4;
    if (pair.colour >= kLastColour) {
        pair.colour = 1;
        pair.style = pair.style < kLastStyle ? pair.style + 1 : 0;
    } else {
        ++pair.colour;
    }
    return pair;
}

// The pen of a pair at `width` pixels; a pair out of range draws as the nearest one in range.
QPen PenOf(PenPair pair, int width);
// The entry of the colour table a pair draws with: every pair of the first three styles has its
// own.
int PenColourIndex(PenPair pair);
