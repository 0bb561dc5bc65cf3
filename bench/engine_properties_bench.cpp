// The engine's property and table routines at the sizes a forecast step uses them: a z-factor, a
// 25-point pseudo-pressure table (one per reservoir at reset), a flowing dry-gas traverse (one per
// tubing evaluation), a lift-table look-up and a 25-point interpolation.
#include "engine/pipelines/cullender_smith.h"
#include "engine/properties/gas_properties.h"
#include "engine/properties/reservoir_gas_tables.h"
#include "engine/tables/interpolation.h"
#include "engine/tables/lift_tables.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

void BM_HallYarboroughZ(benchmark::State& state)
{
    double Ppr = 0.5;
    for (auto _ : state) {
        benchmark::DoNotOptimize(HallYarboroughZ(1.5, Ppr));
        Ppr = Ppr > 10.0 ? 0.5 : Ppr + 0.37;
    }
}
BENCHMARK(BM_HallYarboroughZ);

void BM_PseudoPressureTable(benchmark::State& state)
{
    float p[kPseudoPressurePoints], m[kPseudoPressurePoints];
    int n = 0;
    for (auto _ : state) {
        BuildPseudoPressureTable(0.65f, 220.0f, 5000.0f, p, m, &n);
        benchmark::DoNotOptimize(m[24]);
    }
}
BENCHMARK(BM_PseudoPressureTable);

void BM_CullenderSmithFlowing(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(
            CullenderSmithTraverse(800.0, 2000.0, 10000.0, 10000.0, 2.441, 0.0018, 150.0, 200.0, 0.71, 0.0));
}
BENCHMARK(BM_CullenderSmithFlowing);

void BM_LiftTableLookup(benchmark::State& state)
{
    auto t = std::make_unique<VfpTable>();
    *t = VfpTable{};
    t->countQgas = t->countOgr = t->countWgr = 10;
    t->countThp = 12;
    for (int i = 0; i < 10; ++i)
        t->qgas[i] = t->ogr[i] = t->wgr[i] = 10.0 * (i + 1);
    for (int i = 0; i < 12; ++i)
        t->thp[i] = 100.0 * (i + 1);
    for (int a = 0; a < 10; ++a)
        for (int b = 0; b < 10; ++b)
            for (int c = 0; c < 10; ++c)
                for (int d = 0; d < 12; ++d)
                    t->pressure[a][b][c][d] = 1000.0 + a + 2 * b + 3 * c + 4 * d;
    double q = 15.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(LiftTableLookup(q, 35.0, 55.0, 650.0, *t, 0));
        q = q > 95.0 ? 15.0 : q + 7.0;
    }
}
BENCHMARK(BM_LiftTableLookup);

void BM_Interpolate25(benchmark::State& state)
{
    float x[25], y[25];
    for (int i = 0; i < 25; ++i) {
        x[i] = 200.0f * i;
        y[i] = 0.5f * i * i;
    }
    float q = 10.0f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Interpolate(x, y, q, 25, 0, 0));
        q = q > 4700.0f ? 10.0f : q + 123.0f;
    }
}
BENCHMARK(BM_Interpolate25);

}  // namespace
