#include "model/listings/reservoir_listing.h"

#include "model/store/data_store.h"
#include "model/store/model_state.h"
#include "model/util/number_format.h"
#include "model/util/text_utils.h"

#include <algorithm>
#include <vector>

namespace {

constexpr std::size_t kNameChars = 14;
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
std::string ContactText(int r)
{
    const WaterInfluxRecord& influx = g_ReservoirBlock->waterInflux[r];
    return influx.rowCount > 0 ? FormatValue("%8.1f", influx.currentContact) : "      0 ";
}

// GIP, %Rec, BTU, Qo, OCum, Qw and GWC, each with the blanks that place it in the window. Every
// row prints a column alike: a reservoir produced towards an abandonment pressure differs only by
// its colour and the recovery it shows.
std::vector<std::string> InPlacePieces(int r, Rgb& colour)
{
    const ReservoirBlock& b = *g_ReservoirBlock;
    const double inPlace = ReservoirGasInPlace(b, r);
    double recovery = b.percentRecovered[r];  // the recovery the engine keeps
    colour = ListingColour::Red;
    if (b.remainingGas[r] == 0.0f || b.prsAbandon[r] == 0.0f) {
        colour = ListingColour::Black;
        // The recovery counts all the gas produced since discovery, before the start date too.
        const double divisor = inPlace != 0.0 ? inPlace : 1.0;
        recovery = ReservoirGasSinceDiscovery(b, r) / divisor * 100.0;
    }
    return {FormatValue("%8.0Ff", inPlace),
            FormatValue("%7.1f", recovery),
            FormatValue("%7.0f", b.btuCont[r]),
            FormatValue("%8.0f", b.oilRate[r]),
            FormatValue("%8.0f", b.cumOil[r] / 1000.0),
            FormatValue("%8.1f", b.waterRate[r]),
            ContactText(r)};
}

}  // namespace

std::string ReservoirHeading()
{
    // GCum and OCum are this run's cumulatives ("Run"); %Rec counts all the gas produced since
    // discovery.
    return "Resname          Prs     QG RunGCum      GIP   %Rec    BTU      Qo RunOCum      Qw     GWC     Wells";
}

ReservoirListingRow ReservoirRow(int r)
{
    const ReservoirBlock& b = *g_ReservoirBlock;
    ReservoirListingRow row;
    row.charted = b.grphRes[r] != 0;
    row.label = FormatText("%s %3d  ", row.charted ? "X" : " ", r + 1);
    row.item = FormatInt(r + 1);
    row.name = FitLeft(FieldText(b.name[r]), 12);
    if (row.name.size() > kNameChars)
        row.name.resize(kNameChars);
    const float pressure = b.currentPressure[r];
    const std::vector<std::string> rates = {FormatValue("%6.0Ff", pressure) + ' ', RightNumber(b.gasRate[r]),
                                            FormatValue("%8.0Ff", b.cumGas[r])};
    for (const std::string& piece : rates) {
        row.rates += piece;
        row.valueCells.push_back(TrimmedText(piece));
    }
    for (const std::string& piece : InPlacePieces(r, row.inPlaceColour)) {
        row.inPlace += piece;
        row.valueCells.push_back(TrimmedText(piece));
    }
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

std::vector<std::string> ReservoirExportTitles()
{
    return {"Chart", "Item", "Name", "Prs", "QG", "GCum", "GIP", "%Rec", "BTU", "Qo", "OCum", "Qw", "GWC", "Wells"};
}

std::vector<std::string> ReservoirExportCells(const ReservoirListingRow& row)
{
    std::vector<std::string> cells = {row.charted ? "X" : "", row.item, row.name};
    cells.insert(cells.end(), row.valueCells.begin(), row.valueCells.end());
    cells.push_back(row.wells);
    return cells;
}
