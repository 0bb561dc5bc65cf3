#pragma once
// A well's deliverability by its model: the rate one well of the entry can deliver at the current
// state, MMscf/d. The well and its reservoir are named explicitly; the user's selection is never
// moved.

// Status of the curve models (2: the back pressure is above the reservoir pressure, or a single
// curve does not match it); 0 for the other models.
float WellDeliverability(int well, int* status);

// The wellhead pressure at which `well` delivers `rate` MMscf/d (one well of the entry): the
// bottom-hole pressure from the inflow table at that rate (an injection rate, below 0, from the
// injection table), at most 22500, carried up the tubing.
float WellheadPressureAtRate(int well, float rate);

// The entry delivers `rate` MMscf/d in all: the bottom-hole pressure its inflow table gives for
// one well's part (at least 1 psia) is returned, each connection's rate at that pressure goes to
// its share, and the shares are made to add up to `rate`.
float SetSharesForRate(int well, float rate);

// The wellhead pressure at which the entry delivers `rate` MMscf/d in all: the one from which the
// tubing, traversed as the well's solve traverses it (its lift table, or its correlation with the
// liquids its reservoir yields with that rate), needs SetSharesForRate's bottom-hole pressure. Not
// a number when the tubing needs more than that at every wellhead pressure.
float BackPressureForRate(int well, float rate);
