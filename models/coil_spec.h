#pragma once
// A coil or a preset as its user types it (cm, mm, A), its one check with a
// reason naming the key, and its one conversion to the coils of a system
// (coil.h). The winding (winding.h) is checked by the same rules and named by
// the same words.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "models/coil.h"
#include "models/reason.h"

namespace trazemo::models {

enum class SpecKind { Loop, Solenoid, Thick, Helmholtz, AntiHelmholtz, Maxwell, MaxwellGradient };

// The kind's word ("anti-helmholtz"), and the kind of a word.
const char* SpecKindWord(SpecKind kind);
std::optional<SpecKind> SpecKindOfWord(std::string_view word);
bool IsPreset(SpecKind kind);

// The values a coil may be given, each by its key.
enum class CoilKey { Z, Radius, Inner, Outer, Length, Turns, Current, Spacing, Wire };
const char* CoilKeyWord(CoilKey key);  // "radius"
std::optional<CoilKey> CoilKeyOfWord(std::string_view word);

// A coil or a preset as typed: lengths in cm, the wire in mm, each value
// present only when given.
//   loop      radius, turns; [wire]
//   solenoid  radius, length, turns; [wire]
//   thick     inner, outer, length, turns
//   presets   radius R and turns N per coil, each coil a loop; or length, inner and outer
//             (all three) for thick coils, R then defaulting to their mean radius; [spacing]
// and z (default 0, the middle of a preset) and current (default: the caller's) for every kind.
struct CoilSpec {
    SpecKind kind = SpecKind::Loop;
    std::optional<double> z, radius, inner, outer, length, turns, current, spacing, wire;

    std::optional<double> Value(CoilKey key) const;
    void Set(CoilKey key, double value);
};

// Why a spec gives no coil: what is wrong with which key.
enum class SpecFault {
    Missing,         // the kind needs the key
    NotForKind,      // the kind takes no such key
    NotFinite,       // z or current beyond the double range
    NotPositive,     // a size or the turns at or below 0
    ZeroInMetres,    // so small that it is 0 in SI units
    InnerNotBelowOuter,
    NotAllThree,     // a preset's length, inner and outer come together or not at all
    Overflows,       // N·I beyond the double range
    SurfaceCurrentOverflows,  // the winding's n·I beyond the double range
};
struct SpecProblem {
    CoilKey key = CoilKey::Radius;
    SpecFault fault = SpecFault::Missing;

    bool operator==(const SpecProblem&) const = default;
};

// The one check of a size as typed (a length in cm, the wire in mm, the
// turns): finite and above 0 (else NotPositive), and still above 0 in SI
// units (else ZeroInMetres).
std::optional<SpecFault> SizeFault(CoilKey key, double typed);

// The one check: nothing when CoilsOf can convert the typed coil, with
// `current` standing for a current it does not give.
std::optional<SpecProblem> ProblemOf(const CoilSpec& spec, double current);

// The problem's words, naming the key: English for the command lines
// ("the radius must be above 0"), Spanish for the explorer. The kind names the
// coil where the words need it (the winding is a solenoid).
std::string ProblemText(const SpecProblem& problem, SpecKind kind, Language language);
// The words of a problem as an outcome's failure: the winding's (a solenoid).
inline std::string FailureText(const SpecProblem& problem, Language language, char) {
    return ProblemText(problem, SpecKind::Solenoid, language);
}

// The one conversion to SI: the coil, or a preset's coils in order. The typed
// coil must pass ProblemOf.
//   helmholtz        two equal coils at z ± R/2 (spacing: at z ± spacing/2)
//   anti-helmholtz   the same, the second one's current reversed
//   maxwell          a coil of R with N turns at z, then two of √(4/7)·R with 49/64·N turns
//                    at z ± √(3/7)·R (spacing: at z ± spacing/2); thick coils scale
//                    both radii by √(4/7) and keep their length
//   maxwell-gradient two opposite coils at z ± (√3/2)·R (spacing: at z ± spacing/2)
std::vector<Coil> CoilsOf(const CoilSpec& spec, double current);

// The system of the specs in order, presets expanded in place; each spec must
// pass ProblemOf.
CoilSystem SystemOf(const std::vector<CoilSpec>& specs, double current);

}  // namespace trazemo::models
