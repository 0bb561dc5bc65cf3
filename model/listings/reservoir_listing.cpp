#include "model/listings/reservoir_listing.h"

#include "model/store/data_store.h"
#include "model/store/model_state.h"
#include "model/util/text_utils.h"

#include <algorithm>

namespace {

constexpr float kPressureDecimalLimit = 1000.0f;  // above it the pressure shows no decimal
constexpr std::size_t kNameChars = 14;
constexpr std::size_t kExportLabelChars = 6;
constexpr std::size_t kExportNameChars = 12;
// The heading starts three characters in, after the plot-flag picture of about two characters.
constexpr int kHeadingLead = 5;

bool ProducesFrom(int well, int reservoir)
{
    const WellBlock& b = *g_WellBlock;
    if (b.firstReservoir[well] == reservoir)
        return true;
    for (int slot = 0; slot < kMaxWellZones && b.completion[well].zone[slot] >= 0; ++slot)
        if (b.completion[well].zone[slot] == reservoir)
            return true;
    return false;
}

// The gas-water contact of the reservoir's water influx, "      0 " without one.
std::string ContactText(int r, const char* format)
{
    const WaterInfluxRecord& influx = g_ReservoirBlock->waterInflux[r];
    return influx.rowCount > 0 ? FormatValue(format, influx.currentContact) : "      0 ";
}

std::string InPlace(int r, Rgb& colour)
{
    const ReservoirBlock& b = *g_ReservoirBlock;
    const double inPlace = ReservoirGasInPlace(b, r);
    if (b.remainingGas[r] == 0.0f || b.prsAbandon[r] == 0.0f) {
        colour = ListingColour::Black;
        const double divisor = inPlace != 0.0 ? inPlace : 1.0;
        return FormatValue("%8.0Ff", inPlace) + FormatValue("%7.1f", b.cumGas[r] / divisor * 100.0)
            + FormatValue("%7.0f", b.btuCont[r]) + FormatValue("%8.0f", b.oilRate[r])
            + FormatValue("%8.0f", b.cumOil[r] / 1000.0) + FormatValue("%8.1f", b.waterRate[r])
            + ContactText(r, "%8.1f");
    }
    // A reservoir produced towards an abandonment pressure: the recovery the engine keeps.
    colour = ListingColour::Red;
    return FormatValue("%8.0Ff", inPlace) + FormatValue("%7.1f", b.percentRecovered[r])
        + FormatValue("%7.0f", b.btuCont[r]) + FormatValue("%8.3f", b.oilRate[r])
        + FormatValue("%8.3f", b.cumOil[r] / 1000.0) + FormatValue("%8.0f", b.waterRate[r]) + ContactText(r, "%8.1f ");
}

}  // namespace

std::string ReservoirHeading()
{
    return "Resname          Prs     QG    GCum      GIP   %Rec    BTU      Qo    OCum      Qw     GWC     Wells";
}

ReservoirListingRow ReservoirRow(int r)
{
    const ReservoirBlock& b = *g_ReservoirBlock;
    ReservoirListingRow row;
    row.label = FormatText("%s %3d  ", b.grphRes[r] ? "X" : " ", r + 1);
    row.name = FitLeft(FieldText(b.name[r]), 12);
    if (row.name.size() > kNameChars)
        row.name.resize(kNameChars);
    const float pressure = b.currentPressure[r];
    row.rates = FormatValue(pressure <= kPressureDecimalLimit ? "%6.1Ff" : "%6.0Ff", pressure) + ' ';
    row.rates += RightNumber(b.gasRate[r]) + FormatValue("%8.0Ff", b.cumGas[r]);
    row.inPlace = InPlace(r, row.inPlaceColour);
    const int wells = std::clamp(g_WellCount, 0, kMaxWells);
    for (int w = 0; w < wells; ++w)
        if (ProducesFrom(w, r)) {
            if (!row.wells.empty())
                row.wells += ',';
            row.wells += FieldText(g_WellBlock->name[w]);
        }
    return row;
}

int ReservoirListingChars()
{
    constexpr int kWellsColumn = 87;
    int widest = static_cast<int>(ReservoirHeading().size()) + kHeadingLead;
    const int reservoirs = std::clamp(g_ReservoirCount, 0, kMaxReservoirs);
    for (int r = 0; r < reservoirs; ++r)
        if (IsReservoirInUse(r))
            widest = std::max(widest, kWellsColumn + static_cast<int>(ReservoirRow(r).wells.size()));
    return widest;
}

std::string ReservoirExportHeading()
{
    return "  Item Name   Prs     QG    GCum      GIP   %Rec    BTU      Qo    OCum      Qw     GWC     Wells";
}

std::string ReservoirExportLine(const ReservoirListingRow& row)
{
    return FitLeft(row.label, kExportLabelChars) + FitLeft(row.name, kExportNameChars) + row.rates + row.inPlace + ' '
        + row.wells;
}
