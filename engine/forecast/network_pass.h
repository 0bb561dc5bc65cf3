#pragma once
// One evaluation of the whole gathering network at the current time: node capacities for this
// time, the refresh of the network objects, and whether the node pressures have settled. Jumper
// nodes are controlled here, pass by pass, from the pressures at their two ends.
class CNetwork;

// 0 converged, 1 not converged, -1 a flow loop was found (reported to the user). The pass does
// not advance the iteration counter of g_SolveControl: the step's iteration loop owns it.
int NetworkPass(CNetwork& net);

// A network pass whose jumpers keep the rates they have (trimmed to what their sources have and
// their destinations take) instead of searching on: the passes that let the rest of the network
// settle on jumpers that are to stay where they are.
int NetworkPassHoldingJumpers(CNetwork& net);

// A pass that holds the wells' rates as well as the jumpers': the network refreshes on the gas of
// the pass before, so a stream that swung between two states pass by pass stands still and the
// jumpers' shares catch up with it. The wells' cuts of the pass before stay booked with any the
// pass adds, and each node is still offered the gas the wells offered it before those cuts.
int NetworkPassHoldingWellsAndJumpers(CNetwork& net);

// True when the last network pass stopped in an overconstrained cut-back: its refresh ended part
// way, so the flows it left balance nowhere and no step may be booked from them.
bool LastPassOverconstrained();

// True when the last network pass found a flow loop: its refresh stopped before the nodes in the
// loop were balanced, so, as above, no step may be booked from it.
bool LastPassFoundLoop();

// The jumpers move nothing and their search waits until a pass of this solve has settled the
// network's pressures with nothing transferred: the search then starts from this time's own
// pressures and gas, not the solve before's. ResetJumpers calls it.
void HoldJumperSearchUntilNetworkSettles();

// Every jumper of the active levels back to the start of its search: undecided, nothing
// transferred, a rate step of 1.0, no pass counted. Nothing of the solve before is kept, so each
// solve's jumper rates follow from the model alone.
void ResetJumpers();

// The jumper's transfer rate for this pass, MMscf/d; -1.0 when its record no longer matches it
// (or its ends name no node). The rate is added to the source's jumper outflow and to the
// destination's jumper inflow: the network pass clears those fields of every node before it runs
// the jumpers, so several jumpers may share an end. `sourcesRefreshed`: a refresh of this network
// has set the nodes' inflows, so a source that received nothing limits the jumper to nothing.
// `searching`: the search moves the rate from its ends' pressures; otherwise the rate is held
// (within its limits) while the network's pressures settle on it, since pressures read part way
// to settling would steer the search by the rate before last and keep it from closing in.
// `sharesSettled`: every jumper of the refresh before took its source's stream at the shares that
// refresh left; a held rate is trimmed to its source's gas only then, since gas that comes back
// round to the source with the jumper's own reaches it in full only once those shares settle.
double CalcLoopLink(int level, int node, bool sourcesRefreshed, bool searching, bool sharesSettled = true);

// After the jumpers of a searching pass have moved: the room a jumper's search gave up at its
// destination goes at once to the others held at that room whose ends ask for more.
void ShareRoomGivenUp();

// True when a node's jumpers send more than the gas the refresh just left it (its inflow less its
// own fuel, shrinkage and flare, with what jumpers bring it): the jumpers read their sources' gas from the pass before,
// so the network must be passed again before the step may count as converged.
bool JumpersOverdrawTheirSources();

// 1 when no jumper exists or every one that moves gas has settled; 0 while any is still adjusting.
int JumpersResolved();

// The inlet pressure of a node at `rate` from its performance curves; `drop` (may be null)
// receives inlet minus outlet pressure.
float NodeCurvePressure(int level, int node, float rate, float* drop);
