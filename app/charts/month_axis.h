#pragma once
// The x axis of both charts: months (step units for the live chart) from 0, labelled "MM/YY"
// every 12, 6, 3 or 1 of them as the span grows.

// The label step for an axis `span` long: 12 above 60, 6 above 12, 3 above 3, else 1.
constexpr int XLabelStep(double span)
{
    if (span > 60.0)
        return 12;
    if (span > 12.0)
        return 6;
    if (span > 3.0)
        return 3;
    return 1;
}
