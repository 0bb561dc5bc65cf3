#pragma once
// The IPR export (command 1192): for every well with a reservoir, its gas rate at 25 tubing
// pressures from the reservoir's initial pressure down, as a tab-delimited text. The probe works on
// the live blocks and puts every well and reservoir field back afterwards, so the views and later
// steps see the state as it was.
#include <string>

inline constexpr int IprPointCount = 25;
inline constexpr float IprProbeMaximumRate = 100000.0f;

// The export's text: "%s \t %f \t %f \n" (well name, tubing pressure, gas rate) per point.
std::string IprCurvesText();

// Writes the text to `path`; false when the file cannot be written.
bool WriteIprCurves(const std::string& path);
