#include "reports/converters/ipr_export.h"

#include "engine/forecast/well_rate_pass.h"
#include "model/store/data_store.h"
#include "model/store/model_state.h"
#include "model/util/text_utils.h"

#include <cstdio>
#include <fstream>
#include <memory>

std::string IprCurvesText()
{
    if (!g_WellBlock || !g_ReservoirBlock)
        return {};
    // The rate calculation leaves its trial values in the well and reservoir fields (rates,
    // shares, back pressures); copies of both blocks put them back.
    const auto wells = std::make_unique<WellBlock>(*g_WellBlock);
    const auto reservoirs = std::make_unique<ReservoirBlock>(*g_ReservoirBlock);

    std::string text;
    for (int well = 0; well < g_WellCount; ++well) {
        const int reservoir = g_WellBlock->firstReservoir[well];
        if (!IsReservoirInUse(reservoir))
            continue;
        const std::string name(FieldText(g_WellBlock->name[well]));
        const float p0 = g_ReservoirBlock->prsRes[reservoir];
        const float step = p0 / IprPointCount;
        g_WellBlock->rteMaxWell[well] = IprProbeMaximumRate;
        // The probe sets the tubing pressure itself, so it is not tied to the node downstream.
        g_WellBlock->useDnstrmPrs[well] = 0;
        for (int k = 0; k < IprPointCount; ++k) {
            const float p = p0 - static_cast<float>(k) * step;
            g_WellBlock->prsSepInit[well] = p;
            const double rate = CalcWellRate(well);
            char line[200];
            std::snprintf(line, sizeof line, "%s \t %f \t %f \n", name.c_str(), static_cast<double>(p), rate);
            text += line;
        }
        *g_WellBlock = *wells;
        *g_ReservoirBlock = *reservoirs;
    }
    return text;
}

bool WriteIprCurves(const std::string& path)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file)
        return false;
    file << IprCurvesText();
    return static_cast<bool>(file.flush());
}
