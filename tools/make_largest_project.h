#pragma once
// The largest project the model blocks hold, as project-file text: 300 wells (every deliverability
// model but the lift table, up to 11 reservoirs each, full curves and tables), 200 reservoirs
// (every reservoir model and table), 19 levels of 300 nodes of every node type (line loops on
// request), and the general tables at their capacities. For tests and benchmarks; names and numbers follow a fixed
// pattern, so the text is the same on every run.
#include <string>

struct LargestProjectSize {
    int wells = 300;
    int reservoirs = 200;
    int levels = 19;
    int nodesPerLevel = 300;
    int nodeCurves = 15;     // performance curves per node (each of 14 rows and its closing point)
    int wellCurves = 15;     // deliverability curves per well
    int wellModelCase = -1;  // every well on the same model case 0..7 of the generator; -1 cycles them
    // The generator's line loops send their lines down two columns of nodes that never meet again,
    // which stops every network build: a project with them can be read and written but not
    // forecast. Without them (the default) gathering points stand in their place.
    bool lineLoops = false;
};

std::string MakeLargestProject(const LargestProjectSize& size = {});
