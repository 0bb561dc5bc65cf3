#pragma once
// The copy a data dialog (node, well, reservoir) takes when it opens, so that its Cancel puts the
// model back exactly as it was: the deep model snapshot that step back uses (blocks, equipment
// records, counts) and, beside it, what a dialog can change that a step cannot: the curve blocks,
// the history records written meanwhile, the equipment defaults, the selection, the jumper count,
// the step-back depth a deletion forgets, the wells' lift-table file names, and the project's
// saved flag. A deletion, a type change,
// a new node or curve, and whatever an equipment sub-dialog stored are all undone together.
#include "engine/snapshots/model_snapshot.h"
#include "model/store/capacities.h"
#include "model/store/node_type_data.h"

#include <memory>
#include <string>

struct NodeCurveMain;
struct NodeCurvePressures;
struct WellCurveHead;
struct WellCurvePoints;
struct WellRateTimeBlock;
struct HistoryRecords;
struct ReservoirGasTable;

class EditSnapshot {
public:
    EditSnapshot();
    ~EditSnapshot();
    EditSnapshot(const EditSnapshot&) = delete;
    EditSnapshot& operator=(const EditSnapshot&) = delete;

    // Copies the live model.
    void Take();
    // Puts the model back as Take found it and marks the network changed, so the engine rebuilds
    // its objects; nothing when nothing was taken. The copy is kept (a second Restore is the same).
    void Restore() const;
    bool Taken() const { return m_model.Taken(); }
    // Forgets the copy and gives its memory back.
    void Clear();

private:
    struct Selection {
        int level, node, nodeCurve, point, well, wellCurve, reservoir, editLevel, editNode;
    };

    ModelSnapshot m_model;
    std::unique_ptr<NodeCurveMain> m_curveMain[kLevelSlots];
    std::unique_ptr<NodeCurvePressures> m_curvePressures[kLevelSlots];
    std::unique_ptr<WellCurveHead> m_wellCurveHead;
    std::unique_ptr<WellCurvePoints> m_wellCurvePressures;
    std::unique_ptr<WellCurvePoints> m_wellCurveRates;
    std::unique_ptr<WellRateTimeBlock> m_wellRateTime;
    std::unique_ptr<ReservoirGasTable> m_reservoirGas;
    std::unique_ptr<HistoryRecords> m_history;
    std::unique_ptr<std::string[]> m_vfpFileNames;
    int m_historyCount = 0;
    int m_historyReadCount = 0;
    int m_dateRecordDue = 0;
    int m_projectSaved = 0;
    int m_jumperCount = 0;
    int m_stepBackDepth = 0;
    int m_contractLevel = 0;
    int m_contractNode = 0;
    Selection m_selection{};
    CompressorData m_compressorDefaults{};
    PipelineData m_pipelineDefaults{};
};
