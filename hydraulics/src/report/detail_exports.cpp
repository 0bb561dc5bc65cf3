// The exported detail-report writers: one piece of a report, or a whole result record as a report.
#include "library_state.h"
#include "report/detail_file.h"
#include "report/detail_report.h"
#include "tavik.h"

extern "C" TAVIK_API int32_t printDetailData(HydraulicsStructure* hs, FILE* file, int32_t mode, double Qo, double Qg,
                                             double Qw, double Ql, double posmd, double postvd, double prs, double temp,
                                             double TtlGOR, double liftgas, double viso, double visl, double visg,
                                             double surftn, double z, double rhol, double rhog, double fvf, double Pbub,
                                             double liqhold, double vs_l, double vs_g, double VGMinL, double VGact,
                                             double QGMinL, double re, double fgrad, double sgrad, double agrad,
                                             double step, const char* code, const char* regime)
{
    tavik::ExportLock lock(tavik::libraryMutex());
    std::FILE* target = file ? file : tavik::g_DetailFile;
    if (!target)
        return 1;
    // clang-format off
    const tavik::DetailPoint point{Qo, Qg, Qw, Ql, posmd, postvd, prs, temp, TtlGOR, liftgas,
                                   viso, visl, visg, surftn, z, rhol, rhog, fvf, Pbub, liqhold,
                                   vs_l, vs_g, VGMinL, VGact, QGMinL, re, fgrad, sgrad, agrad,
                                   step, code ? code : "", regime ? regime : ""};
    // clang-format on
    return tavik::writeDetailPiece(hs, target, mode, point);
}

extern "C" TAVIK_API int32_t printCompleteDetailReport(HydraulicsStructure* hs, MPOStructure* mpo, const char* path,
                                                       int32_t append, int32_t csv)
{
    tavik::ExportLock lock(tavik::libraryMutex());
    if (!path || !*path || !hs || !mpo)
        return 0;
    if (!tavik::g_DetailFile)
        tavik::openDetailFile(path, append != 0);
    std::FILE* file = tavik::g_DetailFile;
    if (!file)
        return 0;
    tavik::writeDetailPiece(hs, file, csv > 0 ? tavik::kDetailCsvHeader : tavik::kDetailTextHeader,
                            tavik::DetailPoint{});
    // Point 0 is written even for an empty record; a count beyond the record is held to it.
    const int count = tavik::resultCount(*mpo) > 0 ? tavik::resultCount(*mpo) : 1;
    const int32_t rowMode = csv > 0 ? tavik::kDetailCsvRow : tavik::kDetailTextRow;
    for (int i = 0; i < count; ++i) {
        const double step = i == 0 ? 0.0 : mpo->column[TAVIK_COL_POSMD][i] - mpo->column[TAVIK_COL_POSMD][i - 1];
        tavik::writeDetailPiece(hs, file, rowMode, tavik::detailPointOf(*mpo, i, step));
    }
    tavik::closeDetailFile();
    return 0;
}
