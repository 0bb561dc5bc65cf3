#pragma once
// A compressor station: its rate is shared by the units in parallel (with the recycled gas), it
// never lowers the pressure below its discharge, and it reports its horsepower.
#include "engine/network/node_outlet.h"
#include "model/store/node_type_data.h"

class CNodeCompressor : public CNodeSinglePath {
public:
    using CNodeSinglePath::CNodeSinglePath;

    double PerUnitRate(double rate) override;
    bool HasNoUnits() override;
    void CapPressure(double p) override;
    // The recycle volume at `time` (days) from the record's RECYCLETAB.
    double CapacityAt(double time) override;
    double GetHorsepower() override;

private:
    double UnitsInParallel() const;
};

// Horsepower of compressing `rate` MMscf/d of gas of specific gravity `gravity` at suction
// temperature `temperatureF` by the pressure ratio `ratio`: polytropic with efficiency `efficiency`
// in the exponent, or adiabatic divided by the efficiency. 0 for a ratio of 1 or less (nothing to
// compress) and for an efficiency of 0 or less.
double CompressorHorsepower(double rate, double gravity, double temperatureF, double ratio, bool polytropic,
                            double efficiency);

// A station's installed horsepower: the horsepower of one machine times the machines in parallel.
double InstalledHorsepower(const CompressorData& record);

// After a solve: each compressor station whose curves asked for more horsepower than it has
// installed is named in the Status window, with both figures ("CS1: the compressor's curves ask
// for 4042 HP, more than the 2500 HP installed"). The curves, entered or built, set the station's
// suction; the horsepower only reports what they ask for, so a station short of horsepower is
// said and not held.
void SayCompressorsOverHorsepower();
