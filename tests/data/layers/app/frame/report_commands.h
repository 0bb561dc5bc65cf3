#pragma once
// The frame's report command, which no dialog may include.
bool SaveReport();
