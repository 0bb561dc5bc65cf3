/*
 * Looks up the tooltip for an abbreviated field caption in a fixed table of caption and tip pairs,
 * grouped by the wells, nodes and reservoirs dialogs. The caption must match exactly, so a caption
 * with its unit, such as "Max (MMscf/d)", needs its own entry beside "Max". MakeLabel sets the tip
 * on a label only when the lookup gives a non-empty text, and ShareTip can copy that tip to the
 * label's control.
 */
#include "app/dialogs/field_tips.h"

#include <utility>

namespace {

// clang-format off
constexpr std::pair<std::string_view, std::string_view> kTips[] = {
    // wells
    {"Max Deliver (%)",  "Maximum deliverability: the share of the well's calculated rate it may deliver (%)"},
    {"Max",              "Maximum gas rate of the well (MMscf/d)"},
    {"Max (MMscf/d)",    "Maximum gas rate of the well (MMscf/d)"},
    {"Min",              "Minimum gas rate of the well (MMscf/d)"},
    {"Min (MMscf/d)",    "Minimum gas rate of the well (MMscf/d)"},
    {"LinkTo",           "The node the well flows into"},
    {"or cnst WH Prs",   "Constant wellhead pressure (psig), used unless the wellhead follows the next node's inlet"},
    {"FTP",              "Flowing tubing pressure of the selected deliverability curve (psig)"},
    {"Res Press",        "Reservoir pressure (psig)"},
    {"Re (ft)",          "External (drainage) radius (ft)"},
    {"Rw (ft)",          "Wellbore radius (ft)"},
    {"% of Pr",          "Share of the reservoir pressure (%)"},
    // nodes
    {"Maximum QGas",     "Maximum gas throughput of the node, in the unit chosen beside it"},
    {"Fixed Fuel Gas",   "Fixed fuel gas burned at the node (MMscf/d)"},
    {"Fixed Fuel Gas (MMscf/d)", "Fixed fuel gas burned at the node (MMscf/d)"},
    {"Var Fuel Gas (%)", "Variable fuel gas: the share of the throughput burned as fuel (%)"},
    {"DownTime (%)",     "Down time: the share of the time the node is off line, which cuts its capacity (%)"},
    {"Shrinkage (%)",    "Shrinkage: the share of the inlet gas lost in the node (%)"},
    {"Pres Out",         "Outlet pressure of the selected performance curve (psig)"},
    {"Prs into nd",      "Pressure into the node: the inlet pressure of each curve point (psig)"},
    {"Rate",             "Gas rate of each curve point (MMscf/d)"},
    {"Levl",             "Network level of the node it is tied to"},
    {"BTU Cont",         "Heating value of the gas (BTU/scf)"},
    {"Yield b/MM",       "Liquid yield (bbl per MMscf)"},
    {"C3:BBL/MM",        "Propane yield (bbl per MMscf)"},
    {"C4:BBL/MM",        "Butane yield (bbl per MMscf)"},
    {"prs In (psi)",     "Measured inlet pressure of the pipeline (psi)"},
    {"prs out (psi)",    "Outlet pressure of the pipeline (psi)"},
    // reservoirs
    {"Initial Presr (psig)", "Initial reservoir pressure (psig)"},
    {"Aban Pres",        "Abandonment pressure of the reservoir (psig)"},
    {"Rec fact (%)",     "Recovery factor: the share of the gas in place that can be produced (%)"},
    {"Cum Gas to Date (MM)", "Gas produced before the start date (MMscf)"},
    {"Cum Oil to Date (MB)", "Oil produced before the start date (thousand bbl)"},
};
// clang-format on

}  // namespace

// The returned view points into string literals, so it stays valid for the whole run of the
// program.
std::string_view FieldTip(std::string_view caption)
{
    // The scan runs in table order and the first entry whose caption matches byte for byte wins,
    // so a repeated caption further down would never be reached; case and spacing count too.
    for (const auto& [shown, tip] : kTips)
        if (shown == caption)
            return tip;
    // An unlisted caption gives an empty view, which MakeLabel takes as no tooltip.
    return {};
}
