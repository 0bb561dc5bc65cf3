// A 100-segment tubing traverse through zidodiz: Hagedorn-Brown on an oil well and
// Cullender-Smith on a dry-gas well; the oil well again with its temperatures by the heat balance,
// and with a detail report written row by row.
#include "correlations/hagedorn_brown.h"
#include "tavik.h"
#include "traverse/traverse.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

namespace {

std::unique_ptr<HydraulicsStructure> hundredSegments(int correlation)
{
    auto hs = std::make_unique<HydraulicsStructure>();
    hs->nsegs = 100;
    for (int i = 0; i < 100; ++i) {
        hs->meadep[i] = 80.0 * (i + 1);
        hs->tvd[i] = hs->meadep[i];
        hs->tubeid[i] = 2.441;
        hs->rough[i] = 0.0006;
        hs->correlation[i] = correlation;
    }
    hs->surtemp = 100.0;
    hs->tbh = 200.0;
    hs->api = 35.0;
    hs->spgg = 0.65;
    hs->spgw = 1.07;
    hs->VBseppress = 100.0;
    hs->VBseptemp = 60.0;
    hs->deltafactor = 1.0;
    hs->gorcorl = 2;
    hs->erosCfactor = 100.0;
    return hs;
}

void runTraverse(benchmark::State& state, HydraulicsStructure& input, ProfileTableBlock* profile = nullptr,
                 const char* detail = nullptr)
{
    ::setenv("TAVIK_ERROR_REPORT", "", 1);
    tavik::installTraverseForTest(&tavik::marchPressureTraverse);
    tavik::overrideCorrelationRoutineForTest(1, &tavik::HagedornBrownRoutine);
    auto out = std::make_unique<MPOStructure>();
    auto work = std::make_unique<HydraulicsStructure>();
    double answer = 0.0;
    for (auto _ : state) {
        *work = input;
        zidodiz(work.get(), &answer, out.get(), nullptr, profile, nullptr, detail);
        benchmark::DoNotOptimize(answer);
    }
    state.counters["points"] = out->count;
    state.counters["answer"] = answer;
}

std::unique_ptr<HydraulicsStructure> oilWell()
{
    auto hs = hundredSegments(1);
    hs->PrimaryPhase = 0;
    hs->liquid = 1000.0;
    hs->wcut = 20.0;
    hs->gor = 400.0;
    hs->gas = 400.0;
    hs->pressure = 200.0;
    return hs;
}

void BM_HagedornBrown100Segments(benchmark::State& state) { runTraverse(state, *oilWell()); }
BENCHMARK(BM_HagedornBrown100Segments);

// A geothermal profile (70 F + 0.015 F/ft) and a wall coefficient of 20 Btu/(h ft2 F).
void BM_HagedornBrownHeatBalance(benchmark::State& state)
{
    auto hs = oilWell();
    hs->temploc = 2;
    auto profile = std::make_unique<ProfileTableBlock>();
    for (int i = 0; i < 9; ++i) {
        const double depth = 1000.0 * i;
        profile->column[10][i] = depth;
        profile->column[3][i] = 0.5;
        profile->column[4][i] = 0.55;
        profile->column[5][i] = 1.0;
        profile->column[12][i] = 70.0 + 0.015 * depth;
        profile->column[13][i] = 20.0;
    }
    profile->tvdCount = 9;
    profile->mdCount = 9;
    runTraverse(state, *hs, profile.get());
}
BENCHMARK(BM_HagedornBrownHeatBalance);

void BM_HagedornBrownDetailReport(benchmark::State& state)
{
    const auto path = std::filesystem::temp_directory_path() / "tavik_bench_detail.txt";
    runTraverse(state, *oilWell(), nullptr, path.c_str());
    std::filesystem::remove(path);
}
BENCHMARK(BM_HagedornBrownDetailReport);

void BM_CullenderSmith100Segments(benchmark::State& state)
{
    auto hs = hundredSegments(12);
    hs->PrimaryPhase = 1;
    hs->gas = 5000.0;
    hs->pressure = 1000.0;
    runTraverse(state, *hs);
}
BENCHMARK(BM_CullenderSmith100Segments);

}  // namespace
