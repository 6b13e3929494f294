#pragma once
// Gauss–Legendre rules on [−1, 1] and the one integrator that the coils'
// radial and axial integrals use: Gauss–Legendre on pieces graded towards the
// points where the integrand is not analytic.

#include <span>
#include <vector>

namespace trazemo {

// The n-point rule, 1 <= n <= kMostGaussNodes: abscissas and weights in
// extended precision (Boost.Math's zeros of the Legendre polynomial), made
// once and kept.
inline constexpr int kMostGaussNodes = 24;
struct GaussRule {
    std::vector<long double> x, w;
};
const GaussRule& GaussLegendreRule(int n);

// A point where the integrand of a real variable is not analytic: at `at`
// ± i·offAxis in the complex plane (offAxis >= 0). On the real axis
// (offAxis = 0) it may be a kink, a jump or an integrable logarithm.
struct Singularity {
    long double at = 0;
    long double offAxis = 0;
};

// One piece of a graded integral: [lo, hi] summed with `nodes` points.
struct QuadraturePiece {
    long double lo = 0, hi = 0;
    int nodes = 0;
};

// The pieces of [lo, hi]: split at every singularity inside it, then halved
// towards the singularities until each piece lies at least its own length
// away from all of them, or is shorter than smallestPiece·(hi − lo). A piece
// that lies q times its length away from the nearest singularity takes the
// nodes that bring Gauss–Legendre's error bound, which falls as ρ^(−2n) with
// ρ = 2q + √(4q² + 1) the largest Bernstein ellipse free of singularities,
// to 1e-13 of the integrand's size on that ellipse (11 nodes at q = 1, 8 at
// q = 2, 6 at q = 4, never fewer than 5). A piece stopped by its length takes
// the most nodes.
std::vector<QuadraturePiece> GradedPieces(long double lo, long double hi, std::span<const Singularity> singularities,
                                          long double smallestPiece);

// Calls visit(x, weight) for every node of the pieces: Σ weight·f(x) is ∫ f.
template <class Visit>
void ForEachNode(std::span<const QuadraturePiece> pieces, const Visit& visit) {
    for (const QuadraturePiece& piece : pieces) {
        const GaussRule& rule = GaussLegendreRule(piece.nodes);
        const long double half = (piece.hi - piece.lo) / 2, middle = (piece.hi + piece.lo) / 2;
        for (std::size_t k = 0; k < rule.x.size(); ++k) visit(middle + half * rule.x[k], half * rule.w[k]);
    }
}

// ∫ f from lo to hi over the graded pieces.
template <class F>
long double GradedIntegral(const F& f, long double lo, long double hi, std::span<const Singularity> singularities,
                           long double smallestPiece) {
    long double sum = 0;
    ForEachNode(GradedPieces(lo, hi, singularities, smallestPiece), [&](long double x, long double w) { sum += w * f(x); });
    return sum;
}

}  // namespace trazemo
