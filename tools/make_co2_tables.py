#!/usr/bin/python3
"""Writes the pure carbon-dioxide tables: viscosity (cp), density (lb/ft3) and z-factor on 110
pressures (100 to 11,000 psia) by 30 temperatures (60 to 350 F), temperature varying fastest, into
one header (hydraulics/data/co2_grid_data.h) that the hydraulics library and the forecast
engine both compile, each giving the grids its own names; neither library depends on the other.

Density and z from the Span-Wagner equation of state (R. Span, W. Wagner, "A New Equation of State
for Carbon Dioxide Covering the Fluid Region from the Triple-Point Temperature to 1100 K at
Pressures up to 800 MPa", J. Phys. Chem. Ref. Data 25 (1996) 1509-1596, table 31); viscosity from
A. Fenghour, W. A. Wakeham, V. Vesovic, "The Viscosity of Carbon Dioxide", J. Phys. Chem. Ref.
Data 27 (1998) 31-44, without the critical enhancement.

Run from anywhere: /usr/bin/python3 tools/make_co2_tables.py [--output-root DIR]
DIR defaults to the repository; a test writes into a temporary DIR and compares the files.
"""
import argparse
import math
import os

R = 8.31451  # J/(mol K)
M = 44.0098  # g/mol
TC = 304.1282  # K
RHOC = 467.6  # kg/m3
PC = 7.3773e6  # Pa

# Polynomial terms: n, d, t.
POLY = [(0.38856823203161, 1, 0.0), (0.29385475942740e1, 1, 0.75), (-0.55867188534934e1, 1, 1.0),
        (-0.76753199592477, 1, 2.0), (0.31729005580416, 2, 0.75), (0.54803315897767, 2, 2.0),
        (0.12279411220335, 3, 0.75)]
# Exponential terms: n, d, t, c.
EXPO_N = [0.21658961543220e1, 0.15841735109724e1, -0.23132705405503, 0.58116916431436e-1,
          -0.55369137205382, 0.48946615909422, -0.24275739843501e-1, 0.62494790501678e-1,
          -0.12175860225246, -0.37055685270086, -0.16775879700426e-1, -0.11960736637987,
          -0.45619362508778e-1, 0.35612789270346e-1, -0.74427727132052e-2, -0.17395704902432e-2,
          -0.21810121289527e-1, 0.24332166559236e-1, -0.37440133423463e-1, 0.14338715756878,
          -0.13491969083286, -0.23151225053480e-1, 0.12363125492901e-1, 0.21058321972940e-2,
          -0.33958519026368e-3, 0.55993651771592e-2, -0.30335118055646e-3]
EXPO_D = [1, 2, 4, 5, 5, 5, 6, 6, 6, 1, 1, 4, 4, 4, 7, 8, 2, 3, 3, 5, 5, 6, 7, 8, 10, 4, 8]
EXPO_T = [1.5, 1.5, 2.5, 0, 1.5, 2, 0, 1, 2, 3, 6, 3, 6, 8, 6, 0, 7, 12, 16, 22, 24, 16, 24, 8, 2,
          28, 14]
EXPO_C = [1] * 9 + [2] * 7 + [3] * 3 + [4] * 6 + [5, 6]
# Gaussian terms: n, d, t, alpha, beta, gamma, epsilon.
GAUSS = [(-0.21365488688320e3, 2, 1.0, 25, 325, 1.16, 1.0),
         (0.26641569149272e5, 2, 0.0, 25, 300, 1.19, 1.0),
         (-0.24027212204557e5, 2, 1.0, 25, 300, 1.19, 1.0),
         (-0.28341603423999e3, 3, 3.0, 15, 275, 1.25, 1.0),
         (0.21247284400179e3, 3, 3.0, 20, 275, 1.22, 1.0)]
# Non-analytic terms: n, a, b, beta, A, B, C, D.
NONANALYTIC = [(-0.66642276540751, 3.5, 0.875, 0.3, 0.7, 0.3, 10.0, 275.0),
               (0.72608632349897, 3.5, 0.925, 0.3, 0.7, 0.3, 10.0, 275.0),
               (0.55068668612842e-1, 3.0, 0.875, 0.3, 0.7, 1.0, 12.5, 275.0)]


def phi_r(delta, tau):
    s = 0.0
    for n, d, t in POLY:
        s += n * delta ** d * tau ** t
    for n, d, t, c in zip(EXPO_N, EXPO_D, EXPO_T, EXPO_C):
        s += n * delta ** d * tau ** t * math.exp(-delta ** c)
    for n, d, t, al, be, ga, ep in GAUSS:
        s += n * delta ** d * tau ** t * math.exp(-al * (delta - ep) ** 2 - be * (tau - ga) ** 2)
    for n, a, b, be, A, B, C, D in NONANALYTIC:
        dd = (delta - 1.0) ** 2
        theta = (1.0 - tau) + A * dd ** (1.0 / (2.0 * be))
        big_delta = theta ** 2 + B * dd ** a
        psi = math.exp(-C * dd - D * (tau - 1.0) ** 2)
        s += n * big_delta ** b * delta * psi
    return s


def pressure(rho, T):
    """Pa, from density kg/m3 and temperature K."""
    delta = rho / RHOC
    tau = TC / T
    h = 1e-7
    dphi = (phi_r(delta + h, tau) - phi_r(delta - h, tau)) / (2 * h)
    return rho / (M / 1000.0) * R * T * (1.0 + delta * dphi)


def saturation_pressure(T):
    """Pa, the vapour-pressure ancillary of Span and Wagner (equation 3.13)."""
    a = [-7.0602087, 1.9391218, -1.6463597, -3.2995634]
    t = [1.0, 1.5, 2.0, 4.0]
    x = 1.0 - T / TC
    return PC * math.exp(TC / T * sum(ai * x ** ti for ai, ti in zip(a, t)))


def density(p, T):
    """kg/m3: the vapour root below the saturation pressure, otherwise the densest root."""
    vapour = T < TC and p < saturation_pressure(T)
    step = 0.5
    if vapour:
        a = 1e-3
        while pressure(a + step, T) < p:
            a += step
        b = a + step
    else:
        # Walk down from the dense side in coarse strides on the same 0.5 grid, then finely from
        # the last coarse point still above p: the bracket is the one a fine walk alone finds.
        b = 1400.0
        coarse = 50 * step
        while b - coarse > 0.0 and pressure(b - coarse, T) > p:
            b -= coarse
        while pressure(b - step, T) > p:
            b -= step
        a = b - step
    fa = pressure(a, T) - p
    for _ in range(100):
        m = 0.5 * (a + b)
        if m == a or m == b:
            return m  # the bracket cannot shrink further; more halvings return this same value
        fm = pressure(m, T) - p
        if (fm < 0) == (fa < 0):
            a, fa = m, fm
        else:
            b = m
    return 0.5 * (a + b)


def viscosity(rho, T):
    """Pa s (Fenghour, Wakeham and Vesovic 1998, equations 3, 4 and 5 with table 1 and 3)."""
    ts = T / 251.196
    a = [0.235156, -0.491266, 5.211155e-2, 5.347906e-2, -1.537102e-2]
    omega = math.exp(sum(ai * math.log(ts) ** i for i, ai in enumerate(a)))
    eta0 = 1.00697 * math.sqrt(T) / omega
    d11, d21, d64, d81, d82 = 0.4071119e-2, 0.7198037e-4, 0.2411697e-16, 0.2971072e-22, -0.1627888e-22
    excess = d11 * rho + d21 * rho ** 2 + d64 * rho ** 6 / ts ** 3 + d81 * rho ** 8 + d82 * rho ** 8 / ts
    return (eta0 + excess) * 1e-6


PSI = 6894.757293168  # Pa
LB_FT3 = 16.01846337  # kg/m3


def compute():
    pressures = [100.0 * (j + 1) for j in range(110)]
    temperatures = [60.0 + 10.0 * i for i in range(30)]
    visc, dens, zfac = [], [], []
    for p_psia in pressures:
        for t_f in temperatures:
            T = (t_f + 459.67) / 1.8
            p = p_psia * PSI
            rho = density(p, T)
            visc.append(viscosity(rho, T) * 1000.0)
            dens.append(rho / LB_FT3)
            zfac.append(p / (rho / (M / 1000.0) * R * T))
    return pressures, visc, dens, zfac


def block(name, pressures, values, fmt):
    lines = ["inline constexpr double %s[kValues] = {" % name]
    for j in range(110):
        row = values[30 * j:30 * j + 30]
        lines.append("    // %g psia" % pressures[j])
        for k in range(0, 30, 6):
            lines.append("    " + " ".join(fmt % v + "," for v in row[k:k + 6]))
    lines.append("};")
    return "\n".join(lines)


HEADER = ["// Generated by tools/make_co2_tables.py: pure carbon dioxide on 110 pressures (100 to",
          "// 11,000 psia) by 30 temperatures (60 to 350 F), temperature varying fastest. Density",
          "// and z from Span and Wagner (1996), viscosity from Fenghour, Wakeham and Vesovic (1998).",
          "// Viscosity in cp, density in lb/ft3; the value of pressure index j and temperature index",
          "// i is at j * 30 + i. Included by the hydraulics library and by the forecast engine."]


def data_header(pressures, visc, dens, zfac):
    return "\n".join(["#pragma once"] + HEADER + [
        "",
        "namespace co2_grid {",
        "",
        "// clang-format off",
        "inline constexpr int kPressures = 110;",
        "inline constexpr int kTemperatures = 30;",
        "inline constexpr int kValues = kPressures * kTemperatures;",
        "",
        block("kViscosity", pressures, visc, "%.6f"),
        "",
        block("kDensity", pressures, dens, "%.4f"),
        "",
        block("kZFactor", pressures, zfac, "%.6f"),
        "// clang-format on",
        "",
        "}  // namespace co2_grid",
        ""])


OUTPUTS = [("hydraulics/data/co2_grid_data.h", data_header)]


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description="Generate the pure carbon-dioxide tables.")
    parser.add_argument("--output-root", default=os.path.dirname(here),
                        help="folder standing for the repository root (default: the repository)")
    args = parser.parse_args()
    pressures, visc, dens, zfac = compute()
    for path, make in OUTPUTS:
        target = os.path.join(args.output_root, path)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        with open(target, "w") as f:
            f.write(make(pressures, visc, dens, zfac))
    for p_psia, t_f in [(100, 60), (1000, 100), (5000, 200), (11000, 350)]:
        k = 30 * (int(p_psia) // 100 - 1) + (t_f - 60) // 10
        print(p_psia, t_f, "%.6f %.4f %.6f" % (visc[k], dens[k], zfac[k]))


if __name__ == "__main__":
    main()
