#include "model/composition/gas_composition.h"

#include "model/edit/entry_checks.h"
#include "model/store/data_store.h"
#include "model/store/model_state.h"
#include "platform/ui_services.h"

#include <algorithm>
#include <cmath>

namespace {

// GPA Standard 2145-09, Table of Physical Properties for Hydrocarbons and Other Compounds of
// Interest to the Natural Gas Industry: molar mass and ideal-gas gross heating value at 60 F and
// 14.696 psia, each in its own component's slot (C4 n-butane ... C10+ n-decane).
struct ComponentProperties {
    double molarMass;
    double grossHeatingValue;
};
constexpr ComponentProperties kComponents[kGasComponents] = {
    {16.0425, 1010.0},   // methane
    {30.0690, 1769.7},   // ethane
    {44.0956, 2516.1},   // propane
    {58.1222, 3262.3},   // n-butane
    {72.1488, 4008.9},   // n-pentane
    {86.1754, 4755.9},   // n-hexane
    {100.2019, 5502.5},  // n-heptane
    {114.2285, 6248.9},  // n-octane
    {128.2551, 6996.5},  // n-nonane
    {142.2817, 7742.9},  // n-decane
    {28.0134, 0.0},      // nitrogen
    {34.0809, 637.1},    // hydrogen sulfide
    {44.0095, 0.0},      // carbon dioxide
};

// Project files have long held each fraction to four decimals: the total of thirteen such
// fractions may be off 1 by half a unit of the fourth decimal each, which asks nothing.
constexpr double kFileFractionRounding = 0.00005;
constexpr double kTotalTolerance = kGasComponents * kFileFractionRounding;
constexpr float kGravityQuestionLimit = 1.1f;
constexpr float kCalculatedGravityCap = 1.1f;

constexpr const char* kTotalText =
    "Total of all fractions does not add to 100%\nPress OK to normalize data to total or cancel to leave as is";
constexpr const char* kTotalCaption = "Korvane Crash Protection";
constexpr const char* kNoHydrocarbonText =
    "The hydrocarbon fractions add to zero.\nPlease enter the gas composition again.";
constexpr const char* kNoHydrocarbonCaption = "Data Validation Error";

double HydrocarbonTotal(const float (&x)[kGasComponents])
{
    double total = 0.0;
    for (int i = 0; i < kHydrocarbonComponents; ++i)
        total += x[i];
    return total;
}

bool IsComponent(int component) { return component >= 0 && component < kGasComponents; }

}  // namespace

double ComponentMolarMass(int component) { return IsComponent(component) ? kComponents[component].molarMass : 0.0; }

double ComponentHeatingValue(int component)
{
    return IsComponent(component) ? kComponents[component].grossHeatingValue : 0.0;
}

double ComponentGravity(int component) { return ComponentMolarMass(component) / kAirMolarMass; }

float HydrocarbonGravity(const float (&x)[kGasComponents])
{
    const double hydrocarbons = HydrocarbonTotal(x);
    if (!(hydrocarbons > 0.0))
        return kNoHydrocarbonValue;
    double sum = 0.0;
    for (int i = 0; i < kHydrocarbonComponents; ++i)
        sum += x[i] / hydrocarbons * ComponentGravity(i);
    return static_cast<float>(sum);
}

float GrossHeatingValue(const float (&x)[kGasComponents])
{
    if (!(HydrocarbonTotal(x) > 0.0))
        return kNoHydrocarbonValue;
    double heat = 0.0, total = 0.0;
    for (int i = 0; i < kGasComponents; ++i) {
        heat += x[i] * ComponentHeatingValue(i);
        total += x[i];
    }
    return static_cast<float>(heat / total);
}

bool NormaliseComposition(float (&x)[kGasComponents])
{
    double total = 0.0;
    bool allZero = true;
    for (float f : x) {
        total += f;
        allZero = allZero && f == 0.0f;
    }
    if (allZero) {
        x[ComponentC1] = 1.0f;
        total = 1.0;
    }
    if (std::fabs(total - 1.0) > kTotalTolerance && total > 0.0
        && ShowMessageBox(kTotalText, kTotalCaption, BoxOkCancel) == AnswerOk) {
        for (float& f : x)
            f = static_cast<float>(f / total);
    }
    if (!(HydrocarbonTotal(x) > 0.0)) {
        ShowMessageBox(kNoHydrocarbonText, kNoHydrocarbonCaption, BoxOk | BoxIconWarning);
        return false;
    }
    return true;
}

bool StoreGasComposition(int reservoir, const float (&fractions)[kGasComponents])
{
    if (!IsReservoirSlot(reservoir))
        return false;
    float x[kGasComponents];
    std::copy(std::begin(fractions), std::end(fractions), x);
    if (!NormaliseComposition(x))
        return false;
    const float gravity = HydrocarbonGravity(x);
    if (AskGravityCorrection(gravity, kGravityQuestionLimit))
        return false;
    ReservoirBlock& b = *g_ReservoirBlock;
    std::copy(std::begin(x), std::end(x), b.composition[reservoir].component);
    b.spgGas[reservoir] = gravity;
    b.btuCont[reservoir] = GrossHeatingValue(x);
    b.compositionValue[reservoir] = x[ComponentCO2];
    g_CompositionsOn = 1;
    g_NetworkChanged = 1;
    return true;
}

void UpdateCompositionProperties(int reservoir)
{
    if (!IsReservoirSlot(reservoir))
        return;
    ReservoirBlock& b = *g_ReservoirBlock;
    float x[kGasComponents];
    std::copy_n(b.composition[reservoir].component, kGasComponents, x);
    b.btuCont[reservoir] = GrossHeatingValue(x);
    b.spgGas[reservoir] = std::min(HydrocarbonGravity(x), kCalculatedGravityCap);
}
