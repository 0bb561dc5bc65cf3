// The digitised charts of the Dukler pipeline methods.
#pragma once

namespace tavik::dukler_charts {

// Dukler (1964) friction ratio f/f0 against the no-slip holdup (interpolated on ln lambdaL).
inline constexpr int kFrictionRatioPoints = 15;
inline constexpr double kFrictionRatioHoldup[kFrictionRatioPoints] = {
    0.0001, 0.0003, 0.001, 0.003, 0.005, 0.01, 0.02, 0.03, 0.05, 0.07, 0.1, 0.2, 0.4, 0.6, 1.0};
inline constexpr double kFrictionRatio[kFrictionRatioPoints] = {1.35, 1.54, 1.9,  2.275, 2.395, 2.5,  2.573, 2.591,
                                                                2.55, 2.5,  2.42, 2.2,   1.83,  1.55, 1.07};

// Flanigan (1958) elevation factor against the superficial gas velocity (ft/s).
inline constexpr int kElevationPoints = 16;
inline constexpr double kElevationGasVelocity[kElevationPoints] = {0,  1,  2,  3,  4,  5,  6,  8,
                                                                   10, 12, 14, 16, 20, 24, 28, 48};
inline constexpr double kElevationFactor[kElevationPoints] = {1.0,  0.77, 0.63, 0.53, 0.45, 0.385, 0.35, 0.285,
                                                              0.24, 0.21, 0.18, 0.16, 0.13, 0.115, 0.11, 0.06};

// Eaton (1967) holdup against his correlating group phi.
inline constexpr int kEatonPoints = 29;
inline constexpr double kEatonPhi[kEatonPoints] = {0.001, 0.004, 0.008, 0.01, 0.015, 0.02, 0.03, 0.04, 0.06, 0.08,
                                                   0.1,   0.15,  0.2,   0.3,  0.4,   0.5,  0.6,  0.7,  0.8,  1.0,
                                                   1.5,   2.0,   3.0,   4.0,  6.0,   7.0,  8.0,  10.0, 100.0};
inline constexpr double kEatonHoldup[kEatonPoints] = {
    0.003, 0.007, 0.012, 0.019, 0.038, 0.058, 0.092, 0.126, 0.172, 0.22,  0.254, 0.326, 0.383, 0.471, 0.535,
    0.59,  0.636, 0.672, 0.7,   0.742, 0.811, 0.848, 0.892, 0.918, 0.949, 0.958, 0.965, 0.974, 1.0};

// Dukler (1964) holdup chart: one curve of HL against lambdaL per two-phase Reynolds number.
inline constexpr int kHoldupColumns = 11;
inline constexpr int kHoldupPoints = 8;
inline constexpr double kHoldupReynolds[kHoldupColumns] = {100,   500,   1000,   2500,   5000, 10000,
                                                           25000, 50000, 100000, 200000, 1e7};
inline constexpr double kHoldupLambda[kHoldupColumns][kHoldupPoints] = {
    {0.001, 0.002, 0.004, 0.01, 0.02, 0.04, 0.1, 1.0},  {0.001, 0.002, 0.005, 0.01, 0.03, 0.1, 0.3, 1.0},
    {0.001, 0.002, 0.003, 0.008, 0.02, 0.1, 0.3, 1.0},  {0.001, 0.002, 0.006, 0.013, 0.025, 0.06, 0.2, 1.0},
    {0.001, 0.002, 0.005, 0.01, 0.02, 0.06, 0.2, 1.0},  {0.001, 0.002, 0.004, 0.01, 0.02, 0.07, 0.2, 1.0},
    {0.0011, 0.003, 0.008, 0.015, 0.03, 0.1, 0.3, 1.0}, {0.0017, 0.004, 0.01, 0.02, 0.05, 0.1, 0.3, 1.0},
    {0.0029, 0.0072, 0.015, 0.03, 0.06, 0.1, 0.3, 1.0}, {0.0059, 0.01, 0.02, 0.04, 0.07, 0.2, 0.4, 1.0},
    {1e-6, 0.02, 0.03, 0.05, 0.1, 0.2, 0.4, 1.0},
};
inline constexpr double kHoldup[kHoldupColumns][kHoldupPoints] = {
    {0.35, 0.44, 0.5, 0.57, 0.6, 0.62, 0.67, 1.0},      {0.14, 0.205, 0.29, 0.355, 0.44, 0.53, 0.7, 1.0},
    {0.075, 0.125, 0.161, 0.26, 0.33, 0.46, 0.64, 1.0}, {0.041, 0.073, 0.163, 0.23, 0.275, 0.33, 0.5, 1.0},
    {0.024, 0.05, 0.11, 0.172, 0.23, 0.32, 0.5, 1.0},   {0.0155, 0.034, 0.07, 0.14, 0.2, 0.3, 0.45, 1.0},
    {0.01, 0.031, 0.08, 0.123, 0.175, 0.28, 0.49, 1.0}, {0.01, 0.0255, 0.059, 0.098, 0.16, 0.225, 0.44, 1.0},
    {0.01, 0.025, 0.048, 0.08, 0.12, 0.17, 0.385, 1.0}, {0.01, 0.017, 0.032, 0.056, 0.087, 0.22, 0.44, 1.0},
    {1e-6, 0.02, 0.03, 0.05, 0.1, 0.2, 0.4, 1.0},
};

}  // namespace tavik::dukler_charts
