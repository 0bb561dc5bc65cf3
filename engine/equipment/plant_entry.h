#pragma once
// The split, line-loop, dew point, NGL plant, liquids-removal and CO2 removal dialogs' rules for
// what is typed, without the window. Refusals show their message through the platform's message boxes.
#include "model/edit/entry_checks.h"
#include "model/store/node_type_data.h"

#include <vector>

// "SPLIT DATA" OK: of the 16 rows ("Year", "mm/d"), a row whose year box is neither empty nor a
// single blank is taken when its year is not 0, or when it is the first row taken; the rows taken
// become the node's split table and its row count.
inline constexpr int kSplitGridRows = 16;
void StoreSplitRows(int level, int node, const std::vector<EntryRow>& rows);

// A node chosen in a node combo: level 0 and node 0 stand for "<none>".
struct NodeChoice {
    int level = 0;
    int node = 0;
    friend bool operator==(const NodeChoice&, const NodeChoice&) = default;
};

// "Looped Line Inlet Description" Done with the ten "Connected Nodes" choices: the choices with a
// level become the loop's lines in order and the first of them the node's downstream assignment.
// A line chosen twice is refused with "There are two of the same line defined in the list/nplease
// use each line only once", none at all with "LineLoops must have at least 1 connected lines"
// (caption "Korvane Warning"); a refusal changes nothing. True when stored.
bool StoreLineLoopLines(int level, int node, const std::vector<NodeChoice>& choices);

// The NGL plant's "Tied to" level and node: 0 and 0 (none), or a node of a level in use. Anything
// else is refused with a message. True when acceptable.
bool CheckNglTiedTo(int level, int node);
// The "Tied to" node as the dialog shows it: counted from 1 on its level, 0 when the plant is tied
// to none.
int NglTiedNodeShown(const NglPlantData& plant);

// "CO2 Removal" OK: the removed CO2 goes to `destination` (words 2 and 3 and the node's second
// outlet) and word 4 takes the maximum CO2 percentage; a node without its record gets one first.
void StoreCo2RemovalEntry(int level, int node, NodeChoice destination, float maxCo2Percent);

// "Dew Point Control" OK: on a dew point node (type 7; any other type stores nothing) the products'
// destination and the gas shares (percent of the inlet, as the project file keeps them), their
// heating values (BTU/mcf) and the C3 and C4 yields (bbl/MMscf). A node without its record gets one.
struct DewPointEntry {
    NodeChoice destination;
    float richBypassPercent = 0.0f, richBypassBtu = 0.0f;
    float leanPercent = 0.0f, leanBtu = 0.0f;
    float residuePercent = 0.0f, residueBtu = 0.0f;
    float c3Yield = 0.0f, c4Yield = 0.0f;
};
void StoreDewPointEntry(int level, int node, const DewPointEntry& entry);

// "Refrigeration Details" OK: on a liquids-removal node (type 13; any other type stores nothing)
// where all liquids go, the pass-through gas heating value and the process's incremental yield.
void StoreLiquidsRemovalEntry(int level, int node, NodeChoice destination, float passHeatingValue,
                              float incrementalYield);

// "NGL PLANT DATA" OK: the node supplying the plant's fuel ("Tied to", checked by CheckNglTiedTo),
// the residue gas heating value, the four plant conditions (rate MMscf/d, efficiency in percent,
// kept as a fraction) and the fuel uses (MMscf/d). The node's name is not touched. False, nothing
// stored, when the "Tied to" node is refused.
inline constexpr int kNglConditionRows = kPlantEfficiencyRows - 1;
struct NglPlantEntry {
    int tiedLevel = 0, tiedNode = 0;
    float residueBtu = 0.0f;
    float rate[kNglConditionRows] = {};
    float efficiencyPercent[kNglConditionRows] = {};
    float fixedFuel = 0.0f, heaterFuel = 0.0f, refrigerationFuel = 0.0f, platformFuel = 0.0f, otherFuel = 0.0f;
};
bool StoreNglPlantEntry(int level, int node, const NglPlantEntry& entry);
