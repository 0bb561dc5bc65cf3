// The "$SYSTEM" well file: wells with their tubing and the A and B factors of the bottom-hole
// deliverability, all on one reservoir.
#include "model/files/foreign_import.h"
#include "model/files/foreign_lines.h"
#include "model/files/line_scan.h"
#include "model/files/project_keywords.h"
#include "model/files/project_reader.h"
#include "model/store/data_store.h"
#include "model/store/model_state.h"

#include <string>

namespace {

constexpr float kReservoirPressure = 5000.0f;     // psig
constexpr float kReservoirGasInPlace = 10000.0f;  // MMscf
constexpr int kWellboreSearchLines = 10;          // lines after "$WEL" searched for "WELLBORE"
constexpr float kSmallestBFactor = 0.00001f;      // the A/B model divides by B

bool StartsWell(std::string_view line) { return BeginsWith(line, "$WEL"); }

// The one reservoir every well produces from (each new well's first reservoir is reservoir 0).
void MakeReservoir(ReaderState& state)
{
    if (!CreateImportedRecord(state, KeyResName, "Resvr1"))
        return;
    ParseKeywordLines(KeyPrsRes, KeywordLine("PRSRES", kReservoirPressure));
    ParseKeywordLines(KeyOgipMmcf, KeywordLine("OGIPMMCF", kReservoirGasInPlace));
    // No liquid: what the reader gives a reservoir without yield data, and what a save of it
    // reads back as.
    ParseKeywordLines(KeyYield, "YIELD 0");
    FinishReservoir(state);
}

// The lines after WELLBORE: "<word> wellhead-temperature separator-pressure", "<word> A B".
void ReadWellboreLines(ForeignLines& lines)
{
    const ForeignLines::Place wellbore = lines.place();
    float tvd = 0.0f, md = 0.0f, id = 0.0f;
    const int depths = ScanLinePrefix(AfterFirstWord(lines.text()), "%f %f %f", &tvd, &md, &id);
    if (depths >= 2 && tvd > md)
        tvd = md;  // a true vertical depth is never longer than the measured one
    if (depths >= 1)
        ParseKeywordLines(KeyTbgTvd, KeywordLine("TBGTVD", tvd));
    if (depths >= 2)
        ParseKeywordLines(KeyTbgMd, KeywordLine("TBGMD", md));
    if (depths >= 3)
        ParseKeywordLines(KeyTbgId, KeywordLine("TBGID", id));
    else
        lines.note("(a depth or the inside diameter is missing: the tubing keeps its default for it)");

    if (!lines.nextInRecord()) {
        lines.note(wellbore, "(the well's temperature and A/B lines are missing: it keeps its default deliverability)");
        return;
    }
    const ForeignLines::Place temperatureLine = lines.place();
    float wellheadTemperature = 0.0f, separatorPressure = 0.0f;
    const int temperatures =
        ScanLinePrefix(AfterFirstWord(lines.text()), "%f %f", &wellheadTemperature, &separatorPressure);
    if (temperatures >= 1)
        ParseKeywordLines(KeyTbgWht, KeywordLine("TBGWHT", wellheadTemperature));
    if (temperatures >= 2)
        ParseKeywordLines(KeyPrsSepInit, KeywordLine("PRSSEPINIT", separatorPressure));
    else
        lines.note("(the wellhead temperature or separator pressure is missing: the well keeps its default)");

    if (!lines.nextInRecord()) {
        lines.note(temperatureLine, "(the well's A/B line is missing: it keeps its default deliverability)");
        return;
    }
    float a = 0.0f, b = 0.0f;
    if (ScanLinePrefix(AfterFirstWord(lines.text()), "%f %f", &a, &b) != 2) {
        lines.note("(A and B are not both given: the well keeps its default deliverability)");
        return;
    }
    if (b == 0.0f)
        b = kSmallestBFactor;
    ParseKeywordLines(KeyAFactor, KeywordLine("AFACTOR", a));
    ParseKeywordLines(KeyBFactor, KeywordLine("BFACTOR", b));
    ParseKeywordLines(KeyUseAbBhData, "USEABBHDATA");
}

// A well from its "$WEL" line to its A/B line, or to the end of its WELLBORE search.
void ImportWell(ReaderState& state, ForeignLines& lines)
{
    const ForeignLines::Place start = lines.place();
    std::string name = ImportedName(AfterFirstWord(lines.text()));
    if (name.empty()) {
        name = "Well" + std::to_string(g_WellCount + 1);
        lines.note("(the well has no name: it is called " + name + ")");
    }
    if (!CreateImportedRecord(state, KeyWellName, name))
        return;  // over capacity: the reader has said so
    g_WellBlock->flowToLevel[g_CurrentWell] = g_WellBlock->flowToNode[g_CurrentWell] = 0;  // no node to flow to

    for (int searched = 0; searched < kWellboreSearchLines; ++searched) {
        if (!lines.nextInRecord())
            break;  // the end of the file, or the next well
        if (BeginsWith(lines.line(), "WELLBORE")) {
            ReadWellboreLines(lines);
            return;
        }
    }
    lines.note(start, "(no WELLBORE line within 10 lines: the well keeps the default tubing and deliverability)");
}

}  // namespace

void ImportSystemFile(ReaderState& state)
{
    ForeignLines lines(state, StartsWell);
    MakeReservoir(state);
    g_LevelActive[1] = 1;
    g_LevelCount = 1;
    while (lines.next())
        if (StartsWell(lines.line()))
            ImportWell(state, lines);
    SpreadImportedReservoirs(ImportedPositions::Fractions);
    RoundPositionsAsSaved();
}
