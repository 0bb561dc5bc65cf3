#pragma once
// The readers of the keywords with rules of their own, one per keyword, each in the file of its
// section beside that section's writer; the keyword table names each keyword's reader. A reader
// whose keyword row names an owner runs only when the read stands on one (the table's guard warns
// otherwise); the others look for their owner themselves.
struct ReaderState;

// project_section.cpp
void ReadDateStart(ReaderState& state);
void ReadTitle(ReaderState& state);
void ReadTitlePosition(ReaderState& state);
void ReadBackgroundBitmap(ReaderState& state);

// well_section.cpp
void ReadWellName(ReaderState& state);
void ReadAsgnRes(ReaderState& state);
void ReadWellAsgnGrp(ReaderState& state);
void ReadPsep(ReaderState& state);
void ReadDeliverTab(ReaderState& state);
void ReadDeclineTab(ReaderState& state);
void ReadRateTimeTab(ReaderState& state);
void ReadPrsSepInit(ReaderState& state);
void ReadWellPosition(ReaderState& state);
void ReadWellDepth(ReaderState& state);
void ReadRecompleteTo(ReaderState& state);
void ReadUseTbgData(ReaderState& state);
void ReadUseIprVfpFile(ReaderState& state);
void ReadNetToGross(ReaderState& state);
void ReadPrmWell(ReaderState& state);
// USEDNSTRMPRS and LINKTO belong to a well in the well section and to a node in the network.
void ReadUseDnstrmPrs(ReaderState& state);
void ReadLinkTo(ReaderState& state);

// reservoir_section.cpp
void ReadResName(ReaderState& state);
void ReadPCumTab(ReaderState& state);
void ReadUsePCumTab(ReaderState& state);  // the table model, checked against its table at the reservoir's end
void ReadUsePzCumTab(ReaderState& state);
void ReadPzCumTab(ReaderState& state);
void ReadYieldTable(ReaderState& state);
void ReadPresFtp(ReaderState& state);
void ReadVolDepTab(ReaderState& state);
void ReadAreaDepTabHyd(ReaderState& state);
void ReadWgrTable(ReaderState& state);
void ReadPrsRes(ReaderState& state);
void ReadRgipMmcf(ReaderState& state);
void ReadPrsAbandon(ReaderState& state);
void ReadTemRes(ReaderState& state);
void ReadYield(ReaderState& state);
void ReadPrm(ReaderState& state);
void ReadPrmRsvr(ReaderState& state);
void ReadComposition(ReaderState& state);
void ReadHydrate(ReaderState& state);
void ReadResPosition(ReaderState& state);

// network_section.cpp
void ReadGrpName(ReaderState& state);
void ReadNodeAsgnGrp(ReaderState& state);
void ReadNodeUseDnstrmPrs(ReaderState& state);
void ReadNodeLinkTo(ReaderState& state);
void ReadPrsOut(ReaderState& state);
void ReadPerformanceTab(ReaderState& state);
void ReadNodePosition(ReaderState& state);
void ReadNetworkEnd(ReaderState& state);

// network_equipment.cpp
void ReadNodeType(ReaderState& state);
void ReadCompressor(ReaderState& state);
void ReadCompData(ReaderState& state);
void ReadRecycleTab(ReaderState& state);
void ReadPipeline(ReaderState& state);
void ReadPipeData(ReaderState& state);
void ReadJumper(ReaderState& state);
void ReadNglPlant(ReaderState& state);
void ReadPlantEffTab(ReaderState& state);
void ReadDpControl(ReaderState& state);
void ReadDewData(ReaderState& state);
void ReadCo2Removal(ReaderState& state);
void ReadSplit(ReaderState& state);
void ReadSplitPri(ReaderState& state);
void ReadSplitTab(ReaderState& state);
void ReadRefrPlant(ReaderState& state);
void ReadLineLoop(ReaderState& state);
void ReadBranchTo(ReaderState& state);

// general_section.cpp
void ReadAutoDrill(ReaderState& state);
void ReadDrillingOrder(ReaderState& state);
void ReadDemandTab(ReaderState& state);
void ReadResvAlloc(ReaderState& state);
