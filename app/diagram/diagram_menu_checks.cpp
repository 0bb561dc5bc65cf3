#include "app/diagram/diagram_menu_checks.h"

#include "app/commands.h"
#include "model/diagram/diagram_state.h"
#include "model/settings/ini_settings.h"
#include "platform/ui_services.h"

namespace {

struct ShowBitItem {
    int command;
    int bit;
};

constexpr ShowBitItem kShowBitItems[] = {
    {Cmd::ShowNames, ShowNames},
    {Cmd::ShowGasRates, ShowCurrentGasRates},
    {Cmd::ShowOutletPressures, ShowOutletPressures},
    {Cmd::ShowGasSources, kShowGasSourcesBit},
    {Cmd::ShowCandN, ShowCAndNFactors},
    {Cmd::ShowReservoirNames, ShowReservoirNames},
    {Cmd::ShowProjectDescription, ShowProjectDescription},
    {Cmd::ShowPipelineDetails, ShowPipelineDetails},
    {Cmd::ShowReservoirs, ShowReservoirs},
};

}  // namespace

void ShowDiagramMenuChecks(int mouseMode)
{
    UiServices& ui = Ui();
    ui.setMenuCheck(Cmd::MoveMode, mouseMode == ModeMove);
    ui.setMenuCheck(Cmd::ConnectMode, mouseMode == ModeConnect);
    ui.setMenuCheck(Cmd::ShowSymbols, g_ShowSymbols != 0);
    ui.setMenuCheck(Cmd::ShowConnections, g_ShowConnections != 0);
    ui.setMenuCheck(Cmd::IgnoreTransferNames, g_HideTransferNames != 0);
    ui.setMenuCheck(Cmd::IgnoreTransfers, g_IgnoreTransfers != 0);
    ui.setMenuCheck(Cmd::ShowBackground, g_ShowBackground != 0);
    ui.setMenuCheck(Cmd::ShowColor, g_ShowColor != 0);
    ui.setMenuCheck(Cmd::ShowScrollBars, g_ShowScrollBars != 0);
    for (const ShowBitItem& item : kShowBitItems)
        ui.setMenuCheck(item.command, (g_ShowWhatFlags & item.bit) != 0);
}
