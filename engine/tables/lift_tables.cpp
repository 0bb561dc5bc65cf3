#include "engine/tables/lift_tables.h"

#include "engine/tables/interpolation.h"
#include "model/util/number_text.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// One axis's bracket: the index of the grid value the corrections start from and the fraction.
// Inside (0 < f < 1) f is measured down from axis[index]; at or below the first value (index 0)
// f = (x - axis[0]) / (axis[1] - axis[0]) <= 0; above the last value f is measured up from
// axis[n-2] and is above 1.
struct AxisBracket {
    int index = 0;
    double fraction = 0.0;
    bool above = false;
};

// Where an axis query lies. aboveCap: the largest fraction (from axis[n-2]) above the last value.
// warning: the status message of a query past the cap, or null for none; it goes to `said` when
// that is given.
AxisBracket BracketAxis(double x, const double* axis, int n, double aboveCap, const char* warning,
                        std::vector<std::string>* said = nullptr)
{
    AxisBracket b;
    if (n <= 1)
        return b;
    if (x > axis[n - 1]) {
        b.index = n - 1;
        b.above = true;
        const double span = axis[n - 1] - axis[n - 2];
        b.fraction = span != 0.0 ? (x - axis[n - 2]) / span : 1.0;
        if (b.fraction > aboveCap) {
            if (warning && said) {
                char text[160];
                std::snprintf(text, sizeof text, warning, PlainNumberText(x).c_str());
                said->emplace_back(text);
            }
            b.fraction = aboveCap;
        }
        return b;
    }
    int i = 0;
    while (i < n - 1 && !(x <= axis[i]))
        ++i;
    b.index = i;
    if (i > 0) {
        const double span = axis[i] - axis[i - 1];
        b.fraction = span != 0.0 ? (axis[i] - x) / span : 0.0;
    } else {
        const double span = axis[1] - axis[0];
        b.fraction = span != 0.0 ? (x - axis[0]) / span : 0.0;
    }
    return b;
}

// The correction of one axis from V, given the grid value at any index of this axis (the other
// three indexes held).
template <typename Neighbour>
double Correction(const AxisBracket& b, int n, double V, Neighbour at, int dontExtrapolate)
{
    if (n <= 1)
        return 0.0;
    double f = b.fraction;
    if (b.above) {
        if (dontExtrapolate != 0)
            return 0.0;
        // True extension of the last segment: V + (f - 1) (V - value at n-2).
        return -(f - 1.0) * (V - at(n - 2));
    }
    if (dontExtrapolate != 0)
        f = ClampValue(f, 0.0, 1.0);
    if (f > 0.0 && f < 1.0 && b.index >= 1)
        return f * (V - at(b.index - 1));
    return f * (V - at(1));
}

struct Axis {
    const double* values;
    int count;
};

bool Usable(const Axis& a, int capacity) { return a.count >= 1 && a.count <= capacity; }

// The look-up over a grid whose first two indexes are the two ratios, then the rate, then THP.
double Lookup(const VfpTable& table, const Axis& rate, const Axis& ratio1, const Axis& ratio2, const Axis& thp,
              const std::array<double, 4>& query, double aboveCap, int dontExtrapolate)
{
    if (!Usable(rate, kVfpAxisValues) || !Usable(ratio1, kVfpAxisValues) || !Usable(ratio2, kVfpAxisValues)
        || !Usable(thp, kVfpThpValues))
        return kLiftTableNoData;
    // Brackets in the order rate, first ratio, second ratio, THP (the order of the messages).
    const AxisBracket bq = BracketAxis(query[0], rate.values, rate.count, aboveCap, nullptr);
    const AxisBracket b1 = BracketAxis(query[1], ratio1.values, ratio1.count, aboveCap, nullptr);
    const AxisBracket b2 = BracketAxis(query[2], ratio2.values, ratio2.count, aboveCap, nullptr);
    const AxisBracket bt = BracketAxis(query[3], thp.values, thp.count, aboveCap, nullptr);
    auto G = [&](int i1, int i2, int iq, int it) { return table.pressure[i1][i2][iq][it]; };
    const double V = G(b1.index, b2.index, bq.index, bt.index);
    const double cq = Correction(
        bq, rate.count, V, [&](int k) { return G(b1.index, b2.index, k, bt.index); }, dontExtrapolate);
    const double c1 = Correction(
        b1, ratio1.count, V, [&](int k) { return G(k, b2.index, bq.index, bt.index); }, dontExtrapolate);
    const double c2 = Correction(
        b2, ratio2.count, V, [&](int k) { return G(b1.index, k, bq.index, bt.index); }, dontExtrapolate);
    const double ct = Correction(
        bt, thp.count, V, [&](int k) { return G(b1.index, b2.index, bq.index, k); }, dontExtrapolate);
    return V - cq - c1 - c2 - ct;
}

}  // namespace

namespace {

constexpr std::array<const char*, 4> kGasTableWarnings = {
    "A rate (%s) was just requested way outside the table boundaries",
    "An OGR (%s) was just requested way outside the table boundaries",
    "A WGR (%s) was just requested way outside the table boundaries",
    "A THP (%s) was just requested way outside the table boundaries",
};
constexpr double kGasTableCap = 2.0;  // one interval past the last value, from the value before it

}  // namespace

std::vector<std::string> LiftTableQueryWarnings(double rate, double ogr, double wgr, double thp, const VfpTable& table)
{
    std::vector<std::string> said;
    if (!Usable({table.qgas, table.countQgas}, kVfpAxisValues) || !Usable({table.ogr, table.countOgr}, kVfpAxisValues)
        || !Usable({table.wgr, table.countWgr}, kVfpAxisValues) || !Usable({table.thp, table.countThp}, kVfpThpValues))
        return said;
    rate = std::fabs(rate);
    BracketAxis(rate, table.qgas, table.countQgas, kGasTableCap, kGasTableWarnings[0], &said);
    BracketAxis(ogr, table.ogr, table.countOgr, kGasTableCap, kGasTableWarnings[1], &said);
    BracketAxis(wgr, table.wgr, table.countWgr, kGasTableCap, kGasTableWarnings[2], &said);
    BracketAxis(thp, table.thp, table.countThp, kGasTableCap, kGasTableWarnings[3], &said);
    return said;
}

double LiftTableLookup(double rate, double ogr, double wgr, double thp, const VfpTable& table, int dontExtrapolate)
{
    const bool injecting = rate < 0.0;
    if (injecting)
        rate = -rate;
    const double result =
        Lookup(table, {table.qgas, table.countQgas}, {table.ogr, table.countOgr}, {table.wgr, table.countWgr},
               {table.thp, table.countThp}, {rate, ogr, wgr, thp}, kGasTableCap, dontExtrapolate);
    if (result == kLiftTableNoData)
        return result;
    return injecting ? thp : result;
}

double LiquidLiftTableLookup(double rate, double glr, double wcut, double thp, const VfpTable& table,
                             int dontExtrapolate)
{
    // The cap of 1.1 intervals past the last value is 2.1 intervals from the value before it.
    return Lookup(table, {table.qliq, table.countQliq}, {table.glr, table.countGlr}, {table.wcut, table.countWcut},
                  {table.thp, table.countThp}, {rate, glr, wcut, thp}, 2.1, dontExtrapolate);
}
