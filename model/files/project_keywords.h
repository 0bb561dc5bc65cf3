#pragma once
// The project-file keywords by handler index. Each has its row in the keyword table
// (keyword_table.cpp), which is checked against this enum at compile time; the indices never
// change, because importers of foreign files call the handlers by index.
#include <string_view>

// clang-format off
enum ProjectKeyword : int {
    KeyNone = -1,
    KeySource = 0, KeyWellName, KeyAsgnRes, KeyPriorityWell, KeyAsgnGrp, KeyRteMaxWell, KeyPsep,
    KeyPrsWellDlv, KeyResName, KeyPrsRes, KeyOgipMmcf, KeyTemRes, KeySpgGas, KeyPrsResYld, KeyYieldTab,
    KeyGrpLevel1, KeyGrpLevel2, KeyGrpLevel3, KeyGrpLevel4, KeyGrpName, KeyRteMaxGrp, KeyPriorityGrp,
    KeyDlvMaxWell, KeyDateStart, KeyRteMinWell, KeyDowntime, KeyDeliverTab, KeyPzCumTab, KeyPCumTab,
    KeyRecFact, KeyCumGasToDate, KeyCumOilToDate, KeyGrphData, KeyPrsSepInit, KeyRgipMmcf,
    KeyPrsAbandon, KeyYield, KeyPrsOut, KeyPerformanceTab, KeyBtuCont, KeyInitPrsOut, KeyShrinkage,
    KeyGasUse, KeyRateTimeTab, KeyGrpLevel5, KeyNodeXyLoc, KeyWellXyLoc, KeyNodeType, KeyC3Yld,
    KeyC4Yld, KeyResShrink = 50,
    KeyPlantEffTab = 51, KeyAutoDrill, KeyUseDelivData, KeyUseStreamData, KeyUseDnstrmPrs,
    KeyFlareExcess, KeyGather, KeyCompressor, KeyPipeline, KeyTransfer, KeyDelivery = 61, KeyNglPlant,
    KeySplit, KeyRecycleTab, KeyNumWells, KeyOgipOnly, KeyRgip, KeyUsePCumTab, KeyMmbtuMax, KeyCompData,
    KeyPipeData, KeyEnd = 72, KeyDewData, KeyGrpLevel6, KeyGrpLevel7, KeyDemandTab, KeySplitTab, KeyPrm,
    KeySkin, KeyRe, KeyRw, KeyThkness, KeyTbgId, KeyTbgMd, KeyTbgTvd, KeyTbgRough, KeyTbgWht,
    KeyUseTbgData, KeyDpControl, KeyGrpLevel8 = 90, KeyGrpLevel9, KeyGrpLevel10, KeyGrpLevel11,
    KeyGrpLevel12, KeyGrpLevel13, KeyGrpLevel14, KeyGrpLevel15 = 97, KeyPlatform = 98, KeyUseCnData,
    KeyCFactor = 100, KeyNFactor, KeyVarFuel, KeyResvAlloc, KeyWiConPot, KeyDFact, KeyNetToGross,
    KeyGasHcComp, KeyCo2Removal, KeyLngPlant, KeySplitPri = 110, KeyInclude, KeyValuePerM, KeyMaxGasPct,
    KeyWellDepth, KeyStandoff, KeyTrappedGas, KeySweepEff, KeyWtrCmpr, KeyRockCmpr, KeyVolDepTab = 120,
    KeyDeclineTab, KeyGrpLevel, KeyPresFtp, KeyLineLoop, KeyRefrPlant, KeyLinkTo, KeyBranchTo, KeyVLang,
    KeyPLang, KeySpgCoal = 130, KeyTbg2pMethod, KeyJumper, KeyIgnoreDp, KeyPrmWell, KeyUseCnBhData,
    KeyRecompleteTo, KeyUseAbBhData, KeyAFactor, KeyBFactor, KeyUseAbData = 140, KeyTitle, KeyGrphNode,
    KeyTitleXyLoc, KeyGrphRes, KeyDrillingOrder, KeyResXyLoc, KeyWellCapital, KeyWgrRecTab,
    KeyUseWellTestData, KeyUseIprVfpFile = 150, KeyUsePzCumTab, KeyHydrateData, KeyAreaDepTabHyd,
    KeyBkBitmap, KeyPrmRsvr = 155,
    // ASGNGRP read inside a level: a node's downstream assignment.
    KeyNodeAsgnGrp = 999,
};
// clang-format on

inline constexpr int kProjectKeywordEntries = 156;

// The keyword text of a handler index ("" outside 0..155).
std::string_view ProjectKeywordName(int index);

// Fills g_ProjectKeywords (when the store is allocated) and the look-up the reader uses.
void InitProjectKeywords();

// The handler index of a word: exact, case-sensitive match on the whole word; KeyNone when the word
// is no keyword.
int ProjectKeywordIndex(std::string_view word);
