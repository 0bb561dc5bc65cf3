// zidodiz: completes the well description in the caller's record (survey, temperature profile,
// defaults, sorted restrictions and injection points), then runs the pressure traverse.
#include "entry/zidodiz.h"

#include "entry/record_checks.h"
#include "entry/survey.h"
#include "entry/temperature_profile.h"
#include "library_state.h"
#include "paired_sort.h"
#include "report/detail_file.h"
#include "report/error_report.h"
#include "traverse/traverse.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <memory>
#include <numeric>
#include <string>

namespace tavik {

namespace {

// Orders the restrictions by depth. Each one's diameter and choke method travel with it, so a
// choke keeps its own method after the sort.
void sortRestrictions(HydraulicsStructure& hs)
{
    const int n = hs.nRestrictions;
    std::array<int, TAVIK_MAX_RESTRICTIONS> order{};
    std::iota(order.begin(), order.begin() + n, 0);
    std::stable_sort(order.begin(), order.begin() + n, [&hs](int a, int b) { return hs.resmd[a] < hs.resmd[b]; });
    std::array<double, TAVIK_MAX_RESTRICTIONS> md{}, diameter{};
    std::array<int32_t, TAVIK_MAX_RESTRICTIONS> method{};
    for (int i = 0; i < n; ++i) {
        md[i] = hs.resmd[order[i]];
        diameter[i] = hs.resdiam[order[i]];
        method[i] = hs.rescrltn[order[i]];
    }
    std::copy_n(md.begin(), n, hs.resmd);
    std::copy_n(diameter.begin(), n, hs.resdiam);
    std::copy_n(method.begin(), n, hs.rescrltn);
}

// The error report and the detail file are open for exactly one calculation.
class CalculationFiles {
public:
    explicit CalculationFiles(const char* detailPath)
    {
        beginErrorReport();
        openDetailFile(detailPath);
    }
    ~CalculationFiles()
    {
        endErrorReport();
        closeDetailFile();
    }
    CalculationFiles(const CalculationFiles&) = delete;
    CalculationFiles& operator=(const CalculationFiles&) = delete;
};

int32_t fail(MPOStructure* out, double* answer, const std::string& reason, int32_t status)
{
    std::memset(out, 0, sizeof *out);
    out->answer = TAVIK_FAILED_ANSWER;
    *answer = TAVIK_FAILED_ANSWER;
    WriteErrorString(reason.c_str());
    return status;
}

// The step-length factor: 0 or less means 1.0, and no more than 100 steps of 100 x factor ft.
void mendStepFactor(HydraulicsStructure& hs, double totalMD)
{
    if (hs.deltafactor <= 0.0)
        hs.deltafactor = 1.0;
    if (totalMD / (hs.deltafactor * 100.0) > 100.0)
        hs.deltafactor = totalMD / 90.0 / 100.0;
}

// The lift gas of each injection point, deepest points first when given as rates: each point
// carries the gas of every point below it.
void prepareLiftGas(HydraulicsStructure& hs, TraverseRequest& request)
{
    const int32_t n = hs.Numinjdep;
    auto& gas = request.liftGas;
    if (hs.glVolOpt == 1) {
        if (hs.glrate[0] <= 0.0)
            hs.glrate[0] = 0.0001;
        std::copy(hs.glrate, hs.glrate + n, gas.begin());
    } else {
        for (int32_t i = 0; i < n; ++i)
            gas[i] = std::max(hs.glglr[i], 0.0);
    }
    if (n > 1) {
        sort2(hs.glinjMdep, gas.data(), &n);
        if (hs.glVolOpt == 1)
            for (int32_t i = n - 2; i >= 0; --i)
                gas[i] += gas[i + 1];
    }
}

}  // namespace

int32_t zidodiz(HydraulicsStructure* hs, double* answer, MPOStructure* out, PvtTableBlock* pvt,
                ProfileTableBlock* profile, const char* detailPath, bool rows)
{
    CalculationFiles files(detailPath);
    if (!out || !answer) {
        if (answer)
            *answer = TAVIK_FAILED_ANSWER;
        WriteErrorString("zidodiz: input rejected: no answer or result record\r\n");
        return TAVIK_ZIDODIZ_REJECTED;
    }
    if (!hs)
        return fail(out, answer, "zidodiz: input rejected: no input record\r\n", TAVIK_ZIDODIZ_REJECTED);
    if (g_DetailFile && !g_DetailFileIsCsv)
        writeDetailTextHeader(*hs);
    if (const std::string problem = recordProblem(*hs); !problem.empty())
        return fail(out, answer, problem, TAVIK_ZIDODIZ_REJECTED);

    // A caller without PVT tables takes every property from the correlations (the PVT point reads
    // no table where there is none); one without profiles gets empty ones.
    std::unique_ptr<ProfileTableBlock> ownProfile;
    if (!profile) {
        ownProfile = std::make_unique<ProfileTableBlock>();
        profile = ownProfile.get();
    }

    auto request = std::make_unique<TraverseRequest>();
    request->hs = hs;
    request->out = out;
    request->pvt = pvt;
    request->profile = profile;

    cal_physctab(hs->nsegs, hs->length_opt[0], hs->meadep, hs->angle, hs->tvd, &request->totalMD, &request->totalTVD,
                 request->segmentLengths.data(), request->segmentTvdIncrements.data());
    mendStepFactor(*hs, request->totalMD);
    if (hs->nRestrictions > 1)
        sortRestrictions(*hs);
    if (hs->gaslft_opt == 1)
        prepareLiftGas(*hs, *request);
    tavik::caltemp(hs->nsegs, request->segmentLengths.data(), request->totalMD, hs->tbh, hs->surtemp, hs->tmpbeg,
                   request->topTemperatures.data(), hs->temploc, hs->rescrltn[TAVIK_KNEE_SEGMENT_ENTRY],
                   hs->resdiam[TAVIK_KNEE_TEMPERATURE_ENTRY], hs);

    request->direction = hs->presloc == 1 ? -1 : 1;
    if (hs->spgw <= 0.001)
        hs->spgw = 1.0;
    request->oilGravity = 141.5 / (hs->api + 131.5);
    if (hs->temploc == 2) {
        request->startTemperature = profile->column[12][0];
    } else {
        profile->heatTransferCoefficient = 0.0;
        request->startTemperature = request->direction == -1 ? hs->tbh : hs->surtemp;
    }
    request->overrideWarnings = hs->OverRideWarnings;
    request->traverseFlag = hs->OtherFlags[3];
    request->rows = rows;

    const int32_t status = runPressureTraverse(*request);

    out->count = resultCount(*out);
    if (!std::isfinite(out->answer))
        return fail(out, answer, "zidodiz: the traverse gave no number\r\n", TAVIK_ZIDODIZ_FAILED);
    *answer = out->answer;
    return status;
}

}  // namespace tavik

extern "C" TAVIK_API int32_t zidodiz(HydraulicsStructure* hs, double* answer, MPOStructure* out, PvtTableBlock* pvt,
                                     ProfileTableBlock* profile, char*, const char* detailPath)
{
    tavik::ExportLock lock(tavik::libraryMutex());
    return tavik::zidodiz(hs, answer, out, pvt, profile, detailPath);
}

extern "C" TAVIK_API int32_t zidodizAnswer(HydraulicsStructure* hs, double* answer, MPOStructure* out,
                                           PvtTableBlock* pvt, ProfileTableBlock* profile)
{
    tavik::ExportLock lock(tavik::libraryMutex());
    return tavik::zidodiz(hs, answer, out, pvt, profile, nullptr, false);
}
