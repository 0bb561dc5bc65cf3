#pragma once
// After each network solution: well rates rolled up into reservoirs, nodes and level balances,
// the back pressures of cut-back wells, and each well's streams (energy, CO2, liquids, water).

#include "model/store/capacities.h"

#include <vector>

// A reservoir's liquid and water per unit of gas, each read once: a reservoir meets many wells,
// and its yields depend on its own state alone (pressure, recovery, tables). Valid while that
// state stands still, as it does through a pass over the wells.
class ReservoirYields {
public:
    float liquid(int r);
    float water(int r);

private:
    struct Once {
        float value = 0.0f;
        bool known = false;
    };
    static float Read(std::vector<Once>& memo, int r, float (*read)(int));
    std::vector<Once> m_liquid;
    std::vector<Once> m_water;
};

// Every reservoir's gas, oil and water rates and injection sum from its wells.
void UpdateReservoirRates();
// The same with the yields of a pass in which the reservoirs' state does not change.
void UpdateReservoirRates(ReservoirYields& yields);

// The roll-up of one pass over the wells in their order, repeated after each well: the first in
// full, each later one summing again only the reservoirs whose wells changed what they book
// (rate, shares) since. The reservoirs' own state must stand still through the pass (a well moved
// to other reservoirs rolls up in full again).
class ReservoirRollUp {
public:
    // The pass has reached `well`: only the wells after the one of the last roll-up, up to this
    // one, can have changed what they book since. A well at or before that one looks at every well.
    void Update(int well);

private:
    struct WellInputs {
        int firstReservoir;
        int model;
        int zone[kMaxWellZones];
        float share[kMaxWellZones];
        float gasRate;
        float oilRate;
    };
    static WellInputs InputsOf(int w);
    static bool SameBits(const WellInputs& a, const WellInputs& b);
    static bool SameReservoirs(const WellInputs& a, const WellInputs& b);
    std::vector<int> ReservoirsOf(int w) const;
    void Full(int wells, int reservoirs);
    // Books well `w` again when it changed; false when it moved to other reservoirs.
    bool Look(int w, std::vector<char>& dirty, bool& any);

    ReservoirYields m_yields;
    int m_wells = -1;
    int m_reservoirs = -1;
    int m_reached = -1;                       // the well of the last roll-up
    std::vector<WellInputs> m_seen;           // by well, as of the last roll-up
    std::vector<std::vector<int>> m_booksTo;  // by reservoir, the wells booking to it in order
};
// Per active level: gas in, fuel, shrinkage, flared, liquids and energy (the balance log's columns).
void SumLevelBalances();
// The back pressure each well flows against, with cut-back wells read off their curves.
void UpdateWellBackPressures();
// True when the well's gas rate is not what its connections deliver at its back pressure (a limit,
// its decline, its share of deliverability, its node's downtime or a cut holds it below): the
// back pressure, and a commingled well's draw on each zone, are then read at the rate it makes.
bool WellHeldOffDeliverability(int well);
// The well's CO2, energy, liquid and water rates (and composition) from its reservoirs.
void UpdateWellStreams(int well);
