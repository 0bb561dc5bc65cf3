// Gravities of the dissolved and the free gas: the dissolved gas after the Katz-type relation
// (API + 12.5) / 50 - 3.5715e-6 API Rs, the free gas by a mass balance over the produced gas,
// the gas left in the oil and the gas dissolved in the produced water.
#include "fluid/black_oil.h"
#include "fluid/pvt_charts.h"

#include <algorithm>

void calsgdg(const double* p, const double* T, const double* gg, const double* api, const double* oilRate,
             const double* waterRate, const double* gor, const double* rs, double* dissolvedGravity, int32_t* status,
             tavik::PvtMemo* memo)
{
    *status = 0;
    if (*gor <= 0.0 || *gor <= *rs) {
        *dissolvedGravity = *gg;
        return;
    }
    const double rsw = gasSolubilityInWater(*p, *T, status, memo);
    if (*status != 0)
        return;
    if (*oilRate * *gor <= *waterRate * rsw + *oilRate * *rs) {
        *dissolvedGravity = *gg;
        return;
    }
    const double g = (*api + 12.5) / 50.0 - 3.5715e-06 * *api * *rs;
    *dissolvedGravity = std::max(std::max(g, 0.56), *gg);
}

void calsgfg(const double* p, const double* T, const double* gg, const double* oilRate, const double* waterRate,
             const double* gor, const double* rs, const double* dissolvedGravity, double* freeGravity, int32_t* status)
{
    *status = 0;
    *freeGravity = *gg;
    if (*gor <= 0.0 || *gor <= *rs)
        return;
    const double rsw = gasSolubilityInWater(*p, *T, status);
    if (*status != 0)
        return;
    const double qo = *oilRate;
    const double qw = *waterRate;
    if (qo * *gor <= qw * rsw + qo * *rs)
        return;
    const double g = (qo * *gor * 0.0764 * *gg - (rsw * qw + *rs * qo) * *dissolvedGravity * 0.0764)
        / (((*gor - *rs) * qo - qw * rsw) * 0.0764);
    *freeGravity = std::min(std::max(g, 0.56), *gg);
}
