#include "model/files/project_keywords.h"

#include "model/store/data_store.h"
#include "model/util/text_utils.h"

#include <array>
#include <string>
#include <unordered_map>

namespace {

// clang-format off
constexpr std::array<std::string_view, kProjectKeywordEntries> kNames = {
    "SOURCE", "WELLNAME", "ASGNRES", "PRIORITYWELL", "ASGNGRP", "RTEMAXWELL", "PSEP", "PRSWELLDLV",
    "RESNAME", "PRSRES", "OGIPMMCF", "TEMRES", "SPGGAS", "PRSRESYLD", "YIELDTAB", "GRPLEVEL1",
    "GRPLEVEL2", "GRPLEVEL3", "GRPLEVEL4", "GRPNAME", "RTEMAXGRP", "PRIORITYGRP", "DLVMAXWELL",
    "DATESTART", "RTEMINWELL", "DOWNTIME%", "DELIVERTAB", "PZCUMTAB", "PCUMTAB", "RECFACT%",
    "CUMGASTODATE", "CUMOILTODATE", "GRPHDATA", "PRSSEPINIT", "RGIPMMCF", "PRSABANDON", "YIELD",
    "PRSOUT", "PERFORMANCETAB", "BTUCONT", "INITPRSOUT", "SHRINKAGE", "GASUSE", "RATETIMETAB",
    "GRPLEVEL5", "NODEXYLOC", "WELLXYLOC", "NODETYPE", "C3YLD", "C4YLD", "RESSHRINK", "PLANTEFFTAB",
    "AUTODRILL", "USEDELIVDATA", "USESTREAMDATA", "USEDNSTRMPRS", "FLAREEXCESS", "GATHER",
    "COMPRESSOR", "PIPELINE", "TRANSFER", "DELIVERY", "NGLPLANT", "SPLIT", "RECYCLETAB", "NUMWELLS",
    "OGIPONLY", "RGIP", "USEPCUMTAB", "MMBTUMAX", "COMPDATA", "PIPEDATA", "END", "DEWDATA",
    "GRPLEVEL6", "GRPLEVEL7", "DEMANDTAB", "SPLITTAB", "PRM", "SKIN", "RE", "RW", "THKNESS", "TBGID",
    "TBGMD", "TBGTVD", "TBGROUGH", "TBGWHT", "USETBGDATA", "DPCONTROL", "GRPLEVEL8", "GRPLEVEL9",
    "GRPLEVEL10", "GRPLEVEL11", "GRPLEVEL12", "GRPLEVEL13", "GRPLEVEL14", "GRPLEVEL15", "PLATFORM",
    "USECNDATA", "CFACTOR", "NFACTOR", "VARFUEL", "RESVALLOC", "WICONPOT", "DFACT", "NETTOGROSS",
    "GASHCCOMP", "CO2REMOVAL", "LNGPLANT", "SPLITPRI", "INCLUDE", "VALUEPERM", "MAXGASPCT",
    "WELLDEPTH", "STANDOFF", "TRAPPEDGAS", "SWEEPEFF", "WTRCMPR", "ROCKCMPR", "VOLDEPTAB",
    "DECLINETAB", "GRPLEVEL", "PRESFTP", "LINELOOP", "REFRPLANT", "LINKTO", "BRANCHTO", "VLANG",
    "PLANG", "SPGCOAL", "TBG2PMETHOD", "JUMPER", "IGNOREDP", "PRMWELL", "USECNBHDATA", "RECOMPLETETO",
    "USEABBHDATA", "AFACTOR", "BFACTOR", "USEABDATA", "TITLE", "GRPHNODE", "TITLEXYLOC", "GRPHRES",
    "DRILLINGORDER", "RESXYLOC", "WELLCAPITAL", "WGRRECTAB", "USEWELLTESTDATA", "USEIPR&VFPFILE",
    "USEPZCUMTAB", "HYDRATEDATA", "AREADEPTABHYD", "BKBITMAP", "PRMRSVR",
};
// clang-format on

// Positions the importers rely on.
static_assert(KeyResShrink == 50 && KeyDelivery == 61 && KeyEnd == 72 && KeyGrpLevel8 == 90 && KeyCFactor == 100
              && KeySplitPri == 110 && KeyVolDepTab == 120 && KeySpgCoal == 130 && KeyUseAbData == 140
              && KeyUseIprVfpFile == 150 && KeyPrmRsvr == 155);

const std::unordered_map<std::string_view, int>& Lookup()
{
    static const std::unordered_map<std::string_view, int> table = [] {
        std::unordered_map<std::string_view, int> map;
        for (int i = kProjectKeywordEntries - 1; i >= 0; --i)
            map[kNames[i]] = i;  // the first entry of a name wins
        return map;
    }();
    return table;
}

}  // namespace

std::string_view ProjectKeywordName(int index)
{
    return index >= 0 && index < kProjectKeywordEntries ? kNames[index] : std::string_view();
}

void InitProjectKeywords()
{
    Lookup();
    if (!g_ProjectKeywords)
        return;
    for (int i = 0; i < kProjectKeywordEntries; ++i)
        CopyName(g_ProjectKeywords->keyword[i], kProjectKeywordLength, kNames[i]);
}

int ProjectKeywordIndex(std::string_view word)
{
    const auto& table = Lookup();
    auto found = table.find(word);
    return found == table.end() ? KeyNone : found->second;
}
