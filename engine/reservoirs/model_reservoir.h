#pragma once
// The reservoir whose pressure and gas a well's model reads. A well on no reservoir depletes none,
// is reported on none and produces nothing (the well-rate pass gives it no rate); what still reads
// its tables is given reservoir 0, a slot that always exists.

// The well's first reservoir, or reservoir 0 for a well on none or with an index past the slots.
int ModelReservoir(int well);
