// Correlations 15 and 17: the step's state converted to SI, handed to an outside flow-model
// library found at run time, and its gradients converted back to psi/ft.
#include "outside/outside_models.h"

#include "outside/outside_library.h"

namespace tavik {
namespace {

constexpr const char* kLedaLibrary = "libLedaPM.so";
constexpr const char* kOlgasLibrary = "libOLGAS.so";

using LedaRun = void (*)(int32_t*, int32_t*, double*, double*, double*, double*, double*, double*, double*, double*,
                         double*, double*, double*, double*, double*, double*, double*, double*, double*, double*,
                         double*, double*, int32_t*);
using LedaMessage = void (*)(int32_t*, char*, int32_t);
using OlgasRun = void (*)(double*, double*, double*, double*, double*, double*, double*, double*, double*, double*,
                          double*, double*, int32_t*, int32_t*, double*, double*, double*, double*, double*, double*,
                          double*, int32_t*);

OutsideLibrary& ledaLibrary()
{
    static OutsideLibrary library(kLedaLibrary);
    return library;
}

OutsideLibrary& olgasLibrary()
{
    static OutsideLibrary library(kOlgasLibrary);
    return library;
}

constexpr double kFootToMetre = 0.3048;
constexpr double kDensityToSi = 16.0184;  // lbm/ft3 to kg/m3
constexpr double kViscosityToSi = 0.001;  // cp to Pa s

// The answer when no outside result is available: a token friction so the march can go on,
// and the status that says so.
OutsideModelResult missingResult(std::string message)
{
    OutsideModelResult result;
    result.status = kOutsideModelMissing;
    result.friction = 1.0e-4;
    result.message = std::move(message);
    return result;
}

int32_t ledaPattern(int32_t outside)
{
    switch (outside) {
    case 0: return 6;
    case 1: return 1;
    case 2:
    case 6: return 2;
    case 5: return 7;
    default: return 4;
    }
}

}  // namespace

void setOutsideModelLibrary(OutsideModel model, const std::string& fileName)
{
    if (model == OutsideModel::LedaFlow)
        ledaLibrary().rebind(fileName.empty() ? kLedaLibrary : fileName);
    else
        olgasLibrary().rebind(fileName.empty() ? kOlgasLibrary : fileName);
}

OutsideModelResult RunLedaFlowModel(const OutsideModelInputs& in)
{
    auto run = reinterpret_cast<LedaRun>(ledaLibrary().entry("LedaPM_Run2phaseSTD"));
    auto message = reinterpret_cast<LedaMessage>(ledaLibrary().entry("LedaPM_GetErrorMessageSTD"));
    if (!run)
        return missingResult("LedaFlow library or entry LedaPM_Run2phaseSTD not found");

    int32_t mode = 2, status = 9, pattern = 0;
    double vsl = in.vsl * kFootToMetre, vsg = in.vsg * kFootToMetre;
    double rhoL = in.liquidDensity * kDensityToSi, rhoG = in.gasDensity * kDensityToSi;
    double muL = in.liquidViscosity * kViscosityToSi, muG = in.gasViscosity * kViscosityToSi;
    double diameter = in.diameter * kFootToMetre, length = in.stepLength * kFootToMetre;
    double inclination = 90.0 - in.angle, waterCut = in.waterCut / 100.0;
    double c1 = 0.00383119, c2 = 0.0616, c3 = 25.0, c4 = 1.0, c5 = 1.0;
    double holdupFilm = 0.0, holdupDroplets = 0.0, elevation = 0.0, friction = 0.0, acceleration = 0.0;
    run(&mode, &status, &vsl, &vsg, &rhoL, &rhoG, &muL, &muG, &diameter, &length, &inclination, &waterCut, &c1, &c2,
        &c3, &c4, &c5, &holdupFilm, &holdupDroplets, &elevation, &friction, &acceleration, &pattern);

    std::string text;
    if (status != 0 && message) {
        char buffer[401] = {};
        message(&status, buffer, 400);
        buffer[400] = '\0';
        text = buffer;
    }
    if (friction == 0.0 && status != 0) {
        OutsideModelResult failed = missingResult(text.empty() ? "LedaFlow call gave no result" : text);
        return failed;
    }
    OutsideModelResult result;
    result.status = 0;
    result.friction = friction * kPascalPerMetreToPsiPerFoot;
    result.elevation = length > 0.0 ? elevation * kPascalPerMetreToPsiPerFoot / length : 0.0;
    result.acceleration = acceleration * kPascalPerMetreToPsiPerFoot;
    result.pattern = ledaPattern(pattern);
    result.holdup = holdupFilm + holdupDroplets;
    result.message = text;
    return result;
}

OutsideModelResult RunOlgasModel(const OutsideModelInputs& in)
{
    auto run = reinterpret_cast<OlgasRun>(olgasLibrary().entry("OLGAS11"));
    if (!run)
        return missingResult("OLGAS library or entry OLGAS11 not found");

    double vsl = in.vsl * kFootToMetre, vsg = in.vsg * kFootToMetre;
    double rhoL = in.liquidDensity * kDensityToSi, rhoG = in.gasDensity * kDensityToSi;
    double muL = in.liquidViscosity * kViscosityToSi, muG = in.gasViscosity * kViscosityToSi;
    double diameter = in.diameter * kFootToMetre, length = in.stepLength * kFootToMetre;
    double inclination = 90.0 - in.angle, roughness = -999.99, surfaceTension = -999.99;
    double waterCut = in.waterCut / 100.0, spare1 = -999.99, spare2 = -999.99, spare3 = -999.99;
    int32_t flag = -999, count = 150, status = 0;
    double holdup = 0.0, elevation = 0.0, friction = 0.0, acceleration = 0.0;
    run(&vsl, &vsg, &rhoL, &rhoG, &muL, &muG, &diameter, &length, &inclination, &roughness, &surfaceTension, &waterCut,
        &flag, &count, &spare1, &spare2, &spare3, &holdup, &elevation, &friction, &acceleration, &status);

    OutsideModelResult result;
    result.status = status;
    if (status != 0)
        result.message = "OLGAS11 returned status " + std::to_string(status);
    result.holdup = holdup;
    result.friction = friction * kPascalPerMetreToPsiPerFoot;
    result.elevation = length > 0.0 ? elevation * kPascalPerMetreToPsiPerFoot / length : 0.0;
    result.acceleration = acceleration * kPascalPerMetreToPsiPerFoot;
    return result;
}

}  // namespace tavik
