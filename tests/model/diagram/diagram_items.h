#pragma once
// The example's diagram items looked up by name, and the pixel each is drawn at, shared by the
// diagram's tests with and without its window.
#include "model/diagram/diagram_geometry.h"
#include "model/diagram/diagram_state.h"
#include "model/store/object_lookup.h"

#include <gtest/gtest.h>

inline DiagramItem NamedItem(const char* name, FindObjectKind kind)
{
    const ObjectRef ref = LookupObject(name, kind);
    EXPECT_EQ(ref.kind, kind) << name;
    if (kind == ObjectNode)
        return {ItemNode, ref.level, ref.index};
    return {kind == ObjectWell ? ItemWell : ItemReservoir, 0, ref.index};
}

inline PixelPoint ItemPixel(const DiagramItem& item)
{
    if (item.kind == ItemNode)
        return NodePixel(item.level, item.index);
    if (item.kind == ItemWell)
        return WellPixel(item.index);
    return ReservoirPixel(item.index);
}
