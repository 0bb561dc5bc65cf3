#include "engine/forms/well_form.h"
#include "model/files/project_writer.h"
#include "model/store/curve_blocks.h"
#include "model/store/well_block.h"
#include "model/util/text_utils.h"
#include "tests/engine/forecast/forecast_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The bytes of every block a well's form reaches, to compare before and after.
struct WellBlocksBytes {
    WellBlocksBytes()
        : well(Copy(g_WellBlock)), head(Copy(g_WellCurveHead)), pressures(Copy(g_WellCurvePressures)),
          rates(Copy(g_WellCurveRates)), rateTime(Copy(g_WellRateTime))
    {
        for (int w = 0; w < kMaxWells; ++w)
            vfpFiles.push_back(g_WellVfpFileNames[w]);
    }
    template <typename Block>
    static std::vector<unsigned char> Copy(const Block* block)
    {
        std::vector<unsigned char> bytes(sizeof(Block));
        std::memcpy(bytes.data(), static_cast<const void*>(block), sizeof(Block));
        return bytes;
    }
    bool operator==(const WellBlocksBytes&) const = default;
    std::vector<unsigned char> well, head, pressures, rates, rateTime;
    std::vector<std::string> vfpFiles;
};

class WellFormTest : public ForecastTest {
protected:
    // The well `name` of the open project, made the current well as the dialog makes it.
    static int Current(const char* name)
    {
        for (int w = 0; w < g_WellCount; ++w)
            if (FieldText(g_WellBlock->name[w]) == name) {
                g_CurrentWell = w;
                g_CurrentWellCurve = 0;
                return w;
            }
        ADD_FAILURE() << name << " is no well";
        return -1;
    }

    // A well of the minimal project given `model`, its form loaded.
    WellForm wellOfModel(int model)
    {
        EXPECT_EQ(open(ExampleProject("minimal.pro")), 0);
        const int well = Current("W1");
        g_WellBlock->deliverabilityModel[well] = model;
        return LoadWellForm(well, 0, 0);
    }
};

// Every well of the examples, loaded and stored without an edit, changes no byte of the blocks,
// whatever its model, and reports no change. Loading changes nothing either.
TEST_F(WellFormTest, StoringWhatWasLoadedChangesNothing)
{
    for (const char* example : {"minimal.pro", "brackwater_field.pro"}) {
        ASSERT_EQ(open(ExampleProject(example)), 0) << example;
        for (int well = 0; well < g_WellCount; ++well) {
            g_CurrentWell = well;
            g_CurrentWellCurve = 0;
            const WellBlocksBytes before;
            const WellForm form = LoadWellForm(well, 0, 0);
            EXPECT_TRUE(before == WellBlocksBytes{}) << example << " well " << well << " changed by a load";
            for (PanelRead mode : {PanelRead::Strict, PanelRead::Lenient, PanelRead::Quiet}) {
                const WellFormStore stored = StoreWellForm(form, mode);
                EXPECT_TRUE(stored.stored) << example << " well " << well;
                EXPECT_FALSE(stored.changed) << example << " well " << well;
                EXPECT_TRUE(before == WellBlocksBytes{})
                    << example << " well " << well << " model " << form.model << " changed by a store";
            }
        }
        EXPECT_TRUE(ui.boxes().empty());
    }
}

// The deliverability limit shows in percent and is stored as a fraction; the rate table shows
// years and is stored in months.
TEST_F(WellFormTest, UnitsShownAreConvertedBack)
{
    WellForm form = wellOfModel(WellUseStreamData);
    const int well = g_CurrentWell;
    form.maxDeliverPercent = 85.0;
    form.rows[0] = {"0", "12.5"};
    form.rows[1] = {"1.5", "10"};
    form.rows[2] = {"4", "6"};
    const WellFormStore stored = StoreWellForm(form, PanelRead::Strict);
    ASSERT_TRUE(stored.stored);
    EXPECT_TRUE(stored.changed);
    EXPECT_FLOAT_EQ(g_WellBlock->dlvMaxWell[well], 0.85f);
    const WellRateTime& table = g_WellRateTime->well[well];
    ASSERT_EQ(table.rowCount, 3);
    EXPECT_FLOAT_EQ(table.time[1], 18.0f);
    EXPECT_FLOAT_EQ(table.time[2], 48.0f);
    EXPECT_FLOAT_EQ(table.rate[1], 10.0f);

    const WellForm shown = LoadWellForm(well, 0, 0);
    EXPECT_FLOAT_EQ(static_cast<float>(shown.maxDeliverPercent), 85.0f);
    EXPECT_EQ(shown.rows[1].first, "1.5");
    EXPECT_EQ(shown.rows[2].first, "4");
    EXPECT_TRUE(shown.rows[3].first.empty());
}

// A curve typed in any order is stored with its rates falling, under the key typed for it, and the
// curve shown follows it among the curves ordered by key.
TEST_F(WellFormTest, CurveRowsAreStoredInRateOrder)
{
    WellForm form = wellOfModel(WellUseDelivData);
    const int well = g_CurrentWell;
    form.typedKey = "250";
    form.rows.assign(kWellGridRows, {});
    form.rows[0] = {"1500", "2"};
    form.rows[1] = {"2000", "8"};
    form.rows[2] = {"1800", "5"};
    const WellFormStore stored = StoreWellForm(form, PanelRead::Strict);
    ASSERT_TRUE(stored.stored);
    const int curve = g_CurrentWellCurve;
    EXPECT_FLOAT_EQ(g_WellCurveHead->psep[well][curve], 250.0f);
    ASSERT_EQ(g_WellCurveHead->pointCount[well][curve], 3);
    EXPECT_FLOAT_EQ(g_WellCurveRates->value[well][curve][0], 8.0f);
    EXPECT_FLOAT_EQ(g_WellCurvePressures->value[well][curve][0], 2000.0f);
    EXPECT_FLOAT_EQ(g_WellCurveRates->value[well][curve][2], 2.0f);

    const WellForm shown = LoadWellForm(well, curve, 0);
    EXPECT_EQ(shown.rows[1].first, "1800");
    EXPECT_EQ(shown.rows[1].second, "5");
}

// Refused values show the message of their check, name the box to correct and leave what follows
// the refusal unstored; a quiet store takes them without a message.
TEST_F(WellFormTest, RefusalsNameTheirBox)
{
    struct Case {
        int model;
        void (*edit)(WellForm&);
        WellFormField field;
        const char* message;
    };
    const Case cases[] = {
        {WellUseCnData, [](WellForm& f) { f.firstFactor = 0.0; }, WellFormField::Factors,
         "You need to enter valid C & N data"},
        {WellUseAbBhData, [](WellForm& f) { f.firstFactor = -1.0; }, WellFormField::Factors,
         "You need to enter valid A Factor"},
        {WellUseCnBhData,
         [](WellForm& f) {
             f.firstFactor = 0.01;
             f.secondFactor = 0.8;
             f.tubingTvd = f.tubingMd + 100.0;
         },
         WellFormField::TubingMd, "Measured depth cannot be shorter than TVD"},
        {WellUseAbData, [](WellForm& f) { f.reservoir = -1; }, WellFormField::Reservoir, "Bad reservoir specified"},
    };
    for (const Case& c : cases) {
        WellForm form = wellOfModel(c.model);
        c.edit(form);
        form.wellDepth = 1234.0;  // stored only past the reservoir's check
        ui.clearRecord();
        const WellFormStore refused = StoreWellForm(form, PanelRead::Strict);
        EXPECT_FALSE(refused.stored) << c.model;
        EXPECT_EQ(refused.refused, c.field) << c.model;
        ASSERT_EQ(ui.boxes().size(), 1u) << c.model;
        EXPECT_NE(ui.boxes().back().text.find(c.message), std::string::npos) << ui.boxes().back().text;
        if (c.field == WellFormField::Reservoir) {
            EXPECT_NE(g_WellBlock->wellDepth[g_CurrentWell], 1234.0f);
        }

        ui.clearRecord();
        EXPECT_TRUE(StoreWellForm(form, PanelRead::Quiet).stored) << c.model;
        EXPECT_TRUE(ui.boxes().empty()) << c.model;
    }
}

// A wellhead tied to the next node's inlet needs a node: a well without one keeps its pressure.
TEST_F(WellFormTest, NextNodeInletNeedsANode)
{
    WellForm form = wellOfModel(WellUseCnData);
    form.link = {};
    form.nextNodeInlet = true;
    form.wellheadPressure = 600.0;
    const WellFormStore stored = StoreWellForm(form, PanelRead::Strict);
    ASSERT_TRUE(stored.stored);
    EXPECT_FALSE(stored.nextNodeInlet);
    EXPECT_EQ(g_WellBlock->useDnstrmPrs[g_CurrentWell], 0);
    EXPECT_FLOAT_EQ(g_WellBlock->prsSepInit[g_CurrentWell], 600.0f);
}

// The zone list renumbers a tubing well's connections: each keeps its own inflow parameters, the
// IPR boxes' edit goes to the connection they showed, a reservoir newly connected starts from its
// own parameters, and the new connections are recorded in the history once.
TEST_F(WellFormTest, ConnectionsKeepTheirInflowParameters)
{
    ASSERT_EQ(open(ExampleProject("brackwater_field.pro")), 0);
    const int well = Current("N-03");
    WellForm form = LoadWellForm(well, 0, 1);  // the IPR boxes show the second connection
    ASSERT_EQ(form.zones.size(), 2u);
    const int first = form.zones[0], second = form.zones[1];
    ASSERT_TRUE(form.ipr.shown);
    EXPECT_DOUBLE_EQ(form.ipr.permeability, 2.5);
    int added = 0;
    while (added == first || added == second)
        ++added;
    form.zones = {second, added, first};
    form.ipr.permeability = 7.0;
    form.ipr.automaticQuadratic = true;
    const int records = g_HistoryCount;
    const WellFormStore stored = StoreWellForm(form, PanelRead::Strict);
    ASSERT_TRUE(stored.stored);
    EXPECT_TRUE(stored.zonesRecorded);
    EXPECT_EQ(g_HistoryCount, records + 1);
    EXPECT_EQ(stored.zone, 0);  // the connection shown went first
    const ReservoirIprRecord* ipr = g_WellBlock->ipr[well];
    EXPECT_FLOAT_EQ(ipr[0].permeability, 7.0f);
    EXPECT_FLOAT_EQ(ipr[0].dFact, 0.0f);
    EXPECT_FLOAT_EQ(ipr[1].permeability, g_ReservoirBlock->ipr[added].permeability);
    EXPECT_FLOAT_EQ(ipr[2].permeability, 5.0f);
    EXPECT_EQ(g_WellBlock->completion[well].zone[0], second);
    EXPECT_EQ(g_WellBlock->firstReservoir[well], second);

    // Stored again as it now stands, nothing more is recorded.
    const WellFormStore again = StoreWellForm(LoadWellForm(well, 0, stored.zone), PanelRead::Strict);
    EXPECT_FALSE(again.changed);
    EXPECT_FALSE(again.zonesRecorded);
    EXPECT_EQ(g_HistoryCount, records + 1);
}

struct LiftTableEditCase {
    const char* well;
    std::function<void(WellForm&)> edit;
};

// A lift-table well edited in the dialog acts at once as the project saved and read again acts: a
// depth typed for a lift-table well, and a lift table chosen for a well of another model, put the
// tubing's end where the reader puts it. The run logs of a year agree byte for byte.
TEST_F(WellFormTest, LiftTableEditsActAsTheSavedProjectDoes)
{
    const auto file = [](const std::string& name) {
        std::ifstream in(ExampleProject(name), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    };
    folder.write("deep_well_lift.vfp", file("deep_well_lift.vfp"));
    folder.write("field.pro", file("brackwater_field.pro"));
    const LiftTableEditCase cases[] = {
        {"D-03", [](WellForm& form) { form.wellDepth = 10000.0; }},
        {"N-01",
         [](WellForm& form) {
             ChooseWellModel(g_CurrentWell, WellUseIprVfpFile);
             form = LoadWellForm(g_CurrentWell, 0, 0);
             form.vfpFile = "deep_well_lift.vfp";
         }},
    };
    constexpr int kMonths = 12;
    const auto forecast = [&] {
        step(0.0f);  // the solve at the present time that follows the dialog
        for (int month = 0; month < kMonths; ++month)
            step(g_StepUnitDays);
        return log(RunLog::Well) + log(RunLog::Reservoir) + log(RunLog::Node, 1);
    };
    for (const LiftTableEditCase& c : cases) {
        SCOPED_TRACE(c.well);
        ASSERT_EQ(open(folder.path() + "field.pro"), 0);
        const int well = Current(c.well);
        WellForm form = LoadWellForm(well, 0, 0);
        const float tubingBefore = g_WellBlock->completion[well].tbgMd;
        c.edit(form);
        ASSERT_TRUE(StoreWellForm(form, PanelRead::Strict).stored);
        EXPECT_NE(g_WellBlock->completion[well].tbgMd, tubingBefore);
        folder.write("saved.pro", ComposeProjectText());
        const std::string live = forecast();

        ASSERT_EQ(open(folder.path() + "saved.pro"), 0);
        const std::string reopened = forecast();
        EXPECT_EQ(live, reopened);
    }
    EXPECT_TRUE(ui.boxes().empty());
}

// The zone list gives its selection in list order; the connections a well has keep their order (its
// first reservoir stays first), and a reservoir newly selected follows them.
TEST_F(WellFormTest, ZoneListKeepsTheConnectionOrder)
{
    ASSERT_EQ(open(std::string(KORVANE_TEST_DATA) + "/projects/tubing_wells.pro"), 0);
    int outOfListOrder = 0;
    for (int well = 0; well < g_WellCount; ++well) {
        const std::vector<int> connected = ConnectedZones(well);
        std::vector<int> listed = connected;
        std::sort(listed.begin(), listed.end());
        outOfListOrder += listed != connected ? 1 : 0;
        EXPECT_EQ(ZonesInConnectionOrder(well, listed), connected) << "well " << well;
        int added = 0;
        while (std::find(listed.begin(), listed.end(), added) != listed.end())
            ++added;
        if (added >= g_ReservoirCount)
            continue;
        std::vector<int> more = listed;
        more.insert(more.begin(), added);
        std::vector<int> expected = connected;
        expected.push_back(added);
        EXPECT_EQ(ZonesInConnectionOrder(well, more), expected) << "well " << well;
    }
    EXPECT_GT(outOfListOrder, 0);  // the project holds wells whose order the list would change
}

}  // namespace
