// A history replayed is the live run, with a change made between steps through each data form
// and list-window cell: the change is replayed from its record, or the history says that it is not
// recorded (a NOTRECORDED record naming it) instead of ending elsewhere without a word.
#include "engine/equipment/equipment_entry.h"
#include "engine/forms/node_form.h"
#include "engine/forms/reservoir_form.h"
#include "engine/forms/well_form.h"
#include "engine/invariants/check_session.h"
#include "engine/invariants/path_agreement.h"
#include "model/history/grid_edits.h"
#include "model/settings/allocation_form.h"
#include "model/settings/development_form.h"
#include "model/settings/preference_form.h"
#include "model/store/data_store.h"
#include "model/store/model_state.h"
#include "model/store/node_type_data.h"
#include "model/store/object_lookup.h"
#include "tests/platform/temp_folder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int kMonths = 6;
constexpr int kEditMonth = 3;

ObjectRef Node(const char* name) { return LookupObject(name, ObjectNode); }

int Well(const char* name)
{
    // The lookup's index is also left in g_CurrentWell, so the grid cases can call Well only for
    // this and then let SetWellValueAndRecord act on that well.
    g_CurrentWell = LookupObject(name, ObjectWell).index;
    return g_CurrentWell;
}

int Reservoir(const char* name) { return LookupObject(name, ObjectReservoir).index; }

void EditNodeForm(const char* name, const std::function<void(NodeForm&)>& edit)
{
    const ObjectRef node = Node(name);
    NodeForm form = LoadNodeForm(node.level, node.index, 0);
    edit(form);
    // The store must report a change, or the case would have nothing to replay. A fatal assertion
    // here returns only from this helper, and the case's check still goes on.
    ASSERT_TRUE(StoreNodeForm(form, NodeFormEnd::Close).changed) << name;
}

void EditWellForm(const char* name, const std::function<void(WellForm&)>& edit)
{
    const int well = Well(name);
    WellForm form = LoadWellForm(well, 0, 0);
    edit(form);
    const WellFormStore stored = StoreWellForm(form, PanelRead::Strict);
    // Both flags must hold: a form that was read but not stored, or stored unchanged, fails here
    // under the case's name.
    ASSERT_TRUE(stored.stored && stored.changed) << name;
}

// The reservoir form's OK, as the reservoir dialog's.
void EditReservoirForm(const char* name, const std::function<void(ReservoirForm&)>& edit)
{
    const int r = Reservoir(name);
    ReservoirForm form = LoadReservoirForm(r);
    edit(form);
    // KeepReservoirForm must report true; the name is streamed so that a failure shows which
    // reservoir was edited.
    ASSERT_TRUE(KeepReservoirForm(r, form)) << name;
}

// Each path is appended as it stands to KORVANE_TEST_DATA, so it begins with a slash; this one
// climbs two folders out of the test data to the examples.
constexpr const char* kBrackwater = "/../../examples/brackwater_field.pro";
constexpr const char* kTubingWells = "/projects/tubing_wells.pro";

struct EditCase {
    const char* name;
    std::function<void()> edit;
    // The NOTRECORDED records the history holds; none: the change is replayed, log for log.
    std::vector<std::string> unrecorded;
    const char* project = kBrackwater;  // under the test data
    // This is passed as the check's last argument, and only the one development case sets it
    // false.
    bool resolvedAfter = true;          // else the next step takes the edit in
};

TEST(EditedHistoryTest, EachFormsEditIsReplayedOrSaidNotRecorded)
{
    // Each case's unrecorded list is compared by vector equality, so the record names must come in
    // the order the history gives them.
    const EditCase cases[] = {
        {"node form: maximum", [] { EditNodeForm("G1", [](NodeForm& f) { f.maximum = 20.0; }); }, {}},
        {"node form: down time", [] { EditNodeForm("G1", [](NodeForm& f) { f.downTimePercent = 10.0; }); }, {}},
        {"node form: outlet pressure", [] { EditNodeForm("G1", [](NodeForm& f) { f.outletPressure = 650.0; }); }, {}},
        {"node form: fixed fuel", [] { EditNodeForm("CS1", [](NodeForm& f) { f.fixedFuel = 0.5; }); }, {}},
        {"node form: shrinkage",
         [] { EditNodeForm("G1", [](NodeForm& f) { f.shrinkagePercent = 5.0; }); },
         {"the shrinkage of node G1"}},
        {"well form: maximum and minimum",
         [] {
             EditWellForm("N-01", [](WellForm& f) {
                 f.maxRate = 6.0;
                 f.minRate = 1.0;
             });
         },
         {}},
        {"well form: flowing tubing pressure",
         [] { EditWellForm("N-01", [](WellForm& f) { f.wellheadPressure = 600.0; }); },
         {}},
        {"well form: deliverability limit",
         [] { EditWellForm("N-02", [](WellForm& f) { f.maxDeliverPercent = 60.0; }); },
         {}},
        {"well form: lift-table depth",
         [] { EditWellForm("D-03", [](WellForm& f) { f.wellDepth = 10000.0; }); },
         {"the tubing of well D-03", "the well depth of well D-03"}},
        {"reservoir form: abandonment pressure",
         [] { EditReservoirForm("SOUTH", [](ReservoirForm& f) { f.abandonPressure = 900.0; }); },
         {}},
        {"reservoir form: initial pressure and gas in place",
         [] {
             EditReservoirForm("NORTH", [](ReservoirForm& f) {
                 // Relative edits keep the new values tied to what the file holds, whatever that
                 // is.
                 f.initialPressure -= 150.0;
                 f.gasInPlace *= 0.8;
             });
         },
         {}},
        {"reservoir form: gravity, temperature and yield",
         [] {
             EditReservoirForm("NORTH", [](ReservoirForm& f) {
                 f.gravity = 0.7;
                 f.temperature += 20.0;
                 f.constantYield = "20";
             });
         },
         {}},
        {"reservoir form: pressure table",
         [] { EditReservoirForm("EAST", [](ReservoirForm& f) {
                  // This replaces the table's third row, so EAST's table must hold at least three
                  // rows for this index.
                  f.tableRows[2] = {"3100", "30000"};
              }); },
         {}},
        {"pipeline: lines in parallel",
         [] {
             const ObjectRef line = Node("PL1B");
             // The stored pipeline record is converted to entry data, so only the parallel count
             // differs from what the file holds.
             LineData data = LineDataOf(NodeRecord(line.level, line.index)->pipeline);
             data.numberInParallel = 2.0f;
             ASSERT_TRUE(StorePipelineEntry(line.level, line.index, data));
         },
         {}},
        {"compressor: horsepower, the entered curves kept",
         [] {
             const ObjectRef cs1 = Node("CS1");
             const CompressorData& c = NodeRecord(cs1.level, cs1.index)->compressor;
             // The entry is filled field by field from the stored compressor, so horsepower is the
             // one value the store sees change and the entered curves stay as read.
             CompressorEntry entry;
             entry.numberInParallel = c.numberInParallel;
             entry.rateMin = c.rateMin;
             entry.rateStep = c.rateStep;
             entry.rateMax = c.rateMax;
             entry.outletPressureMin = c.outletPressureMin;
             entry.outletPressureStep = c.outletPressureStep;
             entry.outletPressureMax = c.outletPressureMax;
             entry.maxHorsepower = 3000.0f;
             entry.inletTemperature = c.inletTemperature;
             entry.gasGravity = c.inletGravity;
             // Efficiencies are held as fractions and entered as percentages; for example, a
             // stored 0.75 enters as 75.
             entry.polytropicPercent = c.polytropicEfficiency * 100.0f;
             entry.adiabaticPercent = c.adiabaticEfficiency * 100.0f;
             entry.maxCompressionRatio = c.maxCompressionRatio;
             // The result of this store is not checked; the case rests on the history naming the
             // equipment data as not recorded.
             StoreCompressorEntry(cs1.level, cs1.index, entry, false);
         },
         {"the equipment data of node CS1"}},
        {"grid: node maximum",
         [] {
             const ObjectRef g1 = Node("G1");
             ASSERT_TRUE(SetNodeValueAndRecord(g1.level, g1.index, NodeColumnMaximum, g1.index, 20.0f));
         },
         {}},
        {"grid: well maximum",
         [] {
             // Only the side effect is wanted: g_CurrentWell now names N-01 for the grid call
             // below.
             Well("N-01");
             ASSERT_TRUE(SetWellValueAndRecord(WellColumnMaximum, 6.0f));
         },
         {}},
        {"grid: node down time",
         [] {
             const ObjectRef g1 = Node("G1");
             ASSERT_TRUE(SetNodeValueAndRecord(g1.level, g1.index, NodeColumnDowntime, g1.index, 15.0f));
         },
         {}},
        {"grid: well flowing tubing pressure",
         [] {
             Well("N-02");
             ASSERT_TRUE(SetWellValueAndRecord(WellColumnFtp, 650.0f));
         },
         {}},
        {"capital: a well's cost",
         [] { g_WellBlock->wellCapital[Well("N-01")] = 2500.0f; },
         {"the capital cost of well N-01"}},
        {"preferences: the pressure solve tolerance",
         [] {
             PreferenceForm form = CurrentPreferenceForm();
             form.pressureSolveTolerance = 0.1;
             // An empty result from StorePreferences is taken as the store having succeeded, the
             // same test used when the loop restores them.
             ASSERT_TRUE(StorePreferences(form).empty());
         },
         {"the calculation preferences"}},
        // The development's data are replayed whole; what it then drills and raises has records
        // of its own.
        {"development: the demand schedule",
         [] {
             DevelopmentForm form = CurrentDevelopmentForm();
             // This guards the index below; an empty schedule would fail here instead of reading
             // past the rows.
             ASSERT_FALSE(form.demandRows.empty());
             form.demandRows[0].second = "300";
             ASSERT_TRUE(StoreDevelopmentForm(form));
         },
         {}},
        {"development: switched off",
         [] {
             DevelopmentForm form = CurrentDevelopmentForm();
             // Development must start switched on, so that turning it off is a real change to
             // replay.
             ASSERT_TRUE(form.autoDevelop);
             form.autoDevelop = false;
             ASSERT_TRUE(StoreDevelopmentForm(form));
         },
         {}},
        {"development: the demand schedule, the step taking it in",
         [] {
             DevelopmentForm form = CurrentDevelopmentForm();
             form.demandRows[0].second = "250";
             ASSERT_TRUE(StoreDevelopmentForm(form));
         },
         {},
         kBrackwater,
         false},
        {"reserve allocation: a year's NGL fraction",
         [] {
             AllocationForm form = CurrentAllocationForm();
             ASSERT_FALSE(form.rows.empty());
             // This nudges the first year's first value; the store's result is not checked.
             form.rows[0][0] += 0.05f;
             StoreAllocationForm(form);
         },
         {"the reserve allocation"}},
        // An LNG plant's down time goes through the records every node has. The project's
        // development raises its contract node's maximum (a jumper's, 100 in the file) to the
        // demand of 500 when it opens: the replay, which leaves development to the records, takes
        // the raise from its record too.
        {"node form: an LNG plant's down time",
         [] { EditNodeForm("L01N004", [](NodeForm& f) { f.downTimePercent = 10.0; }); },
         {},
         kTubingWells},
    };
    // The preferences belong to the program, not to the project a case opens: each case leaves them
    // as it found them.
    const PreferenceForm preferences = CurrentPreferenceForm();
    for (const EditCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh folder and session, so no run logs or written files carry from
        // one case into the next.
        TempFolder folder;
        CheckSession session(folder.path());
        // The check fills this with the NOTRECORDED records it finds in the history; an empty
        // vector means the edit was replayed from its own record.
        std::vector<std::string> unrecorded;
        const InvariantFailures failures =
            CheckEditedHistoryReplay(session, std::string(KORVANE_TEST_DATA) + c.project, folder.path(), kMonths,
                                     kEditMonth, c.edit, &unrecorded, c.resolvedAfter);
        // Each failure is added without stopping, so every case in the table still runs and
        // reports.
        for (const InvariantFailure& failure : failures)
            ADD_FAILURE() << failure.Text();
        EXPECT_EQ(unrecorded, c.unrecorded);
        // The preferences captured before the loop are put back after every case. A failed restore
        // stops the loop, since later cases would otherwise run on altered tolerances.
        ASSERT_TRUE(StorePreferences(preferences).empty());
    }
}

}  // namespace
