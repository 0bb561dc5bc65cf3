#include "engine/forecast/edit_snapshot.h"

#include "engine/forecast/step_back.h"
#include "model/history/grid_commit.h"
#include "model/history/shape_records.h"
#include "model/store/data_store.h"
#include "model/store/equipment_defaults.h"
#include "model/store/model_state.h"
#include "platform/ui_services.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace {

// Copies a live block into its saved copy, making the copy when needed; a block that does not
// exist leaves no copy, so a restore leaves it alone.
template <typename Block>
void Save(std::unique_ptr<Block>& copy, const Block* live)
{
    if (!live) {
        copy.reset();
        return;
    }
    if (!copy)
        copy = std::make_unique_for_overwrite<Block>();
    std::memcpy(copy.get(), live, sizeof(Block));
}

template <typename Block>
void Put(Block* live, const std::unique_ptr<Block>& copy)
{
    if (live && copy)
        std::memcpy(live, copy.get(), sizeof(Block));
}

}  // namespace

EditSnapshot::EditSnapshot() = default;
EditSnapshot::~EditSnapshot() = default;

void EditSnapshot::Take()
{
    // What the dialog leaves as the last step left it is held once, with the step-back stack.
    m_model.Take(&NewestStepBackSnapshot());
    for (int level = 1; level < kLevelSlots; ++level) {
        Save(m_curveMain[level], g_NodeCurveMain[level]);
        Save(m_curvePressures[level], g_NodeCurvePressures[level]);
    }
    Save(m_wellCurveHead, g_WellCurveHead);
    Save(m_wellCurvePressures, g_WellCurvePressures);
    Save(m_wellCurveRates, g_WellCurveRates);
    Save(m_wellRateTime, g_WellRateTime);
    Save(m_reservoirGas, g_ReservoirGasTable);
    Save(m_history, g_HistoryRecords);
    if (!m_vfpFileNames)
        m_vfpFileNames = std::make_unique<std::string[]>(kMaxWells);
    std::copy(std::begin(g_WellVfpFileNames), std::end(g_WellVfpFileNames), m_vfpFileNames.get());
    m_historyCount = g_HistoryCount;
    m_historyReadCount = g_HistoryReadCount;
    m_dateRecordDue = g_DateRecordDue;
    m_projectSaved = g_ProjectSaved;
    m_jumperCount = g_JumperCount;
    m_stepBackDepth = g_StepBackDepth;
    m_contractLevel = g_ContractLevel;
    m_contractNode = g_ContractNode;
    m_selection = {g_CurrentLevel,     g_CurrentNode,      g_CurrentNodeCurve, g_CurrentPoint, g_CurrentWell,
                   g_CurrentWellCurve, g_CurrentReservoir, g_EditLevel,        g_EditNode};
    m_compressorDefaults = g_CompressorDefaults;
    m_pipelineDefaults = g_PipelineDefaults;
}

void EditSnapshot::Restore() const
{
    if (!m_model.Taken())
        return;
    m_model.Restore();
    for (int level = 1; level < kLevelSlots; ++level) {
        Put(g_NodeCurveMain[level], m_curveMain[level]);
        Put(g_NodeCurvePressures[level], m_curvePressures[level]);
    }
    Put(g_WellCurveHead, m_wellCurveHead);
    Put(g_WellCurvePressures, m_wellCurvePressures);
    Put(g_WellCurveRates, m_wellCurveRates);
    Put(g_WellRateTime, m_wellRateTime);
    Put(g_ReservoirGasTable, m_reservoirGas);
    Put(g_HistoryRecords, m_history);
    if (m_vfpFileNames)
        std::copy(m_vfpFileNames.get(), m_vfpFileNames.get() + kMaxWells, std::begin(g_WellVfpFileNames));
    g_HistoryCount = m_historyCount;
    g_HistoryReadCount = m_historyReadCount;
    // The history is back as it was, and holds the shape put back: nothing of the dialog's is left
    // to record.
    NoteNetworkShape();
    g_DateRecordDue = m_dateRecordDue;
    g_ProjectSaved = m_projectSaved;
    g_JumperCount = m_jumperCount;
    g_ContractLevel = m_contractLevel;
    g_ContractNode = m_contractNode;
    const Selection& s = m_selection;
    g_CurrentLevel = s.level;
    g_CurrentNode = s.node;
    g_CurrentNodeCurve = s.nodeCurve;
    g_CurrentPoint = s.point;
    g_CurrentWell = s.well;
    g_CurrentWellCurve = s.wellCurve;
    g_CurrentReservoir = s.reservoir;
    g_EditLevel = s.editLevel;
    g_EditNode = s.editNode;
    g_CompressorDefaults = m_compressorDefaults;
    g_PipelineDefaults = m_pipelineDefaults;
    // A deletion forgets the step-back snapshots by their depth only; the stack itself is left as
    // it was, and with the model back as the stack last saw it, those steps may be undone again.
    if (g_StepBackDepth != m_stepBackDepth) {
        g_StepBackDepth = m_stepBackDepth;
        Ui().enableStepBack(g_StepBackDepth > 0);
    }
    g_NetworkChanged = 1;
}

void EditSnapshot::Clear()
{
    m_model.Clear();
    for (int level = 1; level < kLevelSlots; ++level) {
        m_curveMain[level].reset();
        m_curvePressures[level].reset();
    }
    m_wellCurveHead.reset();
    m_wellCurvePressures.reset();
    m_wellCurveRates.reset();
    m_wellRateTime.reset();
    m_reservoirGas.reset();
    m_history.reset();
    m_vfpFileNames.reset();
}
