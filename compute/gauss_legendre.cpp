#include "compute/gauss_legendre.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include <boost/math/special_functions/legendre.hpp>

namespace trazemo {

namespace {

using X = long double;

GaussRule MakeRule(int n) {
    // legendre_p_zeros gives the non-negative zeros, x = 0 first for odd n.
    const std::vector<X> half = boost::math::legendre_p_zeros<X>(n);
    GaussRule rule;
    for (X x : half) {
        const X derivative = boost::math::legendre_p_prime(n, x);
        const X w = 2 / ((1 - x * x) * derivative * derivative);
        rule.x.push_back(x);
        rule.w.push_back(w);
        if (x != 0) {
            rule.x.push_back(-x);
            rule.w.push_back(w);
        }
    }
    return rule;
}

// The distance from the singularity to [lo, hi].
X DistanceTo(const Singularity& s, X lo, X hi) {
    const X along = s.at < lo ? lo - s.at : (s.at > hi ? s.at - hi : 0);
    return std::hypot(along, s.offAxis);
}

// Nodes for a piece q times its length from its nearest singularity: the n
// with ρ^(−2n) <= 1e-13, ρ = 2q + √(4q² + 1). Never fewer than 5: far from
// every singularity the bound says 3, but the sheet's values, which switch
// to their multipole series at a distance that depends on the radius, are
// then smooth to 1e-13 only, and 3 nodes missed by 1.6e-11 (a thick coil on
// its axis 30 lengths away).
int NodesFor(X q) {
    constexpr int kFewest = 5;
    if (!(q < 1e6L)) return kFewest;
    const X b = 2 * q, rho = b + std::sqrt(b * b + 1);
    const X n = std::ceil(std::log(X(1e13)) / (2 * std::log(rho)));
    return std::clamp(int(n), kFewest, kMostGaussNodes);
}

void Grade(X lo, X hi, std::span<const Singularity> singularities, X shortest, std::vector<QuadraturePiece>& out) {
    X nearest = INFINITY;
    for (const Singularity& s : singularities) nearest = std::min(nearest, DistanceTo(s, lo, hi));
    const X length = hi - lo, q = nearest / length;
    if (q >= 1 || length <= shortest) {
        out.push_back({lo, hi, q >= 1 ? NodesFor(q) : kMostGaussNodes});
        return;
    }
    const X middle = (lo + hi) / 2;
    Grade(lo, middle, singularities, shortest, out);
    Grade(middle, hi, singularities, shortest, out);
}

}  // namespace

const GaussRule& GaussLegendreRule(int n) {
    if (n < 1 || n > kMostGaussNodes) throw std::invalid_argument("Gauss-Legendre: unsupported number of nodes");
    static const std::array<GaussRule, kMostGaussNodes> rules = [] {
        std::array<GaussRule, kMostGaussNodes> made;
        for (int k = 1; k <= kMostGaussNodes; ++k) made[k - 1] = MakeRule(k);
        return made;
    }();
    return rules[n - 1];
}

std::vector<QuadraturePiece> GradedPieces(long double lo, long double hi, std::span<const Singularity> singularities,
                                          long double smallestPiece) {
    std::vector<QuadraturePiece> pieces;
    if (!(hi > lo)) return pieces;
    std::vector<X> cuts{lo};
    for (const Singularity& s : singularities)
        if (s.at > lo && s.at < hi) cuts.push_back(s.at);
    cuts.push_back(hi);
    std::sort(cuts.begin(), cuts.end());
    const X shortest = smallestPiece * (hi - lo);
    for (std::size_t k = 0; k + 1 < cuts.size(); ++k)
        if (cuts[k + 1] > cuts[k]) Grade(cuts[k], cuts[k + 1], singularities, shortest, pieces);
    return pieces;
}

}  // namespace trazemo
