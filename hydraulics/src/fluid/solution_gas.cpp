// Solution gas/oil ratio and bubble-point pressure:
//   Lasater, "Bubble Point Pressure Correlation", Trans. AIME 213 (1958) 379, with Cragoe's oil
//     molecular weight 6084 / (API - 5.9) above 51.1 API;
//   Standing, "A Pressure-Volume-Temperature Correlation for Mixtures of California Oils and
//     Gases", API Drilling and Production Practice (1947) 275;
//   Vazquez and Beggs, "Correlations for Fluid Physical Property Prediction", JPT 32 (1980) 968,
//     in base-10 form, with the separator correction of the gas gravity;
//   Glaso, "Generalized Pressure-Volume-Temperature Correlations", JPT 32 (1980) 785.
#include "field_units.h"
#include "fluid/black_oil.h"
#include "fluid/library_services.h"
#include "fluid/pvt_charts.h"
#include "fluid/pvt_memo.h"

#include <cmath>
#include <cstdio>
#include <initializer_list>

namespace {

struct VazquezBeggsConstants {
    double c1, c2, c3;
};

VazquezBeggsConstants vazquezBeggs(double api)
{
    if (api <= 30.0)
        return {1.0937, 27.64, 11.172};
    return {1.187, 56.06, 10.393};
}

// A chart read from `slot` when its argument repeats. Only a read that succeeded is kept: a
// failed one is read again, with its line in the error report each time.
template <class Read>
double keptChartRead(tavik::RepeatSlot<1>* slot, double x, int32_t* status, Read read)
{
    const double key[1] = {x};
    if (slot && slot->holds(key)) {
        *status = 0;
        return slot->value();
    }
    const double value = read(x, status);
    if (slot && *status == 0)
        slot->keep(key, value);
    return value;
}

double oilMolecularWeight(double api, int32_t* status, tavik::PvtMemo* memo)
{
    if (api >= 51.1)
        return 6084.0 / (api - 5.9);
    return keptChartRead(memo ? &memo->oilMolecularWeight : nullptr, api, status, oilMolecularWeightChart);
}

// Vazquez and Beggs' 10^(c3 API / T(R)), which Rs and Pb both take.
double temperatureTerm(tavik::PvtMemo* memo, double exponent)
{
    return tavik::repeatPow(tavik::slotOf(memo ? &memo->vazquezBeggsTemperatureTerm : nullptr, 10.0, exponent), 10.0,
                            exponent);
}

double oilSpecificGravity(double api) { return 141.5 / (api + 131.5); }

bool allFinite(std::initializer_list<double> values)
{
    for (double v : values)
        if (!std::isfinite(v))
            return false;
    return true;
}

void reportBadInput(const char* routine)
{
    char line[96];
    std::snprintf(line, sizeof line, ": Illegal input value (not a number) in %s()\r\n", routine);
    tavik::WriteErrorString(line);
}

}  // namespace

void calsolg(const double* p, const double* T, double* gg, const double* api, const double* gor,
             const double* separatorT, const double* separatorP, double* rs, double* correctedGravity,
             const int32_t* gorcorl, int32_t* status, tavik::PvtMemo* memo)
{
    *status = 0;
    if (!allFinite({*p, *T, *gg, *api, *gor})) {
        reportBadInput("calsolg");
        *status = 1;
        *rs = 0.0;
        *correctedGravity = *gg;
        return;
    }
    if (*gor <= 0.0) {
        *correctedGravity = *gg;
        *rs = 0.0;
        return;
    }
    if (*gg < 0.55)
        *gg = 0.7;
    *correctedGravity = *gg;
    switch (*gorcorl) {
    case 0: {
        const double y = *p * *gg / (*T + field_units::kRankineOffset);
        double fraction = 0.0;
        if (y < 0.17)
            fraction = 0.2941 * y;
        else if (y > 6.7)
            fraction = 0.85;
        else {
            fraction = lasaterMoleFraction(y, status);
            if (*status != 0)
                return;
        }
        const double mw = oilMolecularWeight(*api, status, memo);
        if (*status != 0)
            return;
        *rs = fraction / (1.0 - fraction) * (oilSpecificGravity(*api) * 379.3 * 350.0 / mw);
        break;
    }
    case 1: *rs = *gg * std::pow(*p / 18.0 * std::pow(10.0, 0.0125 * *api - 0.00091 * *T), 1.205); break;
    case 2: {
        const double separatorTerm =
            tavik::repeatLog10(memo ? &memo->separatorPressureTerm : nullptr, *separatorP / 114.7);
        *correctedGravity = *gg * (1.0 + 0.5912 * *api * *separatorT * 0.0001 * separatorTerm);
        const VazquezBeggsConstants c = vazquezBeggs(*api);
        *rs = *correctedGravity * std::pow(*p, c.c1) / c.c2
            * temperatureTerm(memo, c.c3 * *api / (*T + field_units::kRankineOffset));
        break;
    }
    case 3: {
        const double s = 5.17967 - 1.20872 * std::log10(*p);
        const double r = s > 0.0 ? std::sqrt(s) : 0.0001;
        const double pbStar = std::pow(10.0, (1.7447 - r) / 0.60436);
        *rs = *gg * std::pow(pbStar * std::pow(*api, 0.989) / std::pow(*T, 0.172), 1.22549);
        break;
    }
    default: break;
    }
    if (!std::isfinite(*rs) || !std::isfinite(*correctedGravity)) {
        reportBadInput("calsolg");
        *status = 1;
        *rs = 0.0;
        *correctedGravity = *gg;
        return;
    }
    if (*rs < 0.0)
        *rs = 0.0;
    if (*rs > *gor)
        *rs = *gor;
}

void calpb(const double* T, double* gg, const double* api, const double* gor, const double* correctedGravity,
           double* pb, const int32_t* gorcorl, int32_t* status, tavik::PvtMemo* memo)
{
    *status = 0;
    if (!allFinite({*T, *gg, *api, *gor, *correctedGravity})) {
        reportBadInput("calpb");
        *status = 1;
        return;
    }
    const double R = *gor;
    if (R <= 0.0) {
        *pb = field_units::kStandardPressure;
        return;
    }
    double result = 0.0;
    switch (*gorcorl) {
    case 1: result = 18.0 / std::pow(10.0, 0.0125 * *api - 0.00091 * *T) * std::pow(R / *gg, 0.83); break;
    case 2: {
        const VazquezBeggsConstants c = vazquezBeggs(*api);
        const double term = temperatureTerm(memo, c.c3 * *api / (*T + field_units::kRankineOffset));
        result = tavik::repeatPow(memo ? &memo->bubblePointPower : nullptr, c.c2 * R / (*correctedGravity * term),
                                  1.0 / c.c1);
        break;
    }
    case 3: {
        const double pbStar = std::pow(R / *gg, 0.816) * std::pow(*T, 0.172) / std::pow(*api, 0.989);
        const double u = 0.60436 * std::log10(pbStar) - 1.7447;
        result = std::pow(10.0, (5.17967 - u * u) / 1.20872);
        break;
    }
    default: {
        const double mw = oilMolecularWeight(*api, status, memo);
        if (*status != 0)
            return;
        const double x = R * mw / (oilSpecificGravity(*api) * 132800.0);
        const double fraction = x / (x + 1.0);
        const double factor =
            keptChartRead(memo ? &memo->lasaterBubblePointFactor : nullptr, fraction, status, lasaterBubblePointFactor);
        if (*status != 0)
            return;
        if (*gg == 0.0)
            *gg = 0.7;
        result = factor * (*T + field_units::kRankineOffset) / *gg;
        break;
    }
    }
    if (!std::isfinite(result)) {
        reportBadInput("calpb");
        *status = 1;
        return;
    }
    *pb = result;
}
