// The network's text: each node's line of equipment sized for the flow and pressures its plan
// gives it, its limits, fuel and shrinkage, and for some nodes entered performance curves.
#include "tools/project_generator/project_text.h"

#include <algorithm>
#include <cmath>

namespace ProjectGenerator {

namespace {

// A binding limit stands this far above the gas the node carries that no cut-back can take.
constexpr double kHeldRoom = 1.1;

// A node's performance curves: inlet pressure against rate at one or two outlet pressures.
void WriteCurves(RandomDraws& draw, std::string& out, const NodePlan& node)
{
    const int curves = draw.Between(1, 2);
    const int rows = draw.Between(2, 14);
    const double rate = std::max(node.maximumFlow, 1.0) * 1.5;
    for (int c = 0; c < curves; ++c) {
        const double key = node.outletPressure + 200.0 * c;
        Line(out, "PRSOUT %.1f", key);
        Line(out, "PERFORMANCETAB");
        Line(out, "INLETPRS RTEG");
        for (int row = 0; row < rows; ++row) {
            const double fraction = static_cast<double>(row + 1) / rows;
            Line(out, " %.1f %.3f", key * (0.3 + 0.9 * fraction), rate * fraction);
        }
    }
}

void WriteCompressor(RandomDraws& draw, std::string& out, const NodePlan& node)
{
    const int machines = draw.Between(1, 3);
    const double rateMax = std::ceil(node.maximumFlow * 1.3 / machines + 5.0);
    const double outletMin = std::max(100.0, std::floor(node.outletPressure - 300.0));
    const double outletMax = std::ceil(node.outletPressure + 400.0);
    Line(out, "COMPRESSOR");
    Line(out, "COMPDATA %d %.0f %.1f %.3f %.3f %.3f %.2f %.0f %.0f %.0f 0 %.1f %.0f %.1f", draw.Between(0, 1),
         150.0 * rateMax + 500.0, draw.Uniform(60.0, 120.0), draw.Uniform(0.6, 0.7), draw.Uniform(0.72, 0.82),
         draw.Uniform(0.78, 0.86), draw.Uniform(4.0, 6.0), outletMin, std::ceil((outletMax - outletMin) / 8.0),
         outletMax, std::ceil(rateMax / 10.0), rateMax, static_cast<double>(machines));
    if (draw.Chance(0.2)) {
        const int rows = draw.Between(2, 36);
        Line(out, "RECYCLETAB");
        Line(out, "TIME VOLUME");
        for (int row = 0; row < rows; ++row)
            Line(out, "  %.1f %.3f", row * 3.0, draw.Uniform(0.0, 0.1) * node.maximumFlow);
    }
    if (draw.Chance(0.5)) {
        Line(out, "GASUSE %.3f", draw.Uniform(0.0, 0.02) * node.maximumFlow);
        Line(out, "VARFUEL %.4f", draw.Uniform(0.0, 0.03));
    }
}

// A line wide enough that its drop stays small at the flow it carries.
void WriteLine(RandomDraws& draw, std::string& out, const NodePlan& node, const char* keyword, const std::string& far)
{
    const int equation = draw.Between(1, 5);
    const double diameter = std::min(36.0, 4.0 + 2.5 * std::sqrt(std::max(node.maximumFlow, 1.0)));
    const double rateMax = std::ceil(node.maximumFlow * 1.5 + 10.0);
    const double outletMin = std::max(50.0, std::floor(node.outletPressure - 300.0));
    const double outletMax = std::ceil(node.outletPressure + 400.0);
    Line(out, "%s %d%s %.3f %.0f %.0f %.4f %.0f %.3f %.0f %.0f %.0f 0 %.1f %.0f %.1f %d", keyword, equation,
         far.c_str(), diameter, draw.Uniform(2000.0, 40000.0), draw.Uniform(-100.0, 200.0),
         equation <= 2 ? 0.92 : 0.0006, draw.Uniform(60.0, 100.0), draw.Uniform(0.6, 0.7), outletMin,
         std::ceil((outletMax - outletMin) / 8.0), outletMax, std::ceil(rateMax / 10.0), rateMax, 1.0,
         equation == 5 ? draw.Between(1, 3) : 0);
}

void WriteEquipment(RandomDraws& draw, std::string& out, const ProjectPlan& plan, int level, int n)
{
    const NodePlan& node = plan.levels[level][n];
    const int ownLevel = level + 1;
    switch (node.kind) {
    case NodeKind::Gather: Line(out, "GATHER"); break;
    case NodeKind::Compressor: WriteCompressor(draw, out, node); break;
    case NodeKind::Pipeline:
        Line(out, "PIPELINE");
        WriteLine(draw, out, node, "PIPEDATA", "");
        break;
    case NodeKind::Transfer: Line(out, "TRANSFER"); break;
    case NodeKind::Delivery: Line(out, "DELIVERY"); break;
    case NodeKind::Platform: Line(out, "PLATFORM"); break;
    case NodeKind::LngPlant: Line(out, "LNGPLANT"); break;
    case NodeKind::NglPlant: {
        Line(out, "NGLPLANT %.0f %.3f %.3f 0.0 0.0 0.0 %d %d", draw.Uniform(950.0, 1050.0),
             draw.Uniform(0.0, 0.01) * node.maximumFlow, draw.Uniform(0.0, 0.02), ownLevel,
             (n + 1) % static_cast<int>(plan.levels[level].size()));
        const int rows = draw.Between(1, 4);
        Line(out, "PLANTEFFTAB");
        Line(out, "RATE EFF");
        for (int row = 1; row <= rows; ++row)
            Line(out, " %.1f %.5f", node.maximumFlow * 1.5 * row / rows + 1.0, 0.9 - 0.05 * row);
        break;
    }
    case NodeKind::Split:
    case NodeKind::SplitByPriority: {
        if (node.kind == NodeKind::Split)
            Line(out, "SPLIT %d %d", node.secondLevel, node.secondNode);
        else
            Line(out, "SPLITPRI %d %d 1 1 %d %d 1 1 %.1f 0.0", node.secondLevel, node.secondNode, ownLevel, n,
                 draw.Uniform(1.0, 20.0));
        if (node.kind == NodeKind::Split || draw.Chance(0.7)) {
            const int rows = draw.Between(1, 25);
            const double share = draw.Uniform(0.05, 0.5) * std::max(node.maximumFlow, 1.0);
            Line(out, "SPLITTAB");
            Line(out, "TIME DIVERTEDVOLUME");
            for (int row = 0; row < rows; ++row)
                Line(out, "  %.3f %.3f", row * 6.0, share * (1.0 - 0.5 * row / rows));
        }
        break;
    }
    case NodeKind::DewPoint:
        Line(out, "DPCONTROL");
        Line(out, "DEWDATA %d %d %d %d 1 %.2f %.0f %.2f %.2f %.2f %.2f %.2f %.1f", ownLevel, n, node.secondLevel,
             node.secondNode, draw.Uniform(0.0, 30.0), draw.Uniform(1050.0, 1200.0), draw.Uniform(0.0, 40.0),
             draw.Uniform(950.0, 1050.0), draw.Uniform(0.0, 50.0), draw.Uniform(1000.0, 1100.0), draw.Uniform(0.0, 4.0),
             draw.Uniform(0.0, 2.0));
        break;
    case NodeKind::Co2Removal:
        Line(out, "CO2REMOVAL %d %d %d %d %.2f", ownLevel, n + 1, node.secondLevel,
             node.secondLevel > 0 ? node.secondNode + 1 : 0, draw.Uniform(0.5, 4.0));
        break;
    case NodeKind::Refrigeration:
        Line(out, "REFRPLANT %d %d %d %d %.1f %.2f", ownLevel, n + 1, node.secondLevel, node.secondNode + 1,
             draw.Uniform(950.0, 1100.0), draw.Uniform(1.0, 20.0));
        break;
    case NodeKind::LineLoop:
        Line(out, "LINELOOP");
        Line(out, "BRANCHTO %s", plan.levels[level + 1][node.downstream].name.c_str());
        Line(out, "BRANCHTO %s", plan.levels[level + 1][node.branchB].name.c_str());
        break;
    case NodeKind::Jumper:
        WriteLine(draw, out, node, "JUMPER",
                  " " + std::to_string(node.secondLevel) + " " + std::to_string(node.secondNode + 1));
        break;
    }
}

// Whether node `n` of `level` is the only node of its level linked to its downstream node.
bool FeedsItsDownstreamAlone(const ProjectPlan& plan, int level, int n)
{
    const std::vector<NodePlan>& nodes = plan.levels[level];
    if (level + 1 >= static_cast<int>(plan.levels.size()))
        return true;
    return std::count_if(nodes.begin(), nodes.end(),
                         [&](const NodePlan& other) { return other.downstream == nodes[n].downstream; })
        == 1;
}

}  // namespace

void WriteNetwork(RandomDraws& draw, const ProjectPlan& plan, std::string& out)
{
    BlankLine(out);
    Line(out, "Comment Network Nodes Section");
    const int levels = static_cast<int>(plan.levels.size());
    for (int level = 0; level < levels; ++level) {
        BlankLine(out);
        Line(out, "GRPLEVEL%d", level + 1);
        const int count = static_cast<int>(plan.levels[level].size());
        for (int n = 0; n < count; ++n) {
            const NodePlan& node = plan.levels[level][n];
            BlankLine(out);
            Line(out, "GRPNAME %s", node.name.c_str());
            const double room = std::max(node.maximumFlow, 1.0) * draw.Uniform(1.1, 2.0);
            const double limit = draw.Uniform(0.0, 1.0);
            // A limit that binds, a percentage limit among them, takes the solve to the pass limit
            // in some steps; the large project keeps its limits above what its nodes carry.
            const bool mayBind = plan.size != Size::Large;
            if (node.kind == NodeKind::Delivery && limit < 0.3)
                Line(out, "MMBTUMAX %.1f", room * (mayBind ? draw.Uniform(700.0, 1100.0) : 1500.0));
            else if (!mayBind)
                Line(out, "RTEMAXGRP %.3f", room);
            else if (limit < 0.1) {
                const double percent = draw.Uniform(60.0, 100.0);
                // A split's table volume is never cut: the node it goes to has a rate limit with
                // room for it, where a percentage gives a capacity of no relation to that volume.
                // The nodes feeding one node share one unit, or no step runs: a percentage stands
                // only on a node that feeds its downstream node alone.
                // Nor does it stand on a priority split, whose capacity reads its maximum as a
                // rate less the table's volume, nor on a node carrying gas no cut can take.
                if (node.takesDivertedGas || !FeedsItsDownstreamAlone(plan, level, n)
                    || node.kind == NodeKind::SplitByPriority || node.heldFlow > 0.0 || node.inLineLoop)
                    Line(out, "RTEMAXGRP %.3f", room);
                else
                    Line(out, "MAXGASPCT %.1f", percent);
            } else if (limit < 0.25) {
                // A limit that binds, but leaves room for the gas the node's cut-backs cannot take.
                const double binding = room * draw.Uniform(0.5, 0.9);
                Line(out, "RTEMAXGRP %.3f", node.inLineLoop ? room : std::max(binding, node.heldFlow * kHeldRoom));
            } else
                Line(out, "RTEMAXGRP %.3f", room);
            if (draw.Chance(0.4))
                Line(out, "PRIORITYGRP %d", draw.Between(0, 9));
            if (level + 1 < levels)
                Line(out, "LINKTO %s", plan.levels[level + 1][node.downstream].name.c_str());
            else
                Line(out, "LINKTO");
            if (draw.Chance(0.2))
                Line(out, "DOWNTIME%% %.2f", draw.Uniform(0.0, 10.0));
            Line(out, "NODEXYLOC %.6f %.6f", 0.02 + 0.96 * (n + 0.5) / count,
                 0.8 - 0.7 * level / std::max(levels - 1, 1));
            WriteEquipment(draw, out, plan, level, n);
            Line(out, "INITPRSOUT %.1f", node.outletPressure);
            if (draw.Chance(0.15))
                Line(out, "SHRINKAGE %.4f", draw.Uniform(0.0, 0.03));
            if (node.kind != NodeKind::Compressor && draw.Chance(0.05))
                Line(out, "GASUSE %.3f", draw.Uniform(0.0, 0.01) * node.maximumFlow);
            if (draw.Chance(0.05))
                Line(out, "FLAREEXCESS");
            if (draw.Chance(0.05))
                Line(out, "GRPHNODE");
            const bool curves =
                node.kind == NodeKind::Compressor || node.kind == NodeKind::Pipeline ? draw.Chance(0.4) : false;
            if (curves)
                WriteCurves(draw, out, node);
        }
    }
}

void WriteGeneral(RandomDraws& draw, const ProjectPlan& plan, std::string& out)
{
    BlankLine(out);
    Line(out, "Comment Misc General Info Section");
    // The demand table is saved with automatic development only, so it comes with it.
    if (!draw.Chance(0.5)) {
        Line(out, "END");
        return;
    }
    {
        const std::vector<NodePlan>& last = plan.levels.back();
        Line(out, "AUTODRILL %s", last[draw.Between(0, static_cast<int>(last.size()) - 1)].name.c_str());
        const int entries = draw.Between(1, plan.size == Size::Large ? 20 : 4);
        const int wells = static_cast<int>(plan.wells.size());
        for (int entry = 0; entry < entries; ++entry) {
            std::string order = "DRILLINGORDER";
            const int names = draw.Between(1, 10);
            for (int i = 0; i < names; ++i)
                order += " " + plan.wells[draw.Between(0, wells - 1)].name;
            Line(out, "%s", order.c_str());
        }
    }
    {
        double supply = 0.0;
        for (const WellPlan& w : plan.wells)
            supply += w.rate * w.wells;
        const bool swing = draw.Chance(0.2);
        const int rows = draw.Between(2, 25);
        Line(out, "DEMANDTAB");
        Line(out, swing ? "ELAPSEDYEARS GASSWINGMMSCFPD" : "ELAPSEDYEARS GASDEMANDMMSCFPD");
        for (int row = 0; row < rows; ++row)
            Line(out, "%.1f %.3f", row * 1.0, supply * draw.Uniform(0.4, 1.2));
    }
    Line(out, "END");
}

}  // namespace ProjectGenerator
