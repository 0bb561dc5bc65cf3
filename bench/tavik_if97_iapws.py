#!/usr/bin/python3
"""IF97 water properties of tavik_fluid_bench against python3-iapws' own region functions at the
same states: density in regions 1, 2 and 3 (iapws: _Region1, _Region2 and, for region 3 at a
temperature and pressure, _Backward3_v_PT), the saturation pressure (_PSat_T) and the region-1
viscosity (_Region1 for the density, then _Viscosity). Prints each time and the ratio
iapws / tavik (medians of five repetitions of our benchmark, best of five of iapws').

usage: tavik_if97_iapws.py <path of tavik_fluid_bench>
"""
import json
import subprocess
import sys
import timeit

import iapws.iapws97 as if97
from iapws._iapws import _Viscosity

BAR_PER_MPA = 10.0


def region1_viscosity(T, p):
    return _Viscosity(1.0 / if97._Region1(T, p)["v"], T)


# benchmark name -> (what, the iapws call at the benchmark's state; pressures in MPa)
CASES = {
    "BM_If97DensityRegion1": ("density, region 1 (420 K, 100 bar)", lambda: if97._Region1(420.0, 10.0)),
    "BM_If97DensityRegion2": ("density, region 2 (700 K, 30 bar)", lambda: if97._Region2(700.0, 3.0)),
    "BM_If97DensityRegion3": ("density, region 3 (650 K, 255.8 bar)",
                              lambda: if97._Backward3_v_PT(25.5837018, 650.0)),
    "BM_If97SaturationRegion4": ("saturation pressure (450 K)", lambda: if97._PSat_T(450.0)),
    "BM_If97ViscosityRegion1": ("viscosity, region 1 (420 K, 100 bar)", lambda: region1_viscosity(420.0, 10.0)),
}


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    run = subprocess.run([sys.argv[1], "--benchmark_filter=BM_If97", "--benchmark_format=json",
                          "--benchmark_repetitions=5", "--benchmark_report_aggregates_only=true"],
                         capture_output=True, text=True, check=True)
    report = json.loads(run.stdout)
    scale = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}
    medians = {b["run_name"]: b["real_time"] * scale[b["time_unit"]] for b in report["benchmarks"]
               if b.get("aggregate_name") == "median"}
    print(f"{'':40s} {'tavik ns':>10s} {'iapws ns':>10s} {'ratio':>8s}")
    for name, (what, call) in CASES.items():
        repeats = 2000
        theirs = min(timeit.repeat(call, number=repeats, repeat=5)) / repeats
        ours = medians[name]
        print(f"{what:40s} {ours * 1e9:10.1f} {theirs * 1e9:10.1f} {theirs / ours:8.1f}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
