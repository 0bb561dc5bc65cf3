#include "model/store/field_ranges.h"

namespace {

// The bounds the tables share.
constexpr double kMostPressure = 100000.0;     // psi: ten times the deepest reservoirs' pressures
constexpr double kMostRate = 1.0e6;            // MMscf/d: a hundred times the largest fields' rates
constexpr double kMostGasVolume = 1.0e10;      // MMscf: five times the largest field's gas in place
constexpr double kMostOilVolume = 1.0e8;       // Mbbl
constexpr double kMostHeatingValue = 10000.0;  // BTU/scf: above the heaviest hydrocarbon gases
// MMBtu/d: the largest rate at the highest heating value (MMscf/d times BTU/scf is MMBtu/d).
constexpr double kMostEnergyRate = kMostRate * kMostHeatingValue;
constexpr double kMostLiquidYield = 100000.0;  // bbl/MMscf: above a black oil's
constexpr double kMostGravity = 10.0;          // air = 1: above the heaviest gases
constexpr double kAbsoluteZero = -459.67;      // deg F
constexpr double kMostTemperature = 2000.0;    // deg F (the reader takes a reservoir's in deg R too)
constexpr double kMostLength = 1.0e7;          // ft: a line of 1,900 miles
constexpr double kMostDepth = 100000.0;        // ft
constexpr double kMostDiameter = 1000.0;       // in
constexpr double kMostWellCount = 10000.0;     // identical wells one entry stands for
constexpr double kMostInParallel = 10000.0;    // units or lines in parallel
constexpr double kMostHorsepower = 1.0e8;      // HP of one station
constexpr double kMostCompressionRatio = 1000.0;
constexpr double kMostPermeability = 1.0e6;  // md
constexpr double kMostRadius = 1.0e6;        // ft
// A stimulated well's skin is -ln(rw'/rw): a fracture of half-length xf acts as a radius of about
// xf/2, so even 1,000 ft from a 0.3 ft well reaches only -7.4, and below -8 the radial resistance
// ln(0.472 re/rw) + s of the usual drainage radii is no longer positive. Damage with a partial
// penetration reaches a few hundred; past 1000 a zone yields next to nothing.
constexpr double kLeastSkin = -8.0;
constexpr double kMostSkin = 1000.0;
constexpr double kMostNonDarcy = 1.0;    // 1/(Mscf/d): typical values are 1e-5 to 1e-3
constexpr double kMostMonths = 12000.0;  // a thousand years of months
constexpr double kMostYears = 1000.0;
constexpr double kMostDays = 365000.0;
constexpr double kMostPercent = 100.0;
// A variable fuel of all the gas (100 %) would leave the node nothing to deliver.
constexpr double kMostVariableFuelFraction = 0.9999;

BoxRange Between(double least, double most)
{
    BoxRange range;
    range.least = least;
    range.most = most;
    return range;
}

// Above `least` (not `least` itself) up to `most`.
BoxRange AboveUpTo(double least, double most)
{
    BoxRange range = Between(least, most);
    range.leastExcluded = true;
    return range;
}

BoxRange Percentage() { return Between(0.0, kMostPercent); }
BoxRange Fraction() { return Between(0.0, 1.0); }
BoxRange Pressure() { return Between(0.0, kMostPressure); }
BoxRange Rate() { return Between(0.0, kMostRate); }
BoxRange Temperature() { return AboveUpTo(kAbsoluteZero, kMostTemperature); }
BoxRange HeatingValue() { return Between(0.0, kMostHeatingValue); }
BoxRange Gravity() { return Between(0.0, kMostGravity); }

}  // namespace

BoxRange WellFieldRange(WellField field)
{
    switch (field) {
    case WellField::SeparatorPressure: return Pressure();
    case WellField::MaximumRate:
    case WellField::MinimumRate: return Rate();
    case WellField::DeliverabilityPercent: return Percentage();
    case WellField::WellCount: return Between(0.0, kMostWellCount);
    case WellField::TubingDiameter: return Between(0.0, kMostDiameter);
    case WellField::TubingLength:
    case WellField::TubingDepth: return Between(0.0, kMostDepth);
    case WellField::TubingRoughness: return Between(0.0, kMostDiameter);
    case WellField::WellheadTemperature: return Temperature();
    }
    return {};
}

BoxRange IprFieldRange(IprField field)
{
    switch (field) {
    case IprField::Permeability: return Between(0.0, kMostPermeability);
    case IprField::Thickness: return Between(0.0, kMostDepth);
    case IprField::Skin: return Between(kLeastSkin, kMostSkin);
    case IprField::ExternalRadius:
    case IprField::WellboreRadius: return Between(0.0, kMostRadius);
    case IprField::NonDarcy: return Between(0.0, kMostNonDarcy);
    case IprField::NetToGrossPercent: return Percentage();
    }
    return {};
}

BoxRange ReservoirFieldRange(ReservoirField field)
{
    switch (field) {
    // A reservoir without pressure or gas holds nothing to produce, and its gas balance divides by
    // both: none may be 0.
    case ReservoirField::InitialPressure: return AboveUpTo(0.0, kMostPressure);
    case ReservoirField::GasInPlace:
    case ReservoirField::RecoverableGas: return AboveUpTo(0.0, kMostGasVolume);
    case ReservoirField::AbandonPressure: return Pressure();
    case ReservoirField::Temperature: return Temperature();
    case ReservoirField::GasGravity: return Gravity();
    case ReservoirField::HeatingValue: return HeatingValue();
    case ReservoirField::RecoveryFactorPercent: return Percentage();
    // Below 0 where the reservoir has taken in more gas than it gave (a commingled well putting
    // gas into it): a restart file goes on from there.
    case ReservoirField::CumulativeGas: return Between(-kMostGasVolume, kMostGasVolume);
    case ReservoirField::CumulativeOil: return Between(0.0, kMostOilVolume);
    case ReservoirField::Yield:
    case ReservoirField::LiquidYield: return Between(0.0, kMostLiquidYield);
    case ReservoirField::TablePressure: return Pressure();
    case ReservoirField::PzRatio: return AboveUpTo(0.0, kMostPressure);
    case ReservoirField::TableCumulative: return Between(0.0, kMostGasVolume);
    case ReservoirField::TableZFactor: return Between(0.0, kMostGravity);
    case ReservoirField::ResidueFraction: return Fraction();
    case ReservoirField::CompositionFraction:
    case ReservoirField::TrappedGasPercent:
    case ReservoirField::SweepEfficiencyPercent:
    case ReservoirField::WaterRecoveryPercent: return Percentage();
    case ReservoirField::WaterGasRatio: return Between(0.0, kMostLiquidYield);
    }
    return {};
}

BoxRange NodeFieldRange(NodeField field)
{
    switch (field) {
    // One box holds a node's maximum whichever its unit (a rate, an energy or a percentage): its
    // range is the widest of them, an energy's, so that no limit a field could need is refused.
    case NodeField::Maximum: return Between(0.0, kMostEnergyRate);
    case NodeField::FixedFuel: return Rate();
    case NodeField::ShrinkageFraction: return Fraction();
    case NodeField::DowntimePercent: return Percentage();
    case NodeField::VariableFuelFraction: return Between(0.0, kMostVariableFuelFraction);
    case NodeField::OutletPressure: return Pressure();
    case NodeField::SplitTime: return Between(0.0, kMostMonths);
    case NodeField::SplitVolume: return Rate();
    }
    return {};
}

BoxRange EquipmentFieldRange(EquipmentField field)
{
    switch (field) {
    case EquipmentField::Horsepower: return Between(0.0, kMostHorsepower);
    case EquipmentField::Temperature: return Temperature();
    case EquipmentField::GasGravity: return Gravity();
    case EquipmentField::EfficiencyFraction: return Fraction();
    case EquipmentField::CompressionRatio: return Between(0.0, kMostCompressionRatio);
    case EquipmentField::TablePressure: return Pressure();
    case EquipmentField::TableRate: return Rate();
    case EquipmentField::InParallel: return Between(0.0, kMostInParallel);
    case EquipmentField::InsideDiameter: return Between(0.0, kMostDiameter);
    case EquipmentField::Length: return Between(0.0, kMostLength);
    case EquipmentField::ElevationChange: return Between(-kMostDepth, kMostDepth);
    case EquipmentField::Roughness: return Between(0.0, kMostDiameter);
    case EquipmentField::Percent:
    case EquipmentField::VariableFuelPercent: return Percentage();
    case EquipmentField::HeatingValue: return HeatingValue();
    case EquipmentField::FuelRate: return Rate();
    case EquipmentField::LiquidYield: return Between(0.0, kMostLiquidYield);
    case EquipmentField::RecycleTime: return Between(0.0, kMostDays);
    case EquipmentField::RecycleVolume: return Rate();
    }
    return {};
}

BoxRange GeneralFieldRange(GeneralField field)
{
    switch (field) {
    // A restart file moves the schedule back by the years already run, so the rows before its
    // start date stand at negative years, as the rate-time tables' rows do.
    case GeneralField::DemandYears: return Between(-kMostYears, kMostYears);
    case GeneralField::DemandRate: return Between(-kMostRate, kMostRate);
    case GeneralField::AllocationFraction: return Fraction();
    }
    return {};
}
