#pragma once
// The inductances of a coaxial coil system and the axial forces between its
// coils: each coil's own inductance, the mutual inductance of every pair,
// the system's inductance with its currents' signs, the energy it stores and
// the force along the axis on each coil. SI units throughout.
//
//   own, loop      a round wire of diameter d (the bundle's, for N turns):
//                  N²·μ0·a·(ln(8a/r) − 7/4), r = d/2 (Kirchhoff's ring, Grover ch. 14)
//   own, solenoid  Nagaoka's current sheet, less Rosa's corrections when the wire is given
//                  (models/inductance.h, as the winding's table)
//   own, thick     the exact integral of its own A_φ over its section:
//                  N²/(w·l)·∬ 2π·ψ over the section, ψ its own flux function per
//                  ampere-turn (compute/thick_current.h)
//   mutual         N₁·N₂·M of the coils' elements, integrated over the radii of thick
//                  coils by graded Gauss–Legendre (Maxwell's formula for two loops)
//   force on i     Σⱼ Iᵢ·Iⱼ·∂Mᵢⱼ/∂zᵢ, the −2π·ρ·Bρ of the others over its winding:
//                  positive along +z; coils with parallel currents attract

#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "models/coil.h"
#include "models/outcome.h"
#include "models/reason.h"

namespace trazemo::models {

enum class CoilInductanceProblem {
    LoopWithoutWire,     // a loop's own inductance needs its wire
    WireNotBelowRadius,  // a loop's wire as thick as its radius
    WireThickerThanPitch,  // a solenoid's wire wider than its pitch l/N
    CoilsTouch,          // two loops on one circle, or a loop on a solenoid's edge
    NotFinite,           // a value beyond the double range
};
std::string ProblemText(CoilInductanceProblem problem, Language language);

// A value in SI units, or why there is none.
struct CoilValue {
    std::optional<double> value;
    std::optional<CoilInductanceProblem> problem;
};

CoilValue SelfInductanceOf(const Coil& coil);
// M between two coils (symmetric), and ∂M/∂z of the first coil's centre.
CoilValue MutualInductanceOf(const Coil& first, const Coil& second);
CoilValue MutualSlopeOf(const Coil& moved, const Coil& other);

struct SystemInductance {
    std::vector<CoilValue> self;                   // H, one per coil
    std::vector<std::vector<CoilValue>> mutual;    // H, [i][j] for i != j
    CoilValue total;                               // Σᵢⱼ sᵢ·sⱼ·Mᵢⱼ with Mᵢᵢ = Lᵢ, sᵢ the sign of Iᵢ
    CoilValue energy;                              // ½·Σᵢⱼ Iᵢ·Iⱼ·Mᵢⱼ, J
    std::vector<CoilValue> forceZ;                 // N along +z, one per coil
};

// Every value of the system, each with its own problem where it has none (a
// whole system never fails); stopped once a stop is requested, which is
// checked between two coils' integrals.
Outcome<SystemInductance> InductanceOf(const CoilSystem& system, const std::stop_token& stop = {});

}  // namespace trazemo::models
