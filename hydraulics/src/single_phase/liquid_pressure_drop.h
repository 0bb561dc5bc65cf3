#pragma once

namespace tavik {

// Single-phase liquid pressure drop, psi, over `length` ft of pipe (isAnnulus 0) or of the annulus
// between a pipe of inside diameter `pipeID` and an inner pipe of outside diameter `innerOD`
// (inches), the inner pipe `offset` inches off centre. Rate bbl/d, viscosity cp. Turbulent above
// Re 1200 (Darcy-Weisbach with frfact, relative roughness = roughness / pipeID), laminar below.
// A reversed rate gives the same drop with the opposite sign. 99999.0 when the geometry or the
// viscosity gives no answer (a diameter or viscosity at or below 0, an inner pipe that fills the
// outer one, a value that is not a number).
double DPLiquid(double isAnnulus, double rate, double pipeID, double innerOD, double length, double viscosity,
                double specificGravity, double roughness, double offset);

}  // namespace tavik
