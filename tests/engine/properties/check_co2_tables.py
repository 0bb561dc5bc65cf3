#!/usr/bin/python3
"""Runs tools/make_co2_tables.py into a temporary folder and compares what it writes with the
committed data header byte for byte, then checks its values against values of the reference
equations (Span and Wagner 1996 for density and z, Fenghour, Wakeham and Vesovic 1998 for
viscosity) at grid points. Usage: check_co2_tables.py REPOSITORY_ROOT"""
import os
import re
import subprocess
import sys
import tempfile

FILES = ["hydraulics/data/co2_grid_data.h"]

# psia, deg F, density lb/ft3, viscosity cp, z, relative tolerance (evaluated from the two reference
# equations; the two points near the critical point without the non-analytic terms of Span and
# Wagner, which the tables include and which move the density there by about 0.13%).
CHECKS = [(100, 60, 0.8213, 0.014531, 0.96085, 5e-4), (100, 70, 0.80372, 0.014800, 0.96333, 5e-4),
          (200, 60, 1.7171, 0.014631, 0.91915, 5e-4), (1500, 100, 42.958, 0.054609, 0.25586, 2e-3),
          (3000, 150, 43.714, 0.057189, 0.46162, 2e-3), (11000, 350, 47.783, 0.070447, 1.1660, 5e-4)]


def table(text, name):
    body = re.search(r"%s\[[^\]]*\] = \{(.*?)\};" % name, text, re.S).group(1)
    body = re.sub(r"//[^\n]*", "", body)
    return [float(v) for v in body.replace(",", " ").split()]


def main():
    root = sys.argv[1]
    failures = []
    with tempfile.TemporaryDirectory() as out:
        subprocess.run(["/usr/bin/python3", os.path.join(root, "tools", "make_co2_tables.py"),
                        "--output-root", out], check=True, stdout=subprocess.DEVNULL)
        for path in FILES:
            with open(os.path.join(out, path), "rb") as f:
                generated = f.read()
            with open(os.path.join(root, path), "rb") as f:
                committed = f.read()
            if generated != committed:
                failures.append("%s differs from what the generator writes" % path)
    with open(os.path.join(root, FILES[0])) as f:
        text = f.read()
    density = table(text, "kDensity")
    viscosity = table(text, "kViscosity")
    zfactor = table(text, "kZFactor")
    for values in (density, viscosity, zfactor):
        if len(values) != 3300:
            failures.append("a table holds %d values, not 3300" % len(values))
    for p, t, rho, mu, z, tol in CHECKS:
        k = 30 * (p // 100 - 1) + (t - 60) // 10
        if abs(density[k] - rho) > tol * rho:
            failures.append("density at %d psia, %d F: %g, expected %g" % (p, t, density[k], rho))
        if abs(viscosity[k] - mu) > 2.5 * tol * mu + 1e-6:
            failures.append("viscosity at %d psia, %d F: %g, expected %g" % (p, t, viscosity[k], mu))
        if abs(zfactor[k] - z) > tol * z:
            failures.append("z at %d psia, %d F: %g, expected %g" % (p, t, zfactor[k], z))
    for message in failures:
        print(message)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
