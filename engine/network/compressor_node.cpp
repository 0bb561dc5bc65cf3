#include "engine/network/compressor_node.h"

#include "engine/network/node_fields.h"
#include "engine/network/pressure_search.h"
#include "engine/tables/interpolation.h"
#include "model/store/data_store.h"
#include "model/store/model_state.h"
#include "model/util/dates.h"
#include "model/util/field_units.h"
#include "model/util/status_messages.h"
#include "model/util/text_utils.h"

#include <algorithm>
#include <cmath>
#include <string>

double CNodeCompressor::UnitsInParallel() const
{
    const NodeTypeData* record = Record(NodeCompressor);
    return record != nullptr ? record->compressor.numberInParallel : 1.0;
}

double CNodeCompressor::PerUnitRate(double rate)
{
    // Only called when the compressor has units (HasNoUnits is false).
    return (rate + Block().recycle[m_index]) / UnitsInParallel();
}

bool CNodeCompressor::HasNoUnits()
{
    const float units = static_cast<float>(UnitsInParallel());
    return units + 1.0e6f == 1.0e6f;
}

void CNodeCompressor::CapPressure(double p)
{
    float& pressure = NodePressure(Block(), m_index);
    if (pressure > p)
        pressure = static_cast<float>(p);
}

double CNodeCompressor::CapacityAt(double time)
{
    const NodeTypeData* record = Record(NodeCompressor);
    if (record == nullptr)
        return 0.0;
    const CompressorData& c = record->compressor;
    if (c.recycleFlag == 0 || c.level < 1 || c.level > g_LevelsAllocated)
        return 0.0;
    const int rows = std::clamp(static_cast<int>(c.recycleRows), 0, kRecycleRows);
    if (rows == 0)
        return 0.0;
    // Read on past its last row along its last two rows, a falling table would recycle less than
    // no gas: the machine then recycles none.
    const float volume = Interpolate(c.recycleTime, c.recycleVolume, static_cast<float>(time / g_StepUnitDays), rows,
                                     TableNoExtrapolate(), 0);
    return std::max(volume, 0.0f);
}

double CNodeCompressor::GetHorsepower()
{
    const NodeTypeData* record = Record(NodeCompressor);
    if (record == nullptr || !(record->compressor.numberInParallel > 0.0f))
        return 0.0;
    const CompressorData& c = record->compressor;
    double suction = GetPressure();
    if (Sources().size() == 1 && !Sources()[0]->UsesDownstreamPressure())
        suction = Sources()[0]->GetOutletPressure();
    // A suction pressure of 0 or less gives no meaningful ratio.
    if (suction <= 0.0)
        return 0.0;
    const double discharge = Owner() != nullptr ? Owner()->GetPressure() : 0.0;
    const NodeBlock& b = Block();
    const bool polytropic = c.polytropicModel == 1;
    return CompressorHorsepower(b.outletRate[m_index], c.inletGravity, c.inletTemperature, discharge / suction,
                                polytropic, polytropic ? c.polytropicEfficiency : c.adiabaticEfficiency);
}

// Ideal-gas compression work (GPSA Engineering Data Book, section 13): k from the gas gravity,
// W the mass flow term at suction temperature. The adiabatic power is (R^n - 1) W / (n eta); the
// polytropic form carries the efficiency in the exponent.
double CompressorHorsepower(double rate, double gravity, double temperatureF, double ratio, bool polytropic,
                            double efficiency)
{
    // A discharge at or below the suction needs no compression: the gas passes the machine. Nor
    // does no gas, or an outlet a hair below zero after a cut (a float's rounding): a machine
    // moves gas one way, and never gives power back.
    if (!(ratio > 1.0) || efficiency <= 0.0 || !(rate > 0.0))
        return 0.0;
    const double m = gravity * 28.96;
    if (m <= 0.0)
        return 0.0;
    const double k = 1.5 - gravity * 0.345;
    const double n = (k - 1.0) / k;
    const double w = (temperatureF + kRankineOffset) * (rate * 1.0e6 * m / 3.27456e7) * 0.9 * 1545.0 / (m * 550.0);
    if (polytropic)
        return (std::pow(ratio, n / efficiency) - 1.0) * w / n;
    return (std::pow(ratio, n) - 1.0) * w / (n * efficiency);
}

double InstalledHorsepower(const CompressorData& record)
{
    return static_cast<double>(record.maxHorsepower) * static_cast<double>(record.numberInParallel);
}

void SayCompressorsOverHorsepower()
{
    for (int level = 1; level <= g_LevelCount; ++level) {
        if (level >= kLevelSlots || g_NodeBlocks[level] == nullptr)
            continue;
        const NodeBlock& b = *g_NodeBlocks[level];
        for (int node = 0; node < g_NodeCounts[level]; ++node) {
            if (!IsNodeSlot(level, node) || b.nodeType[node] != NodeCompressor || b.record[node] == nullptr
                || b.recordKind[node] != NodeCompressor)
                continue;
            const double used = b.horsepowerUsed[node];
            const double installed = InstalledHorsepower(b.record[node]->compressor);
            // Shown to the nearest horsepower: a station at its rating to within that is at it.
            if (!(std::round(used) > std::round(installed)))
                continue;
            const std::string name(FieldText(b.name[node]));
            AddStatusMessage(FormatText("%s: the compressor's curves ask for %.0f HP, more than the %.0f HP installed",
                                        name.c_str(), used, installed));
        }
    }
}
