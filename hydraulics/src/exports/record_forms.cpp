// Calculations on a whole record: the record-form exports and the compact-record forms.
#include "entry/zidodiz.h"
#include "exports/wrapper_fills.h"
#include "library_state.h"
#include "report/error_report.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <exception>
#include <memory>

namespace tavik {

namespace {

// Blocks of a call of its own, zeroed.
struct OwnBlocks {
    std::unique_ptr<MPOStructure> out = std::make_unique<MPOStructure>();
    std::unique_ptr<PvtTableBlock> pvt = std::make_unique<PvtTableBlock>();
    std::unique_ptr<ProfileTableBlock> profile = std::make_unique<ProfileTableBlock>();
};

double zidodizNoPVT(HydraulicsStructure* hs, MPOStructure* out, double* answer)
{
    if (!answer)
        return TAVIK_FAILED_ANSWER;
    auto pvt = std::make_unique<PvtTableBlock>();
    auto profile = std::make_unique<ProfileTableBlock>();
    zidodiz(hs, answer, out, pvt.get(), profile.get(), nullptr);
    return *answer;
}

double tavikCalc(HydraulicsStructure* hs)
{
    LibraryRecords& own = libraryRecords();
    std::fill(std::begin(own.pvtTables.useFlag), std::end(own.pvtTables.useFlag), 0);
    double answer = TAVIK_FAILED_ANSWER;
    zidodiz(hs, &answer, &own.results, &own.pvtTables, &own.profiles, nullptr);
    return answer;
}

// The points' TVD and pressure, at most 200 of each; the count written when asked for.
void copyTvdAndPressure(const MPOStructure& out, double* tvdOut, double* prsOut, int32_t* countOut)
{
    const int n = resultCount(out);
    if (countOut)
        *countOut = n;
    if (tvdOut)
        std::copy_n(out.column[TAVIK_COL_POSTVD], n, tvdOut);
    if (prsOut)
        std::copy_n(out.column[TAVIK_COL_PRS], n, prsOut);
}

void copyColumn(const MPOStructure& out, int column, int entries, double* to)
{
    std::copy_n(out.column[column], entries, to);
}

}  // namespace

}  // namespace tavik

extern "C" {

TAVIK_API double zidodizNoPVT(HydraulicsStructure* hs, MPOStructure* out, double* answer)
{
    tavik::ExportLock lock(tavik::libraryMutex());
    return tavik::zidodizNoPVT(hs, out, answer);
}

TAVIK_API double zidodizFullMPNoOutput(HydraulicsStructure* hs, double* answer)
{
    tavik::ExportLock lock(tavik::libraryMutex());
    if (!answer)
        return TAVIK_FAILED_ANSWER;
    *answer = TAVIK_FAILED_ANSWER;
    if (!hs)
        return *answer;
    tavik::OwnBlocks blocks;
    hs->VBseppress = 100.0;
    hs->VBseptemp = 60.0;
    hs->SolveTolPsi = 0.1;
    tavik::convertInjectionTvd(*hs);
    // A fault inside the calculation must not escape to the caller; it is reported instead.
    try {
        tavik::zidodiz(hs, answer, blocks.out.get(), blocks.pvt.get(), blocks.profile.get(), nullptr);
    } catch (const std::exception&) {
        *answer = TAVIK_FAILED_ANSWER;
        tavik::beginErrorReport();
        tavik::WriteErrorString("HELP!\r\n");
        tavik::endErrorReport();
    }
    return *answer;
}

TAVIK_API double tavikCalc(HydraulicsStructure* hs)
{
    tavik::ExportLock lock(tavik::libraryMutex());
    return tavik::tavikCalc(hs);
}

TAVIK_API double tavikCalcArray(HydraulicsStructure* hs, TavikRateBlock* rates)
{
    tavik::ExportLock lock(tavik::libraryMutex());
    if (!hs || !rates)
        return TAVIK_UNKNOWN_ITEM;
    const int n = std::clamp<int>(rates->count, 0, TAVIK_MAX_POINTS);
    for (int i = 0; i < n; ++i) {
        if (hs->PrimaryPhase != TAVIK_LIQUID_PRODUCER)
            hs->gas = rates->rates[i];
        else
            hs->liquid = rates->rates[i];
        rates->answers[i] = tavik::tavikCalc(hs);
    }
    return n > 0 ? rates->answers[0] : TAVIK_UNKNOWN_ITEM;
}

TAVIK_API double tavikCSharp(HydraulicsStructure* hs, TavikCSharpOut1* out1, TavikCSharpOut2* out2)
{
    tavik::ExportLock lock(tavik::libraryMutex());
    tavik::LibraryRecords& own = tavik::libraryRecords();
    MPOStructure& out = own.csharpResults;
    std::memset(&own.csharpProfiles, 0, sizeof own.csharpProfiles);
    double answer = TAVIK_FAILED_ANSWER;
    if (hs)
        tavik::convertInjectionTvd(*hs);
    tavik::zidodiz(hs, &answer, &out, &own.csharpPvtTables, &own.csharpProfiles, nullptr);
    const int count = tavik::resultCount(out);
    const int entries = std::min(count + 2, static_cast<int>(TAVIK_MAX_POINTS));
    static constexpr int kOut1Columns[16] = {3, 7, 12, 0, 4, 6, 8, 2, 10, 14, 5, 9, 1, 11, 15, 13};
    if (out1) {
        out1->answer = answer;
        out1->count = count;
        std::copy_n(out.Corr, entries, out1->Corr);
        for (int j = 0; j < 16; ++j)
            tavik::copyColumn(out, kOut1Columns[j], entries, out1->column[j]);
    }
    if (out2)
        for (int j = 0; j < 26; ++j)
            tavik::copyColumn(out, 16 + j, entries, out2->column[j]);
    return answer;
}

TAVIK_API double zidodizsimple(const double* record, double* tvdOut, double* prsOut, int32_t* countOut, void*)
{
    tavik::ExportLock lock(tavik::libraryMutex());
    if (!record)
        return TAVIK_FAILED_ANSWER;
    auto hs = std::make_unique<HydraulicsStructure>();
    tavik::fillFromSimpleRecord(*hs, record);
    tavik::OwnBlocks blocks;
    double answer = TAVIK_FAILED_ANSWER;
    tavik::zidodiz(hs.get(), &answer, blocks.out.get(), blocks.pvt.get(), blocks.profile.get(), nullptr);
    if (prsOut)
        prsOut[0] = answer;
    tavik::copyTvdAndPressure(*blocks.out, tvdOut, prsOut, countOut);
    return answer;
}

TAVIK_API double zidodizs1(const double* record)
{
    tavik::ExportLock lock(tavik::libraryMutex());
    if (!record)
        return TAVIK_FAILED_ANSWER;
    auto hs = std::make_unique<HydraulicsStructure>();
    tavik::fillFromS1Record(*hs, record);
    auto out = std::make_unique<MPOStructure>();
    double answer = TAVIK_FAILED_ANSWER;
    return tavik::zidodizNoPVT(hs.get(), out.get(), &answer);
}

TAVIK_API double zidodizs1a(const double* record)
{
    tavik::ExportLock lock(tavik::libraryMutex());
    if (record) {
        auto hs = std::make_unique<HydraulicsStructure>();
        tavik::fillFromS1Record(*hs, record);
        tavik::OwnBlocks blocks;
        double answer = TAVIK_FAILED_ANSWER;
        tavik::zidodiz(hs.get(), &answer, blocks.out.get(), blocks.pvt.get(), blocks.profile.get(), nullptr);
    }
    return 103.0;
}

TAVIK_API double tavikVBNET(const TavikVbnetScalars* s, const double* tmpbeg, const double* meadep, const double* tvd,
                            const double* angle, const double* tubeid, const double* tubeod, const double* caseid,
                            const double* rough, const double* resmd, const double* resdiam, const double* glinjMdep,
                            const double* glglr, const double* glrate, const double* GasComp, const double* WaterProps,
                            const double* DblSpare, const int32_t* flow_opt, const int32_t* length_opt,
                            const int32_t* correlation, const int32_t* rescrltn, const int32_t* GasCompFlags,
                            const int32_t* OtherFlags, double* tvdOut, double* prsOut, int32_t* countOut,
                            double* answer)
{
    tavik::ExportLock lock(tavik::libraryMutex());
    if (!s)
        return TAVIK_FAILED_ANSWER;
    auto hs = std::make_unique<HydraulicsStructure>();
    // The scalars are the record's own fields in the record's order, in three runs.
    auto copyRun = [&](std::size_t to, std::size_t from, std::size_t bytes) {
        std::memcpy(reinterpret_cast<char*>(hs.get()) + to, reinterpret_cast<const char*>(s) + from, bytes);
    };
    copyRun(offsetof(HydraulicsStructure, liquid), offsetof(TavikVbnetScalars, liquid), 16 * sizeof(double));
    copyRun(offsetof(HydraulicsStructure, glplift), offsetof(TavikVbnetScalars, glplift), 4 * sizeof(double));
    copyRun(offsetof(HydraulicsStructure, a1), offsetof(TavikVbnetScalars, a1), 8 * sizeof(double));
    copyRun(offsetof(HydraulicsStructure, PrimaryPhase), offsetof(TavikVbnetScalars, PrimaryPhase),
            6 * sizeof(int32_t));
    copyRun(offsetof(HydraulicsStructure, SegRateChange), offsetof(TavikVbnetScalars, SegRateChange),
            9 * sizeof(int32_t));
    auto take = [](auto* to, const auto* from, int n) {
        if (from)
            std::copy_n(from, n, to);
    };
    take(hs->tmpbeg, tmpbeg, 100);
    take(hs->meadep, meadep, 100);
    take(hs->tvd, tvd, 100);
    take(hs->angle, angle, 100);
    take(hs->tubeid, tubeid, 100);
    take(hs->tubeod, tubeod, 100);
    take(hs->caseid, caseid, 100);
    take(hs->rough, rough, 100);
    take(hs->resmd, resmd, 100);
    take(hs->resdiam, resdiam, 100);
    take(hs->glinjMdep, glinjMdep, 100);
    take(hs->glglr, glglr, 100);
    take(hs->glrate, glrate, 100);
    take(hs->GasComp, GasComp, 20);
    take(hs->WaterProps, WaterProps, 10);
    take(hs->DblSpare, DblSpare, 10);
    take(hs->flow_opt, flow_opt, 100);
    take(hs->length_opt, length_opt, 100);
    take(hs->correlation, correlation, 100);
    take(hs->rescrltn, rescrltn, 100);
    take(hs->GasCompFlags, GasCompFlags, 20);
    take(hs->OtherFlags, OtherFlags, 50);
    tavik::OwnBlocks blocks;
    double result = TAVIK_FAILED_ANSWER;
    tavik::zidodiz(hs.get(), &result, blocks.out.get(), blocks.pvt.get(), blocks.profile.get(), nullptr);
    if (answer)
        *answer = result;
    tavik::copyTvdAndPressure(*blocks.out, tvdOut, prsOut, countOut);
    return result;
}

}  // extern "C"
