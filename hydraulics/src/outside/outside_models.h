// Outside flow-model libraries, bound at run time by name.
//
// Contract of the outside entries (C calling convention, every argument by pointer, SI):
//
//   libLedaPM.so
//     void LedaPM_Run2phaseSTD(
//       int32_t* mode,              // in: 2
//       int32_t* status,            // in/out: 9 before the call, 0 on success
//       double* vsl, double* vsg,   // in: superficial velocities, m/s
//       double* rhoL, double* rhoG, // in: densities, kg/m3
//       double* muL, double* muG,   // in: viscosities, Pa s
//       double* diameter,           // in: m
//       double* length,             // in: step length, m
//       double* inclination,        // in: degrees from the horizontal (positive upward)
//       double* waterCut,           // in: fraction
//       double* c1, double* c2, double* c3,  // in: model constants 0.00383119, 0.0616, 25.0
//       double* c4, double* c5,     // in: model constants 1.0, 1.0
//       double* holdupFilm, double* holdupDroplets,  // out: liquid holdup parts
//       double* elevation,          // out: elevation pressure change over the length, Pa
//       double* friction,           // out: friction gradient, Pa/m
//       double* acceleration,       // out: acceleration gradient, Pa/m
//       int32_t* pattern);          // out: 0 single phase, 1 liquid, 2 and 6 gas/annular,
//                                   //      5 dispersed, other slug
//     void LedaPM_GetErrorMessageSTD(int32_t* status, char* buffer, int32_t length);  // length 400
//
//   libOLGAS.so
//     void OLGAS11(double* vsl, double* vsg, double* rhoL, double* rhoG, double* muL, double* muG,
//                  double* diameter, double* length, double* inclination, double* roughness,
//                  double* surfaceTension, double* waterCut, int32_t* flag, int32_t* count,
//                  double* spare1, double* spare2, double* spare3,
//                  double* holdup, double* elevation, double* friction, double* acceleration,
//                  int32_t* status);
//     Unknown inputs are -999.99 (f64) and -999 (i32); count is 150; elevation is a pressure
//     change over the length (Pa), friction and acceleration are gradients (Pa/m).
//
// Each library is opened once on first use (RTLD_NOW | RTLD_LOCAL), its handle and entries are
// cached, and it is closed once when the library unloads.
#pragma once

#include <cstdint>
#include <string>

namespace tavik {

// Pa/m to psi/ft: 1 / (6894.757 Pa/psi x 3.28084 ft/m).
inline constexpr double kPascalPerMetreToPsiPerFoot = 1.0 / (6894.757 * 3.28084);

// Status of an outside call: 0 a result was returned, 3 the library or its entry is missing or
// the call gave no result.
inline constexpr int32_t kOutsideModelMissing = 3;

struct OutsideModelInputs {
    double vsl = 0.0;              // ft/s
    double vsg = 0.0;              // ft/s
    double liquidDensity = 0.0;    // lbm/ft3
    double gasDensity = 0.0;       // lbm/ft3
    double liquidViscosity = 0.0;  // cp
    double gasViscosity = 0.0;     // cp
    double diameter = 0.0;         // ft
    double stepLength = 0.0;       // ft
    double angle = 0.0;            // degrees from vertical
    double waterCut = 0.0;         // percent
};

struct OutsideModelResult {
    int32_t status = 0;
    double holdup = 0.0;
    double friction = 0.0;      // psi/ft
    double elevation = 0.0;     // psi/ft
    double acceleration = 0.0;  // psi/ft
    int32_t pattern = 0;
    std::string message;  // the outside library's message for a non-zero status
};

OutsideModelResult RunLedaFlowModel(const OutsideModelInputs& in);
OutsideModelResult RunOlgasModel(const OutsideModelInputs& in);

enum class OutsideModel { LedaFlow, Olgas };

struct SegmentGradientArgs;
struct CorrelationCall;

// The dispatcher's routines for correlations 17 and 15.
void LedaFlowRoutine(SegmentGradientArgs& step, CorrelationCall& call);
void OlgasRoutine(SegmentGradientArgs& step, CorrelationCall& call);

// Binds a model to another library file (tests use a stand-in); an empty name restores the
// standard one. Any open handle of that model is closed first.
void setOutsideModelLibrary(OutsideModel model, const std::string& fileName);

}  // namespace tavik
