#include "models/system_helix.h"

#include <cmath>

#include "compute/extended.h"

namespace trazemo::models {

namespace {

const char* KindWords(CoilKind kind, Language language) {
    const bool english = language == Language::English;
    switch (kind) {
    case CoilKind::Loop: return english ? "a loop" : "una espira";
    case CoilKind::Solenoid: return english ? "a solenoid" : "un solenoide";
    case CoilKind::Thick: return english ? "a thick coil" : "una bobina gruesa";
    }
    return "";
}

}  // namespace

std::optional<HelixRefusal> HelixRefusalOf(const CoilSystem& system) {
    for (std::size_t i = 0; i < system.coils.size(); ++i)
        if (system.coils[i].kind != CoilKind::Solenoid) return HelixRefusal{int(i) + 1, system.coils[i].kind};
    return std::nullopt;
}

std::string HelixRefusalText(const HelixRefusal& refusal, Language language) {
    if (language == Language::English)
        return "the helix model sums solenoids only: coil " + std::to_string(refusal.coil) + " is " +
               KindWords(refusal.kind, language);
    return "el modelo de hélice solo suma solenoides: la bobina " + std::to_string(refusal.coil) + " es " +
           KindWords(refusal.kind, language);
}

Winding WindingOfSolenoid(const Coil& coil, double step) {
    return Winding{coil.turns / coil.length, coil.radius * 100, coil.length * 100, coil.current, step};
}

Outcome<HelixPoint> SystemHelixAt(const CoilSystem& system, double step, double zoCm, double roCm,
                                  const SumControl& control) {
    if (const std::optional<HelixRefusal> refusal = HelixRefusalOf(system))
        return Outcome<HelixPoint>::Failed(*refusal);
    Extended bt = 0, br = 0, bz = 0;
    std::int64_t samples = 0;
    for (const Coil& coil : system.coils) {
        const Outcome<HelixPoint> sum = HelixAt(WindingOfSolenoid(coil, step), zoCm - coil.centre * 100, roCm, control);
        if (!sum.IsFinished()) return sum;
        const HelixPoint& part = sum.Value();
        if (!part.field.Whole()) return Outcome<HelixPoint>::Finished(HelixPoint{part.field, samples + part.samples});
        bt += *part.field.bt.value;
        br += *part.field.br.value;
        bz += *part.field.bz.value;
        samples += part.samples;
    }
    const Extended b = std::sqrt(bt * bt + br * br + bz * bz);
    return Outcome<HelixPoint>::Finished(HelixPoint{Field{Component::Finite(double(bt)), Component::Finite(double(br)),
                                                          Component::Finite(double(bz)), Component::Finite(double(b))},
                                                    samples});
}

}  // namespace trazemo::models
