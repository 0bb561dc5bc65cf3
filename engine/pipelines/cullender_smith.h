#pragma once
// Dry-gas pressure traverse of Cullender and Smith (Trans. AIME 207, 1956) over a vertical,
// inclined or horizontal line, and the friction factor it uses.
#include <string>
#include <string_view>

// Fanning friction factor (a quarter of the Moody value) at Reynolds number Re and relative
// roughness e = roughness/diameter: 64/Re below 2000, the Colebrook form 1/sqrt(f) = 1.74 -
// 2 log10(2e + 18.7/(Re sqrt f)) up to 1e6, Nikuradse's rough-pipe law above. Re of 0 or below: 0.
double PipeFrictionFactor(double Re, double relativeRoughness);

// The highest pressure a traverse gives, psia: an answer there is the cap, not a pressure found.
inline constexpr double kTraversePressureCap = 25000.0;

// The outcome of a traverse: the pressure at the other end (psia), whether the iteration met its
// 0.3% tolerance, and the passes used. A traverse that does not converge keeps its last iterate,
// held at 1.0 psia or above, as it keeps its guesses; one that settles on the 25,000 psia cap has
// not converged either, the cap being where its guesses were stopped. `cannotFlow`: the rate, of
// the other sign, loses more than the known pressure on the way (too much for the line, or a known
// pressure of next to nothing): no pressure at the other end carries it, the answer is the 1.0
// psia floor, and the traverse did not fail to converge on an answer that exists.
struct GasTraverse {
    double pressure;
    bool converged;
    int passes;
    bool cannotFlow = false;
};

// p_known psia at the end with temperature T_known (deg F), q Mscf/d (negative: injection, the
// other end may then lie below p_known), tvd and md ft, diameter and roughness inches, g air = 1,
// yCO2 the CO2 mole fraction. A diameter of 0 or below gives 0.0; a measured depth of 0, or no
// rate and no vertical depth, gives p_known (at least 1.0). Pressures are capped at 25,000 psia, and
// an answer at the cap is a traverse that did not converge.
GasTraverse CullenderSmithTraverse(double p_known, double q, double tvd, double md, double diameter, double roughness,
                                   double T_known, double T_other, double g, double yCO2);

// The Status line of a traverse that cannot flow or did not converge, naming what it was run for
// (`subject`: "W003 tubing", "L02N001 pipeline"; none when empty); empty for a traverse that found
// its pressure. `p_known` and `q` (Mscf/d) as the traverse was given them.
std::string GasTraverseProblem(const GasTraverse& traverse, double p_known, double q, std::string_view subject);

// The pressure of CullenderSmithTraverse. A traverse that does not converge posts a status message
// and returns its last iterate, which is a pressure; one that cannot flow says so and returns the
// 1.0 psia floor. The message names `subject` (GasTraverseProblem).
double CullenderSmithPipeline(double p_known, double q, double tvd, double md, double diameter, double roughness,
                              double T_known, double T_other, double g, double yCO2, std::string_view subject = {});
