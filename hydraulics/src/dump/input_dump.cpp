// dumpMP: the scalar fields and the first entry of every array of an input record as "name, value"
// lines in mpdump.csv, for inspecting a calculation's input in a spreadsheet. The file lies in the
// folder named by the environment variable TAVIK_DUMP_FOLDER; when it is unset or empty, in the
// library's output folder (the caller's, else the system's temporary folder), as the error report
// does. The folder is never created.
#include "library_state.h"
#include "report/output_folder.h"
#include "tavik.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace tavik {

namespace {

constexpr const char* kDumpName = "mpdump.csv";

std::string dumpPath()
{
    const char* named = std::getenv("TAVIK_DUMP_FOLDER");
    const std::filesystem::path folder = named && *named ? std::filesystem::path(named) : outputFolder();
    return (folder / kDumpName).string();
}

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// Lines end in CR LF, as the dump has always been read.
void line(std::FILE* file, const char* name, double value) { std::fprintf(file, "%s, %lf\r\n", name, value); }

void line(std::FILE* file, const char* name, int32_t value) { std::fprintf(file, "%s, %d\r\n", name, value); }

}  // namespace

// In the field order of the record.
double dumpInputRecord(const HydraulicsStructure& hs)
{
    const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(dumpPath().c_str(), "wb"));
    if (!file)
        return 1.0;
    std::FILE* f = file.get();
    line(f, "liquid", hs.liquid);
    line(f, "gas", hs.gas);
    line(f, "wcut", hs.wcut);
    line(f, "QoBPD", hs.QoBPD);
    line(f, "QgMSCFPD", hs.QgMSCFPD);
    line(f, "QwBPD", hs.QwBPD);
    line(f, "api", hs.api);
    line(f, "spgg", hs.spgg);
    line(f, "spgw", hs.spgw);
    line(f, "gor", hs.gor);
    line(f, "krudep", hs.krudep);
    line(f, "VBseppress", hs.VBseppress);
    line(f, "VBseptemp", hs.VBseptemp);
    line(f, "pressure", hs.pressure);
    line(f, "surtemp", hs.surtemp);
    line(f, "tbh", hs.tbh);
    line(f, "tmpbeg[0]", hs.tmpbeg[0]);
    line(f, "meadep[0]", hs.meadep[0]);
    line(f, "tvd[0]", hs.tvd[0]);
    line(f, "angle[0]", hs.angle[0]);
    line(f, "tubeid[0]", hs.tubeid[0]);
    line(f, "tubeod[0]", hs.tubeod[0]);
    line(f, "caseid[0]", hs.caseid[0]);
    line(f, "rough[0]", hs.rough[0]);
    line(f, "resmd[0]", hs.resmd[0]);
    line(f, "resdiam[0]", hs.resdiam[0]);
    line(f, "glplift", hs.glplift);
    line(f, "glgrav", hs.glgrav);
    line(f, "glgasCO2frac", hs.glgasCO2frac);
    line(f, "gltemp", hs.gltemp);
    line(f, "glinjMdep[0]", hs.glinjMdep[0]);
    line(f, "glglr[0]", hs.glglr[0]);
    line(f, "glrate[0]", hs.glrate[0]);
    line(f, "a1", hs.a1);
    line(f, "a2", hs.a2);
    line(f, "a3", hs.a3);
    line(f, "a4", hs.a4);
    line(f, "deltafactor", hs.deltafactor);
    line(f, "erosCfactor", hs.erosCfactor);
    line(f, "SolveTolPsi", hs.SolveTolPsi);
    line(f, "RateMultiplier", hs.RateMultiplier);
    line(f, "GasComp[0]", hs.GasComp[0]);
    line(f, "WaterProps[0]", hs.WaterProps[0]);
    line(f, "DblSpare[0]", hs.DblSpare[0]);
    line(f, "PrimaryPhase", hs.PrimaryPhase);
    line(f, "OverRideWarnings", hs.OverRideWarnings);
    line(f, "nsegs", hs.nsegs);
    line(f, "nRestrictions", hs.nRestrictions);
    line(f, "temploc", hs.temploc);
    line(f, "presloc", hs.presloc);
    line(f, "flow_opt[0]", hs.flow_opt[0]);
    line(f, "length_opt[0]", hs.length_opt[0]);
    line(f, "correlation[0]", hs.correlation[0]);
    line(f, "rescrltn[0]", hs.rescrltn[0]);
    line(f, "SegRateChange", hs.SegRateChange);
    line(f, "SpecialPVTOptions", hs.SpecialPVTOptions);
    line(f, "gorcorl", hs.gorcorl);
    line(f, "fvfcorl", hs.fvfcorl);
    line(f, "ovcorl", hs.ovcorl);
    line(f, "nzone", hs.nzone);
    line(f, "gaslft_opt", hs.gaslft_opt);
    line(f, "Numinjdep", hs.Numinjdep);
    line(f, "glVolOpt", hs.glVolOpt);
    line(f, "GasCompFlags[0]", hs.GasCompFlags[0]);
    line(f, "OtherFlags[0]", hs.OtherFlags[0]);
    return 0.0;
}

}  // namespace tavik

extern "C" TAVIK_API double dumpMP(HydraulicsStructure* hs)
{
    tavik::ExportLock lock(tavik::libraryMutex());
    if (!hs)
        return 1.0;
    return tavik::dumpInputRecord(*hs);
}
