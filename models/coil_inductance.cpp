#include "models/coil_inductance.h"

#include <cmath>
#include <numbers>

#include "compute/coaxial_mutual.h"
#include "compute/gauss_legendre.h"
#include "compute/helix_constants.h"
#include "compute/thick_current.h"
#include "models/rosa_correction.h"
#include "models/sheet_coefficient.h"

namespace trazemo::models {

namespace {

using X = long double;

// The smallest piece of the radial grading, as a fraction of a thick coil's
// thickness. Across the radius of a source element M has a kink where the two
// elements' lengths overlap (split off exactly) and (b − a)²·ln|b − a| terms
// from their ends, which 24 nodes on a piece of 1e-2 meet to 1e-12 of the
// integral: a pancake coil as its two halves and two thick coils stacked end
// to end as one agree with the coils' own inductances to 7e-11 and 2e-13.
constexpr X kSmallestPiece = 1e-2L;

bool IsThick(const Coil& c) { return c.kind == CoilKind::Thick; }

CoaxialElement ElementOf(const Coil& c, X radius) {
    return CoaxialElement{radius, c.centre, c.kind == CoilKind::Loop ? 0 : X(c.length)};
}

std::vector<X> EndsOf(const Coil& c) {
    if (c.kind == CoilKind::Loop) return {X(c.centre)};
    return {X(c.Bottom()), X(c.Top())};
}

// Where M, as a function of one element's radius, is not analytic: at each
// radius of the other side, off the axis by each distance between an end of
// the one and an end of the other.
std::vector<Singularity> SingularAt(std::initializer_list<X> radii, const Coil& one, const Coil& other) {
    std::vector<Singularity> points;
    for (X e1 : EndsOf(one))
        for (X e2 : EndsOf(other))
            for (X r : radii) points.push_back(Singularity{r, std::fabs(e1 - e2)});
    return points;
}

struct Sum {
    X henries = 0, perMetre = 0;
    void Add(X weight, const MutualValue& m) {
        henries += weight * m.henries;
        perMetre += weight * m.perMetre;
    }
};

// N_r·N_s·M and its slope for the receiver's centre, the coils' elements
// integrated over the thick coils' radii.
MutualValue Between(const Coil& receiver, const Coil& source) {
    const auto at = [&](X b, X a) { return ElementMutual(ElementOf(receiver, b), ElementOf(source, a)); };
    Sum sum;
    if (!IsThick(receiver) && !IsThick(source)) {
        sum.Add(1, at(receiver.radius, source.radius));
    } else if (IsThick(receiver) && !IsThick(source)) {
        const auto singular = SingularAt({X(source.radius)}, receiver, source);
        ForEachNode(GradedPieces(receiver.inner, receiver.outer, singular, kSmallestPiece),
                    [&](X b, X w) { sum.Add(w / (X(receiver.outer) - receiver.inner), at(b, source.radius)); });
    } else if (!IsThick(receiver)) {
        const auto singular = SingularAt({X(receiver.radius)}, receiver, source);
        ForEachNode(GradedPieces(source.inner, source.outer, singular, kSmallestPiece),
                    [&](X a, X w) { sum.Add(w / (X(source.outer) - source.inner), at(receiver.radius, a)); });
    } else {
        const X widths = (X(receiver.outer) - receiver.inner) * (X(source.outer) - source.inner);
        const auto outer = SingularAt({X(receiver.inner), X(receiver.outer)}, receiver, source);
        ForEachNode(GradedPieces(source.inner, source.outer, outer, kSmallestPiece), [&](X a, X wa) {
            const auto inner = SingularAt({a}, receiver, source);
            ForEachNode(GradedPieces(receiver.inner, receiver.outer, inner, kSmallestPiece),
                        [&](X b, X wb) { sum.Add(wa * wb / widths, at(b, a)); });
        });
    }
    const X turns = X(receiver.turns) * source.turns;
    return MutualValue{turns * sum.henries, turns * sum.perMetre};
}

// A thick coil's own inductance, N²/(w·l)·∬ 2π·ψ over its own section, ψ its
// flux function per ampere-turn (compute/thick_current.h). ψ is analytic inside
// the section and C¹ through its sides, whose corners leave r²·ln r terms:
// Gauss–Legendre of 6 nodes on pieces graded towards both sides (0.04, 0.2,
// 0.5 of the side) meets the integral with 4 times as many pieces to 2e-12 (a
// Brooks coil), and the element sums of Between to 1e-10, in 1300 values of ψ.
X ThickSelf(const Coil& c) {
    constexpr X kCuts[] = {0, 0.04L, 0.2L, 0.5L, 0.8L, 0.96L, 1};
    std::vector<QuadraturePiece> pieces;
    for (std::size_t k = 0; k + 1 < std::size(kCuts); ++k) pieces.push_back({kCuts[k], kCuts[k + 1], 6});
    const ThickCurrent unit{c.inner, c.outer, c.length, 1};
    const X width = X(c.outer) - c.inner;
    X sum = 0;
    ForEachNode(pieces, [&](X u, X wu) {
        ForEachNode(pieces, [&](X v, X wv) {
            sum += wu * wv * ThickCurrentPsi(unit, double(c.inner + u * width), double(c.length * (v - 0.5L)));
        });
    });
    // The nodes run over the unit square: ∬ dρ dz = w·l·Σ, which the 1/(w·l) cancels.
    constexpr X kTwoPi = 6.283185307179586476925286766559005768L;
    return X(c.turns) * c.turns * kTwoPi * sum;
}

bool Touch(const Coil& one, const Coil& other) {
    if (IsThick(one) || IsThick(other)) return false;
    return ElementsTouch(ElementOf(one, one.radius), ElementOf(other, other.radius));
}

CoilValue Value(X value) {
    const double stored = double(value);
    if (!std::isfinite(stored)) return CoilValue{std::nullopt, CoilInductanceProblem::NotFinite};
    return CoilValue{stored, std::nullopt};
}

CoilValue Problem(CoilInductanceProblem problem) { return CoilValue{std::nullopt, problem}; }

}  // namespace

CoilValue SelfInductanceOf(const Coil& c) {
    const X mu0 = kMu0, n = c.turns;
    switch (c.kind) {
    case CoilKind::Loop: {
        if (!(c.wireDiameter > 0)) return Problem(CoilInductanceProblem::LoopWithoutWire);
        const X r = X(c.wireDiameter) / 2;
        if (!(r < c.radius)) return Problem(CoilInductanceProblem::WireNotBelowRadius);
        return Value(n * n * mu0 * c.radius * (std::log(8 * X(c.radius) / r) - 1.75L));
    }
    case CoilKind::Solenoid: {
        const X a = c.radius, l = c.length;
        X henries = mu0 * std::numbers::pi_v<X> * a * a * n * n / l * NagaokaCoefficient(double(2 * a / l));
        if (c.wireDiameter > 0) {
            const double pitch = c.length / c.turns;
            if (c.wireDiameter > pitch) return Problem(CoilInductanceProblem::WireThickerThanPitch);
            henries -= mu0 * a * n * (RosaSelfCorrection(pitch, c.wireDiameter) + RosaMutualCorrection(c.turns));
        }
        return Value(henries);
    }
    case CoilKind::Thick: return Value(ThickSelf(c));
    }
    return {};
}

CoilValue MutualInductanceOf(const Coil& first, const Coil& second) {
    if (Touch(first, second)) return Problem(CoilInductanceProblem::CoilsTouch);
    return Value(Between(first, second).henries);
}

CoilValue MutualSlopeOf(const Coil& moved, const Coil& other) {
    if (Touch(moved, other)) return Problem(CoilInductanceProblem::CoilsTouch);
    return Value(Between(moved, other).perMetre);
}

Outcome<SystemInductance> InductanceOf(const CoilSystem& system, const std::stop_token& stop) {
    const std::size_t count = system.coils.size();
    SystemInductance result;
    result.self.resize(count);
    result.mutual.assign(count, std::vector<CoilValue>(count));
    std::vector<std::vector<CoilValue>> slope(count, std::vector<CoilValue>(count));
    for (std::size_t i = 0; i < count; ++i) {
        if (stop.stop_requested()) return Outcome<SystemInductance>::Stopped();
        result.self[i] = SelfInductanceOf(system.coils[i]);
        for (std::size_t j = 0; j < count; ++j) {
            if (j == i) continue;
            if (stop.stop_requested()) return Outcome<SystemInductance>::Stopped();
            const Coil &moved = system.coils[i], &other = system.coils[j];
            if (Touch(moved, other)) {
                result.mutual[i][j] = slope[i][j] = Problem(CoilInductanceProblem::CoilsTouch);
                continue;
            }
            const MutualValue m = Between(moved, other);
            result.mutual[i][j] = Value(m.henries);
            slope[i][j] = Value(m.perMetre);
        }
    }
    // The sums, each missing with the first problem among its terms.
    X total = 0, energy = 0;
    std::optional<CoilInductanceProblem> problem;
    for (std::size_t i = 0; i < count; ++i)
        for (std::size_t j = 0; j < count; ++j) {
            const CoilValue& m = i == j ? result.self[i] : result.mutual[i][j];
            if (!m.value) {
                if (!problem) problem = m.problem;
                continue;
            }
            const X ii = system.coils[i].current, ij = system.coils[j].current;
            const X signs = (ii < 0 ? -1 : 1) * (ij < 0 ? -1 : 1);
            total += signs * *m.value;
            energy += ii * ij * *m.value / 2;
        }
    result.total = problem ? Problem(*problem) : Value(total);
    result.energy = problem ? Problem(*problem) : Value(energy);
    result.forceZ.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        X force = 0;
        std::optional<CoilInductanceProblem> missing;
        for (std::size_t j = 0; j < count; ++j) {
            if (j == i) continue;
            if (!slope[i][j].value) {
                missing = slope[i][j].problem;
                break;
            }
            force += X(system.coils[i].current) * system.coils[j].current * *slope[i][j].value;
        }
        result.forceZ[i] = missing ? Problem(*missing) : Value(force);
    }
    return Outcome<SystemInductance>::Finished(std::move(result));
}

std::string ProblemText(CoilInductanceProblem problem, Language language) {
    const bool english = language == Language::English;
    switch (problem) {
    case CoilInductanceProblem::LoopWithoutWire:
        return english ? "a loop's own inductance needs its wire's diameter (wire)"
                       : "La inductancia propia de una espira necesita el diámetro de su hilo.";
    case CoilInductanceProblem::WireNotBelowRadius:
        return english ? "the loop's wire is as thick as its radius"
                       : "El hilo de la espira es tan grueso como su radio.";
    case CoilInductanceProblem::WireThickerThanPitch:
        return english ? "the wire is thicker than the pitch l/N: its turns would overlap"
                       : "El hilo es más grueso que el paso l/N: las vueltas se solaparían.";
    case CoilInductanceProblem::CoilsTouch:
        return english ? "the coils touch: a loop on another loop or on a solenoid's edge"
                       : "Las bobinas se tocan: una espira sobre otra o en el borde de un solenoide.";
    case CoilInductanceProblem::NotFinite:
        return english ? "the value is beyond the range of double numbers"
                       : "El valor sale del rango de los números de doble precisión.";
    }
    return {};
}

}  // namespace trazemo::models
