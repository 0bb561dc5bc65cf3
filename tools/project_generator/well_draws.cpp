// Wells of every deliverability model: curves at several separator pressures, tubing with each
// correlation, C and n or A and B with and without tubing, well tests, stream data with a rate-time
// table, and lift tables with and without a datum depth. One to several zones, several wells per
// entry, priorities, limits, rate deflaters, recompletion and capital.
#include "tools/project_generator/project_text.h"

#include <algorithm>
#include <cmath>

namespace ProjectGenerator {

namespace {

// The order of these nine models matters, because WriteWells casts a draw from 0 to kWellModels -
// 1 straight to this enum.
enum class WellModel {
    Curves,
    Tubing,
    Stream,
    BackPressure,
    BackPressureTubing,
    Turbulence,
    TurbulenceTubing,
    WellTest,
    LiftTable,
};

// This must equal the number of WellModel enumerators, or the cast in WriteWells reaches a value
// that no case handles.
constexpr int kWellModels = 9;
// WriteTubing picks an entry with Between(0, 12), so changing the length of this array means
// changing that bound too.
constexpr int kCorrelations[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14};

// Small projects get 3 to 10 wells and medium projects 30 to 60. Large projects always get 300,
// and take no draw here.
int WellCount(RandomDraws& draw, Size size)
{
    switch (size) {
    case Size::Small: return draw.Between(3, 10);
    case Size::Medium: return draw.Between(30, 60);
    case Size::Large: break;
    }
    return 300;
}

// Half the wells get an inner diameter of 2.441 and the rest a uniform one. The measured depth is
// the vertical depth plus 0 to 500, so it never falls below TBGTVD.
void WriteTubing(RandomDraws& draw, std::string& out, double depth)
{
    Line(out, "TBGID %.3f", draw.Chance(0.5) ? 2.441 : draw.Uniform(1.995, 4.0));
    Line(out, "TBGMD %.0f", depth + draw.Uniform(0.0, 500.0));
    Line(out, "TBGTVD %.0f", depth);
    Line(out, "TBGROUGH 0.0006");
    Line(out, "TBGWHT %.0f", draw.Uniform(60.0, 140.0));
    Line(out, "TBG2PMETHOD %d", kCorrelations[draw.Between(0, 12)]);
}

// Writes one PRMWELL line per zone, so callers pass the well's reservoir count. The last field is
// drawn only half the time and is 0 otherwise.
void WriteInflow(RandomDraws& draw, std::string& out, std::size_t zones)
{
    for (std::size_t z = 0; z < zones; ++z)
        Line(out, "PRMWELL %.3f %.1f %.1f 1490.0 0.354 %.8f 100.0", draw.Uniform(0.5, 20.0), draw.Uniform(10.0, 80.0),
             draw.Uniform(-2.0, 3.0), draw.Chance(0.5) ? draw.Uniform(0.0, 0.0002) : 0.0);
}

// Curves of rate against reservoir pressure, one per separator pressure, the rate falling to 0 at
// an abandonment pressure above the separator's.
void WriteCurves(RandomDraws& draw, std::string& out, const WellPlan& w, double reservoirPressure)
{
    // The curve's index sets the separator pressure: 300, 600, 900 and then 1200.
    const int curves = draw.Between(1, 4);
    for (int c = 0; c < curves; ++c) {
        const double separator = 300.0 + 300.0 * c;
        const int rows = draw.Between(2, 14);
        const double top = reservoirPressure + 500.0;
        // The bottom row sits 200 above the separator. For example, c = 2 gives a separator of 900
        // and a bottom of 1100.
        const double bottom = separator + 200.0;
        Line(out, "PSEP %.1f", separator);
        Line(out, "DELIVERTAB");
        Line(out, "PRSWELLDLV RTEG");
        for (int row = 0; row < rows; ++row) {
            // There are at least 2 rows, so rows - 1 is never zero, and fraction runs from 0 to 1.
            // For example, with rate 10, c = 1 and 3 rows, the rates are 12/1.2 = 10, then 5, then
            // 0.
            const double fraction = static_cast<double>(row) / (rows - 1);
            Line(out, " %.1f %.3f", top - (top - bottom) * fraction, w.rate * 1.2 * (1.0 - fraction) / (1.0 + 0.2 * c));
        }
    }
}

// A lift table: bottom-hole pressure against gas rate and tubing-head pressure.
std::string LiftTableText(RandomDraws& draw, double depth, bool withDepth)
{
    std::string text;
    Line(text, "C Lift table drawn by the project generator");
    if (withDepth)
        Line(text, "BHPTAB 1 %.1f", depth);
    else
        Line(text, "BHPTAB 1");
    // Six rates go with the six %.1f fields of QGAS and the six passes of the loop below. All
    // three must change together.
    const double rates[] = {500.0, 2000.0, 5000.0, 10000.0, 20000.0, 40000.0};
    Line(text, "QGAS %.1f %.1f %.1f %.1f %.1f %.1f", rates[0], rates[1], rates[2], rates[3], rates[4], rates[5]);
    Line(text, "OGR 0.0");
    const double waterGas = draw.Uniform(0.0, 20.0);
    Line(text, "WGR %.2f", waterGas);
    const double heads[] = {200.0, 500.0, 900.0, 1500.0};
    Line(text, "THP %.1f %.1f %.1f %.1f", heads[0], heads[1], heads[2], heads[3]);
    Line(text, "IOGR IWGR IQGAS BHP");
    // The offset grows with depth. For example, a depth of 10000 with a factor of 0.03 adds 300
    // psi to every entry.
    const double gradient = depth * draw.Uniform(0.02, 0.05);  // psi of gas column and friction
    for (int q = 0; q < 6; ++q) {
        // The first two indices are always 1, because a single OGR and a single WGR value are
        // written. The third is the 1-based rate index.
        std::string row = "1 1 " + std::to_string(q + 1);
        for (double head : heads) {
            char value[32];
            // For example, a head of 500 at the second rate (2000) with a 300 offset gives 550 +
            // 300 + 20 = 870, so BHP rises with both head and rate.
            std::snprintf(value, sizeof value, " %.1f", head * 1.1 + gradient + rates[q] * 0.01);
            row += value;
        }
        Line(text, "%s", row.c_str());
    }
    return text;
}

}  // namespace

// Needs plan.reservoirs and the first level of plan.levels filled in first, because zones and link
// nodes are drawn as indices into them.
void DrawWells(RandomDraws& draw, ProjectPlan& plan)
{
    const int count = WellCount(draw, plan.size);
    const int reservoirs = static_cast<int>(plan.reservoirs.size());
    const int firstNodes = static_cast<int>(plan.levels.front().size());
    for (int w = 0; w < count; ++w) {
        WellPlan well;
        well.name = IndexedName("W", w);
        // A quarter of the wells get 2 to 4 zones, capped at the number of reservoirs.
        const int zones = draw.Chance(0.25) ? draw.Between(2, std::min(4, reservoirs)) : 1;
        const int first = draw.Between(0, reservoirs - 1);
        for (int z = 0; z < zones; ++z)
            well.reservoirs.push_back((first + z) % reservoirs);
        // Large projects spread wells round-robin over the first-level nodes, so each node gets
        // some. Smaller projects pick a node at random.
        well.node = plan.size == Size::Large ? w % firstNodes : draw.Between(0, firstNodes - 1);
        well.rate = draw.Uniform(1.0, 30.0);
        // 15% of entries stand for 2 to 4 wells. The count is stored as a double for the NUMWELLS
        // line.
        well.wells = draw.Chance(0.15) ? static_cast<double>(draw.Between(2, 4)) : 1.0;
        plan.wells.push_back(well);
    }
}

void WriteWells(RandomDraws& draw, const ProjectPlan& plan, GeneratedProject& project)
{
    std::string& out = project.text;
    BlankLine(out);
    Line(out, "Comment WELLS Section");
    const int count = static_cast<int>(plan.wells.size());
    for (int index = 0; index < count; ++index) {
        const WellPlan& w = plan.wells[index];
        // The curves and models use the pressure of the first zone's reservoir only.
        const double reservoirPressure = plan.reservoirs[w.reservoirs.front()].pressure;
        const double depth = draw.Uniform(4000.0, 14000.0);
        BlankLine(out);
        Line(out, "WELLNAME %s", w.name.c_str());
        std::string assign = "ASGNRES";
        for (int r : w.reservoirs)
            assign += " " + plan.reservoirs[r].name;
        Line(out, "%s", assign.c_str());
        Line(out, "LINKTO %s", plan.levels.front()[w.node].name.c_str());
        if (draw.Chance(0.6))
            Line(out, "PRIORITYWELL %d", draw.Between(0, 9));
        Line(out, "RTEMAXWELL %.3f", w.rate);
        if (draw.Chance(0.3))
            Line(out, "RTEMINWELL %.3f", draw.Uniform(0.0, 0.5));
        if (draw.Chance(0.2))
            Line(out, "DLVMAXWELL %.2f", draw.Uniform(0.8, 1.0));
        if (draw.Chance(0.3))
            Line(out, "VALUEPERM %.2f", draw.Uniform(1.0, 8.0));
        if (draw.Chance(0.3))
            Line(out, "WELLCAPITAL %.0f", draw.Uniform(5e5, 5e6));
        if (w.wells > 1.0)
            Line(out, "NUMWELLS %.2f", w.wells);
        // In 70% of wells the initial separator pressure is 20 to 100 above the linked node's
        // outlet pressure. Otherwise the well takes its downstream pressure.
        if (draw.Chance(0.7))
            Line(out, "PRSSEPINIT %.1f", plan.levels.front()[w.node].outletPressure + draw.Uniform(20.0, 100.0));
        else
            Line(out, "USEDNSTRMPRS");
        // 0.9 * index is a double before the division, so nothing truncates. For example, with 4
        // wells, index 2 gives 0.05 + 0.45 = 0.5.
        Line(out, "WELLXYLOC %.6f 0.850000", 0.05 + 0.9 * index / count);
        // No NETTOGROSS: a save does not write the zones' weights, so they would not come back.
        if (draw.Chance(0.15)) {
            // At least 2 rows keeps rows - 1 from being zero. Volume rises linearly to 0.9 and
            // depth quadratically to 0.8.
            const int rows = draw.Between(2, 20);
            Line(out, "DECLINETAB");
            Line(out, "VOLUME DEPTH");
            for (int row = 0; row < rows; ++row) {
                const double fraction = static_cast<double>(row) / (rows - 1);
                Line(out, " %.5f %.5f", 0.9 * fraction, 0.8 * fraction * fraction);
            }
        }
        // The chance is drawn before the size test, so a draw is taken even when there is one
        // reservoir. The target is the reservoir after the first zone, wrapping to 0.
        if (draw.Chance(0.1) && plan.reservoirs.size() > 1)
            Line(out, "RECOMPLETETO %s",
                 plan.reservoirs[(w.reservoirs.front() + 1) % plan.reservoirs.size()].name.c_str());
        if (draw.Chance(0.1))
            Line(out, "GRPHDATA");
        // Each of the nine models is drawn with equal chance.
        const auto model = static_cast<WellModel>(draw.Between(0, kWellModels - 1));
        switch (model) {
        case WellModel::Curves:
            Line(out, "USEDELIVDATA");
            Line(out, "WELLDEPTH %.0f", depth);
            WriteCurves(draw, out, w, reservoirPressure);
            break;
        case WellModel::Tubing:
            Line(out, "USETBGDATA");
            WriteTubing(draw, out, depth);
            WriteInflow(draw, out, w.reservoirs.size());
            Line(out, "WELLDEPTH %.0f", depth);
            break;
        case WellModel::Stream: {
            Line(out, "USESTREAMDATA");
            Line(out, "WELLDEPTH %.0f", depth);
            // Rows are six months apart with a decline of 0.02 per month. Row 1 at 6 months gives
            // rate * exp(-0.12), about 0.887 of the rate.
            const int rows = draw.Between(2, 36);
            Line(out, "RATETIMETAB");
            Line(out, "TIME_MONTHS RTEG_MMPD");
            for (int row = 0; row < rows; ++row)
                Line(out, "%.1f %.3f", 6.0 * row, w.rate * std::exp(-0.02 * 6.0 * row));
            break;
        }
        case WellModel::BackPressure:
        case WellModel::BackPressureTubing:
            // Both variants share C and n. Only the bottom-hole variant adds tubing.
            Line(out, model == WellModel::BackPressure ? "USECNDATA" : "USECNBHDATA");
            // Enough C that the well reaches its limit at the start: q = C (pr^2 - pw^2)^n.
            Line(out, "CFACTOR %.6f", draw.Uniform(0.0005, 0.003));
            Line(out, "NFACTOR %.3f", draw.Uniform(0.6, 1.0));
            if (model == WellModel::BackPressureTubing)
                WriteTubing(draw, out, depth);
            Line(out, "WELLDEPTH %.0f", depth);
            break;
        case WellModel::Turbulence:
        case WellModel::TurbulenceTubing:
        case WellModel::WellTest:
            Line(out,
                 model == WellModel::Turbulence             ? "USEABDATA"
                     : model == WellModel::TurbulenceTubing ? "USEABBHDATA"
                                                            : "USEWELLTESTDATA");
            // A and B are drawn for all three models. Tubing follows for every model except plain
            // Turbulence.
            Line(out, "AFACTOR %.2f", draw.Uniform(100.0, 600.0));
            Line(out, "BFACTOR %.3f", draw.Uniform(5.0, 25.0));
            if (model != WellModel::Turbulence)
                WriteTubing(draw, out, depth);
            Line(out, "WELLDEPTH %.0f", depth);
            break;
        case WellModel::LiftTable: {
            const bool withDepth = draw.Chance(0.5);
            SideFile side;
            // The seed and the well name keep side-file names distinct across wells and across
            // projects written to one directory.
            side.name = "s" + std::to_string(plan.seed) + "_" + w.name + ".vfp";
            side.text = LiftTableText(draw, depth, withDepth);
            // WELLDEPTH is written or left out independently of whether the table itself carries a
            // depth.
            if (draw.Chance(0.5))
                Line(out, "WELLDEPTH %.0f", depth);
            Line(out, "USEIPR&VFPFILE");
            Line(out, "%s", side.name.c_str());
            WriteInflow(draw, out, w.reservoirs.size());
            project.sideFiles.push_back(side);
            break;
        }
        }
    }
}

}  // namespace ProjectGenerator
