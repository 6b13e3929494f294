#include "models/helix_inductance.h"

#include <algorithm>
#include <boost/math/quadrature/gauss_kronrod.hpp>
#include <cmath>
#include <numbers>

#include "compute/helix_constants.h"

namespace trazemo::models {

namespace {

constexpr double kPi = std::numbers::pi;
// Each piece's Gauss–Kronrod estimate is split until its error estimate is
// below this fraction of it; the pieces' sum then holds about 12 digits.
constexpr double kPieceTolerance = 1e-11;
constexpr unsigned kMaxDepth = 20;

using Quadrature = boost::math::quadrature::gauss_kronrod<double, 31>;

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

// ∫ over u from `near` to `far`, both on one side of the peak at u = 0
// (|near| < |far|), through u = ±w·sinh t, which spreads the peak of width w
// over a few units of t: the quadrature's own subdivisions then find it.
double AcrossPeak(const Integrand& f, int k, double near, double far, double width) {
    const double side = near + far < 0 ? -1 : 1;
    auto inT = [&](double t) {
        const double e = std::exp(t), inverse = 1 / e;
        return f(k, side * width * (e - inverse) / 2) * width * (e + inverse) / 2;
    };
    return Quadrature::integrate(inT, std::asinh(std::fabs(near) / width), std::asinh(std::fabs(far) / width),
                                 kMaxDepth, kPieceTolerance);
}

}  // namespace

Outcome<double> HelixInductance(const HelixWire& w, const std::stop_token& stop) {
    if (stop.stop_requested()) return Outcome<double>::Stopped();
    const double a = w.radius, c = w.pitch / (2 * kPi);
    const double rho = std::hypot(a, c), theta = 2 * kPi * w.turns, phi0 = w.wireDiameter / (4 * rho);
    const Integrand f{a * a, c, c * c, theta};
    double integral = 0;
    if (theta > phi0) {
        // From the cut to half a turn the integrand goes as ρ/φ: in ln φ it is smooth.
        integral += Quadrature::integrate(
            [&](double t) {
                const double phi = std::exp(t);
                return f(0, phi) * phi;
            },
            std::log(phi0), std::log(std::min(kPi, theta)), kMaxDepth, kPieceTolerance);
        // Then a piece on each side of every whole turn, up to Θ.
        for (int k = 1; 2 * kPi * k - kPi < theta; ++k) {
            if (stop.stop_requested()) return Outcome<double>::Stopped();
            const double width = w.pitch * k / a;
            const double left = theta - 2 * kPi * k;  // where Θ lies in u
            integral += AcrossPeak(f, k, std::min(0.0, left), -kPi, width);
            if (left > 0) integral += AcrossPeak(f, k, 0, std::min(kPi, left), width);
        }
        integral *= 2;
    }
    const double wireLength = theta * rho;
    return Outcome<double>::Finished(double(kMu0) / (4 * kPi) * (wireLength / 2 + integral));
}

}  // namespace trazemo::models
