/*
 * Reads one reservoir's entries from the shared reservoir block into a ReservoirForm and writes a
 * form back. Loading fills the name, pressures, cumulatives, the shown model's fields, the
 * pressure table and the liquid yield. Storing writes the boxes, then the chosen model's fields,
 * then the yield through StoreYieldEntry, and then rebuilds the reservoir's tables. A byte copy of
 * the block taken before the first write tells whether anything changed. Apply and OK wrap the
 * store and flag the network changed; OK also updates every reservoir's pressure with the step
 * length zeroed for that call.
 */
#include "engine/forms/reservoir_form.h"

#include "engine/forms/block_bytes.h"

#include "engine/depletion/reservoir_pressures.h"
#include "engine/properties/reservoir_gas_tables.h"
#include "engine/reservoirs/reservoir_entry.h"
#include "engine/reservoirs/reservoir_tables.h"
#include "model/store/capacities.h"
#include "model/store/data_store.h"
#include "model/store/model_state.h"
#include "model/store/reservoir_block.h"
#include "model/util/text_utils.h"

#include <algorithm>

namespace {

// Scales the stored residue fraction to the percentage the box shows: 0.9 shows as 90.
constexpr float kPercent = 100.0f;
constexpr int kNglComponents = 3;  // the yield mode of C3, C4 and residue

// Clamps a stored row count into 0..capacity, so a negative count reads no rows and an oversized
// count reads only `capacity` rows.
int RowCount(std::int32_t rows, int capacity) { return std::clamp(static_cast<int>(rows), 0, capacity); }

// A table cell as an unedited box gives it back: every digit the float has.
std::string CellText(float value) { return FormatText("%.9g", static_cast<double>(value)); }

// The model the panel shows: one of its radios, the table radio with the table's kind.
int ShownModel(int model)
{
    // Only these four models show as themselves; any other stored value, out-of-range ones
    // included, shows as ReservoirOgipOnly.
    switch (model) {
    case ReservoirRgip:
    case ReservoirUsePCumTab:
    case ReservoirUsePzCumTab:
    case ReservoirResDeliv: return model;
    default: return ReservoirOgipOnly;
    }
}

void LoadTable(ReservoirForm& form, const ReservoirBlock& b, int r)
{
    // Under the deliverability model the pressure table plays no part and shows nothing.
    if (form.model == ReservoirResDeliv)
        return;
    // The left column holds p/z under the p/z model and pressure under every other model; the
    // right column is cumulative gas in both cases.
    const float* left = form.model == ReservoirUsePzCumTab ? b.tablePz[r] : b.tablePressure[r];
    // Rows past the stored count keep the empty EntryRows that LoadReservoirForm sized them with.
    for (int row = 0; row < RowCount(b.tableRows[r], kMaxPressureTableRows); ++row)
        form.tableRows[static_cast<std::size_t>(row)] = {CellText(left[row]), CellText(b.tableCumGas[r][row])};
}

void LoadYield(ReservoirForm& form, const ReservoirBlock& b, int r)
{
    // A stored mode outside 0..3 shows as the nearest mode: 5 shows as 3 and -1 shows as 0.
    form.yieldMode = std::clamp(static_cast<int>(b.yieldMode[r]), 0, kNglComponents);
    // Only the table mode fills yieldRows; every other mode, dry gas and NGL components included,
    // shows the first yield value as the constant.
    if (form.yieldMode == 2) {
        for (int row = 0; row < RowCount(b.yieldRows[r], kMaxYieldRows); ++row)
            form.yieldRows[static_cast<std::size_t>(row)] = {CellText(b.yieldPressure[r][row]),
                                                             CellText(b.yieldValue[r][row])};
    } else {
        form.constantYield = CellText(b.yieldValue[r][0]);
    }
    form.c3Yield = b.c3Yld[r];
    form.c4Yield = b.c4Yld[r];
    // A stored 0.9 shows as 90.
    form.residuePercent = b.resShrink[r] * kPercent;
}

void StoreModelFields(int r, const ReservoirForm& form)
{
    ReservoirBlock& b = *g_ReservoirBlock;
    // The model is written even when it matches none of the cases below; in that case nothing else
    // is stored.
    b.model[r] = form.model;
    switch (form.model) {
    case ReservoirOgipOnly:
        // The gas-in-place model has no abandonment pressure, so it is zeroed.
        b.prsAbandon[r] = 0.0f;
        b.ogipMmcf[r] = static_cast<float>(form.gasInPlace);
        break;
    case ReservoirRgip:
        b.rgipMmcf[r] = static_cast<float>(form.recoverableGas);
        b.prsAbandon[r] = static_cast<float>(form.abandonPressure);
        break;
    case ReservoirUsePCumTab:
    case ReservoirUsePzCumTab:
        b.ogipMmcf[r] = static_cast<float>(form.gasInPlace);
        b.prsAbandon[r] = 0.0f;
        // Under a table model the recoverable gas equals the gas in place.
        b.rgipMmcf[r] = b.ogipMmcf[r];
        StorePressureTableRows(r, form.model, form.tableRows);
        break;
    // The deliverability model ignores the typed gas in place and takes it from the deliverability
    // table.
    case ReservoirResDeliv: b.ogipMmcf[r] = DeliverabilityTableGas(r); break;
    default: break;
    }
}

}  // namespace

ReservoirForm LoadReservoirForm(int reservoir)
{
    ReservoirForm form;
    // The vectors are sized before the in-use check, so even the form of an unused reservoir gives
    // the dialog full row lists.
    form.tableRows.resize(kMaxPressureTableRows);
    form.yieldRows.resize(kMaxYieldRows);
    if (!IsReservoirInUse(reservoir))
        return form;
    const int r = reservoir;
    const ReservoirBlock& b = *g_ReservoirBlock;
    form.name = FieldText(b.name[r]);
    form.recoveryFactorPercent = b.recFactPercent[r];
    form.initialPressure = b.prsRes[r];
    form.temperature = b.temRes[r];
    form.gravity = b.spgGas[r];
    form.heatingValue = b.btuCont[r];
    // The cumulatives load only when cumulative gas is nonzero; otherwise both stay 0, even if
    // cumulative oil holds a value.
    if (b.cumGasToDate[r] != 0.0f) {
        form.cumGas = b.cumGasToDate[r];
        form.cumOil = b.cumOilToDate[r];
    }
    form.model = ShownModel(b.model[r]);
    form.gasInPlace = b.ogipMmcf[r];
    // The recoverable gas and abandonment pressure load only under that model; other models leave
    // them at 0.
    if (form.model == ReservoirRgip) {
        form.recoverableGas = b.rgipMmcf[r];
        form.abandonPressure = b.prsAbandon[r];
    }
    // LoadTable reads form.model, so it must run after the model is set.
    LoadTable(form, b, r);
    LoadYield(form, b, r);
    return form;
}

bool StoreReservoirForm(int reservoir, const ReservoirForm& form)
{
    if (!IsReservoirInUse(reservoir))
        return false;
    const int r = reservoir;
    ReservoirBlock& b = *g_ReservoirBlock;
    // The snapshot is taken before any write, the name included, so every change below counts.
    const BlockBytes before(&b);
    if (form.nameTyped)
        StoreReservoirName(r, form.name);
    b.recFactPercent[r] = static_cast<float>(form.recoveryFactorPercent);
    b.prsRes[r] = static_cast<float>(form.initialPressure);
    b.temRes[r] = static_cast<float>(form.temperature);
    b.spgGas[r] = static_cast<float>(form.gravity);
    b.btuCont[r] = static_cast<float>(form.heatingValue);
    // The cumulatives are always written, so a form that showed none writes 0 to both.
    b.cumGasToDate[r] = static_cast<float>(form.cumGas);
    b.cumOilToDate[r] = static_cast<float>(form.cumOil);
    StoreModelFields(r, form);

    YieldEntry yield;
    yield.mode = form.yieldMode;
    yield.constantYield = form.constantYield;
    yield.rows = form.yieldRows;
    yield.c3Yield = static_cast<float>(form.c3Yield);
    yield.c4Yield = static_cast<float>(form.c4Yield);
    yield.residuePercent = static_cast<float>(form.residuePercent);
    StoreYieldEntry(r, yield);
    // The tables are rebuilt last, after every field they depend on has been written.
    SetupReservoirTables(r);
    // Only the reservoir block is compared: true when any byte of it differs from the snapshot.
    return !before.same(&b);
}

bool ApplyReservoirForm(int reservoir, const ReservoirForm& form)
{
    const bool changed = StoreReservoirForm(reservoir, form);
    // The network is flagged even when the store changed nothing.
    g_NetworkChanged = 1;
    return changed;
}

bool KeepReservoirForm(int reservoir, const ReservoirForm& form)
{
    const bool changed = StoreReservoirForm(reservoir, form);
    // The step length is saved, set to 0 for the pressure update, and restored afterwards, so the
    // run keeps its step length.
    const float stepLength = g_StepLength;
    g_StepLength = 0.0f;
    UpdateReservoirPressures();
    g_StepLength = stepLength;
    g_NetworkChanged = 1;
    return changed;
}

void ChooseReservoirModel(int reservoir, int model)
{
    // Writes only the model entry; an unused reservoir is left alone.
    if (IsReservoirInUse(reservoir))
        g_ReservoirBlock->model[reservoir] = model;
}

void BuildShownGasTables(int reservoir)
{
    // Skipped for an unused reservoir and for yield mode 3 (NGL components).
    if (IsReservoirInUse(reservoir) && g_ReservoirBlock->yieldMode[reservoir] != kNglComponents)
        BuildReservoirGasTables(reservoir);
}
