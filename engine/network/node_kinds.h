#pragma once
// The single-outlet node kinds whose equipment adds nothing or little to the single path; the
// compressor and the pipeline have files of their own.
#include "engine/network/node_outlet.h"

class CNodeGatheringPoint : public CNodeSinglePath {
public:
    using CNodeSinglePath::CNodeSinglePath;
};

// Also serves dew-point control nodes and any unknown node type.
class CNodeTransfer : public CNodeSinglePath {
public:
    using CNodeSinglePath::CNodeSinglePath;
};

class CNodeDelivery : public CNodeSinglePath {
public:
    using CNodeSinglePath::CNodeSinglePath;
};

class CNodePlatform : public CNodeSinglePath {
public:
    using CNodeSinglePath::CNodeSinglePath;
};

// An NGL plant passes residue gas of its record's heating value.
class CNodeNGLPlant : public CNodeSinglePath {
public:
    using CNodeSinglePath::CNodeSinglePath;
    // The gas leaves with the residue heating value of the record (when it gives one above 0), so
    // the energy it passes and the heating value the nodes downstream mix are the residue gas's.
    bool ApplyCapacity() override;
    void UpdateHeatingValue() override;
};

// An LNG plant keeps the heating value it has.
class CNodeLNGPlant : public CNodeSinglePath {
public:
    using CNodeSinglePath::CNodeSinglePath;
    void UpdateHeatingValue() override {}
};
