// Reservoirs of every model: gas in place only, a pressure-cumulative table, a p/z table, a
// deliverability table, recoverable gas, coal-bed; with or without water influx, hydrate, gas
// produced to date, compressibilities, yields, water-gas tables and compositions carrying CO2.
#include "tools/project_generator/project_text.h"

#include <algorithm>
#include <cmath>

namespace ProjectGenerator {

namespace {

// The writer picks a model by casting a draw of 0 to 5, so the order and count of these members
// decide which model a draw gives.
enum class ReservoirModel { GasInPlace, PressureTable, PzTable, Deliverability, Recoverable, CoalBed };

// Small projects hold 2 to 5 reservoirs and medium ones 10 to 25. A large one always holds 200 and
// takes no draw for its count, which keeps the rest of its stream unshifted.
int ReservoirCount(RandomDraws& draw, Size size)
{
    switch (size) {
    case Size::Small: return draw.Between(2, 5);
    case Size::Medium: return draw.Between(10, 25);
    case Size::Large: break;
    }
    return 200;
}

// z of the gas at pressure p (psia): a straight line, enough for tables that must agree with
// themselves.
double ZAt(double p) { return 1.0 - 0.00004 * p; }

// Mole fractions of one gas. CO2, nitrogen and hydrogen sulphide are drawn first, the nine heavier
// hydrocarbons are a fixed profile scaled by one richness, and methane takes what is left, so the
// fractions sum to one before rounding.
void WriteComposition(RandomDraws& draw, std::string& out)
{
    const double co2 = draw.Chance(0.5) ? draw.Uniform(0.0, 0.15) : draw.Uniform(0.0, 0.02);
    const double nitrogen = draw.Uniform(0.0, 0.03);
    const double sulphide = draw.Chance(0.2) ? draw.Uniform(0.0, 0.01) : 0.0;
    const double hydrocarbons = 1.0 - co2 - nitrogen - sulphide;
    const double heavy[9] = {0.06, 0.025, 0.008, 0.008, 0.003, 0.002, 0.001, 0.001, 0.001};
    double heavyTotal = 0.0;
    double scaled[9];
    const double richness = draw.Uniform(0.3, 1.5);
    for (int i = 0; i < 9; ++i) {
        scaled[i] = heavy[i] * richness;
        heavyTotal += scaled[i];
    }
    // At the largest possible draws (CO2 0.15, nitrogen 0.03, sulphide 0.01, richness 1.5) the
    // heavy gas totals 0.1635 and methane is 0.81 - 0.1635 = 0.6465, so methane never goes
    // negative.
    const double methane = hydrocarbons - heavyTotal;
    Line(out, "GASHCCOMP %.4f %.4f %.4f %.4f %.4f %.4f %.4f %.4f %.4f %.4f", methane, scaled[0], scaled[1], scaled[2],
         scaled[3], scaled[4], scaled[5], scaled[6], scaled[7], scaled[8]);
    Line(out, "GASIMPCOMP %.4f %.4f %.4f 0.0000 0.0 0.0 0.0", nitrogen, sulphide, co2);
}

// The volume-depth table runs from 0 to 100 percent of volume as depth goes from top to top + 500.
// rows is at least 3, so rows - 1 is never zero.
void WriteWaterInflux(RandomDraws& draw, std::string& out, double top)
{
    Line(out, "WICONPOT %.3f", draw.Uniform(0.05, 0.5));
    Line(out, "STANDOFF %.1f", draw.Uniform(20.0, 80.0));
    Line(out, "TRAPPEDGAS %.1f", draw.Uniform(15.0, 35.0));
    Line(out, "SWEEPEFF %.1f", draw.Uniform(40.0, 80.0));
    const int rows = draw.Between(3, 30);
    Line(out, "VOLDEPTAB");
    Line(out, "VOLUME DEPTH");
    for (int row = 0; row < rows; ++row)
        Line(out, " %.1f %.3f", 100.0 * row / (rows - 1), top + 500.0 * row / (rows - 1));
}

// The table's depths run from top - 200 to top - 100, the same band as the first two depths on the
// HYDRATEDATA line. rows is at least 3, so the division never meets zero.
void WriteHydrate(RandomDraws& draw, std::string& out, double top)
{
    Line(out, "HYDRATEDATA %.1f %.0f %.0f %.0f %.1f %.0f %.0f %.0f 1e+07 0.001 2e-05", draw.Uniform(10.0, 40.0),
         top - 200.0, top - 100.0, top + 800.0, draw.Uniform(1.0, 10.0), draw.Uniform(20.0, 80.0),
         draw.Uniform(1000.0, 4000.0), draw.Uniform(15.0, 35.0));
    const int rows = draw.Between(3, 30);
    Line(out, "AREADEPTABHYD");
    Line(out, "VOLUME DEPTH");
    for (int row = 0; row < rows; ++row)
        Line(out, " %.1f %.3f", 100.0 * row / (rows - 1), top - 200.0 + 100.0 * row / (rows - 1));
}

// Writes either a yield table against reservoir pressure or one fixed yield. With 4 rows the table
// holds pressures p, 0.8p, 0.6p and 0.4p, and yields of 1, 0.85, 0.7 and 0.55 times the drawn
// yield.
void WriteYield(RandomDraws& draw, std::string& out, double pressure)
{
    if (draw.Chance(0.3)) {
        const int rows = draw.Between(2, 5);
        const double yield = draw.Uniform(5.0, 40.0);
        Line(out, "YIELDTAB");
        Line(out, "PRSRESYLD YIELD");
        for (int row = 0; row < rows; ++row)
            Line(out, "  %.1f %.3f", pressure * (1.0 - 0.8 * row / rows), yield * (1.0 - 0.6 * row / rows));
    } else {
        // The Chance draw is taken first, and a zero yield takes no Uniform draw, so this branch
        // uses one or two draws.
        Line(out, "YIELD %.2f", draw.Chance(0.2) ? 0.0 : draw.Uniform(0.5, 40.0));
    }
}

// Both table kinds follow one straight p/z decline. Cumulative gas steps from 0 to 95 percent of
// gas in place over rows - 1 intervals (rows is at least 3), p/z falls in proportion to it, and
// each p is solved back from its p/z so that ZAt(p) agrees with the row.
void WritePressureTable(RandomDraws& draw, std::string& out, const ReservoirPlan& r, bool pz)
{
    const int rows = draw.Between(3, 25);
    const double initialPz = r.pressure / ZAt(r.pressure);
    if (pz) {
        Line(out, "PZCUMTAB");
        Line(out, "P/Z CUMGAS P Z");
    } else {
        Line(out, "PCUMTAB");
        Line(out, "PRESSURE CUMGAS");
    }
    for (int row = 0; row < rows; ++row) {
        const double cumulative = r.gasInPlace * 0.95 * row / (rows - 1);
        const double pOverZ = initialPz * (1.0 - cumulative / r.gasInPlace);
        // Example: an initial 4000 psia gives z 0.84 and p/z 4761.9. At half the gas in place p/z
        // is 2381.0, p comes to 2173.9, and its z of 0.91304 gives back 2381.0.
        const double p = pOverZ / (1.0 + 0.00004 * pOverZ);  // p/z with z = 1 - 0.00004 p
        if (pz)
            Line(out, " %.1f %.3f %.3f %.6f", pOverZ, cumulative, p, ZAt(p));
        else
            Line(out, " %.1f %.3f", p, cumulative);
    }
}

// Writes one to five curves at PRESFTP 300, 700, 1100 psia and so on. Curve c starts at rate * (1
// - 0.2c/curves), and along each curve the rate falls to 5 percent of that start as cumulative gas
// reaches 90 percent of gas in place.
void WriteDeliverabilityTables(RandomDraws& draw, std::string& out, const ReservoirPlan& r)
{
    const int curves = draw.Between(1, 5);
    const int rows = draw.Between(2, 15);
    const double rate = draw.Uniform(20.0, 200.0);
    for (int c = 0; c < curves; ++c) {
        Line(out, "PRESFTP %.1f", 300.0 + 400.0 * c);
        Line(out, "RESDELIVTAB");
        Line(out, "  CUMGAS RATE");
        for (int row = 0; row < rows; ++row)
            Line(out, " %.1f %.3f", r.gasInPlace * 0.9 * row / std::max(rows - 1, 1),
                 rate * (1.0 - 0.2 * c / curves) * (1.0 - 0.95 * row / std::max(rows - 1, 1)));
    }
}

}  // namespace

// Draws only the name (R001, R002, ...), the initial pressure and the gas in place. Every other
// reservoir detail is drawn later, as WriteReservoirs writes it.
void DrawReservoirs(RandomDraws& draw, ProjectPlan& plan)
{
    const int count = ReservoirCount(draw, plan.size);
    for (int r = 0; r < count; ++r) {
        ReservoirPlan reservoir;
        reservoir.name = IndexedName("R", r);
        reservoir.pressure = draw.Uniform(2000.0, 6000.0);
        reservoir.gasInPlace = draw.Uniform(20000.0, 400000.0);
        plan.reservoirs.push_back(reservoir);
    }
}

void WriteReservoirs(RandomDraws& draw, const ProjectPlan& plan, std::string& out)
{
    BlankLine(out);
    Line(out, "Comment RESERVOIR Section");
    const int count = static_cast<int>(plan.reservoirs.size());
    for (int index = 0; index < count; ++index) {
        const ReservoirPlan& r = plan.reservoirs[index];
        // The model and top depth are drawn before any text, so the water influx and hydrate
        // writers share one top.
        const auto model = static_cast<ReservoirModel>(draw.Between(0, 5));
        const double top = draw.Uniform(5000.0, 12000.0);
        BlankLine(out);
        Line(out, "RESNAME %s", r.name.c_str());
        Line(out, "PRSRES %.1f", r.pressure);
        // A recoverable reservoir gives recoverable gas at 80 percent of gas in place and an
        // abandonment pressure instead of original gas in place. It also skips gas produced to
        // date below.
        if (model == ReservoirModel::Recoverable) {
            Line(out, "RGIPMMCF %.1f", r.gasInPlace * 0.8);
            Line(out, "PRSABANDON %.1f", draw.Uniform(200.0, 500.0));
            if (draw.Chance(0.5))
                Line(out, "RECFACT%% %.1f", draw.Uniform(60.0, 90.0));
        } else {
            Line(out, "OGIPMMCF %.1f", r.gasInPlace);
        }
        Line(out, "TEMRES %.1f", draw.Uniform(120.0, 300.0));
        Line(out, "SPGGAS %.4f", draw.Uniform(0.57, 0.75));
        if (draw.Chance(0.5))
            Line(out, "BTUCONT %.0f", draw.Uniform(950.0, 1150.0));
        // The Chance draw is evaluated before the model test, so it is taken for every model,
        // recoverable ones included.
        if (draw.Chance(0.4) && model != ReservoirModel::Recoverable) {
            Line(out, "CUMGASTODATE %.1f", r.gasInPlace * draw.Uniform(0.01, 0.3));
            if (draw.Chance(0.5))
                Line(out, "CUMOILTODATE %.1f", draw.Uniform(0.0, 500.0));
        }
        // Reservoirs spread across x from 0.05 toward 0.95 by index, all on one row at y 0.95.
        Line(out, "RESXYLOC %.6f 0.950000", 0.05 + 0.9 * index / count);
        if (draw.Chance(0.7))
            WriteComposition(draw, out);
        Line(out, "PRMRSVR %.3f %.1f %.1f 1490.0 0.354 %.8f 100.0", draw.Uniform(0.5, 20.0), draw.Uniform(10.0, 80.0),
             draw.Uniform(-2.0, 3.0), draw.Chance(0.5) ? draw.Uniform(0.0, 0.0002) : 0.0);
        if (draw.Chance(0.3)) {
            const int rows = draw.Between(2, 15);
            const double start = draw.Uniform(0.5, 5.0);
            Line(out, "WGRRECTAB");
            Line(out, "REC WGRBPMM");
            for (int row = 0; row < rows; ++row)
                Line(out, " %.1f %.3f", 90.0 * row / (rows - 1), start * (1.0 + 3.0 * row / (rows - 1)));
        }
        if (draw.Chance(0.3)) {
            Line(out, "WTRCMPR %.1e", draw.Uniform(2e-6, 4e-6));
            Line(out, "ROCKCMPR %.1e", draw.Uniform(3e-6, 8e-6));
        }
        if (draw.Chance(0.25))
            WriteWaterInflux(draw, out, top);
        if (draw.Chance(0.1))
            WriteHydrate(draw, out, top);
        // Each model writes its own data and then ends with the keyword that selects it.
        // GasInPlace and CoalBed both end with OGIPONLY, and CoalBed first adds its coal gravity
        // and Langmuir values.
        switch (model) {
        case ReservoirModel::GasInPlace:
            WriteYield(draw, out, r.pressure);
            Line(out, "OGIPONLY");
            break;
        case ReservoirModel::PressureTable:
            WritePressureTable(draw, out, r, false);
            WriteYield(draw, out, r.pressure);
            Line(out, "USEPCUMTAB");
            break;
        case ReservoirModel::PzTable:
            WritePressureTable(draw, out, r, true);
            // Propane and butane yields stand in place of the yield.
            if (draw.Chance(0.5)) {
                Line(out, "C3YLD %.2f", draw.Uniform(0.0, 8.0));
                Line(out, "C4YLD %.2f", draw.Uniform(0.0, 4.0));
                Line(out, "RESSHRINK %.3f", draw.Uniform(0.9, 1.0));
            } else {
                WriteYield(draw, out, r.pressure);
            }
            Line(out, "USEPZCUMTAB");
            break;
        case ReservoirModel::Deliverability:
            WriteDeliverabilityTables(draw, out, r);
            WriteYield(draw, out, r.pressure);
            Line(out, "RESDELIV");
            break;
        case ReservoirModel::Recoverable:
            WriteYield(draw, out, r.pressure);
            Line(out, "RGIP");
            break;
        case ReservoirModel::CoalBed:
            Line(out, "SPGCOAL %.4f", draw.Uniform(0.5, 0.65));
            Line(out, "VLANG %.1f", draw.Uniform(200.0, 600.0));
            Line(out, "PLANG %.1f", draw.Uniform(300.0, 900.0));
            WriteYield(draw, out, r.pressure);
            Line(out, "OGIPONLY");
            break;
        }
        if (draw.Chance(0.1))
            Line(out, "GRPHRES");
    }
}

}  // namespace ProjectGenerator
