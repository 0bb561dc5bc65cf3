// The special tabulated PVT over its built-in data set (hydraulics/data/special_pvt_data.inc,
// synthetic). Gauge pressure g = p - 14.7; temperatures in F.
#include "special_pvt/special_pvt.h"
#include "field_units.h"

#include <algorithm>
#include <cmath>

namespace tavik {

namespace {

struct SpecialPvtRow {
    double pressure;            // psia
    double bo;                  // bbl/stb at the tables' temperature
    double rs;                  // scf/stb
    double viscosityParameter;  // input of the viscosity formula
};

struct ZoneTableCoefficients {
    double a[8];  // viscosity: s = a1 g + a2, t = a3 g + a4, u = a5 g + a6, w = a7 g + a8
    double b[4];  // Bo factor (b1 T + b2) g + b3 T + b4
    double tref;  // F
    double c1;    // Rs factor 1 + c1 (Tref - T)
};

struct PolynomialCoefficients {
    double f[4];  // Bo up to the knee
    double gk;    // knee, psig
    double r[4];  // relative volume above the knee (r4 = r1 r2)
    double s[4];  // Rs
    double k[5];  // viscosity
};

#include "../../data/special_pvt_data.inc"

struct RowRange {
    int first;
    int count;
};

// Rows of the zones' sets: the first set belongs to the larger reference depth.
constexpr RowRange kSets[3][2] = {{{0, 15}, {15, 15}}, {{30, 15}, {45, 15}}, {{60, 15}, {75, 12}}};

struct SetValues {
    double viscosityParameter;
    double bo;
    double rs;
};

// Linear in pressure between the first row at or below p and the row before it; beyond either
// end of the set along its two end rows.
SetValues interpolateSet(const RowRange& set, double p)
{
    const SpecialPvtRow* rows = kSpecialPvtRows + set.first;
    int i = set.count - 1;
    for (int r = 0; r < set.count; ++r) {
        if (p >= rows[r].pressure) {
            i = r;
            break;
        }
    }
    if (i == 0)
        i = 1;
    const SpecialPvtRow& above = rows[i - 1];
    const SpecialPvtRow& below = rows[i];
    // Weighted so that a tabulated pressure gives its row's values exactly.
    const double w = (p - below.pressure) / (above.pressure - below.pressure);
    return {below.viscosityParameter * (1.0 - w) + above.viscosityParameter * w, below.bo * (1.0 - w) + above.bo * w,
            below.rs * (1.0 - w) + above.rs * w};
}

double gauge(double p) { return p - field_units::kStandardPressure; }

double boPolynomial(double g, double t)
{
    const double* f = kPolynomialCoefficients.f;
    return f[0] + f[1] * g + f[2] * g * t + f[3] * g * g * g;
}

}  // namespace

bool InterpolateZoneSets(int32_t zone, double p, double depth, double& viscosityParameter, double& bo, double& rs)
{
    if (zone < 0 || zone > 2)
        return false;
    const SetValues first = interpolateSet(kSets[zone][0], p);
    const SetValues second = interpolateSet(kSets[zone][1], p);
    const double h1 = kZoneReferenceDepths[zone][0];
    const double h2 = kZoneReferenceDepths[zone][1];
    // Weighted so that a reference depth gives its own set's values exactly.
    const double w = (depth - h2) / (h1 - h2);
    viscosityParameter = first.viscosityParameter * w + second.viscosityParameter * (1.0 - w);
    bo = first.bo * w + second.bo * (1.0 - w);
    rs = first.rs * w + second.rs * (1.0 - w);
    return true;
}

void ZoneTablePvt(double* p, double* T, int32_t* zone, double* depth, double* oilViscosity, double* bo, double* rs)
{
    double m = 0.0, tableBo = 0.0, tableRs = 0.0;
    if (!InterpolateZoneSets(*zone, *p, *depth, m, tableBo, tableRs))
        return;
    const ZoneTableCoefficients& c = kZoneTableCoefficients;
    const double g = gauge(*p);
    const double t = *T;
    const double s = c.a[0] * g + c.a[1];
    const double tt = c.a[2] * g + c.a[3];
    const double u = c.a[4] * g + c.a[5];
    const double w = c.a[6] * g + c.a[7];
    // log10(T) needs a temperature above 0 F; colder points take 1 F.
    const double logT = std::log10(std::max(t, 1.0));
    *oilViscosity = std::pow(10.0, (s * m + tt) * logT + (u * m + w));
    *bo = tableBo * ((c.b[0] * t + c.b[1]) * g + c.b[2] * t + c.b[3]);
    *rs = tableRs * (1.0 + c.c1 * (c.tref - t));
}

void PolynomialPvt(double* p, double* T, double* oilViscosity, double* bo, double* rs)
{
    const PolynomialCoefficients& c = kPolynomialCoefficients;
    // Below atmospheric pressure the gauge pressure is taken as 0 (g^k4 needs g >= 0).
    const double g = std::max(gauge(*p), 0.0);
    const double t = *T;
    if (g <= c.gk) {
        *bo = boPolynomial(g, t);
    } else {
        const double e = g - c.gk;
        const double relativeVolume = 1.0 - c.r[0] * std::pow(e, c.r[1]) + c.r[2] * t * e;
        const double compressibility = (c.r[3] * std::pow(e, c.r[1] - 1.0) - c.r[2] * t) / relativeVolume;
        *bo = boPolynomial(c.gk, t) * (1.0 - compressibility * e);
    }
    *rs = c.s[0] + c.s[1] * g + c.s[2] * g * t + c.s[3] * g * g * g;
    *oilViscosity = c.k[0] + c.k[1] * std::sqrt(std::max(t, 0.0)) + c.k[2] * t + c.k[3] * std::pow(g, c.k[4]);
}

}  // namespace tavik
