/*
 * Turns typed coil descriptions into the SI coils that the field and inductance models work on.
 * Words are matched to kinds and keys through two tables, and values are kept as typed, in cm and
 * mm, until a coil is built. ProblemOf has to pass a description before CoilsOf expands it, since
 * the expansion reads the turns unchecked and repeats none of the tests. A preset becomes two or
 * three coils of one kind, loops or thick coils, placed about its centre.
 */
#include "models/coil_spec.h"

#include <array>
#include <cmath>

#include "compute/field_inputs.h"

namespace trazemo::models {

namespace {

struct KindWords {
    SpecKind kind;
    const char* word;
    const char* spanish;  // the coil's name in a sentence
};
// Looked up by the enum's numeric value as well as searched by word, so the rows must stand in
// SpecKind's order; a kind added in the middle of one must go to the same place in the other.
constexpr KindWords kKinds[] = {
    {SpecKind::Loop, "loop", "la espira"},
    {SpecKind::Solenoid, "solenoid", "el solenoide"},
    {SpecKind::Thick, "thick", "la bobina gruesa"},
    {SpecKind::Helmholtz, "helmholtz", "el par de Helmholtz"},
    {SpecKind::AntiHelmholtz, "anti-helmholtz", "el par anti-Helmholtz"},
    {SpecKind::Maxwell, "maxwell", "la bobina de Maxwell"},
    {SpecKind::MaxwellGradient, "maxwell-gradient", "el par de gradiente de Maxwell"},
};

struct KeyWords {
    CoilKey key;
    const char* word;
    const char* english;  // "the radius"
    const char* spanish;  // "El radio"
    bool feminine;
};
// Indexed by CoilKey's value in WordsOf, so the order of rows is bound to the enum, as is the slot
// array in CoilSpec::Set.
constexpr KeyWords kKeys[] = {
    {CoilKey::Z, "z", "the position z", "La posición z", true},
    {CoilKey::Radius, "radius", "the radius", "El radio", false},
    {CoilKey::Inner, "inner", "the inner radius", "El radio interior", false},
    {CoilKey::Outer, "outer", "the outer radius", "El radio exterior", false},
    {CoilKey::Length, "length", "the length", "La longitud", true},
    {CoilKey::Turns, "turns", "the number of turns", "El número de vueltas", false},
    {CoilKey::Current, "current", "the current", "La corriente", true},
    {CoilKey::Spacing, "spacing", "the spacing", "La separación", true},
    {CoilKey::Wire, "wire", "the wire's diameter", "El diámetro del hilo", false},
};
// The order decides which problem is reported first when a description has several of the same
// sort.
constexpr std::array kAllKeys{CoilKey::Z,     CoilKey::Radius,  CoilKey::Inner,   CoilKey::Outer, CoilKey::Length,
                              CoilKey::Turns, CoilKey::Current, CoilKey::Spacing, CoilKey::Wire};

const KeyWords& WordsOf(CoilKey key) { return kKeys[std::size_t(key)]; }

// A preset takes both a radius and the three section keys, because it can be built of loops or of
// thick coils. A thick coil takes no wire and no single radius.
bool TakesKey(SpecKind kind, CoilKey key) {
    switch (key) {
    case CoilKey::Z:
    case CoilKey::Turns:
    case CoilKey::Current: return true;
    case CoilKey::Radius: return kind != SpecKind::Thick;
    case CoilKey::Inner:
    case CoilKey::Outer: return kind != SpecKind::Loop && kind != SpecKind::Solenoid;
    case CoilKey::Length: return kind != SpecKind::Loop;
    case CoilKey::Spacing: return IsPreset(kind);
    case CoilKey::Wire: return kind != SpecKind::Thick;
    }
    return false;
}

// The keys the kind cannot do without (a preset's radius is checked apart).
bool NeedsKey(SpecKind kind, CoilKey key) {
    switch (kind) {
    case SpecKind::Loop: return key == CoilKey::Radius || key == CoilKey::Turns;
    case SpecKind::Solenoid: return key == CoilKey::Radius || key == CoilKey::Length || key == CoilKey::Turns;
    case SpecKind::Thick:
        return key == CoilKey::Inner || key == CoilKey::Outer || key == CoilKey::Length || key == CoilKey::Turns;
    // For a preset only the turns are needed outright; ProblemOf then asks for either a radius or
    // a whole section.
    default: return key == CoilKey::Turns;
    }
}

// The turns count as a size and so must be above 0, while z and the current may be zero or
// negative.
bool IsSize(CoilKey key) { return key != CoilKey::Z && key != CoilKey::Current; }

// A size in SI units: cm to m, the wire's mm to m; the turns as they are.
double InSI(CoilKey key, double value) {
    if (key == CoilKey::Wire) return value / 1000;
    if (key == CoilKey::Turns) return value;
    return Metres(value);
}

// A key that was not typed becomes 0. For the wire that 0 means "not given", and SelfInductanceOf
// then leaves out the solenoid's wire corrections.
double SI(const CoilSpec& spec, CoilKey key) { return InSI(key, spec.Value(key).value_or(0)); }

// One section key is enough to make a preset thick; ProblemOf then insists on the other two.
bool ThickSection(const CoilSpec& spec) { return spec.length || spec.inner || spec.outer; }

// One coil of the typed section and wire at `centre` (m), with radius scaled by `scale`.
Coil CoilAt(const CoilSpec& spec, CoilKind kind, double scale, double turns, double centre, double current) {
    Coil coil;
    coil.kind = kind;
    // The scale acts on the radii alone: length and wire stay as typed. Radius and section are
    // both filled in, and the kind tells the models which of them to read.
    coil.radius = SI(spec, CoilKey::Radius) * scale;
    coil.inner = SI(spec, CoilKey::Inner) * scale;
    coil.outer = SI(spec, CoilKey::Outer) * scale;
    coil.length = kind == CoilKind::Loop ? 0 : SI(spec, CoilKey::Length);
    coil.turns = turns;
    coil.centre = centre;
    coil.current = current;
    coil.wireDiameter = SI(spec, CoilKey::Wire);
    return coil;
}

}  // namespace

const char* SpecKindWord(SpecKind kind) { return kKinds[std::size_t(kind)].word; }

std::optional<SpecKind> SpecKindOfWord(std::string_view word) {
    for (const KindWords& k : kKinds)
        if (word == k.word) return k.kind;
    return std::nullopt;
}

bool IsPreset(SpecKind kind) { return kind != SpecKind::Loop && kind != SpecKind::Solenoid && kind != SpecKind::Thick; }

const char* CoilKeyWord(CoilKey key) { return WordsOf(key).word; }

std::optional<CoilKey> CoilKeyOfWord(std::string_view word) {
    for (const KeyWords& k : kKeys)
        if (word == k.word) return k.key;
    return std::nullopt;
}

std::optional<double> CoilSpec::Value(CoilKey key) const {
    switch (key) {
    case CoilKey::Z: return z;
    case CoilKey::Radius: return radius;
    case CoilKey::Inner: return inner;
    case CoilKey::Outer: return outer;
    case CoilKey::Length: return length;
    case CoilKey::Turns: return turns;
    case CoilKey::Current: return current;
    case CoilKey::Spacing: return spacing;
    case CoilKey::Wire: return wire;
    }
    return std::nullopt;
}

void CoilSpec::Set(CoilKey key, double value) {
    // The order of these pointers must follow CoilKey, since the key's value picks the slot.
    std::optional<double>* slots[] = {&z, &radius, &inner, &outer, &length, &turns, &current, &spacing, &wire};
    *slots[std::size_t(key)] = value;
}

std::optional<SpecFault> SizeFault(CoilKey key, double typed) {
    // Written as a negated comparison so that NaN, which compares false with everything, is
    // refused too.
    if (!(typed > 0) || !std::isfinite(typed)) return SpecFault::NotPositive;
    // A positive number can still underflow in the conversion: a wire of 5e-324 mm divided by 1000
    // is 0 m.
    if (!(InSI(key, typed) > 0)) return SpecFault::ZeroInMetres;
    return std::nullopt;
}

// Returns the first problem found, or nothing. Keys are checked for presence before their values
// are looked at, which is what lets the last test dereference the turns: every kind needs them.
std::optional<SpecProblem> ProblemOf(const CoilSpec& spec, double current) {
    for (CoilKey key : kAllKeys) {
        const std::optional<double> value = spec.Value(key);
        if (value && !TakesKey(spec.kind, key)) return SpecProblem{key, SpecFault::NotForKind};
        if (!value && NeedsKey(spec.kind, key)) return SpecProblem{key, SpecFault::Missing};
    }
    if (IsPreset(spec.kind)) {
        const bool all = spec.length && spec.inner && spec.outer;
        // Names the first key missing, in the order length, inner, outer: with only the length
        // typed, the problem is reported on the inner radius.
        if (ThickSection(spec) && !all)
            return SpecProblem{!spec.length ? CoilKey::Length : !spec.inner ? CoilKey::Inner : CoilKey::Outer,
                               SpecFault::NotAllThree};
        if (!spec.radius && !all) return SpecProblem{CoilKey::Radius, SpecFault::Missing};
    }
    // A coil's own current takes precedence over the common one, and CoilsOf makes the same
    // choice, so the value tested is the value used.
    const double amperes = spec.current.value_or(current);
    if (!std::isfinite(spec.z.value_or(0))) return SpecProblem{CoilKey::Z, SpecFault::NotFinite};
    if (!std::isfinite(amperes)) return SpecProblem{CoilKey::Current, SpecFault::NotFinite};
    for (CoilKey key : kAllKeys) {
        const std::optional<double> value = spec.Value(key);
        if (!value || !IsSize(key)) continue;
        if (const std::optional<SpecFault> fault = SizeFault(key, *value)) return SpecProblem{key, *fault};
    }
    // Compared in metres, as the coil will hold them, and strictly: equal radii would give a
    // thickness of 0, by which the mutual inductance divides.
    if (spec.inner && spec.outer && !(SI(spec, CoilKey::Inner) < SI(spec, CoilKey::Outer)))
        return SpecProblem{CoilKey::Inner, SpecFault::InnerNotBelowOuter};
    // Two finite factors can overflow together: 1e200 turns at 1e200 A give infinity.
    if (!std::isfinite(*spec.turns * amperes)) return SpecProblem{CoilKey::Current, SpecFault::Overflows};
    return std::nullopt;
}

std::string ProblemText(const SpecProblem& problem, SpecKind kind, Language language) {
    const KeyWords& key = WordsOf(problem.key);
    const bool english = language == Language::English;
    const std::string name = english ? key.english : key.spanish;
    // Spanish adjectives agree with the key's gender: "La longitud es necesaria" but "El radio es
    // necesario".
    const char* ending = key.feminine ? "a" : "o";
    switch (problem.fault) {
    case SpecFault::Missing:
        return english ? std::string("a ") + SpecKindWord(kind) + " needs " + name
                       : name + " es necesari" + ending + " para " + kKinds[std::size_t(kind)].spanish + ".";
    case SpecFault::NotForKind:
        return english ? std::string("a ") + SpecKindWord(kind) + " takes no " + key.word
                       : std::string(kKinds[std::size_t(kind)].spanish) + " no admite «" + key.word + "».";
    case SpecFault::NotFinite:
        return english ? name + " must be finite" : name + " debe ser un número finito.";
    case SpecFault::NotPositive:
        return english ? name + " must be above 0" : name + " debe ser positiv" + ending + ".";
    case SpecFault::ZeroInMetres:
        return english ? name + " is so small that it is 0 in metres"
                       : name + " es tan pequeñ" + ending + " que en metros es cero.";
    case SpecFault::InnerNotBelowOuter:
        return english ? "the inner radius must be below the outer one"
                       : "El radio interior debe ser menor que el exterior.";
    case SpecFault::NotAllThree:
        return english ? "thick coils of a preset need length, inner and outer together"
                       : "Las bobinas gruesas de un conjunto necesitan a la vez longitud, radio interior y exterior.";
    case SpecFault::Overflows:
        return english ? "the product of turns and current overflows"
                       : "El número de vueltas por la corriente se desborda.";
    case SpecFault::SurfaceCurrentOverflows:
        return english ? "the product of turns and current overflows"
                       : "Las vueltas por metro por la corriente dan una corriente superficial que se desborda.";
    }
    return {};
}

// Expects a description that ProblemOf has passed with the same current.
std::vector<Coil> CoilsOf(const CoilSpec& spec, double current) {
    const double amperes = spec.current.value_or(current), turns = *spec.turns;
    const double centre = Metres(spec.z.value_or(0));
    switch (spec.kind) {
    case SpecKind::Loop: return {CoilAt(spec, CoilKind::Loop, 1, turns, centre, amperes)};
    case SpecKind::Solenoid: return {CoilAt(spec, CoilKind::Solenoid, 1, turns, centre, amperes)};
    case SpecKind::Thick: return {CoilAt(spec, CoilKind::Thick, 1, turns, centre, amperes)};
    default: break;
    }
    const bool thick = ThickSection(spec);
    const CoilKind kind = thick ? CoilKind::Thick : CoilKind::Loop;
    // The radius that sets a preset's default spacing. A typed one wins even for thick coils;
    // otherwise it is the mean of the section, so 4 and 6 cm give 0.05 m.
    const double radius = spec.radius ? SI(spec, CoilKey::Radius)
                                      : (SI(spec, CoilKey::Inner) + SI(spec, CoilKey::Outer)) / 2;
    // The typed spacing is the full distance between the outermost centres, hence the half.
    const auto halfSpacing = [&](double defaultHalf) {
        return spec.spacing ? SI(spec, CoilKey::Spacing) / 2 : defaultHalf;
    };
    switch (spec.kind) {
    case SpecKind::Helmholtz:
    case SpecKind::AntiHelmholtz: {
        // Coils one radius apart: with 0.05 m they sit 0.025 m either side of the centre, where
        // equal currents cancel the field's second derivative along the axis. The anti pair
        // reverses the upper coil.
        const double half = halfSpacing(radius / 2), sign = spec.kind == SpecKind::AntiHelmholtz ? -1 : 1;
        return {CoilAt(spec, kind, 1, turns, centre - half, amperes),
                CoilAt(spec, kind, 1, turns, centre + half, sign * amperes)};
    }
    case SpecKind::Maxwell: {
        // The three coils lie on one sphere, as 4/7 + 3/7 = 1. For 10 cm and 64 turns the side
        // coils have a radius of 7.56 cm and 49 turns, at 6.55 cm either side. Turns may come out
        // fractional.
        const double scale = std::sqrt(4.0 / 7.0), half = halfSpacing(std::sqrt(3.0 / 7.0) * radius);
        const double sideTurns = 49.0 / 64.0 * turns;
        return {CoilAt(spec, kind, 1, turns, centre, amperes),
                CoilAt(spec, kind, scale, sideTurns, centre - half, amperes),
                CoilAt(spec, kind, scale, sideTurns, centre + half, amperes)};
    }
    case SpecKind::MaxwellGradient: {
        // Opposed coils √3 radii apart cancel the cubic term of the axial field, leaving the
        // gradient uniform to that order: 10 cm puts them 8.66 cm from the centre.
        const double half = halfSpacing(std::sqrt(3.0) / 2 * radius);
        return {CoilAt(spec, kind, 1, turns, centre - half, amperes),
                CoilAt(spec, kind, 1, turns, centre + half, -amperes)};
    }
    default: return {};
    }
}

// Coils keep the order of their descriptions, but a preset adds several, so a coil's index need
// not be its description's. For Maxwell the middle coil comes first.
CoilSystem SystemOf(const std::vector<CoilSpec>& specs, double current) {
    CoilSystem system;
    for (const CoilSpec& spec : specs)
        for (const Coil& coil : CoilsOf(spec, current)) system.coils.push_back(coil);
    return system;
}

}  // namespace trazemo::models
