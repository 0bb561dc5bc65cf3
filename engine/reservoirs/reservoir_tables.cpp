#include "engine/reservoirs/reservoir_tables.h"

#include "engine/properties/gas_properties.h"
#include "engine/tables/interpolation.h"
#include "engine/tables/table_sorting.h"
#include "model/store/data_store.h"
#include "model/store/model_state.h"
#include "model/store/setting_values.h"
#include "model/util/field_units.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kAtmosphere = 14.7f;
constexpr int kCO2Word = 12;

// What one reservoir's table building reads and writes.
struct ReservoirRows {
    int r;
    float* cumulative;
    float* pz;
    float* pressure;
    float* z;
    double Tpc, Ppc, T_R, yCO2;

    explicit ReservoirRows(int reservoir) : r(reservoir)
    {
        ReservoirBlock& b = *g_ReservoirBlock;
        cumulative = b.tableCumGas[r];
        pz = b.tablePz[r];
        pressure = b.tablePressure[r];
        z = b.tableZ[r];
        Tpc = TpcFromGravity(b.spgGas[r]);
        Ppc = PpcFromGravity(b.spgGas[r]);
        T_R = b.temRes[r] + kRankineOffset;
        yCO2 = ReservoirCO2Fraction(r);
    }

    double ZAt(double p) const { return GasZFactor(T_R, Tpc, p, Ppc, yCO2); }
};

// A pressure over a z; a z of 0 or below (never a z) counts as 1.
float PressureOverZ(double p, double z) { return static_cast<float>(z > 0.0 ? p / z : p); }

void BuildCoalBedRows(ReservoirRows& rows)
{
    ReservoirBlock& b = *g_ReservoirBlock;
    const int r = rows.r;
    const double pi = b.prsRes[r];
    const double pLang = b.pLang[r];
    const double ogip = b.ogipMmcf[r];
    b.tableRows[r] = kLineTableRows;
    const double f0 = pi / (pi + pLang);
    rows.pressure[0] = static_cast<float>(pi);
    rows.pz[0] = static_cast<float>(f0);  // the Langmuir fraction, held in the p/z column
    // The table runs from discovery, as every reservoir's does: PRSRES is the pressure before any
    // gas was desorbed, and the gas produced before the start date is read off the table like any
    // other (a first row at CUMGASTODATE would put PRSRES after that gas and, past the second row's
    // cumulative, leave the column out of order).
    rows.cumulative[0] = 0.0f;
    for (int i = 1; i < kLineTableRows - 1; ++i) {
        const double p = pi - i * pi / 7.0;
        const double f = p / (p + pLang);
        rows.pressure[i] = static_cast<float>(p);
        rows.pz[i] = static_cast<float>(f);
        rows.cumulative[i] = static_cast<float>(f0 > 0.0 ? ogip - ogip * f / f0 : ogip);
    }
    rows.pressure[kLineTableRows - 1] = 0.0f;
    rows.pz[kLineTableRows - 1] = 0.0f;
    rows.cumulative[kLineTableRows - 1] = static_cast<float>(ogip);
}

// The p/z at the first row (computing z there unless the user supplied the z column).
void SetFirstRow(ReservoirRows& rows, bool zSupplied)
{
    ReservoirBlock& b = *g_ReservoirBlock;
    rows.cumulative[0] = 0.0f;
    rows.pressure[0] = b.prsRes[rows.r];
    if (!zSupplied) {
        rows.z[0] = static_cast<float>(rows.ZAt(rows.pressure[0]));
        rows.pz[0] = PressureOverZ(rows.pressure[0], rows.z[0]);
    }
}

// The straight line of the gas material balance with the rock and connate water expanding as the
// pressure falls (Ramagost and Farshad, SPE 10125, 1981): p/z [1 - ce (p0 - p)] falls in a straight
// line from p0/z0 at no production to 0 at the gas in place, so the cumulative at a row is
// G [1 - (p/z)(1 - ce (p0 - p)) / (p0/z0)]. The shrinking pore volume holds the pressure up: a row
// is reached later than on the uncorrected p/z line.
double MaterialBalanceCumulative(double ogip, double pz0, double p0, double p, double pz)
{
    if (!(pz0 > 0.0))
        return 0.0;
    const double expanded = std::max(0.0, 1.0 - EffectiveCompressibility() * (p0 - p));
    return ogip * (1.0 - pz * expanded / pz0);
}

// The straight p/z line from (0, p/z at PRSRES) to (OGIPMMCF, 14.7 psia) over 8 rows.
void BuildLineRows(ReservoirRows& rows, bool zSupplied)
{
    ReservoirBlock& b = *g_ReservoirBlock;
    const int r = rows.r;
    const double pi = b.prsRes[r];
    const double ogip = b.ogipMmcf[r];
    const int last = kLineTableRows - 1;
    b.tableRows[r] = kLineTableRows;
    SetFirstRow(rows, zSupplied);
    rows.cumulative[last] = static_cast<float>(ogip);
    rows.pressure[last] = kAtmosphere;
    if (!zSupplied) {
        rows.z[last] = 1.0f;
        rows.pz[last] = static_cast<float>(PoreCompressibilityFactor(pi, kAtmosphere) * kAtmosphere);
    }
    const double pz0 = rows.pz[0];
    for (int i = 1; i < last; ++i) {
        const double p = pi - i * pi / 7.0;
        rows.pressure[i] = static_cast<float>(p);
        if (!zSupplied) {
            rows.z[i] = static_cast<float>(rows.ZAt(p));
            rows.pz[i] = PressureOverZ(p, rows.z[i]);
        }
        rows.cumulative[i] = static_cast<float>(MaterialBalanceCumulative(ogip, pz0, pi, p, rows.pz[i]));
        // The column keeps the corrected p/z: the pressure is read back from it at this row.
        rows.pz[i] = static_cast<float>(PoreCompressibilityFactor(pi, p) * rows.pz[i]);
    }
}

// OGIPMMCF from RGIPMMCF: the recoverable gas is what the corrected material-balance line gives
// at the abandonment pressure. Left unchanged when that line gives no gas there, and when no
// recoverable gas is given (a file that gives the gas in place by OGIPMMCF): the reservoir keeps
// the gas it was given rather than none.
void GasInPlaceFromRecoverable(ReservoirRows& rows)
{
    ReservoirBlock& b = *g_ReservoirBlock;
    const int r = rows.r;
    if (!(b.rgipMmcf[r] > 0.0f))
        return;
    const double pAbandon = b.prsAbandon[r];
    const double pzAbandon = PressureOverZ(pAbandon, rows.ZAt(pAbandon));
    const double recoveredShare = MaterialBalanceCumulative(1.0, rows.pz[0], rows.pressure[0], pAbandon, pzAbandon);
    if (recoveredShare > 0.0)
        b.ogipMmcf[r] = static_cast<float>(b.rgipMmcf[r] / recoveredShare);
}

void BuildPressureCumulativeRows(ReservoirRows& rows)
{
    ReservoirBlock& b = *g_ReservoirBlock;
    const int r = rows.r;
    const int n = b.tableRows[r];
    const double p0 = rows.pressure[0];
    for (int i = 0; i < n; ++i) {
        rows.z[i] = static_cast<float>(rows.ZAt(rows.pressure[i]));
        rows.pz[i] = PressureOverZ(rows.pressure[i], rows.z[i]);
        rows.pz[i] = static_cast<float>(PoreCompressibilityFactor(p0, rows.pressure[i]) * rows.pz[i]);
        if (rows.cumulative[i] > b.ogipMmcf[r])
            b.ogipMmcf[r] = rows.cumulative[i];
    }
}

void BuildPzCumulativeRows(ReservoirRows& rows)
{
    const int n = g_ReservoirBlock->tableRows[rows.r];
    for (int i = 0; i < n; ++i)
        rows.pz[i] = PressureOverZ(rows.pressure[i], rows.z[i]);
}

// The pressure of a reservoir whose pressure follows its tables, at the gas produced since
// discovery (the gas before the start date and this run's), read as every step reads it: the
// cumulative gives p/z and p/z the pressure. The water-influx and hydrate models work their
// pressure out by their own balance when the reservoirs are brought up to date.
void SetPressureAtCumulativeToDate(ReservoirRows& rows)
{
    ReservoirBlock& b = *g_ReservoirBlock;
    const int r = rows.r;
    const int n = b.tableRows[r];
    const auto produced = static_cast<float>(ReservoirGasSinceDiscovery(b, r));
    if (!(produced > 0.0f) || n <= 0 || b.wiConPot[r] != 0.0f || b.hydrateValue[r] != 0.0f)
        return;
    const float pz = Interpolate(rows.cumulative, rows.pz, produced, n, g_DontExtrapolate, 0);
    const float p = Interpolate(rows.pz, rows.pressure, pz, n, g_DontExtrapolate, 0);
    if (std::isfinite(pz) && std::isfinite(p))
        b.currentPressure[r] = p;
}

// The remaining gas and recovery of the gas produced since discovery, as the window shows them
// before the first step.
void SetRecoveryToDate(int r)
{
    ReservoirBlock& b = *g_ReservoirBlock;
    b.remainingGas[r] = static_cast<float>(ReservoirGasInPlace(b, r) - ReservoirGasSinceDiscovery(b, r));
    b.percentRecovered[r] = static_cast<float>(ReservoirPercentRecovered(b, r));
}

void SetWaterInfluxVolume(ReservoirRows& rows)
{
    ReservoirBlock& b = *g_ReservoirBlock;
    const int r = rows.r;
    WaterInfluxRecord& influx = b.waterInflux[r];
    const int count = std::min<int>(influx.rowCount, kMaxDepthTableRows);
    if (count <= 0)
        return;
    influx.initialContact = influx.depth[count - 1];
    // Before the first step the contact starts at the bottom with no influx recorded: the influx of
    // the gas produced before the start date moves it when the pressures are brought up to date.
    if (g_CurrentTime == 0.0f) {
        influx.currentContact = influx.initialContact;
        influx.recordedInflux = 0.0f;
    }
    // Reservoir barrels per scf of the gas in place at discovery, with the first row's z.
    const double expansion = (b.prsRes[r] / kAtmosphere) * (b.temRes[r] + kRankineOffset) / 520.0 / rows.z[0];
    influx.gasPoreVolume = expansion > 0.0 ? static_cast<float>(b.ogipMmcf[r] * 1.0e6 / 5.615 / expansion) : 0.0f;
}

void SetRecoverableVolume(int r)
{
    ReservoirBlock& b = *g_ReservoirBlock;
    const double ogip = b.ogipMmcf[r];
    const WaterInfluxRecord& influx = b.waterInflux[r];
    double recoverable = ogip * b.recFactPercent[r] / 100.0;
    if (b.wiConPot[r] != 0.0f && b.recFactPercent[r] == 100.0f)
        recoverable = ogip - ogip * influx.sweepEff / 100.0 * influx.trappedGas / 100.0;
    ReservoirRecoverableVolume(r) = static_cast<float>(recoverable);
}

}  // namespace

double EffectiveCompressibility()
{
    const double Sw = g_InitialWaterSaturation;
    return (Sw * g_WaterCompressibility + g_RockCompressibility) / ((1.0 - Sw) * 1.0e6);
}

double PoreCompressibilityFactor(double p0, double p) { return 1.0 + (p0 - p) * EffectiveCompressibility(); }

float& ReservoirRecoverableVolume(int reservoir) { return g_ReservoirBlock->pressureWork[reservoir][2]; }

float ReservoirCO2Fraction(int reservoir) { return g_ReservoirBlock->composition[reservoir].component[kCO2Word]; }

void SetupReservoirTables(int reservoir)
{
    if (!g_ReservoirBlock || !IsReservoirSlot(reservoir))
        return;
    ReservoirBlock& b = *g_ReservoirBlock;
    const int r = reservoir;
    b.tableRows[r] = std::clamp<std::int32_t>(b.tableRows[r], 0, kMaxPressureTableRows);
    ReservoirRows rows(r);
    const int model = b.model[r];
    const bool zSupplied = b.zFromTable[r] == 1;

    if (b.pLang[r] > 0.0f) {
        BuildCoalBedRows(rows);
    } else if (model == ReservoirOgipOnly || model == ReservoirResDeliv) {
        // Deliverability curves give the wells' rates, not the pressure: the pressure (read by the
        // yields, the wells and the pressure limits) follows the reservoir's own p/z line, as it
        // would without the curves, rather than rows left from an earlier model or the defaults.
        BuildLineRows(rows, zSupplied);
    } else if (model == ReservoirRgip) {
        SetFirstRow(rows, false);
        GasInPlaceFromRecoverable(rows);
        BuildLineRows(rows, false);
    } else if (model == ReservoirUsePCumTab) {
        BuildPressureCumulativeRows(rows);
    } else if (model == ReservoirUsePzCumTab) {
        BuildPzCumulativeRows(rows);
    }

    SetWaterInfluxVolume(rows);
    if (b.tableRows[r] > 1) {
        float* const columns[] = {rows.cumulative, rows.pz, rows.z};
        SortRowsDescending(rows.pressure, columns, 3, b.tableRows[r]);
    }
    SetPressureAtCumulativeToDate(rows);
    SetRecoverableVolume(r);
    SetRecoveryToDate(r);
}
