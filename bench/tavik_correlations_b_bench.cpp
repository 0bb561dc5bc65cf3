// 100-segment traverses through zidodiz by Beggs-Brill, Minami-Beggs-Brill, Mukherjee-Brill,
// Dukler, Dukler-Eaton and Chokshi: an 8,000 ft oil well for the well methods, a 16,000 ft
// 4 in line over rolling ground for the pipeline methods.
//
// With TAVIK_BENCH_SEGMENT_FILE set, the Beggs-Brill well traverse also writes the conditions of
// each step it took (angle, diameter in, roughness in, p psia, vsL and vsg ft/s, rhoL and rhog
// lbm/ft3, muL and mug cp, sigma dyn/cm), one line a step, for the comparison with `fluids`
// (bench/tavik_beggs_brill_fluids.py). BM_BeggsBrillGradient100Steps times the correlation alone
// at those same steps, one call each, as the fluids loop does.
#include "correlations/beggs_brill.h"
#include "tavik.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

std::unique_ptr<HydraulicsStructure> hundredSegments(int correlation, bool pipeline)
{
    auto hs = std::make_unique<HydraulicsStructure>();
    hs->nsegs = 100;
    for (int i = 0; i < 100; ++i) {
        if (pipeline) {
            hs->meadep[i] = 160.0 * (i + 1);
            hs->tvd[i] = 40.0 * std::sin(0.3 * (i + 1));  // rises and falls by a few degrees
            hs->tubeid[i] = 4.0;
        } else {
            hs->meadep[i] = 80.0 * (i + 1);
            hs->tvd[i] = hs->meadep[i];
            hs->tubeid[i] = 2.441;
        }
        hs->rough[i] = 0.0006;
        hs->correlation[i] = correlation;
    }
    hs->surtemp = 100.0;
    hs->tbh = pipeline ? 100.0 : 200.0;
    hs->api = 35.0;
    hs->spgg = 0.65;
    hs->spgw = 1.07;
    hs->VBseppress = 100.0;
    hs->VBseptemp = 60.0;
    hs->deltafactor = 1.0;
    hs->gorcorl = 2;
    hs->erosCfactor = 100.0;
    hs->PrimaryPhase = 0;
    hs->liquid = pipeline ? 3000.0 : 1000.0;
    hs->wcut = 20.0;
    hs->gor = 400.0;
    hs->gas = 400.0;
    hs->pressure = pipeline ? 300.0 : 200.0;
    return hs;
}

void writeSegments(const MPOStructure& out, const char* path)
{
    FILE* file = std::fopen(path, "w");
    if (!file)
        return;
    const auto& c = out.column;
    for (int i = 1; i < out.count; ++i)
        std::fprintf(file, "%.10g %.10g %.10g %.10g %.10g %.10g %.10g %.10g %.10g %.10g %.10g\n", c[TAVIK_COL_ANGLE][i],
                     c[TAVIK_COL_TUBEID][i], c[TAVIK_COL_ROUGH][i], c[TAVIK_COL_PRS][i], c[TAVIK_COL_VS_L][i],
                     c[TAVIK_COL_VS_G][i], c[TAVIK_COL_RHOL][i], c[TAVIK_COL_RHOG][i], c[TAVIK_COL_VISL][i],
                     c[TAVIK_COL_VISG][i], c[TAVIK_COL_SURFTN][i]);
    std::fclose(file);
}

void runTraverse(benchmark::State& state, int correlation, bool pipeline)
{
    ::setenv("TAVIK_ERROR_REPORT", "", 1);
    const auto input = hundredSegments(correlation, pipeline);
    auto out = std::make_unique<MPOStructure>();
    auto work = std::make_unique<HydraulicsStructure>();
    double answer = 0.0;
    for (auto _ : state) {
        *work = *input;
        zidodiz(work.get(), &answer, out.get(), nullptr, nullptr, nullptr, nullptr);
        benchmark::DoNotOptimize(answer);
    }
    state.counters["points"] = out->count;
    state.counters["answer"] = answer;
    if (correlation == 5 && !pipeline)
        if (const char* path = std::getenv("TAVIK_BENCH_SEGMENT_FILE"))
            writeSegments(*out, path);
}

void BM_BeggsBrill100Segments(benchmark::State& state) { runTraverse(state, 5, false); }
void BM_MukherjeeBrill100Segments(benchmark::State& state) { runTraverse(state, 6, false); }
void BM_Chokshi100Segments(benchmark::State& state) { runTraverse(state, 16, false); }
void BM_DuklerPipeline100Segments(benchmark::State& state) { runTraverse(state, 100, true); }
void BM_BeggsBrillPipeline100Segments(benchmark::State& state) { runTraverse(state, 101, true); }
void BM_MukherjeeBrillPipeline100Segments(benchmark::State& state) { runTraverse(state, 102, true); }
void BM_DuklerEatonPipeline100Segments(benchmark::State& state) { runTraverse(state, 103, true); }
void BM_MinamiBeggsBrillPipeline100Segments(benchmark::State& state) { runTraverse(state, 104, true); }

// The correlation alone, once at each step the well traverse took.
void BM_BeggsBrillGradient100Steps(benchmark::State& state)
{
    ::setenv("TAVIK_ERROR_REPORT", "", 1);
    auto input = hundredSegments(5, false);
    auto out = std::make_unique<MPOStructure>();
    double answer = 0.0;
    zidodiz(input.get(), &answer, out.get(), nullptr, nullptr, nullptr, nullptr);
    std::vector<tavik::SegmentGradientArgs> steps;
    const auto& c = out->column;
    for (int i = 1; i < out->count; ++i) {
        tavik::SegmentGradientArgs s;
        const double rhoL = c[TAVIK_COL_RHOL][i];
        const double sigma = c[TAVIK_COL_SURFTN][i];
        const double vsl = c[TAVIK_COL_VS_L][i];
        const double vsg = c[TAVIK_COL_VS_G][i];
        s.angle = c[TAVIK_COL_ANGLE][i];
        s.diameter = c[TAVIK_COL_TUBEID][i] / 12.0;
        s.relativeRoughness = c[TAVIK_COL_ROUGH][i] / c[TAVIK_COL_TUBEID][i];
        s.pressure = c[TAVIK_COL_PRS][i];
        s.mixtureVelocity = vsl + vsg;
        s.noSlipHoldup = vsl / (vsl + vsg);
        s.liquidDensity = rhoL;
        s.gasDensity = c[TAVIK_COL_RHOG][i];
        s.liquidViscosity = c[TAVIK_COL_VISL][i];
        s.gasViscosity = c[TAVIK_COL_VISG][i];
        s.liquidVelocityNumber = 1.938 * vsl * std::pow(rhoL / sigma, 0.25);
        steps.push_back(s);
    }
    for (auto _ : state)
        for (const tavik::SegmentGradientArgs& s : steps)
            benchmark::DoNotOptimize(tavik::BeggsBrillGradient(s));
    state.counters["steps"] = static_cast<double>(steps.size());
}

BENCHMARK(BM_BeggsBrill100Segments);
BENCHMARK(BM_BeggsBrillGradient100Steps);
BENCHMARK(BM_MukherjeeBrill100Segments);
BENCHMARK(BM_Chokshi100Segments);
BENCHMARK(BM_DuklerPipeline100Segments);
BENCHMARK(BM_BeggsBrillPipeline100Segments);
BENCHMARK(BM_MukherjeeBrillPipeline100Segments);
BENCHMARK(BM_DuklerEatonPipeline100Segments);
BENCHMARK(BM_MinamiBeggsBrillPipeline100Segments);

}  // namespace
