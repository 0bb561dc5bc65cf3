// The correlation numbers, their routines and their codes. Numbers below 100 are vertical-flow
// methods, 100 and up horizontal (pipeline) ones. A method joins the library by naming its
// routine here.
#include "correlations/correlation_table.h"

#include "correlations/ansari.h"
#include "correlations/aziz.h"
#include "correlations/beggs_brill.h"
#include "correlations/chokshi.h"
#include "correlations/dukler.h"
#include "correlations/duns_ros.h"
#include "correlations/duns_ros_gray.h"
#include "correlations/gray.h"
#include "correlations/hagedorn_brown.h"
#include "correlations/minami_beggs_brill.h"
#include "correlations/mona.h"
#include "correlations/mukherjee_brill.h"
#include "correlations/orkiszewski.h"
#include "correlations/stoisits.h"
#include "outside/outside_models.h"

#include <array>

namespace tavik {

namespace {

constexpr std::array<CorrelationEntry, 23> kCorrelations{{
    {1, "HGBR", CorrelationFamily::Plain, &HagedornBrownRoutine},              // Hagedorn-Brown
    {2, "ORKI", CorrelationFamily::Plain, &OrkiszewskiRoutine},                // Orkiszewski
    {3, "DUNS", CorrelationFamily::Plain, &DunsRosRoutine},                    // Duns-Ros
    {4, "AZIZ", CorrelationFamily::Plain, &AzizRoutine},                       // Aziz
    {5, "BGBR", CorrelationFamily::BeggsBrill, &BeggsBrillRoutine},            // Beggs-Brill
    {6, "MKBR", CorrelationFamily::MukherjeeBrill, &MukherjeeBrillRoutine},    // Mukherjee-Brill
    {7, "GRAY", CorrelationFamily::GasWell, &GrayRoutine},                     // Gray
    {8, "MONA", CorrelationFamily::Mona, &MonaRoutine},                        // Mona
    {9, "MDGR", CorrelationFamily::GasWell, &ModifiedGrayRoutine},             // Modified Gray
    {10, "DNRG", CorrelationFamily::GasWell, &DunsRosGrayRoutine},             // Duns-Ros-Gray
    {11, "STOI", CorrelationFamily::Plain, &StoisitsRoutine},                  // Stoisits
    {12, "CUSM", CorrelationFamily::Traverse, nullptr},                        // Cullender-Smith
    {13, "WATR", CorrelationFamily::Traverse, nullptr},                        // water only
    {14, "ANSA", CorrelationFamily::Ansari, &AnsariRoutine},                   // Ansari
    {15, "OLGA", CorrelationFamily::Plain, &OlgasRoutine},                     // OLGAS
    {16, "CSHI", CorrelationFamily::Plain, &ChokshiRoutine},                   // Chokshi
    {17, "LEDA", CorrelationFamily::Plain, &LedaFlowRoutine},                  // LedaFlow
    {100, "Dklr", CorrelationFamily::Dukler, &DuklerRoutine},                  // Dukler
    {101, "BgBr", CorrelationFamily::BeggsBrill, &BeggsBrillRoutine},          // Beggs-Brill, pipeline
    {102, "MkBr", CorrelationFamily::MukherjeeBrill, &MukherjeeBrillRoutine},  // Mukherjee-Brill, pipeline
    {103, "DkEt", CorrelationFamily::Dukler, &DuklerRoutine},                  // Dukler-Eaton
    {104, "MnBB", CorrelationFamily::Minami, &MinamiBeggsBrillRoutine},        // Minami-Beggs-Brill
    {105, "", CorrelationFamily::Minami, &MinamiBeggsBrillRoutine},            // Minami-Beggs-Brill, second form
}};

// Routines in use, indexed by number; tests may replace one.
std::array<CorrelationRoutine, 106> makeRoutines()
{
    std::array<CorrelationRoutine, 106> routines{};
    for (const CorrelationEntry& entry : kCorrelations)
        routines[entry.number] = entry.routine;
    return routines;
}

std::array<CorrelationRoutine, 106> g_Routines = makeRoutines();

}  // namespace

const CorrelationEntry* findCorrelation(int32_t number)
{
    for (const CorrelationEntry& entry : kCorrelations)
        if (entry.number == number)
            return &entry;
    return nullptr;
}

bool isCorrelationNumber(int32_t number) { return findCorrelation(number) != nullptr; }

const char* correlationCode(int32_t number)
{
    const CorrelationEntry* entry = findCorrelation(number);
    return entry ? entry->code : "";
}

CorrelationRoutine correlationRoutine(int32_t number) { return findCorrelation(number) ? g_Routines[number] : nullptr; }

CorrelationRoutine overrideCorrelationRoutineForTest(int32_t number, CorrelationRoutine routine)
{
    if (!findCorrelation(number))
        return nullptr;
    CorrelationRoutine previous = g_Routines[number];
    g_Routines[number] = routine;
    return previous;
}

}  // namespace tavik
