#include "engine/network/node_kinds.h"

#include "model/store/data_store.h"

void CNodeNGLPlant::UpdateHeatingValue()
{
    if (const NodeTypeData* record = Record(NodeNglPlant))
        Block().heatingValue[m_index] = record->nglPlant.residueBtu;
}

bool CNodeNGLPlant::ApplyCapacity()
{
    const NodeTypeData* record = Record(NodeNglPlant);
    if (record != nullptr && record->nglPlant.residueBtu > 0.0f)
        UpdateHeatingValue();
    return CNodeSinglePath::ApplyCapacity();
}
