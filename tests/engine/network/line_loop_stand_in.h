#pragma once
// A line loop without a network: each line is a Weymouth pipe from its first node to the
// reconvergence end, so the split the solver finds can be checked against the closed form.
#include <cmath>
#include <vector>

#include "engine/network/line_loop_solver.h"
#include "engine/pipelines/pipeline_equations.h"

struct StandInLine {
    double lengthMiles = 10.0;
    double diameterIn = 12.0;
    // Above 0: the line starts at this pressure whatever it carries (a line no split can balance).
    double fixedInletPressure = 0.0;
    double fraction = 0.0;
    double inletPressure = 0.0;
};

class StandInLoop : public ILineLoopPlant {
public:
    // Gas at 60 deg F, gravity 0.65, z 0.9, efficiency 1.
    static constexpr double kTemperatureR = 520.0;
    static constexpr double kGravity = 0.65;
    static constexpr double kZ = 0.9;

    explicit StandInLoop(std::vector<StandInLine> lines) : lines(std::move(lines))
    {
        for (StandInLine& line : this->lines)
            line.fraction = 1.0 / static_cast<double>(this->lines.size());
    }

    int LineCount() override { return static_cast<int>(lines.size()); }
    double GetLineFraction(int line) override { return lines[line].fraction; }
    void SetLineFraction(int line, double fraction) override { lines[line].fraction = fraction; }
    double GetLineInletPressure(int line) override { return lines[line].inletPressure; }
    void SetCollectorPressure(double pressure) override { collectorPressure = pressure; }
    double GetCollectedRate() override { return collected; }

    void EvaluateLoop(double inflow) override
    {
        ++evaluations;
        collected = 0.0;
        for (StandInLine& line : lines) {
            const double q = line.fraction * inflow;  // MMscf/d
            line.inletPressure = line.fixedInletPressure > 0.0
                ? line.fixedInletPressure
                : WeymouthUpstreamPressure(collectorPressure, q * 1.0e6, line.lengthMiles, line.diameterIn,
                                           kTemperatureR, kGravity, kZ, 1.0);
            collected += q * (1.0 - fuelFraction);
        }
    }

    std::vector<StandInLine> lines;
    double collectorPressure = 0.0;
    double collected = 0.0;
    double fuelFraction = 0.0;  // share of each line's gas burnt on the way
    int evaluations = 0;
};
