#pragma once
// The invariants of a network refresh that did not throw, checked on every test network:
// - every node's inlet is the sum of what its sources deliver, and its heating value their
//   rate-weighted mean (with the energy its jumpers take and bring, at a jumper's end);
// - a single-path node's outlet is its inlet less GASUSE, VARFUEL and SHRINKAGE (and its fuel entry
//   the difference, flare included);
// - a flaring node flares NetRate of its excess and passes the rest less its fuel and shrinkage;
// - an evaluated cut-mode node does not pass more than its step capacity (NetRate of the excess
//   within the fine tolerance, 0.001);
// - the whole network balances: the attached wells' rates equal what the terminal nodes deliver
//   plus fuel, shrinkage, flare, CO2 removed and the gas diverted out of the network.
// - the field's gas account closes on the losses the nodes name (FieldGas below), so gas that
//   reaches a node and leaves it by no outlet shows as an imbalance rather than as fuel.
class CNetwork;

void ExpectRefreshInvariants(const CNetwork& network);

// Where the attached wells' gas went after a refresh.
struct FieldGas {
    double wells = 0.0;      // the attached wells' gas
    double delivered = 0.0;  // what the nodes that feed no other node send out
    double fuel = 0.0;       // GASUSE and VARFUEL burnt
    double shrinkage = 0.0;
    double flared = 0.0;
    double co2Removed = 0.0;       // CO2 taken out with no node to receive it
    double divertedToWells = 0.0;  // split gas handed to a well as its rate stream

    double Accounted() const { return delivered + fuel + shrinkage + flared + co2Removed + divertedToWells; }
    double Imbalance() const { return wells - Accounted(); }
};

FieldGas FieldGasOf(const CNetwork& network);

// Where the attached wells' oil or water went after a refresh: the liquids follow their gas
// through every outlet, and leave the network only at the nodes that feed no other node or by
// name.
struct FieldLiquids {
    double wells = 0.0;          // what the attached wells' gas brings (oil with its C3 and C4 liquids)
    double made = 0.0;           // made by liquids plants from the gas they pass
    double delivered = 0.0;      // what the nodes that feed no other node send out
    double lost = 0.0;           // with the gas the nodes burn, shrink or flare
    double removed = 0.0;        // taken out by a liquids plant with no node to receive them
    double handedToWells = 0.0;  // with split gas handed to a well as its rate stream

    double Accounted() const { return delivered + lost + removed + handedToWells; }
    double Imbalance() const { return wells + made - Accounted(); }
};

enum class Liquid { Oil, Water };

FieldLiquids FieldLiquidsOf(const CNetwork& network, Liquid liquid);

// Where the attached wells' CO2 went after a refresh: it follows its gas through every outlet and
// jumper (fuel and shrinkage burn none of it), and leaves the network only at the nodes that feed
// no other node, by a CO2 removal with no node to receive it, or with split gas handed to a well.
struct FieldCo2 {
    double wells = 0.0;
    double delivered = 0.0;
    double removed = 0.0;
    double handedToWells = 0.0;

    double Imbalance() const { return wells - delivered - removed - handedToWells; }
};

FieldCo2 FieldCo2Of(const CNetwork& network);

// What the jumpers took from their source ends and brought to their destination ends at the
// nodes' last balances: CO2, oil, water and energy, each the same at both ends.
struct JumperStreams {
    double co2Sent = 0.0, co2Brought = 0.0;
    double oilSent = 0.0, oilBrought = 0.0;
    double waterSent = 0.0, waterBrought = 0.0;
    double energySent = 0.0, energyBrought = 0.0;
};

JumperStreams JumperStreamsOf(const CNetwork& network);

// Σ attached well rates - (terminal deliveries + named losses): 0 up to the rounding of the blocks.
double NetworkImbalance(const CNetwork& network);
