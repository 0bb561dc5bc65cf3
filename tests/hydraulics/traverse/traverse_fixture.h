// A vertical well and its traverse run through zidodiz, for the traverse tests.
#pragma once
#include "correlations/hagedorn_brown.h"
#include "tavik.h"
#include "traverse/traverse.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace tavik {

class PressureTraverse : public ::testing::Test {
protected:
    void SetUp() override
    {
        ::setenv("TAVIK_ERROR_REPORT", "", 1);
        previous_ = installTraverseForTest(&marchPressureTraverse);
        previousHagedornBrown_ = overrideCorrelationRoutineForTest(1, &HagedornBrownRoutine);
    }
    void TearDown() override
    {
        installTraverseForTest(previous_);
        overrideCorrelationRoutineForTest(1, previousHagedornBrown_);
    }

    // A vertical well of `segments` equal segments to `depth` ft.
    static std::unique_ptr<HydraulicsStructure> well(int segments, double depth, int correlation)
    {
        auto hs = std::make_unique<HydraulicsStructure>();
        hs->nsegs = segments;
        for (int i = 0; i < segments; ++i) {
            hs->meadep[i] = depth * (i + 1) / segments;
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
        hs->SolveTolPsi = 0.1;
        hs->erosCfactor = 100.0;
        hs->gorcorl = 2;
        hs->a1 = 1.119276;
        hs->a2 = 0.27937;
        return hs;
    }

    static std::unique_ptr<HydraulicsStructure> oilWell(int segments, double depth)
    {
        auto hs = well(segments, depth, 1);
        hs->PrimaryPhase = 0;
        hs->liquid = 1000.0;
        hs->wcut = 20.0;
        hs->gor = 400.0;
        hs->gas = 400.0;
        hs->pressure = 200.0;
        return hs;
    }

    int32_t run(HydraulicsStructure& hs)
    {
        answer_ = 0.0;
        return zidodiz(&hs, &answer_, out_.get(), nullptr, nullptr, nullptr, nullptr);
    }

    std::unique_ptr<MPOStructure> out_ = std::make_unique<MPOStructure>();
    double answer_ = 0.0;
    TraverseRoutine previous_ = nullptr;
    CorrelationRoutine previousHagedornBrown_ = nullptr;
};

}  // namespace tavik
