#include "fake_traverse.h"

#include "report/detail_file.h"

#include <cmath>
#include <cstring>

namespace {

FakeTraverseAnswer g_Answer = FakeTraverseAnswer::ThreePoints;

int32_t fakeTraverse(tavik::TraverseRequest& request)
{
    FakeTraverseRecord& seen = FakeTraverse::seen();
    ++seen.calls;
    seen.hs = *request.hs;
    seen.request = request;
    seen.heatTransferCoefficient = request.profile->heatTransferCoefficient;
    seen.detailFileOpen = tavik::g_DetailFile != nullptr;
    seen.detailFileCsv = tavik::g_DetailFileIsCsv;
    if (g_Answer == FakeTraverseAnswer::WritesComment)
        ::WriteDetailFileComment("comment from the traverse\n");
    if (g_Answer == FakeTraverseAnswer::Throws)
        throw std::runtime_error("fault in the traverse");

    MPOStructure& out = *request.out;
    std::memset(&out, 0, sizeof out);
    for (int i = 0; i < 3; ++i) {
        out.column[TAVIK_COL_POSMD][i] = 500.0 * i;
        out.column[TAVIK_COL_POSTVD][i] = 400.0 * i;
        out.column[TAVIK_COL_PRS][i] = 100.0 * (i + 1);
        out.column[TAVIK_COL_TEMP][i] = 60.0 + i;
        for (int k = 0; k < TAVIK_RESULT_COLUMNS; ++k)
            if (k > 2 && k != TAVIK_COL_TEMP)
                out.column[k][i] = 1000.0 * k + i;  // column k, point i
        out.Corr[i] = 5;
        std::strcpy(out.flow[i], i == 2 ? "ANNMST" : "SLUG");
    }
    out.count = 3;
    out.answer = 300.0;
    if (g_Answer == FakeTraverseAnswer::NotANumber)
        out.answer = std::nan("");
    if (g_Answer == FakeTraverseAnswer::TwiceTheLiquid)
        out.answer = 2.0 * request.hs->liquid;
    return TAVIK_ZIDODIZ_DONE;
}

}  // namespace

FakeTraverse::FakeTraverse(FakeTraverseAnswer answer) : previous_(tavik::installTraverseForTest(fakeTraverse))
{
    g_Answer = answer;
    seen() = FakeTraverseRecord{};
}

FakeTraverse::~FakeTraverse() { tavik::installTraverseForTest(previous_); }

FakeTraverseRecord& FakeTraverse::seen()
{
    static FakeTraverseRecord record;
    return record;
}
