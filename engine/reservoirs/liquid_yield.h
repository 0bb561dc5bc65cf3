#pragma once
// The liquids that come with a reservoir's gas: its condensate yield, its water-gas ratio table and
// the water vapour the gas carries.

// Condensate yield, bbl/MMscf, of `reservoir` at pressure p by its yield mode: 0 none, 1 the first
// YIELDTAB value, above 1 the YIELDTAB read at p; a negative mode gives 0.
float ReservoirLiquidYield(float pressure, int reservoir);

// The oil that comes with the reservoir's gas, bbl/MMscf: its C3 and C4 yields when a C3 yield is
// given, else its condensate yield at its current pressure.
float ReservoirOilYield(int reservoir);

// Water per gas of the reservoir's production at its current pressure, bbl/MMscf: its water-gas
// ratio table and the vapour its gas carries.
float ReservoirWaterYield(int reservoir);

// The reservoir's water-gas ratio, bbl/MMscf, from its WGRRECTAB at its percent recovered (second
// order inside the table); 0 without a table; never negative.
float ReservoirTableValue(int reservoir);

// Water carried as vapour by the gas, bbl/MMscf, at p psi and T deg F: 0 outside
// 1 < p <= 25000 and 10 < T <= 500.
float GasWaterContent(float pressure, float temperature);

// The oil and water rates, bbl/d, that come with `gasRate` MMscf/d from the well's first reservoir
// at its current pressure (none for no gas).
struct WellLiquids {
    float oil = 0.0f;
    float water = 0.0f;
};
WellLiquids WellLiquidRatesAt(int well, float gasRate);

// WellLiquidRatesAt's rates written to the well's gas, oil and water rate fields.
void UpdateWellLiquidRates(int well, float gasRate);
