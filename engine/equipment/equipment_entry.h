#pragma once
// The compressor, pipeline and jumper dialogs' OK, without the window: what is typed is checked
// first (the refusals and questions shown through the platform's message boxes) and only then
// stored, so a refused OK leaves the record as it was; then the node's curves are rebuilt and the
// equipment defaults take the new values.
#include "engine/equipment/pipeline_performance.h"
#include "model/edit/entry_checks.h"

#include <string_view>
#include <vector>

// ---- compressor -----------------------------------------------------------------------------

// The compressor dialog's boxes, read as numbers; the efficiencies in percent.
struct CompressorEntry {
    float numberInParallel = 1.0f;
    float rateMin = 0.0f, rateStep = 0.0f, rateMax = 0.0f;
    float outletPressureMin = 0.0f, outletPressureStep = 0.0f, outletPressureMax = 0.0f;
    float maxHorsepower = 0.0f;
    float inletTemperature = 0.0f;
    float gasGravity = 0.0f;
    float polytropicPercent = 0.0f;
    float adiabaticPercent = 0.0f;
    float maxCompressionRatio = 0.0f;
    std::vector<EntryRow> recycle;  // "Time" in years, "Volume (MM/D)"
};

// The recycle rows (at most 11): a row whose time box is neither empty nor a single blank gives the
// next entry, its time in months (years x 12). Word 19 := the entries taken.
inline constexpr int kRecycleGridRows = 11;
void StoreRecycleRows(CompressorData& record, const std::vector<EntryRow>& rows);

// True when node (level, node) has curves that are not the ones its compressor record builds, to the
// digits a project file keeps them: curves the user entered, which a build would throw away.
bool CompressorCurvesEnteredByHand(int level, int node);

// Whether an OK that changed what the table is built from may rebuild the node's table: at once when
// the node has no curves or only the ones its record built, else after asking (Yes: rebuild).
bool ConfirmCompressorTableRebuild(int level, int node);

// OK of "Compressor Description" on node (level, node): a compressor record (made when the node has
// none), the node's "No delta Pressure" cleared, the boxes stored (efficiencies / 100), the table
// built when `buildTable` (else the node keeps its curves), the recycle rows read when the first
// volume box is filled, the defaults replaced, and an ITEMS history card when the machines in
// parallel changed.
void StoreCompressorEntry(int level, int node, const CompressorEntry& entry, bool buildTable = true);

// ---- pipeline and jumper ------------------------------------------------------------------------

// The dialogs' checks of a line, in order: a roughness above 0.1 (equations 3 to 5) or an
// efficiency below 0.1 (equations 1 and 2) is refused (caption " Korvane Warning"); with
// `askGravity` (the pipeline dialog) a gravity above 1.2 asks whether to correct it; with
// `warnDepth`, an elevation change above 0 with equation 1, 2 or 3 warns that only Cullender and
// Smith and the two-phase methods use it (Cancel: change it). True when the line may be stored.
bool CheckLineEntry(const LineData& line, bool askGravity, bool warnDepth = true);

// An elevation change above 0 with an equation that ignores it (Panhandle A and B, AGA).
bool ElevationIgnored(const LineData& line);

// Whether OK of the line of node (level, node), which held `stored` (none: a record made by the
// dialog), warns about the depth change: when the entry is ElevationIgnored and the user made it so
// (a new line, or another equation or elevation than the node held), and once while the project is
// open for a combination the node keeps as the project file or an earlier OK gave it.
bool DepthWarningDue(int level, int node, const LineData* stored, const LineData& line);

// OK of "Pipeline Description": CheckLineEntry (the depth change warned about when DepthWarningDue);
// then, unless the line is the one the node's pipeline record holds and the node has curves (an OK
// without an edit changes nothing), a pipeline record (made when the node has none), "No delta
// Pressure" cleared, the line stored, the table built (curves the user entered are replaced only
// after asking, as the compressor's are: No keeps them), the pipeline defaults replaced, and an
// ITEMS history card when the lines in parallel changed. False when refused.
bool StorePipelineEntry(int level, int node, const LineData& line);

// OK of "Jumper Description" with the "Secondary" node chosen (level 0: none): refused with "No
// valid second node was selected" when there is none, then as the pipeline (without the gravity
// question) on a jumper record, whose switching state is reset, and whose far end and the node's
// second outlet become the chosen node; another far end alone keeps the curves. False when refused.
bool StoreJumperEntry(int level, int node, const LineData& line, int secondLevel, int secondNode);

// The flow-equation code the dialogs show: 1 to 5 as stored, any other code as Panhandle B (2).
int DialogFlowEquation(int code);
// The two-phase correlation lists: 4 names in the pipeline dialog, 5 in the jumper dialog; list
// position i stands for code 100 + i, and a code outside the list selects the first entry.
inline constexpr int kFirstCorrelationCode = 100;
int CorrelationListSize(bool jumper);
std::string_view CorrelationName(bool jumper, int position);
int CorrelationListPosition(bool jumper, int code);
