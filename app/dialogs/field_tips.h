#pragma once
// The full names and units of the fields whose captions are abbreviated ("Presr", "Aban Pres",
// "Prs into nd"), shown as tooltips over the caption and its box.
#include <string_view>

// The tip for a field captioned `caption`; empty when the caption says it all.
std::string_view FieldTip(std::string_view caption);
