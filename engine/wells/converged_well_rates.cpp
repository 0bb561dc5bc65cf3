#include "engine/wells/converged_well_rates.h"

ConvergedWellRates& ConvergedWellRatesOfStep()
{
    static ConvergedWellRates rates;
    return rates;
}
