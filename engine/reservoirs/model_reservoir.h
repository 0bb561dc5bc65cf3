#pragma once
// The reservoir whose pressure and gas a well's model reads. A well on no reservoir depletes none
// and is reported on none, but its curves or its C and n still need a reservoir pressure to give
// it a rate: it reads reservoir 0's, as it always has.

// The well's first reservoir, or reservoir 0 for a well on none or with an index past the slots.
int ModelReservoir(int well);
