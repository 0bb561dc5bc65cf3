#pragma once
// The values each numeric setting of the settings file may take. The settings reader resets a value
// outside its range to the setting's default and says so; the preferences refuse one as the data
// dialogs refuse a box.
#include "model/edit/entry_checks.h"

// A fraction of the pore volume: 0 up to, not including, 1 (the depletion and influx terms divide
// by 1 - saturation).
BoxRange WaterSaturationRange();
// Rock and water compressibility, 1E-6 / psi: 0 (the pore volume and water taken as
// incompressible) and above.
BoxRange CompressibilityRange();
// A pressure tolerance, psi: above 0.
BoxRange ToleranceRange();
// A count of solve passes: a whole number from 1 to 999 (the box shows three digits).
BoxRange IterationCountRange();
// A percentage: 0 to 100.
BoxRange PercentRange();
// A fraction: 0 to 1.
BoxRange FractionRange();
// A switch: 0 (off) or 1 (on).
BoxRange SwitchRange();
// One of `count` choices numbered from 0.
BoxRange ChoiceRange(int count);
