/*
 * Computes each connection's gas inflow, either by pressure squared or by pseudo-pressure with a
 * non-Darcy term, and inverts the pseudo-pressure form to find a well's bottom-hole pressure for a
 * rate. ConnectionInflowReservoir gathers a connection's reservoir state from the global reservoir
 * block. ConnectionRatesAtPressure passes that state to the pseudo-pressure equation one pressure
 * at a time and writes each rate to the connection's share word. ZonesPressureForRate sums those
 * share words. It overwrites them at every trial pressure, so they are left at the pressure it
 * returns.
 */
#include "engine/wells/radial_inflow.h"

#include "engine/properties/gas_properties.h"
#include "engine/properties/reservoir_gas_tables.h"
#include "engine/wells/closed_form_rates.h"
#include "engine/wells/inflow_work.h"
#include "model/store/data_store.h"
#include "model/util/field_units.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kTablePoints = 25;
// The zones' bottom-hole pressure for a rate: the lowest pressure tried, psia, the bisection's
// end, psi, and its most halvings (from 10,000 psi to the end takes about 24).
constexpr float kLowestZonePressure = 1.0f;
constexpr float kZonePressureTolerance = 0.001f;
// This cap ends the loop even if float rounding stops the interval from shrinking below the
// tolerance.
constexpr int kMostZonePressureHalvings = 64;

void ClearRates(float* rates, int n)
{
    for (int i = 0; i < n; ++i)
        rates[i] = 0.0f;
}

// ln(0.472 re / rw) + skin, the flow resistance of the radial geometry; 0 when not defined.
double RadialResistance(const ReservoirIprRecord& ipr)
{
    // For example, re 1000 and rw 0.3 give a ratio of about 1573 and a log of about 7.36. A skin
    // of -8 would make the resistance negative, so it gives 0 and the callers deliver nothing.
    const double ratio = 0.472 * ipr.externalRadius / ipr.sandfaceRadius;
    if (!(ratio > 0.0) || !std::isfinite(ratio))
        return 0.0;
    const double resistance = std::log(ratio) + ipr.skin;
    return std::isfinite(resistance) && resistance > 0.0 ? resistance : 0.0;
}

double FiniteOrZero(double q) { return std::isfinite(q) ? q : 0.0; }

}  // namespace

void RadialInflowSquared(const ReservoirIprRecord& ipr, const InflowReservoir& reservoir, float mult, float* rates,
                         const float* pressures, int n)
{
    ClearRates(rates, n);
    const double kh = static_cast<double>(ipr.permeability) * ipr.thickness * mult;
    const double resistance = RadialResistance(ipr);
    const double temperatureR = reservoir.temperature + kRankineOffset;
    if (kh == 0.0 || resistance == 0.0 || !(temperatureR > 0.0))
        return;
    const double c = 0.000703 * kh / (resistance * temperatureR);
    const double g = reservoir.gasGravity;
    const double tpc = TpcFromGravity(g);
    const double ppc = PpcFromGravity(g);
    const double pr = reservoir.pressure;
    for (int i = 0; i < n; ++i) {
        const double pw = pressures[i];
        // z and mu are taken at the mean of pw and pr to stand for their values over the whole
        // pressure interval.
        const double mean = 0.5 * (pw + pr);
        double z = GasZFactor(temperatureR, tpc, mean, ppc, 0.0);
        if (!(z > 0.0) || !std::isfinite(z))
            z = 1.0;  // no z from the correlation: the ideal gas
        const double mu = GasViscosity(reservoir.temperature, mean, g, z, 0.0);
        // Without a usable viscosity, the entry keeps the 0 set by ClearRates.
        if (!(mu > 0.0) || !std::isfinite(mu))
            continue;
        rates[i] = static_cast<float>(FiniteOrZero(c / (z * mu) * (pr * pr - pw * pw)));
    }
}

void RadialInflowPseudoPressure(const ReservoirIprRecord& ipr, const InflowReservoir& reservoir, float mult,
                                float* rates, float* pressures, int n, bool useGiven)
{
    // A connection without flow capacity delivers nothing: its table is cleared rather than left
    // with what the previous well put there.
    ClearRates(rates, n);
    const double h = static_cast<double>(ipr.thickness) * mult;
    const double kh = static_cast<double>(ipr.permeability) * h;
    const double mu = reservoir.initialViscosity;
    const double resistance = RadialResistance(ipr);
    const double temperatureR = reservoir.temperature + kRankineOffset;
    const double pr = reservoir.pressure;
    // Only the 25-point table is built here; a shorter buffer returns with its rates cleared and
    // its pressures untouched.
    if (!useGiven) {
        if (n < kTablePoints)
            return;
        pressures[0] = static_cast<float>(pr);
        for (int i = 1; i < kTablePoints - 1; ++i)
            pressures[i] = static_cast<float>(pr - i * pr / 24.0);
        pressures[kTablePoints - 1] = 0.0f;
    }
    if (kh * mu == 0.0 || !std::isfinite(kh * mu) || resistance == 0.0 || !(temperatureR > 0.0))
        return;
    // A DFACT of 0 or less selects the beta branch in rateFor.
    const double d = ipr.dFact > 0.0f ? ipr.dFact : 0.0;
    const double mr = ReservoirPseudoPressure(reservoir.reservoir, static_cast<float>(pr));

    // The rate for a pseudo-pressure drop dm (negative: flow into the reservoir).
    auto rateFor = [&](double dm) -> double {
        const double sign = dm < 0.0 ? -1.0 : 1.0;
        const double drop = std::fabs(dm);
        if (d > 0.0) {
            const double c = kh / (1424.0 * temperatureR);
            // This is the positive root q of d q^2 + resistance q = c drop.
            return sign * (std::sqrt(resistance * resistance + 4.0 * d * c * drop) - resistance) * 0.5 / d;
        }
        const double beta = 2.6e10 / std::pow(ipr.permeability, 1.2);
        // Solves a q + b q^2 = drop for the positive q; if b is not positive, it falls back to the
        // Darcy rate drop / a.
        const double a = 1424.0 * temperatureR * resistance / kh;
        const double b = 3.166e-12 * beta * reservoir.gasGravity * temperatureR / mu / ipr.sandfaceRadius / (h * h);
        const double discriminant = a * a + 4.0 * b * drop;
        if (!(b > 0.0) || discriminant < 0.0)
            return sign * drop / a;
        return sign * (std::sqrt(discriminant) - a) / (2.0 * b);
    };

    if (useGiven) {
        // With useGiven only pressures[0] is read and rates[0] written; the pressure table is not
        // changed.
        if (n >= 1)
            rates[0] = static_cast<float>(
                FiniteOrZero(rateFor(mr - ReservoirPseudoPressure(reservoir.reservoir, pressures[0]))));
        return;
    }
    // rates[0] keeps its cleared 0, because pressures[0] is the reservoir pressure and gives no
    // drop.
    for (int i = 1; i < kTablePoints - 1; ++i)
        rates[i] =
            static_cast<float>(FiniteOrZero(rateFor(mr - ReservoirPseudoPressure(reservoir.reservoir, pressures[i]))));
    // The whole reservoir pseudo-pressure mr is used as the drop here, without reading the table
    // at 0 psia.
    rates[kTablePoints - 1] = static_cast<float>(FiniteOrZero(rateFor(mr)));  // the open-flow rate
}

InflowReservoir ConnectionInflowReservoir(int well, int k)
{
    InflowReservoir state;
    const int reservoir = ConnectionReservoir(well, k);
    state.reservoir = reservoir;
    state.pressure = ConnectionReservoirPressure(well, k);
    state.temperature = g_ReservoirBlock->temRes[reservoir];
    state.gasGravity = g_ReservoirBlock->spgGas[reservoir];
    state.initialViscosity = ReservoirInitialGasViscosity(reservoir);
    return state;
}

void ConnectionRatesAtPressure(int well, float pressure)
{
    const int count = WellConnectionCount(well);
    for (int k = 0; k < count; ++k) {
        float p = pressure;
        float rate = 0.0f;
        // The pressure is passed through a local copy, so each connection starts from the same
        // pressure.
        RadialInflowPseudoPressure(g_WellBlock->ipr[well][k], ConnectionInflowReservoir(well, k), 1.0f, &rate, &p, 1,
                                   true);
        g_WellBlock->completion[well].share[k] = rate;
    }
}

float ZonesPressureForRate(int well, float rate)
{
    const int count = WellConnectionCount(well);
    // A well with no connections gets the lowest pressure tried.
    if (count == 0)
        return kLowestZonePressure;
    const auto total = [&](float pressure) {
        ConnectionRatesAtPressure(well, pressure);
        double sum = 0.0;
        for (int k = 0; k < count; ++k)
            sum += g_WellBlock->completion[well].share[k];
        return sum;
    };
    // At or above every zone's pressure no zone gives gas: the sum falls as the pressure rises.
    float high = kLowestZonePressure;
    for (int k = 0; k < count; ++k)
        high = std::max(high, ConnectionReservoirPressure(well, k));
    float low = kLowestZonePressure;
    // Even at 1 psia the zones together cannot give the rate.
    if (!(total(low) > rate))
        return low;  // total(low) left the shares of `low`
    // The zones give no more than the rate at the top zone pressure, for example when the rate is
    // 0 or negative.
    if (!(total(high) < rate))
        return high;  // total(high) left the shares of `high`
    for (int i = 0; i < kMostZonePressureHalvings && high - low > kZonePressureTolerance; ++i) {
        const float middle = 0.5f * (low + high);
        // The sum falls as the pressure rises, so a sum above the rate moves the lower bound up.
        if (total(middle) > rate)
            low = middle;
        else
            high = middle;
    }
    const float pressure = 0.5f * (low + high);
    // The last total() call ran at a trial bound, so the shares are computed again at the returned
    // midpoint.
    ConnectionRatesAtPressure(well, pressure);
    return pressure;
}
