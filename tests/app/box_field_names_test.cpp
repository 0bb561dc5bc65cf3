// Every number box of every data dialog names its field when it refuses what was typed: a box of a
// table by its column's heading and its row ("Suction Pressure, row 3"), a box beside a caption by
// that caption, never "A number box"; and no two boxes of a dialog share a name.
#include "tests/app/dialog_fixture.h"

#include "app/dialogs/auto_develop_dialog.h"
#include "app/dialogs/co2_removal_dialog.h"
#include "app/dialogs/compressor_dialog.h"
#include "app/dialogs/dew_point_dialog.h"
#include "app/dialogs/gas_composition_dialog.h"
#include "app/dialogs/hydrate_dialog.h"
#include "app/dialogs/line_dialogs.h"
#include "app/dialogs/ngl_plant_dialog.h"
#include "app/dialogs/node_dialog.h"
#include "app/dialogs/pipeline_match_dialog.h"
#include "app/dialogs/preferences_dialog.h"
#include "app/dialogs/refrigeration_dialog.h"
#include "app/dialogs/reserve_allocation_dialog.h"
#include "app/dialogs/reservoir_deliverability_dialog.h"
#include "app/dialogs/reservoir_dialog.h"
#include "app/dialogs/reservoir_ipr_dialog.h"
#include "app/dialogs/split_dialog.h"
#include "app/dialogs/water_influx_dialog.h"
#include "app/dialogs/water_production_dialog.h"
#include "app/dialogs/well_dialog.h"
#include "app/dialogs/well_sub_dialogs.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

class BoxFieldNamesTest : public DialogTest {
protected:
    // Types a text no field takes into every number box of the dialog `make` builds and checks the
    // name each refusal gives.
    void checkNames(const char* what, const std::function<std::unique_ptr<QDialog>()>& make,
                    const std::vector<std::string>& expected = {})
    {
        SCOPED_TRACE(what);
        std::unique_ptr<QDialog> dialog = make();
        dialog->show();
        QApplication::processEvents();
        const std::string typed = "x?";
        std::map<std::string, int> names;
        for (NumberBox* box : dialog->findChildren<NumberBox*>()) {
            box->setText(QString::fromStdString(typed));
            const std::optional<std::string> refusal = box->takeRefusal();
            ASSERT_TRUE(refusal) << box->objectName().toStdString();
            const std::size_t end = refusal->find(": \"" + typed + "\"");
            ASSERT_NE(end, std::string::npos) << *refusal;
            const std::string name = refusal->substr(0, end);
            EXPECT_FALSE(name.empty()) << box->objectName().toStdString();
            EXPECT_EQ(name.find("A number box"), std::string::npos) << box->objectName().toStdString();
            EXPECT_EQ(name.find('\n'), std::string::npos) << name;
            if (++names[name] == 2)
                ADD_FAILURE() << "two boxes are named \"" << name << "\"";
        }
        EXPECT_FALSE(names.empty());
        for (const std::string& name : expected)
            EXPECT_EQ(names.count(name), 1u) << name;
        dialog->reject();
    }
};

TEST_F(BoxFieldNamesTest, EveryNumberBoxNamesItsField)
{
    for (const char* well : {"N-01", "N-03", "D-01"}) {
        SelectWell(well);
        checkNames(well, [] { return std::make_unique<WellDialog>(); });
    }
    SelectWell("N-01");
    checkNames("well test", [] { return std::make_unique<WellTestDialog>(nullptr, [] {}); });
    checkNames("capital", [] { return std::make_unique<CapitalDialog>(nullptr); });
    checkNames("rate deflaters", [] { return std::make_unique<DeclineDialog>(nullptr); });
    SelectReservoir("NORTH");
    checkNames("reservoir", [] { return std::make_unique<ReservoirDialog>(); });
    for (const char* node : {"G1", "CS1", "SPL", "JMP", "PL1A"}) {
        SelectNode(node);
        checkNames(node, [] { return std::make_unique<NodeDialog>(); });
    }
    SelectNode("CS1");
    checkNames("compressor", [] { return std::make_unique<CompressorDialog>(); },
               {"Time (yrs), row 3", "Volume (MM/D), row 3", "Rates (MMscf/d), Min", "Outlet Pressures (psig), Max",
                "Maximum Horse Power (HP)"});
    SelectNode("PL1A");
    checkNames("pipeline", [] { return std::make_unique<PipelineDialog>(); },
               {"Gas Rates (MM/D), Step", "Outlet Pressures (psig), Minimum", "Pipe ID (in)"});
    const ObjectRef pl1a = SelectNode("PL1A");
    checkNames("pipeline match",
               [pl1a] { return std::make_unique<PipelineMatchDialog>(nullptr, pl1a.level, pl1a.index); },
               {"prs In (psi)", "Rate (MM/D)", "Error (%)"});
    SelectNode("JMP");
    checkNames("jumper", [] { return std::make_unique<JumperDialog>(); }, {"Gas Rates (MM/D), Maximum"});
    SelectNode("SPL");
    checkNames("split", [] { return std::make_unique<SplitDialog>(); },
               {"Year, row 2", "Volume diverted to split mm/d, row 2"});
    SelectNode("NGL1");
    checkNames("NGL plant", [] { return std::make_unique<NglPlantDialog>(); },
               {"Rate (MM/D), row 4", "Efficiency (%), row 4", "Residue Gas BTU Cont", "Levl"});
    SelectNode("DEW1");
    checkNames("dew point", [] { return std::make_unique<DewPointDialog>(); },
               {"Residue Gas, BTU/mcf", "Rich By-pass Gas, % of inlet"});
    checkNames("refrigeration", [] { return std::make_unique<RefrigerationDialog>(); });
    SelectNode("CO2X");
    checkNames("CO2 removal", [] { return std::make_unique<Co2RemovalDialog>(); });
    for (const char* reservoir : {"NORTH", "COAL"}) {
        const int r = SelectReservoir(reservoir);
        checkNames("gas composition", [r] { return std::make_unique<GasCompositionDialog>(r); });
        checkNames("deliverability", [r] { return std::make_unique<ResDeliverabilityDialog>(r); },
                   {"FTP, column 2", "Cum Gp, row 3", "Rate* (MM/D) of FTP column 2, row 3"});
        checkNames("water influx", [r] { return std::make_unique<WaterInfluxDialog>(r); });
        checkNames("water production", [r] { return std::make_unique<WaterProductionDialog>(r); });
        checkNames("hydrate", [r] { return std::make_unique<HydrateDialog>(r); });
        checkNames("IPR", [r] { return std::make_unique<ReservoirIprDialog>(r); }, {"Ramey D factor (1/mscfpd)"});
    }
    checkNames("reserve allocation", [] { return std::make_unique<ReserveAllocationDialog>(); },
               {"Year", "NGL, row 1", "Flare, row 3"});
    checkNames("preferences", [] { return std::make_unique<PreferencesDialog>(); });
    checkNames("automatic development", [] { return std::make_unique<AutoDevelopDialog>(); });
}

}  // namespace
