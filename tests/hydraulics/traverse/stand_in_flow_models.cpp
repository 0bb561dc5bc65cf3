// A stand-in for the outside flow-model libraries, built by the test suite under their names
// (libLedaPM.so, libOLGAS.so). It answers fixed SI gradients so the bindings' conversions can be
// checked, and reports an error for a negative liquid velocity.
#include <cstdint>
#include <cstdio>

extern "C" {

__attribute__((visibility("default"))) void
LedaPM_Run2phaseSTD(int32_t* mode, int32_t* status, double* vsl, double* vsg, double* rhoL, double* rhoG, double* muL,
                    double* muG, double* diameter, double* length, double* inclination, double* waterCut, double* c1,
                    double* c2, double* c3, double* c4, double* c5, double* holdupFilm, double* holdupDroplets,
                    double* elevation, double* friction, double* acceleration, int32_t* pattern)
{
    (void)vsg;
    (void)rhoG;
    (void)muL;
    (void)muG;
    (void)diameter;
    (void)inclination;
    (void)waterCut;
    (void)c1;
    (void)c2;
    (void)c3;
    (void)c4;
    (void)c5;
    if (*mode != 2 || *status != 9 || *vsl < 0.0) {
        *status = 7;
        *friction = 0.0;
        return;
    }
    // 1,000 Pa/m of friction, 500 Pa/m of acceleration, a head of rhoL g over the length.
    *friction = 1000.0;
    *acceleration = 500.0;
    *elevation = *rhoL * 9.80665 * *length;
    *holdupFilm = 0.25;
    *holdupDroplets = 0.05;
    *pattern = 1;
    *status = 0;
}

__attribute__((visibility("default"))) void LedaPM_GetErrorMessageSTD(int32_t* status, char* buffer, int32_t length)
{
    std::snprintf(buffer, static_cast<size_t>(length), "stand-in error %d: negative liquid velocity", *status);
}

__attribute__((visibility("default"))) void OLGAS11(double* vsl, double* vsg, double* rhoL, double* rhoG, double* muL,
                                                    double* muG, double* diameter, double* length, double* inclination,
                                                    double* roughness, double* surfaceTension, double* waterCut,
                                                    int32_t* flag, int32_t* count, double* spare1, double* spare2,
                                                    double* spare3, double* holdup, double* elevation, double* friction,
                                                    double* acceleration, int32_t* status)
{
    (void)vsg;
    (void)rhoG;
    (void)muL;
    (void)muG;
    (void)diameter;
    (void)inclination;
    (void)roughness;
    (void)surfaceTension;
    (void)waterCut;
    (void)flag;
    (void)spare1;
    (void)spare2;
    (void)spare3;
    if (*count != 150 || *vsl < 0.0) {
        *status = 4;
        return;
    }
    *holdup = 0.4;
    *friction = 2000.0;
    *acceleration = 0.0;
    *elevation = *rhoL * 9.80665 * *length;
    *status = 0;
}

}  // extern "C"
