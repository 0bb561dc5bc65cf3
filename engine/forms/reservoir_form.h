#pragma once
// One reservoir as the reservoir dialog shows it and stores it, without the window: its name,
// pressures and gas, its model with the gas in place or the pressure table, and its liquid yield,
// in the units the boxes show (the residue as a percentage), loaded from the reservoir block and
// stored back with the tables that follow from them. The dialog fills its controls from a form and
// hands what the user typed back as a form.
#include "model/edit/entry_checks.h"

#include <string>
#include <vector>

struct ReservoirForm {
    std::string name;
    bool nameTyped = false;  // the name is stored only when typed: a read takes a blank out of it
    double recoveryFactorPercent = 0.0;
    double initialPressure = 0.0;  // psig
    double temperature = 0.0;      // deg F
    double gravity = 0.0;
    double heatingValue = 0.0;  // BTU
    // The cumulatives to date; a reservoir that has produced no gas shows neither (both read 0).
    double cumGas = 0.0;      // MMscf
    double cumOil = 0.0;      // Mbbl
    int model = 0;            // ReservoirOgipOnly, ReservoirRgip, the two table models, ReservoirResDeliv
    double gasInPlace = 0.0;  // MMscf
    // The recoverable gas and the abandonment pressure of the recoverable-gas model (0 under others,
    // where their boxes show "N/A").
    double recoverableGas = 0.0;
    double abandonPressure = 0.0;
    // The pressure table as typed: pressure (or p/z under the p/z model) and gas produced (MMscf);
    // kMaxPressureTableRows rows, empty under the deliverability model.
    std::vector<EntryRow> tableRows;
    int yieldMode = 0;                // 0 dry gas, 1 a constant yield, 2 the yield table, 3 NGL components
    std::string constantYield;        // empty under the yield table
    std::vector<EntryRow> yieldRows;  // pressure and yield; kMaxYieldRows rows, filled under the table
    double c3Yield = 0.0;             // b/MM
    double c4Yield = 0.0;
    double residuePercent = 0.0;  // the reservoir keeps a fraction
};

// What the dialog shows of `reservoir`. The blocks are not changed.
ReservoirForm LoadReservoirForm(int reservoir);

// Stores `form` into `reservoir` as the dialog reads its panel: the name when typed, the values of
// the boxes, the fields of the model (the gas in place follows the table under a table model and
// the deliverability table under the deliverability model), the liquid yield, and the reservoir's
// depletion tables built again. A pressure table of fewer than 3 rows is stored with its warning.
// True when a byte of the reservoir block changed; a form loaded and stored without an edit stores
// what the reservoir held.
bool StoreReservoirForm(int reservoir, const ReservoirForm& form);

// Apply: the form stored, and the network built again at the next solve.
bool ApplyReservoirForm(int reservoir, const ReservoirForm& form);
// OK: the form stored, and every reservoir's pressure follows the edited tables at once (an edit
// moves no time: no step is taken); the network is built again at the next solve.
bool KeepReservoirForm(int reservoir, const ReservoirForm& form);

// A model chosen on the panel: the reservoir takes it (after the form typed under the model shown
// was stored).
void ChooseReservoirModel(int reservoir, int model);

// The reservoir shown has its gas tables built from its pressure, temperature and gravity as they
// stand, unless its liquids are given as NGL components.
void BuildShownGasTables(int reservoir);
