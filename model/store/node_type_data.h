#pragma once
// Node types and the equipment record (`NodeTypeData`) that ten of them carry. A record hangs from
// its node by pointer, with a separate kind tag in the NodeBlock saying what the pointer holds; the
// tag equals the NodeType code of the type that owns the record, 0 meaning no record.
//
// Every record is allocated with the full 92 words whatever its kind (the jumper uses only 33), so
// code that reads a record through the wrong view, or copies one kind over another, stays inside
// the allocation. RecordWords(kind) gives the words that carry the kind's data.
#include <cstddef>
#include <cstdint>
#include <string_view>

enum NodeType : std::int32_t {
    NodeGather = 0,
    NodeCompressor = 1,
    NodePipeline = 2,
    NodeTransfer = 3,
    NodeDelivery = 4,
    NodeNglPlant = 5,
    NodeSplit = 6,
    NodeDpControl = 7,
    NodePlatform = 8,
    NodeCo2Removal = 9,
    NodeLngPlant = 10,
    NodeSplitPri = 11,
    NodeLineLoop = 12,
    NodeRefrPlant = 13,
    NodeJumper = 14,
};
inline constexpr int kNodeTypeCount = 15;
inline constexpr int kNodeTypeDataWords = 92;
inline constexpr int kJumperDataWords = 33;
inline constexpr int kLineLoopBranches = 10;
inline constexpr int kRecycleRows = 36;
inline constexpr int kPlantEfficiencyRows = 5;

// The project-file keyword of a type ("GATHER" ...), its label in the node dialog ("Gathering Pt"
// ...), and the record kind it carries (0 for none); empty texts and 0 for a code outside 0..14.
std::string_view NodeTypeKeyword(int type);
std::string_view NodeTypeLabel(int type);
int NodeTypeRecordKind(int type);
// The type whose keyword is `keyword` (exact, upper case), or -1.
int NodeTypeFromKeyword(std::string_view keyword);
// The words that carry a record kind's data: 92, 33 for the jumper, 0 for a kind without record.
int RecordWords(int kind);

// Kind 1, COMPDATA and RECYCLETAB.
struct CompressorData {
    std::int32_t level, node;                                        // words 0, 1: the owning node
    std::int32_t polytropicModel;                                    // 2: 1 = use the polytropic model
    float numberInParallel;                                          // 3
    float rateMin, rateStep, rateMax;                                // 4..6, MMscf/d
    float outletPressureMin, outletPressureStep, outletPressureMax;  // 7..9, psig
    float maxHorsepower;                                             // 10
    float inletTemperature;                                          // 11, deg F
    float inletGravity;                                              // 12
    float polytropicEfficiency;                                      // 13
    float adiabaticEfficiency;                                       // 14
    float maxCompressionRatio;                                       // 15
    std::int32_t recycleFlag;                                        // 16
    std::int32_t reserved17[2];
    std::int32_t recycleRows;           // 19
    float recycleTime[kRecycleRows];    // 20..55
    float recycleVolume[kRecycleRows];  // 56..91, MMscf/d
};

// Kind 2, PIPEDATA.
struct PipelineData {
    std::int32_t level, node;
    std::int32_t flowEquation;         // 2: 1 Panhandle A, 2 Panhandle B, 3 AGA, 4 Cullender and Smith, 5 three-phase
    std::int32_t twoPhaseCorrelation;  // 3: used with flow equation 5
    float numberInParallel;            // 4
    float rateMin, rateStep, rateMax;  // 5..7
    float outletPressureMin, outletPressureStep, outletPressureMax;  // 8..10
    float insideDiameter;                                            // 11, inches
    float length;                                                    // 12, ft
    float elevationChange;                                           // 13, ft, up positive
    float roughness;           // 14, inches; the efficiency for the Panhandle equations
    float averageTemperature;  // 15, deg F
    float gasGravity;          // 16
    std::int32_t unused[75];
};

// Kind 5, NGLPLANT and PLANTEFFTAB.
struct NglPlantData {
    std::int32_t level, node;
    std::int32_t reserved2;
    std::int32_t fuelLevel, fuelNode;            // 3, 4: the node supplying variable fuel gas
    float residueBtu;                            // 5: RESIDUEBTU, BTU/scf
    float efficiencyRate[kPlantEfficiencyRows];  // 6..10, MMscf/d
    float efficiency[kPlantEfficiencyRows];      // 11..15, fraction
    float fixedGasUse;                           // 16, MMscf/d
    float variableGasUse[4];                     // 17..20, MMscf/d
    std::int32_t unused[71];
};

// Kinds 6 (SPLIT) and 11 (SPLITPRI); the second outlet itself is kept in the NodeBlock.
struct SplitterData {
    std::int32_t level, node;
    std::int32_t mode2;         // 2 (default 1)
    std::int32_t mode3;         // 3 (default 0)
    std::int32_t flowSplitter;  // 4: 0 for kind 6, 1 for kind 11
    std::int32_t mode5;         // 5 (default 1)
    float value6;               // 6 (default 10.0)
    float value7;               // 7 (default 0)
    std::int32_t unused[84];
};

// Kind 7, DEWDATA (words 0..12).
struct DewPointData {
    std::int32_t level, node;
    std::int32_t productLevel, productNode;  // 2, 3: where the split-off products go
    std::int32_t yieldSwitch;                // 4
    float richBypassPercent;                 // 5
    float bypassHeatingValue;                // 6, BTU/scf
    float secondBypassPercent;               // 7
    float leanHeatingValue;                  // 8
    float residueSplitPercent;               // 9
    float residueSplitHeatingValue;          // 10
    float c3ToSplit;                         // 11, stb/MMscf
    float c4ToSplit;                         // 12
    std::int32_t unused[79];
};

// Kind 9, CO2REMOVAL.
struct Co2RemovalData {
    std::int32_t level, node;
    std::int32_t receiverLevel, receiverNode;  // 2, 3: the node receiving the removed CO2
    float maxCo2Percent;                       // 4
    std::int32_t unused[87];
};

// Kind 12: ten branch slots of (level, node) and two solver values per branch.
struct LineLoopData {
    std::int32_t branchLevel[kLineLoopBranches];  // 0..9
    std::int32_t branchNode[kLineLoopBranches];   // 10..19
    std::int32_t branchCount;                     // 20, at most 10
    float branchValueA[kLineLoopBranches];        // 21..30
    float branchValueB[kLineLoopBranches];        // 31..40
    std::int32_t unused[51];
};

// Kind 13, REFRPLANT.
struct LiquidsRemovalData {
    std::int32_t level, node;
    std::int32_t receiverLevel, receiverNode;  // 2, 3: the node receiving all liquids
    float passHeatingValue;                    // 4, BTU/scf (default 1000.0)
    float incrementalYield;                    // 5 (default 10.0)
    std::int32_t unused[86];
};

// Kind 14, JUMPER: a pipeline from the owning node to a second node, with the state the jumper
// control keeps pass by pass (words 6..19). Only the first 33 words carry data.
struct JumperData {
    std::int32_t level, node;          // 0, 1: the near end
    std::int32_t farLevel, farNode;    // 2, 3: the far end
    std::int32_t flowEquation;         // 4: codes as the pipeline's
    std::int32_t twoPhaseCorrelation;  // 5
    std::int32_t switchState;          // 6: -1 reset, 0 adjusting, 1 settled
    std::int32_t direction;            // 7: -1 undecided, 1 near to far, 0 far to near
    std::int32_t previousDirection;    // 8
    std::int32_t negativePasses;       // 9
    std::int32_t positivePasses;       // 10
    std::int32_t passesSinceSettle;    // 11
    float transferRate;                // 12
    float rateStep;                    // 13
    float pressureDifference;          // 14
    float slope;                       // 15
    float previousPressureDifference;  // 16
    std::int32_t reserved17;
    float passRate;                                                  // 18
    float previousPassRate;                                          // 19
    float numberInParallel;                                          // 20
    float rateMin, rateStep2, rateMax;                               // 21..23
    float outletPressureMin, outletPressureStep, outletPressureMax;  // 24..26
    float insideDiameter;                                            // 27
    float length;                                                    // 28
    float elevationChange;                                           // 29
    float roughness;                                                 // 30
    float averageTemperature;                                        // 31
    float gasGravity;                                                // 32
    std::int32_t unused[kNodeTypeDataWords - kJumperDataWords];
};

// One equipment record seen through the view of its kind tag.
union NodeTypeData {
    std::int32_t word[kNodeTypeDataWords];
    CompressorData compressor;
    PipelineData pipeline;
    NglPlantData nglPlant;
    SplitterData splitter;
    DewPointData dewPoint;
    Co2RemovalData co2Removal;
    LineLoopData lineLoop;
    LiquidsRemovalData liquidsRemoval;
    JumperData jumper;
};

static_assert(sizeof(NodeTypeData) == kNodeTypeDataWords * 4);
static_assert(sizeof(CompressorData) == sizeof(NodeTypeData) && sizeof(PipelineData) == sizeof(NodeTypeData)
              && sizeof(NglPlantData) == sizeof(NodeTypeData) && sizeof(SplitterData) == sizeof(NodeTypeData)
              && sizeof(DewPointData) == sizeof(NodeTypeData) && sizeof(Co2RemovalData) == sizeof(NodeTypeData)
              && sizeof(LineLoopData) == sizeof(NodeTypeData) && sizeof(LiquidsRemovalData) == sizeof(NodeTypeData)
              && sizeof(JumperData) == sizeof(NodeTypeData));
// The word positions that the project file lines, the dialogs and the engine rely on.
static_assert(offsetof(CompressorData, numberInParallel) == 3 * 4);
static_assert(offsetof(CompressorData, maxHorsepower) == 10 * 4);
static_assert(offsetof(CompressorData, maxCompressionRatio) == 15 * 4);
static_assert(offsetof(CompressorData, recycleFlag) == 16 * 4);
static_assert(offsetof(CompressorData, recycleRows) == 19 * 4);
static_assert(offsetof(CompressorData, recycleTime) == 20 * 4);
static_assert(offsetof(CompressorData, recycleVolume) == 56 * 4);
static_assert(offsetof(PipelineData, numberInParallel) == 4 * 4);
static_assert(offsetof(PipelineData, outletPressureMin) == 8 * 4);
static_assert(offsetof(PipelineData, insideDiameter) == 11 * 4);
static_assert(offsetof(PipelineData, gasGravity) == 16 * 4);
static_assert(offsetof(NglPlantData, fuelLevel) == 3 * 4);
static_assert(offsetof(NglPlantData, efficiencyRate) == 6 * 4);
static_assert(offsetof(NglPlantData, efficiency) == 11 * 4);
static_assert(offsetof(NglPlantData, variableGasUse) == 17 * 4);
static_assert(offsetof(SplitterData, flowSplitter) == 4 * 4);
static_assert(offsetof(SplitterData, value7) == 7 * 4);
static_assert(offsetof(DewPointData, yieldSwitch) == 4 * 4);
static_assert(offsetof(DewPointData, c4ToSplit) == 12 * 4);
static_assert(offsetof(Co2RemovalData, maxCo2Percent) == 4 * 4);
static_assert(offsetof(LineLoopData, branchNode) == 10 * 4);
static_assert(offsetof(LineLoopData, branchCount) == 20 * 4);
static_assert(offsetof(LineLoopData, branchValueA) == 21 * 4);
static_assert(offsetof(LineLoopData, branchValueB) == 31 * 4);
static_assert(offsetof(LiquidsRemovalData, incrementalYield) == 5 * 4);
static_assert(offsetof(JumperData, flowEquation) == 4 * 4);
static_assert(offsetof(JumperData, switchState) == 6 * 4);
static_assert(offsetof(JumperData, transferRate) == 12 * 4);
static_assert(offsetof(JumperData, previousPassRate) == 19 * 4);
static_assert(offsetof(JumperData, numberInParallel) == 20 * 4);
static_assert(offsetof(JumperData, insideDiameter) == 27 * 4);
static_assert(offsetof(JumperData, gasGravity) == 32 * 4);

// The record and its kind tag of node (level, node); nullptr when the node has none or when
// (level, node) names no allocated slot.
NodeTypeData* NodeRecord(int level, int node);

// Gives the current node (g_CurrentLevel, g_CurrentNode) a fresh record of `kind` with the kind's
// defaults, freeing whatever record it held first. Kinds 0, 3, 4, 8, 10 (and anything outside
// 0..14) leave the node with no record. Returns the record, or nullptr.
NodeTypeData* AllocNodeTypeData(int kind);

// Frees the node's record, whatever its kind, and sets the kind tag to 0.
void FreeNodeTypeData(int level, int node);

// The allocators of each kind. Those without arguments work on the current node. Each keeps the
// node's record when it is already of its own kind and otherwise frees it and makes a new one.
NodeTypeData* AllocCompressorTypeData();
NodeTypeData* AllocPipelineTypeData();
NodeTypeData* AllocNglPlantTypeData();
NodeTypeData* AllocSplitterTypeData(int level, int node);  // always a new record
NodeTypeData* AllocDewPointTypeData();
NodeTypeData* AllocCo2RemovalTypeData();
NodeTypeData* AllocFlowSplitterTypeData(int level, int node);  // always a new record
NodeTypeData* AllocLineLoopTypeData();
NodeTypeData* AllocLiquidsRemovalTypeData();
// The record goes to node (level, node), whose own level and index fill words 0..3.
NodeTypeData* AllocJumperTypeData(int level, int node);

// Gives node (toLevel, toNode) a copy of the record of (fromLevel, fromNode) (the diagram's node
// copy): a new record of the source's kind with its data words copied, and the references to the
// owning node (words 0/1; the line-loop slots that named the source) pointing at the new node.
// The copy has no record when the source has none.
NodeTypeData* CopyNodeTypeData(int toLevel, int toNode, int fromLevel, int fromNode);
