#include "engine/network/source.h"
#include "engine/network/loop_exception.h"
#include "engine/network/node.h"

void ISource::MarkDirty()
{
    if (CNode* node = UpstreamNode())
        node->MarkDirty();
}

void ISource::AddWeightedComponents(double rate, double weighted[kCompositionLogValues])
{
    for (int k = 0; k < kCompositionLogValues; ++k)
        weighted[k] += rate * GetComponent(k);
}

void ISource::AddWeightedComposition(const CompositionRecord& composition, double rate,
                                     double weighted[kCompositionLogValues])
{
    for (int k = 0; k < kCompositionLogValues; ++k)
        weighted[k] += rate * static_cast<double>(composition.component[k]);
}

double ISource::GetComponent(int k) { return k >= 0 && k < 10 ? Component(k) : 0.0; }

std::string CLoopException::Text() const
{
    std::string text = "Loop detected: ";
    for (std::size_t i = 0; i < m_nodes.size(); ++i) {
        if (i > 0)
            text += ", ";
        text += m_nodes[i]->GetName();
    }
    return text;
}
