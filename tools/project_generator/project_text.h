#pragma once
// The pieces the generator writes a project from: the project's plan (what links to what, the
// flows each node may carry, the pressures each level runs at) and the line writer.
#include "tools/project_generator/project_generator.h"
#include "tools/project_generator/random_draws.h"

#include <string>
#include <vector>

namespace ProjectGenerator {

// One line of project text ended as the program's own files end theirs.
void Line(std::string& out, const char* format, ...) __attribute__((format(printf, 2, 3)));

inline void BlankLine(std::string& out) { out += "\r\n"; }

std::string IndexedName(const char* prefix, int index);

// The node types as the project file names them.
enum class NodeKind {
    Gather,
    Compressor,
    Pipeline,
    Transfer,
    Delivery,
    NglPlant,
    Split,
    DewPoint,
    Platform,
    Co2Removal,
    LngPlant,
    SplitByPriority,
    LineLoop,
    Refrigeration,
    Jumper,
};

struct NodePlan {
    std::string name;
    NodeKind kind = NodeKind::Gather;
    int downstream = -1;            // node index in the next level; -1 on the last level
    int secondLevel = 0;            // where a second outlet leads (1-based level), 0 for none
    int secondNode = -1;            // its node, 0-based
    int branchB = -1;               // a line loop's second line, a node of the next level
    double maximumFlow = 0.0;       // MMscf/d the wells above can send through it
    double outletPressure = 0.0;    // psia the node is expected to run at
    bool takesDivertedGas = false;  // a split's second outlet leads here
    // MMscf/d of maximumFlow that no cut-back can take from the node: gas a second outlet brings
    // (it reaches the node's outlet, and the nodes below, as held gas), at most maximumFlow.
    double heldFlow = 0.0;
    // A line loop's node or one of its lines: the loop's set-up feeds them through the loop's
    // system, which a cut-back at them never reaches.
    bool inLineLoop = false;
};

struct ReservoirPlan {
    std::string name;
    double pressure = 0.0;    // psia
    double gasInPlace = 0.0;  // MMscf
};

struct WellPlan {
    std::string name;
    std::vector<int> reservoirs;
    int node = 0;        // level 1 node it flows into
    double rate = 0.0;   // MMscf/d the well may give (RTEMAXWELL)
    double wells = 1.0;  // NUMWELLS
};

struct ProjectPlan {
    std::uint64_t seed = 0;
    Size size = Size::Small;
    std::vector<ReservoirPlan> reservoirs;
    std::vector<WellPlan> wells;
    std::vector<std::vector<NodePlan>> levels;  // levels[0] is level 1
    double deliveryPressure = 0.0;
};

// Each writer draws its section's details and appends its text.
void DrawReservoirs(RandomDraws& draw, ProjectPlan& plan);
void WriteReservoirs(RandomDraws& draw, const ProjectPlan& plan, std::string& out);
void DrawWells(RandomDraws& draw, ProjectPlan& plan);
void WriteWells(RandomDraws& draw, const ProjectPlan& plan, GeneratedProject& project);
// The levels and what links to what, before the wells are drawn; then, with the wells placed, the
// node types and the flows each node must carry.
void DrawNetworkShape(RandomDraws& draw, ProjectPlan& plan);
void DrawNodeKinds(RandomDraws& draw, ProjectPlan& plan);
void WriteNetwork(RandomDraws& draw, const ProjectPlan& plan, std::string& out);
void WriteGeneral(RandomDraws& draw, const ProjectPlan& plan, std::string& out);

}  // namespace ProjectGenerator
