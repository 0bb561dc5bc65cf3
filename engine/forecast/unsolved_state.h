#pragma once
// The state a solve leaves when it could not balance the network at the present time: the user's
// data and what the run has produced so far stay, and nothing flows, as a project whose opening
// solve was refused stands after it is read. Rates kept from an earlier solve would show gas
// that the network, as the user has now set it, cannot carry.

// Sets every well, reservoir and node rate to 0: gas, oil, water, CO2 and energy, the node's
// deliveries, losses (with the fuel and shrinkage they are summed from), jumpers' transfers and horsepower, and the
// level balances.
void ClearNetworkFlows();
