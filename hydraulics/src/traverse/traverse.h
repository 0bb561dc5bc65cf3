// The pressure traverse as zidodiz calls it. zidodiz completes the record (survey, temperatures,
// defaults, sorted restrictions and injection points) and then hands over here: the rate split
// and the march itself run behind runPressureTraverse.
#pragma once
#include "tavik.h"

#include <array>

namespace tavik {

// Everything zidodiz has prepared for the traverse of one call.
struct TraverseRequest {
    HydraulicsStructure* hs = nullptr;
    MPOStructure* out = nullptr;
    PvtTableBlock* pvt = nullptr;
    ProfileTableBlock* profile = nullptr;
    std::array<double, TAVIK_MAX_SEGMENTS> segmentLengths{};        // ft of MD
    std::array<double, TAVIK_MAX_SEGMENTS> segmentTvdIncrements{};  // ft
    std::array<double, TAVIK_MAX_SEGMENTS> topTemperatures{};       // F, at each segment's top
    std::array<double, TAVIK_MAX_SEGMENTS> liftGas{};               // lift gas per injection point
    double totalMD = 0.0;
    double totalTVD = 0.0;
    double oilGravity = 0.0;        // specific gravity, 141.5 / (api + 131.5)
    double startTemperature = 0.0;  // F
    int32_t direction = 1;          // +1 marching down from the top, -1 up from the bottom
    int32_t overrideWarnings = 0;
    int32_t traverseFlag = 0;  // OtherFlags[3], handed on to the PVT calculation
    // The points' rows are worked out (their columns, minimum lift and erosional rates). Without
    // them `out` holds the answer and the point count alone; a heat balance, which reads the
    // rows, and an open detail report take them all the same.
    bool rows = true;
};

// Runs the rate split and the pressure traverse: fills `out` and returns a TAVIK_ZIDODIZ_
// status. It calls marchPressureTraverse unless a test has installed another routine.
int32_t runPressureTraverse(TraverseRequest& request);

// The march itself (rate split, steps, stops, heat balance).
int32_t marchPressureTraverse(TraverseRequest& request);

// Test hook: replaces the traverse (null restores the built-in one); returns the one replaced.
using TraverseRoutine = int32_t (*)(TraverseRequest& request);
TraverseRoutine installTraverseForTest(TraverseRoutine routine);

}  // namespace tavik
