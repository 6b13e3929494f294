#pragma once
// The inductance of the helix itself: the wire's axis (a·cos θ, a·sin θ,
// p·θ/2π) for 0 ≤ θ ≤ 2πN, a round wire of diameter d carrying a uniform
// current, by Neumann's double integral regularised as in R. Dengler, "Self
// inductance of a wire loop as a curve integral" (arXiv:1204.1486, 2012):
//
//   L = μ0/4π · [ℓ/2 + ∬_{|s − s′| > d/4} t·t′/|x − x′| ds ds′],
//
// ℓ the wire's length, s and s′ arc lengths, t and t′ the unit tangents; its
// error is of second order in d/a for a smooth wire. SI units throughout.

#include <stop_token>

#include "models/outcome.h"

namespace trazemo::models {

struct HelixWire {
    double radius = 0;        // a, m
    double pitch = 0;         // p, m
    double turns = 0;         // N, not necessarily a whole number
    double wireDiameter = 0;  // d, m
};

// L in H, to 1e-9 or better (against mpmath in tests/models/fixtures/).
// Takes a time proportional to N, 2 to 21 µs a turn by the shape
// (PredictedSeconds); a stop request ends it early: stopped.
Outcome<double> HelixInductance(const HelixWire& wire, const std::stop_token& stop = {});

// The most time the integral is given on one core: a winding predicted to
// take longer is refused rather than computed.
inline constexpr double kHelixBudgetSeconds = 0.05;

// The integral's time on one core, predicted from N and a/p before it starts.
double PredictedSeconds(const HelixWire& wire);

}  // namespace trazemo::models
