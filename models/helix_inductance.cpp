#include "models/helix_inductance.h"

#include <algorithm>
#include <boost/math/quadrature/gauss.hpp>
#include <boost/math/quadrature/gauss_kronrod.hpp>
#include <cmath>
#include <limits>
#include <numbers>

#include "compute/helix_constants.h"
#include "models/sheet_coefficient.h"

namespace trazemo::models {

namespace {

constexpr double kPi = std::numbers::pi;
// Each piece's Gauss–Kronrod estimate is split until its error estimate is
// below this fraction of it; the pieces' sum then holds about 12 digits.
constexpr double kPieceTolerance = 1e-11;
constexpr unsigned kMaxDepth = 20;

using Quadrature = boost::math::quadrature::gauss_kronrod<double, 31>;

// A piece that cancels to nearly nothing cannot meet kPieceTolerance of its
// own value: rounding alone is above it, and the piece used to be split to
// kMaxDepth, 2^20 times 31 values (45 s for a coil of 1 mm radius and 2052
// turns). Every other piece of the windings measured takes 31 or 93 values, a
// few 155, so a piece still going after 15 splits (465 values) is stopped and
// taken again to an absolute error of kWholeTolerance of the whole integral,
// shared among the pieces.
constexpr long kMostPieceValues = 31 * 3;
constexpr double kWholeTolerance = 1e-12;
// Below this many roundings of the values' sum a piece's error estimate is
// noise, and splitting it further only adds more.
constexpr double kRoundingFloor = 64 * std::numeric_limits<double>::epsilon();

// With the tangents and the distance depending only on the angle difference
// φ = θ − θ′, the double integral over the square [0, Θ]², Θ = 2πN, is
//   2·∫_{φ0}^{Θ} (Θ − φ)·(a² cos φ + c²)/√(4a² sin²(φ/2) + c²φ²) dφ,
// c = p/2π, where |s − s′| = ρ·φ with ρ = √(a² + c²) gives φ0 = d/(4ρ).
// The integrand peaks at each whole turn φ = 2πk, where the two points are
// one above the other k pitches apart, within about p·k/a of it; it is
// written here in u = φ − 2πk so that no large angle meets a sine.
struct Integrand {
    double a2, c, c2, theta;

    double operator()(int k, double u) const {
        const double half = std::sin(u / 2);
        const double z = c * (2 * kPi * k + u);
        const double cosine = 1 - 2 * half * half;
        return (theta - 2 * kPi * k - u) * (a2 * cosine + c2) / std::sqrt(4 * a2 * half * half + z * z);
    }
};

// Thrown out of Boost's quadrature when a piece has taken kMostPieceValues.
struct PieceTooLong {};

// One Gauss–Kronrod (7, 15) rule on [from, to]: the Kronrod estimate, its
// distance from the Gauss one, and ∫|f| for the rounding floor.
struct RuleEstimate {
    double value, error, magnitude;
};

template <class F>
RuleEstimate KronrodRule(const F& f, double from, double to) {
    using Kronrod = boost::math::quadrature::gauss_kronrod<double, 15>;
    using Gauss = boost::math::quadrature::gauss<double, 7>;
    const double middle = (from + to) / 2, half = (to - from) / 2;
    const auto& x = Kronrod::abscissa();
    const auto& kronrod = Kronrod::weights();
    const auto& gauss = Gauss::weights();
    const double centre = f(middle);
    double k = centre * kronrod[0], g = centre * gauss[0], magnitude = std::fabs(centre) * kronrod[0];
    for (std::size_t i = 1; i < x.size(); ++i) {
        const double sum = f(middle + half * x[i]) + f(middle - half * x[i]);
        k += sum * kronrod[i];
        if (i % 2 == 0) g += sum * gauss[i / 2];
        magnitude += std::fabs(sum) * kronrod[i];
    }
    return {k * half, std::fabs(k - g) * std::fabs(half), magnitude * std::fabs(half)};
}

// ∫ f over [from, to] to the absolute error `tolerance`, halved with each split.
template <class F>
double ToAbsoluteError(const F& f, double from, double to, double tolerance, unsigned depth) {
    const RuleEstimate e = KronrodRule(f, from, to);
    if (depth == 0 || e.error <= tolerance || e.error <= kRoundingFloor * e.magnitude) return e.value;
    const double middle = (from + to) / 2;
    return ToAbsoluteError(f, from, middle, tolerance / 2, depth - 1) +
           ToAbsoluteError(f, middle, to, tolerance / 2, depth - 1);
}

// ∫ f over [from, to], to kPieceTolerance of itself, or when it cancels to
// `absolute`.
template <class F>
double Piece(const F& f, double from, double to, double absolute) {
    long values = 0;
    const auto counted = [&](double x) {
        if (++values > kMostPieceValues) throw PieceTooLong{};
        return f(x);
    };
    try {
        return Quadrature::integrate(counted, from, to, kMaxDepth, kPieceTolerance);
    } catch (const PieceTooLong&) {
        return ToAbsoluteError(f, from, to, absolute, 2 * kMaxDepth);
    }
}

// ∫ over u from `near` to `far`, both on one side of the peak at u = 0
// (|near| < |far|), through u = ±w·sinh t, which spreads the peak of width w
// over a few units of t: the quadrature's own subdivisions then find it.
double AcrossPeak(const Integrand& f, int k, double near, double far, double width, double absolute) {
    const double side = near + far < 0 ? -1 : 1;
    auto inT = [&](double t) {
        const double e = std::exp(t), inverse = 1 / e;
        return f(k, side * width * (e - inverse) / 2) * width * (e + inverse) / 2;
    };
    return Piece(inT, std::asinh(std::fabs(near) / width), std::asinh(std::fabs(far) / width), absolute);
}

// The time a turn takes, by the decade of a/p: the slowest measured over radii
// of 10 µm to 10 m, pitches of 1 µm to 1 m and wires of 0.1 % and 90 % of the
// pitch, at 1,000 and 10,000 turns, on one core of the build machine (a
// release build), with a quarter more for another machine or a busy one. A
// close-wound coil (a/p from 100 to 1000) takes fewest; an open pitch takes
// the piece after each turn again to an absolute error, and a very fine
// pitch on a wide coil splits each narrow peak many times.
struct TurnCost {
    double belowRadiusOverPitch, microseconds;
};
constexpr TurnCost kTurnCosts[] = {
    {10, 1.25 * 11.6}, {100, 1.25 * 6.4}, {1000, 1.25 * 2.1}, {1e4, 1.25 * 5.1}, {1e5, 1.25 * 8}, {HUGE_VAL, 1.25 * 21},
};

}  // namespace

double PredictedSeconds(const HelixWire& w) {
    const double ratio = w.radius / w.pitch;
    double microseconds = kTurnCosts[std::size(kTurnCosts) - 1].microseconds;
    for (const TurnCost& cost : kTurnCosts)
        if (ratio < cost.belowRadiusOverPitch) {
            microseconds = cost.microseconds;
            break;
        }
    // A turn or less still takes its first pieces.
    return std::max(w.turns, 1.0) * microseconds * 1e-6;
}

Outcome<double> HelixInductance(const HelixWire& w, const std::stop_token& stop) {
    if (stop.stop_requested()) return Outcome<double>::Stopped();
    const double a = w.radius, c = w.pitch / (2 * kPi);
    const double rho = std::hypot(a, c), theta = 2 * kPi * w.turns, phi0 = w.wireDiameter / (4 * rho);
    const Integrand f{a * a, c, c * c, theta};
    double integral = 0;
    if (theta > phi0) {
        // From the cut to half a turn the integrand goes as ρ/φ: in ln φ it is
        // smooth, and of one sign up to a quarter turn, where most of it lies.
        integral += Quadrature::integrate(
            [&](double t) {
                const double phi = std::exp(t);
                return f(0, phi) * phi;
            },
            std::log(phi0), std::log(std::min(kPi, theta)), kMaxDepth, kPieceTolerance);
        // The whole integral is about the larger of that piece (a wire nearly
        // straight) and the current sheet's 2π²a²N²K/l, l = N·p (Nagaoka's K):
        // its absolute error is shared among the 2N pieces to come.
        const double length = w.turns * w.pitch;
        const double sheet = 2 * kPi * kPi * a * a * w.turns * w.turns * NagaokaCoefficient(2 * a / length) / length;
        const double absolute = kWholeTolerance * std::max(std::fabs(integral), sheet) / (2 * std::ceil(w.turns) + 1);
        // Then a piece on each side of every whole turn, up to Θ.
        for (int k = 1; 2 * kPi * k - kPi < theta; ++k) {
            if (stop.stop_requested()) return Outcome<double>::Stopped();
            const double width = w.pitch * k / a;
            const double left = theta - 2 * kPi * k;  // where Θ lies in u
            integral += AcrossPeak(f, k, std::min(0.0, left), -kPi, width, absolute);
            if (left > 0) integral += AcrossPeak(f, k, 0, std::min(kPi, left), width, absolute);
        }
        integral *= 2;
    }
    const double wireLength = theta * rho;
    return Outcome<double>::Finished(double(kMu0) / (4 * kPi) * (wireLength / 2 + integral));
}

}  // namespace trazemo::models
