/*
 * Maps every project keyword index to one row that says how its line is handled: passed over,
 * handed to a reader with rules of its own, or read and written here as a plain value through a
 * field accessor. ReadKeyword finds the row, checks through HasOwner that the current well,
 * reservoir or node exists, then calls the row's reader or ReadPlainValue. ReadPlainValue scans
 * the value, runs the refusal, range and bounds checks, stores it, sets presence bits and runs the
 * after-read hook. WritePlainKeyword formats the same field with the row's write format. A
 * compile-time check keeps the row order and the keyword enum in step.
 */
#include "model/files/keyword_table.h"

#include "model/files/keyword_readers.h"
#include "model/files/line_format.h"
#include "model/files/line_scan.h"
#include "model/files/reader_state.h"
#include "model/files/value_ranges.h"
#include "model/store/data_store.h"
#include "model/store/field_ranges.h"
#include "model/store/model_state.h"

#include <cstdio>
#include <iterator>
#include <string_view>

namespace {

// Captureless lambdas, so each converts to the void* (*)(int, int) that Plain stores; the first
// argument is a level and the second an owner index. Well and reservoir accessors ignore the
// level. Each returns the address of element i, so the index must be valid: ReadKeyword only
// reaches them after HasOwner succeeds, and WritePlainKeyword trusts its caller's index.
#define WELL_FIELD(f) [](int, int i) -> void* { return &g_WellBlock->f[i]; }
// Reaches member f of the well's completion entry i, not an element of an array member.
#define TUBING_FIELD(f) [](int, int i) -> void* { return &g_WellBlock->completion[i].f; }
#define RES_FIELD(f) [](int, int i) -> void* { return &g_ReservoirBlock->f[i]; }
// Like TUBING_FIELD, these reach a member of the reservoir's waterInflux or ipr entry i.
#define INFLUX_FIELD(f) [](int, int i) -> void* { return &g_ReservoirBlock->waterInflux[i].f; }
#define IPR_FIELD(f) [](int, int i) -> void* { return &g_ReservoirBlock->ipr[i].f; }
// The only accessor that uses the level: g_NodeBlocks is indexed by level first, then the node
// index within that level's block.
#define NODE_FIELD(f) [](int l, int i) -> void* { return &g_NodeBlocks[l]->f[i]; }

using W = KeywordOwner;
using V = KeywordValue;

// After-read hook shared by VLANG, PLANG and SPGCOAL: reading any one of them sets the reservoir's
// iprKind to 2.
void CoalBed(int, int r) { g_ReservoirBlock->iprKind[r] = 2; }
// Hook for both C3YLD and C4YLD: sets the reservoir's yieldMode to 3 and raises the global
// g_LiquidYieldSwitch; nothing in this file lowers it again.
void LiquidYields(int, int r)
{
    g_ReservoirBlock->yieldMode[r] = 3;
    g_LiquidYieldSwitch = 1;
}
// RTEMAXGRP, MMBTUMAX and MAXGASPCT all store into the same maximum field, so each hook records
// which unit that number is in. The last of them read sets both the value and the unit.
void RateMaximum(int l, int n) { g_NodeBlocks[l]->maximumUnit[n] = MaximumRate; }
void EnergyMaximum(int l, int n) { g_NodeBlocks[l]->maximumUnit[n] = MaximumEnergy; }
void PercentMaximum(int l, int n) { g_NodeBlocks[l]->maximumUnit[n] = MaximumGasPercent; }
// Runs after INITPRSOUT: with the stored value exactly 0, useDnstrmPrs becomes 1; with 350 it
// becomes 0. It reads the stored field, so when the new value was refused, the flag follows the
// value the node kept.
void InitialOutletPressure(int l, int n)
{
    g_NodeBlocks[l]->useDnstrmPrs[n] = g_NodeBlocks[l]->initPrsOut[n] == 0.0f ? 1 : 0;
}
// Hook of GRPHDATA, GRPHNODE and GRPHRES: each such line read raises the series count by one, up
// to kResultSeriesCount. Past that cap the count stays where it is.
void OneMoreSeries(int, int)
{
    if (g_ResultSeriesCount < kResultSeriesCount)
        ++g_ResultSeriesCount;
}

// A variable fuel of 1 or more would burn all the gas the node receives, and the node's capacity
// test divides by (1 - VARFUEL): such a value (or one that is not a number) is refused, named with
// its line when the read ends, and the node keeps the value it had.
bool RefusedVariableFuel(ReaderState& state, float value, int level, int node)
{
    // A NaN fails this comparison as well, so it falls through to the refusal below along with
    // values of 1 or more.
    if (value < 1.0f)
        return false;
    // The detail reads varFuel before anything is stored, so it shows the value the node keeps.
    // The name is printed with a precision of kNameLength - 1, so it stops there even without a
    // terminator.
    const NodeBlock& b = *g_NodeBlocks[level];
    // snprintf cuts the text to fit the 96 bytes, so a long number cannot write past the buffer.
    char detail[96];
    std::snprintf(detail, sizeof detail, "(node %.*s keeps %g)", kNameLength - 1, b.name[node],
                  static_cast<double>(b.varFuel[node]));
    // ReadPlainValue asks this hook before the range checks, so a VARFUEL of 1.5 is recorded as a
    // variable-fuel refusal, not as a range refusal.
    NoteRefusedLine(state, RefusedInput::VariableFuel, detail);
    return true;
}

// The values a count or a code of a plain keyword may take. A priority is a cut-back class of 0 to 9;
// a tubing method is one of the hydraulics library's correlation numbers (0: none chosen yet); a
// well's multiplier stands for that many identical wells, and no field is larger.
constexpr int kHighestPriority = 9;
constexpr int kHighestTubingMethod = 14;
constexpr double kMostIdenticalWells = 10000.0;

// The physical ranges of the float fields (field_ranges.h), as the rows name them.
template <WellField field>
BoxRange WellRange()
{
    // Each field gives its own parameterless function, whose address .ranged can keep in the row.
    // ReadPlainValue calls it as row.bounds() only for a float value that passed the earlier
    // checks.
    return WellFieldRange(field);
}
template <ReservoirField field>
BoxRange ReservoirRange()
{
    return ReservoirFieldRange(field);
}
template <NodeField field>
BoxRange NodeRange()
{
    return NodeFieldRange(field);
}
template <IprField field>
BoxRange IprRange()
{
    return IprFieldRange(field);
}
// DLVMAXWELL keeps as a fraction the percentage the dialog and the Wells grid show.
constexpr double kPercentPerFraction = 100.0;
BoxRange DeliverabilityFraction()
{
    // The percentage bounds of the Wells grid are scaled by 1/100, so they are checked against the
    // fraction DLVMAXWELL actually stores.
    return ScaledRange(WellFieldRange(WellField::DeliverabilityPercent), 1.0 / kPercentPerFraction);
}

// The older level switches, reached only by importers calling by index: the levels are started by
// the reader's loop from the GRPLEVEL word itself.
template <int level>
void StartLevelNumber(ReaderState& state)
{
    // The level is fixed per row: GRPLEVEL3 starts level 3 whatever level is current.
    StartLevel(state, level);
}
// Plain GRPLEVEL goes one deeper than the current level: from level 2 it starts level 3.
void StartNextLevel(ReaderState& state) { StartLevel(state, g_CurrentLevel + 1); }

// Adapts ReadIncludeLine to the reader signature that a Rule row stores.
void ReadInclude(ReaderState& state) { ReadIncludeLine(state); }

// A row of each kind: a word the reader passes over (line 1, and the column labels of DELIVERTAB and
// YIELDTAB); a keyword with rules of its own; a plain keyword, read and written by the table.
constexpr KeywordRow Skipped(ProjectKeyword keyword, std::string_view name)
{
    // Only the keyword and name are given. With no reader, ReadKeyword passes the line over as
    // long as the value kind stays None.
    return {.keyword = keyword, .name = name};
}
// Marks a keyword that heads a table. When its owner is missing, ReadKeyword calls SkipTable, so
// the table's lines go with the keyword.
constexpr bool kTableFollows = true;
constexpr KeywordRow Rule(ProjectKeyword keyword, std::string_view name, void (*read)(ReaderState&),
                          KeywordOwner owner = W::None, bool table = false)
{
    // Setting read makes ReadKeyword call this reader after the owner check, and never
    // ReadPlainValue. With owner None there is no check, and the reader looks for its owner
    // itself.
    return {.keyword = keyword, .name = name, .owner = owner, .table = table, .read = read};
}
constexpr KeywordRow Plain(ProjectKeyword keyword, std::string_view name, KeywordOwner owner, KeywordValue value,
                           void* (*field)(int, int), const char* writeFormat)
{
    // No reader is set, so ReadKeyword sends the row to ReadPlainValue. A null writeFormat (SKIN,
    // RE, RW, THKNESS, DFACT) makes WritePlainKeyword write nothing for that keyword.
    return {
        .keyword = keyword, .name = name, .owner = owner, .value = value, .field = field, .writeFormat = writeFormat};
}

// One row per keyword, in the order of the handler indices.
constexpr KeywordRow kRows[] = {
    Skipped(KeySource, "SOURCE"),
    Rule(KeyWellName, "WELLNAME", ReadWellName),
    Rule(KeyAsgnRes, "ASGNRES", ReadAsgnRes),
    Plain(KeyPriorityWell, "PRIORITYWELL", W::Well, V::Int, WELL_FIELD(priorityWell), "PRIORITYWELL   \t %10Fd\r\n")
        .within(0, kHighestPriority),
    Rule(KeyAsgnGrp, "ASGNGRP", ReadWellAsgnGrp),
    Plain(KeyRteMaxWell, "RTEMAXWELL", W::Well, V::Float, WELL_FIELD(rteMaxWell), "RTEMAXWELL     \t %10.3Ff\r\n")
        .ranged(WellRange<WellField::MaximumRate>),
    Rule(KeyPsep, "PSEP", ReadPsep),
    Skipped(KeyPrsWellDlv, "PRSWELLDLV"),
    Rule(KeyResName, "RESNAME", ReadResName),
    Rule(KeyPrsRes, "PRSRES", ReadPrsRes, W::Reservoir),
    Plain(KeyOgipMmcf, "OGIPMMCF", W::Reservoir, V::Float, RES_FIELD(ogipMmcf), "OGIPMMCF    \t%10.3Ff\r\n")
        .ranged(ReservoirRange<ReservoirField::GasInPlace>)
        .marking(kPresence2),
    Rule(KeyTemRes, "TEMRES", ReadTemRes, W::Reservoir),
    Plain(KeySpgGas, "SPGGAS", W::Reservoir, V::Float, RES_FIELD(spgGas), "SPGGAS      \t%10.5Ff\r\n")
        .ranged(ReservoirRange<ReservoirField::GasGravity>),
    Skipped(KeyPrsResYld, "PRSRESYLD"),
    Rule(KeyYieldTab, "YIELDTAB", ReadYieldTable),
    Rule(KeyGrpLevel1, "GRPLEVEL1", StartLevelNumber<1>),
    Rule(KeyGrpLevel2, "GRPLEVEL2", StartLevelNumber<2>),
    Rule(KeyGrpLevel3, "GRPLEVEL3", StartLevelNumber<3>),
    Rule(KeyGrpLevel4, "GRPLEVEL4", StartLevelNumber<4>),
    Rule(KeyGrpName, "GRPNAME", ReadGrpName),
    Plain(KeyRteMaxGrp, "RTEMAXGRP", W::Node, V::Float, NODE_FIELD(maximum), "RTEMAXGRP  \t%10.3Ff\r\n")
        .ranged(NodeRange<NodeField::Maximum>)
        .then(RateMaximum),
    Plain(KeyPriorityGrp, "PRIORITYGRP", W::Node, V::Int, NODE_FIELD(priorityGrp), "PRIORITYGRP\t%10Fd\r\n")
        .within(0, kHighestPriority),
    Plain(KeyDlvMaxWell, "DLVMAXWELL", W::Well, V::Float, WELL_FIELD(dlvMaxWell), "DLVMAXWELL     \t %10.3Ff\r\n")
        .ranged(DeliverabilityFraction),
    Rule(KeyDateStart, "DATESTART", ReadDateStart),
    Plain(KeyRteMinWell, "RTEMINWELL", W::Well, V::Float, WELL_FIELD(rteMinWell), "RTEMINWELL     \t %10.3Ff\r\n")
        .ranged(WellRange<WellField::MinimumRate>),
    Plain(KeyDowntime, "DOWNTIME%", W::Node, V::Float, NODE_FIELD(downtimePercent), "DOWNTIME%% \t%10.2Ff\r\n")
        .ranged(NodeRange<NodeField::DowntimePercent>),
    Rule(KeyDeliverTab, "DELIVERTAB", ReadDeliverTab),
    Rule(KeyPzCumTab, "PZCUMTAB", ReadPzCumTab),
    Rule(KeyPCumTab, "PCUMTAB", ReadPCumTab),
    Plain(KeyRecFact, "RECFACT%", W::Reservoir, V::Float, RES_FIELD(recFactPercent), "RECFACT%%   \t%10.1Ff\r\n")
        .ranged(ReservoirRange<ReservoirField::RecoveryFactorPercent>),
    Plain(KeyCumGasToDate, "CUMGASTODATE", W::Reservoir, V::Float, RES_FIELD(cumGasToDate), "CUMGASTODATE\t%10.3Ff\r\n")
        .ranged(ReservoirRange<ReservoirField::CumulativeGas>),
    Plain(KeyCumOilToDate, "CUMOILTODATE", W::Reservoir, V::Float, RES_FIELD(cumOilToDate), "CUMOILTODATE\t%10.3Ff\r\n")
        .ranged(ReservoirRange<ReservoirField::CumulativeOil>),
    Plain(KeyGrphData, "GRPHDATA", W::Well, V::Set, WELL_FIELD(grphData), "GRPHDATA\r\n")
        .setting(1)
        .then(OneMoreSeries),
    Rule(KeyPrsSepInit, "PRSSEPINIT", ReadPrsSepInit),
    Rule(KeyRgipMmcf, "RGIPMMCF", ReadRgipMmcf, W::Reservoir),
    Rule(KeyPrsAbandon, "PRSABANDON", ReadPrsAbandon, W::Reservoir),
    Rule(KeyYield, "YIELD", ReadYield, W::Reservoir),
    Rule(KeyPrsOut, "PRSOUT", ReadPrsOut, W::Node),
    Rule(KeyPerformanceTab, "PERFORMANCETAB", ReadPerformanceTab, W::Node, kTableFollows),
    Plain(KeyBtuCont, "BTUCONT", W::Reservoir, V::Float, RES_FIELD(btuCont), "BTUCONT     \t%10.0Ff\r\n")
        .ranged(ReservoirRange<ReservoirField::HeatingValue>),
    Plain(KeyInitPrsOut, "INITPRSOUT", W::Node, V::Float, NODE_FIELD(initPrsOut), "INITPRSOUT \t%10Ff\r\n")
        .ranged(NodeRange<NodeField::OutletPressure>)
        .then(InitialOutletPressure),
    Plain(KeyShrinkage, "SHRINKAGE", W::Node, V::Float, NODE_FIELD(shrinkage), "SHRINKAGE \t%10Ff\r\n")
        .ranged(NodeRange<NodeField::ShrinkageFraction>),
    Plain(KeyGasUse, "GASUSE", W::Node, V::Float, NODE_FIELD(gasUse), "GASUSE    \t%10Ff\r\n")
        .ranged(NodeRange<NodeField::FixedFuel>),
    Rule(KeyRateTimeTab, "RATETIMETAB", ReadRateTimeTab),
    Rule(KeyGrpLevel5, "GRPLEVEL5", StartLevelNumber<5>),
    Rule(KeyNodeXyLoc, "NODEXYLOC", ReadNodePosition, W::Node),
    Rule(KeyWellXyLoc, "WELLXYLOC", ReadWellPosition),
    Rule(KeyNodeType, "NODETYPE", ReadNodeType, W::Node),
    Plain(KeyC3Yld, "C3YLD", W::Reservoir, V::Float, RES_FIELD(c3Yld), "C3YLD      \t%10.2Ff\r\n")
        .ranged(ReservoirRange<ReservoirField::LiquidYield>)
        .marking(kPresence4)
        .then(LiquidYields),
    Plain(KeyC4Yld, "C4YLD", W::Reservoir, V::Float, RES_FIELD(c4Yld), "C4YLD      \t%10.2Ff\r\n")
        .ranged(ReservoirRange<ReservoirField::LiquidYield>)
        .marking(kPresence4)
        .then(LiquidYields),
    Plain(KeyResShrink, "RESSHRINK", W::Reservoir, V::Float, RES_FIELD(resShrink), "RESSHRINK  \t%10.5Ff\r\n")
        .ranged(ReservoirRange<ReservoirField::ResidueFraction>)
        .marking(kPresence4),
    Rule(KeyPlantEffTab, "PLANTEFFTAB", ReadPlantEffTab, W::Node, kTableFollows),
    Rule(KeyAutoDrill, "AUTODRILL", ReadAutoDrill),
    Plain(KeyUseDelivData, "USEDELIVDATA", W::Well, V::Set, WELL_FIELD(deliverabilityModel), "USEDELIVDATA\r\n")
        .setting(WellUseDelivData),
    Plain(KeyUseStreamData, "USESTREAMDATA", W::Well, V::Set, WELL_FIELD(deliverabilityModel), "USESTREAMDATA\r\n")
        .setting(WellUseStreamData),
    Rule(KeyUseDnstrmPrs, "USEDNSTRMPRS", ReadUseDnstrmPrs),
    Plain(KeyFlareExcess, "FLAREEXCESS", W::Node, V::Set, NODE_FIELD(flareExcess), "FLAREEXCESS\r\n").setting(1),
    Plain(KeyGather, "GATHER", W::Node, V::Set, NODE_FIELD(nodeType), "GATHER\r\n").setting(NodeGather),
    Rule(KeyCompressor, "COMPRESSOR", ReadCompressor, W::Node),
    Rule(KeyPipeline, "PIPELINE", ReadPipeline, W::Node),
    Plain(KeyTransfer, "TRANSFER", W::Node, V::Set, NODE_FIELD(nodeType), "TRANSFER\r\n").setting(NodeTransfer),
    Plain(KeyDelivery, "DELIVERY", W::Node, V::Set, NODE_FIELD(nodeType), "DELIVERY\r\n").setting(NodeDelivery),
    Rule(KeyNglPlant, "NGLPLANT", ReadNglPlant, W::Node),
    Rule(KeySplit, "SPLIT", ReadSplit, W::Node),
    Rule(KeyRecycleTab, "RECYCLETAB", ReadRecycleTab, W::Node, kTableFollows),
    Plain(KeyNumWells, "NUMWELLS", W::Well, V::Float, WELL_FIELD(numWells), "NUMWELLS \t%10.2Ff\r\n")
        .within(0, kMostIdenticalWells),
    Plain(KeyOgipOnly, "OGIPONLY", W::Reservoir, V::Set, RES_FIELD(model), "OGIPONLY\r\n").setting(ReservoirOgipOnly),
    Plain(KeyRgip, "RGIP", W::Reservoir, V::Set, RES_FIELD(model), "RGIP\r\n").setting(ReservoirRgip),
    Rule(KeyUsePCumTab, "USEPCUMTAB", ReadUsePCumTab, W::Reservoir),
    Plain(KeyMmbtuMax, "MMBTUMAX", W::Node, V::Float, NODE_FIELD(maximum), "MMBTUMAX   \t%10.3Ff\r\n")
        .ranged(NodeRange<NodeField::Maximum>)
        .then(EnergyMaximum),
    Rule(KeyCompData, "COMPDATA", ReadCompData, W::Node),
    Rule(KeyPipeData, "PIPEDATA", ReadPipeData, W::Node),
    Rule(KeyEnd, "END", ReadNetworkEnd),
    Rule(KeyDewData, "DEWDATA", ReadDewData, W::Node),
    Rule(KeyGrpLevel6, "GRPLEVEL6", StartLevelNumber<6>),
    Rule(KeyGrpLevel7, "GRPLEVEL7", StartLevelNumber<7>),
    Rule(KeyDemandTab, "DEMANDTAB", ReadDemandTab),
    Rule(KeySplitTab, "SPLITTAB", ReadSplitTab, W::Node, kTableFollows),
    Rule(KeyPrm, "PRM", ReadPrm, W::Reservoir),
    Plain(KeySkin, "SKIN", W::Reservoir, V::Float, IPR_FIELD(skin), nullptr).ranged(IprRange<IprField::Skin>),
    Plain(KeyRe, "RE", W::Reservoir, V::Float, IPR_FIELD(externalRadius), nullptr)
        .ranged(IprRange<IprField::ExternalRadius>),
    Plain(KeyRw, "RW", W::Reservoir, V::Float, IPR_FIELD(sandfaceRadius), nullptr)
        .ranged(IprRange<IprField::WellboreRadius>),
    Plain(KeyThkness, "THKNESS", W::Reservoir, V::Float, IPR_FIELD(thickness), nullptr)
        .ranged(IprRange<IprField::Thickness>),
    Plain(KeyTbgId, "TBGID", W::Well, V::Float, TUBING_FIELD(tbgId), "TBGID   \t%10.4Ff\r\n")
        .ranged(WellRange<WellField::TubingDiameter>)
        .marking(kPresence2),
    Plain(KeyTbgMd, "TBGMD", W::Well, V::Float, TUBING_FIELD(tbgMd), "TBGMD   \t%10.1Ff\r\n")
        .ranged(WellRange<WellField::TubingLength>),
    Plain(KeyTbgTvd, "TBGTVD", W::Well, V::Float, TUBING_FIELD(tbgTvd), "TBGTVD  \t%10.1Ff\r\n")
        .ranged(WellRange<WellField::TubingDepth>),
    Plain(KeyTbgRough, "TBGROUGH", W::Well, V::Float, TUBING_FIELD(tbgRough), "TBGROUGH \t%10.8Ff\r\n")
        .ranged(WellRange<WellField::TubingRoughness>),
    Plain(KeyTbgWht, "TBGWHT", W::Well, V::Float, TUBING_FIELD(tbgWht), "TBGWHT  \t%10.1Ff\r\n")
        .ranged(WellRange<WellField::WellheadTemperature>),
    Rule(KeyUseTbgData, "USETBGDATA", ReadUseTbgData),
    Rule(KeyDpControl, "DPCONTROL", ReadDpControl, W::Node),
    Rule(KeyGrpLevel8, "GRPLEVEL8", StartLevelNumber<8>),
    Rule(KeyGrpLevel9, "GRPLEVEL9", StartLevelNumber<9>),
    Rule(KeyGrpLevel10, "GRPLEVEL10", StartLevelNumber<10>),
    Rule(KeyGrpLevel11, "GRPLEVEL11", StartLevelNumber<11>),
    Rule(KeyGrpLevel12, "GRPLEVEL12", StartLevelNumber<12>),
    Rule(KeyGrpLevel13, "GRPLEVEL13", StartLevelNumber<13>),
    Rule(KeyGrpLevel14, "GRPLEVEL14", StartLevelNumber<14>),
    Rule(KeyGrpLevel15, "GRPLEVEL15", StartLevelNumber<15>),
    Plain(KeyPlatform, "PLATFORM", W::Node, V::Set, NODE_FIELD(nodeType), "PLATFORM\r\n").setting(NodePlatform),
    Plain(KeyUseCnData, "USECNDATA", W::Well, V::Set, WELL_FIELD(deliverabilityModel), "USECNDATA\r\n")
        .setting(WellUseCnData)
        .marking(kPresence1),
    Plain(KeyCFactor, "CFACTOR", W::Well, V::Float, WELL_FIELD(cFactor), "CFACTOR   \t%10Fg\r\n").marking(kPresence2),
    Plain(KeyNFactor, "NFACTOR", W::Well, V::Float, WELL_FIELD(nFactor), "NFACTOR   \t%10.7Ff\r\n").marking(kPresence4),
    Plain(KeyVarFuel, "VARFUEL", W::Node, V::Float, NODE_FIELD(varFuel), "VARFUEL   \t%10Ff\r\n")
        .ranged(NodeRange<NodeField::VariableFuelFraction>)
        .refusing(RefusedVariableFuel),
    Rule(KeyResvAlloc, "RESVALLOC", ReadResvAlloc),
    Plain(KeyWiConPot, "WICONPOT", W::Reservoir, V::Float, RES_FIELD(wiConPot), "WICONPOT    \t%10.5Fg\r\n"),
    Plain(KeyDFact, "DFACT", W::Reservoir, V::Float, IPR_FIELD(dFact), nullptr).ranged(IprRange<IprField::NonDarcy>),
    Rule(KeyNetToGross, "NETTOGROSS", ReadNetToGross),
    Rule(KeyGasHcComp, "GASHCCOMP", ReadComposition, W::Reservoir),
    Rule(KeyCo2Removal, "CO2REMOVAL", ReadCo2Removal, W::Node),
    Plain(KeyLngPlant, "LNGPLANT", W::Node, V::Set, NODE_FIELD(nodeType), "LNGPLANT\r\n").setting(NodeLngPlant),
    Rule(KeySplitPri, "SPLITPRI", ReadSplitPri, W::Node),
    Rule(KeyInclude, "INCLUDE", ReadInclude),
    Plain(KeyValuePerM, "VALUEPERM", W::Well, V::Float, WELL_FIELD(valuePerM), "VALUEPERM      \t %10g\r\n"),
    Plain(KeyMaxGasPct, "MAXGASPCT", W::Node, V::Float, NODE_FIELD(maximum), "MAXGASPCT   \t%10.3Ff\r\n")
        .ranged(NodeRange<NodeField::Maximum>)
        .then(PercentMaximum),
    Rule(KeyWellDepth, "WELLDEPTH", ReadWellDepth),
    Plain(KeyStandoff, "STANDOFF", W::Reservoir, V::Float, INFLUX_FIELD(standoff), "STANDOFF %.1f\r\n"),
    Plain(KeyTrappedGas, "TRAPPEDGAS", W::Reservoir, V::Float, INFLUX_FIELD(trappedGas), "TRAPPEDGAS %.4f\r\n")
        .ranged(ReservoirRange<ReservoirField::TrappedGasPercent>),
    Plain(KeySweepEff, "SWEEPEFF", W::Reservoir, V::Float, INFLUX_FIELD(sweepEff), "SWEEPEFF %.4f\r\n")
        .ranged(ReservoirRange<ReservoirField::SweepEfficiencyPercent>),
    Plain(KeyWtrCmpr, "WTRCMPR", W::Reservoir, V::Float, INFLUX_FIELD(wtrCmpr), "WTRCMPR %g\r\n"),
    Plain(KeyRockCmpr, "ROCKCMPR", W::Reservoir, V::Float, INFLUX_FIELD(rockCmpr), "ROCKCMPR %g\r\n"),
    Rule(KeyVolDepTab, "VOLDEPTAB", ReadVolDepTab),
    Rule(KeyDeclineTab, "DECLINETAB", ReadDeclineTab),
    Rule(KeyGrpLevel, "GRPLEVEL", StartNextLevel),
    Rule(KeyPresFtp, "PRESFTP", ReadPresFtp),
    Rule(KeyLineLoop, "LINELOOP", ReadLineLoop, W::Node),
    Rule(KeyRefrPlant, "REFRPLANT", ReadRefrPlant, W::Node),
    Rule(KeyLinkTo, "LINKTO", ReadLinkTo),
    Rule(KeyBranchTo, "BRANCHTO", ReadBranchTo, W::Node),
    Plain(KeyVLang, "VLANG", W::Reservoir, V::Float, RES_FIELD(vLang), "VLANG \t%10.4Ff\r\n").then(CoalBed),
    Plain(KeyPLang, "PLANG", W::Reservoir, V::Float, RES_FIELD(pLang), "PLANG \t%10.2Ff\r\n").then(CoalBed),
    Plain(KeySpgCoal, "SPGCOAL", W::Reservoir, V::Float, RES_FIELD(spgCoal), "SPGCOAL \t%10.4Ff\r\n").then(CoalBed),
    Plain(KeyTbg2pMethod, "TBG2PMETHOD", W::Well, V::Int, TUBING_FIELD(tbg2pMethod), "TBG2PMETHOD  \t%2d\r\n")
        .within(0, kHighestTubingMethod),
    Rule(KeyJumper, "JUMPER", ReadJumper, W::Node),
    Plain(KeyIgnoreDp, "IGNOREDP", W::Node, V::Set, NODE_FIELD(ignoreDp), "IGNOREDP\r\n").setting(1),
    Rule(KeyPrmWell, "PRMWELL", ReadPrmWell),
    Plain(KeyUseCnBhData, "USECNBHDATA", W::Well, V::Set, WELL_FIELD(deliverabilityModel), "USECNBHDATA\r\n")
        .setting(WellUseCnBhData)
        .marking(kPresence1),
    Rule(KeyRecompleteTo, "RECOMPLETETO", ReadRecompleteTo),
    Plain(KeyUseAbBhData, "USEABBHDATA", W::Well, V::Set, WELL_FIELD(deliverabilityModel), "USEABBHDATA\r\n")
        .setting(WellUseAbBhData)
        .marking(kPresence1),
    Plain(KeyAFactor, "AFACTOR", W::Well, V::Float, WELL_FIELD(aFactor), "AFACTOR   \t%10Fg\r\n").marking(kPresence2),
    Plain(KeyBFactor, "BFACTOR", W::Well, V::Float, WELL_FIELD(bFactor), "BFACTOR   \t%10.7Ff\r\n").marking(kPresence4),
    Plain(KeyUseAbData, "USEABDATA", W::Well, V::Set, WELL_FIELD(deliverabilityModel), "USEABDATA\r\n")
        .setting(WellUseAbData)
        .marking(kPresence1),
    Rule(KeyTitle, "TITLE", ReadTitle),
    Plain(KeyGrphNode, "GRPHNODE", W::Node, V::Set, NODE_FIELD(grphNode), "GRPHNODE\r\n")
        .setting(1)
        .then(OneMoreSeries),
    Rule(KeyTitleXyLoc, "TITLEXYLOC", ReadTitlePosition),
    Plain(KeyGrphRes, "GRPHRES", W::Reservoir, V::Set, RES_FIELD(grphRes), "GRPHRES\r\n")
        .setting(1)
        .then(OneMoreSeries),
    Rule(KeyDrillingOrder, "DRILLINGORDER", ReadDrillingOrder),
    Rule(KeyResXyLoc, "RESXYLOC", ReadResPosition, W::Reservoir),
    Plain(KeyWellCapital, "WELLCAPITAL", W::Well, V::Float, WELL_FIELD(wellCapital), "WELLCAPITAL   \t%10f\r\n"),
    Rule(KeyWgrRecTab, "WGRRECTAB", ReadWgrTable),
    Plain(KeyUseWellTestData, "USEWELLTESTDATA", W::Well, V::Set, WELL_FIELD(deliverabilityModel),
          "USEWELLTESTDATA\r\n")
        .setting(WellUseWellTestData)
        .marking(kPresence1),
    Rule(KeyUseIprVfpFile, "USEIPR&VFPFILE", ReadUseIprVfpFile),
    Rule(KeyUsePzCumTab, "USEPZCUMTAB", ReadUsePzCumTab, W::Reservoir),
    Rule(KeyHydrateData, "HYDRATEDATA", ReadHydrate, W::Reservoir),
    Rule(KeyAreaDepTabHyd, "AREADEPTABHYD", ReadAreaDepTabHyd),
    Rule(KeyBkBitmap, "BKBITMAP", ReadBackgroundBitmap),
    Rule(KeyPrmRsvr, "PRMRSVR", ReadPrmRsvr, W::Reservoir),
};

// ASGNGRP inside a level: the node's downstream assignment. Its index stands outside the table (the
// word is looked up as the well's ASGNGRP), but it keeps the word for the warning that names it.
constexpr KeywordRow kNodeAsgnGrpRow = {
    .keyword = KeyNodeAsgnGrp, .name = "ASGNGRP", .owner = W::Node, .read = ReadNodeAsgnGrp};

#undef WELL_FIELD
#undef TUBING_FIELD
#undef RES_FIELD
#undef INFLUX_FIELD
#undef IPR_FIELD
#undef NODE_FIELD

// The enum and the table are one: the row of index i is keyword i, and no name is given twice.
consteval bool RowsFollowTheEnum()
{
    // The row count must equal the enum's entry count, so the bound check in FindKeywordRow covers
    // exactly these rows.
    if (std::size(kRows) != kProjectKeywordEntries)
        return false;
    for (std::size_t i = 0; i < std::size(kRows); ++i) {
        // Row i must carry keyword i, because FindKeywordRow indexes kRows directly by keyword. A
        // row moved out of place, or one with an empty name, fails the build.
        if (kRows[i].keyword != static_cast<int>(i) || kRows[i].name.empty())
            return false;
        // Compares each name with every earlier one, so a name given twice stops compilation.
        // kNodeAsgnGrpRow reuses "ASGNGRP", but it is not in kRows and is not checked here.
        for (std::size_t j = 0; j < i; ++j)
            if (kRows[j].name == kRows[i].name)
                return false;
    }
    return true;
}
// Evaluated during compilation, so any mismatch between the enum and the rows stops the build with
// this message.
static_assert(RowsFollowTheEnum(), "each keyword has one row, in the order of its handler index");

// A value outside its keyword's range is refused, named with its line when the read ends, and the
// field keeps the value it had: "NUMWELLS -5" would make the well take gas away from the field.
bool RefusedRange(ReaderState& state, const KeywordRow& row, double value, double kept)
{
    // The row's range comes from .within. Equal bounds mean no range, so the value passes. For
    // NUMWELLS (0 to 10000), -5 fails the test and is refused; a NaN fails both comparisons and is
    // refused too when a range is set.
    const KeywordRange& range = row.range;
    if (range.least == range.most || (value >= range.least && value <= range.most))
        return false;
    // A string_view need not end in a terminator, so the name is printed with an explicit length.
    // The text reads, for example, "(NUMWELLS takes 0 to 10000; it keeps 1)".
    char detail[128];
    std::snprintf(detail, sizeof detail, "(%.*s takes %g to %g; it keeps %g)", static_cast<int>(row.name.size()),
                  row.name.data(), range.least, range.most, kept);
    NoteRefusedLine(state, RefusedInput::Range, detail);
    return true;
}

}  // namespace

// KeyNodeAsgnGrp is tested first because its index lies outside the table's range. Any other index
// below 0 or at or past the entry count gives null.
const KeywordRow* FindKeywordRow(int keyword)
{
    if (keyword == KeyNodeAsgnGrp)
        return &kNodeAsgnGrpRow;
    return keyword >= 0 && keyword < kProjectKeywordEntries ? &kRows[keyword] : nullptr;
}

// Only rows with a value kind count, that is those built by Plain; skipped and rule rows give
// null, so WritePlainKeyword writes nothing for them.
const KeywordRow* FindPlainKeyword(int keyword)
{
    const KeywordRow* row = FindKeywordRow(keyword);
    return row && row->value != KeywordValue::None ? row : nullptr;
}

namespace {

// The level and index of the row's owner, when the read stands on one; warned about otherwise.
bool HasOwner(ReaderState& state, const KeywordRow& row, int& level, int& index)
{
    // For owner None, level and index keep the caller's 0 and -1. Well and reservoir owners set
    // only the index, and their accessors ignore the level. The index is written before the check,
    // even when the check then warns and fails.
    switch (row.owner) {
    case KeywordOwner::None: return true;
    case KeywordOwner::Well: index = g_CurrentWell; return HasWell(state, row.keyword);
    case KeywordOwner::Reservoir: index = g_CurrentReservoir; return HasReservoir(state, row.keyword);
    case KeywordOwner::Node:
        level = g_CurrentLevel;
        index = g_CurrentNode;
        return HasNode(state, row.keyword);
    }
    // Reached only for an owner value outside the cases above, which counts as having no owner.
    return false;
}

void ReadPlainValue(ReaderState& state, const KeywordRow& row, int level, int index)
{
    // ReadKeyword calls this only for rows whose value kind isn't None, all built by Plain with an
    // accessor, so field is never taken from a null function. Values are scanned from the text
    // after the keyword word.
    void* field = row.field(level, index);
    const char* values = AfterFirstWord(state.line);
    switch (row.value) {
    case KeywordValue::None: return;
    case KeywordValue::Float: {
        // Checks run in order: the row's own refusal, then the .within range, then the physical
        // bounds. The first refusal leaves the field unchanged. Text that does not scan as a
        // number, such as "RTEMAXWELL abc", also leaves it unchanged, and no refusal is noted.
        float value = 0.0f;
        if (ScanLine(values, "%f", &value) != 1)
            break;
        // The hook receives the owner's level and index so its note can name the node, as
        // RefusedVariableFuel does.
        if (row.refused && row.refused(state, value, level, index))
            break;
        auto& stored = *static_cast<float*>(field);
        // The stored value goes in as the kept value that the refusal note reports.
        if (RefusedRange(state, row, value, stored))
            break;
        // The name comes from a string literal in the table, so data() gives a terminated C
        // string.
        if (row.bounds && RefusedOutOfRange(state, row.name.data(), value, row.bounds()))
            break;
        stored = value;
        break;
    }
    // Integer fields get only the .within range check; no refusal hook or physical bounds are
    // consulted. An unscannable value is skipped without a note.
    case KeywordValue::Int: {
        int value = 0;
        auto& stored = *static_cast<std::int32_t*>(field);
        if (ScanLine(values, "%d", &value) == 1 && !RefusedRange(state, row, value, stored))
            stored = value;
        break;
    }
    // No text is read: the row's setValue is written as it stands. GATHER sets nodeType to
    // NodeGather. The USE…DATA words share deliverabilityModel, so the last one read wins.
    case KeywordValue::Set: *static_cast<std::int32_t*>(field) = row.setValue; break;
    }
    // Every case except None reaches here, including refused or unscanned values, so presence bits
    // are set and the hook runs even when the field kept its old value.
    state.presence |= row.presence;
    if (row.afterRead)
        row.afterRead(level, index);
}

}  // namespace

// An unknown index, or a row with neither reader nor value kind (a skipped word), returns at once.
// Level 0 and index -1 are what ownerless rows keep.
void ReadKeyword(ReaderState& state, int keyword)
{
    const KeywordRow* row = FindKeywordRow(keyword);
    if (!row || (!row->read && row->value == KeywordValue::None))
        return;
    int level = 0;
    int index = -1;
    // The Has… checks warn about the missing owner. For a table keyword, the table is skipped too,
    // so its lines are not taken for keywords.
    if (!HasOwner(state, *row, level, index)) {
        if (row->table)
            SkipTable(state);
        return;
    }
    // A reader receives only the state, and finds its owner through the current globals itself;
    // the level and index found here serve plain rows alone.
    if (row->read)
        row->read(state);
    else
        ReadPlainValue(state, *row, level, index);
}

// Uses the caller's level and index, not the current globals, and appends one formatted line. Rows
// without a write format are left out. A float is widened to double for the variable arguments. A
// set keyword writes just its word; its field address is still computed but not read.
void WritePlainKeyword(std::string& out, int keyword, int level, int index)
{
    const KeywordRow* row = FindPlainKeyword(keyword);
    if (!row || !row->writeFormat)
        return;
    const void* field = row->field(level, index);
    switch (row->value) {
    case KeywordValue::None: break;
    case KeywordValue::Float:
        AppendFormatted(out, row->writeFormat, static_cast<double>(*static_cast<const float*>(field)));
        break;
    case KeywordValue::Int: AppendFormatted(out, row->writeFormat, *static_cast<const std::int32_t*>(field)); break;
    case KeywordValue::Set: AppendFormatted(out, row->writeFormat); break;
    }
}
