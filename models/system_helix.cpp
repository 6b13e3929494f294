#include "models/system_helix.h"

#include <cmath>

#include "compute/errors.h"
#include "compute/extended.h"
#include "compute/fast_helix_field.h"
#include "compute/field_inputs.h"
#include "models/stop.h"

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
    return Winding{coil.TurnsPerMetre(), coil.radius * 100, coil.length * 100, coil.current, step};
}

HelixSumInputs HelixInputsOf(const Coil& solenoid, double step, const PlanePoint& at) {
    HelixSumInputs in;
    in.n = solenoid.TurnsPerMetre();
    in.L = solenoid.length;
    in.a = solenoid.radius;
    in.I = solenoid.current;
    in.x0 = 0;
    in.y0 = Metres(at.rhoCm);
    in.z0 = AxialFromLowerEnd(at.zCm - solenoid.centre * 100, in.L);
    in.dTheta = step;
    in.N = ExpectedSampleCount(in.L, Pitch(in.n), in.dTheta);
    return in;
}

bool HelixSumFits(const Coil& solenoid, double step) {
    try {
        const double p = Pitch(solenoid.TurnsPerMetre());
        const double count = SampleCount(solenoid.length, p, step);
        return count >= 0 && count <= 2147483647 && ExpectedSampleCount(solenoid.length, p, step) >= 0;
    } catch (const Error&) {
        return false;
    }
}

// The sum's point is (0, ρ) in the solenoid's frame: for ρ < 0 the point at
// T = 180°. The field of a current in +z has Bφ > 0 (CylindricalComponents).
Outcome<HelixPoint> SolenoidHelixAt(const Coil& solenoid, double step, const PlanePoint& at,
                                    const SumControl& control) {
    if (control.stop.stop_requested()) return Outcome<HelixPoint>::Stopped();
    std::function<void()> onStep;
    if (control.onStep || control.stop.stop_possible())
        onStep = [&] {
            ThrowIfStopped(control.stop);
            if (control.onStep) control.onStep();
        };
    try {
        FastSumOptions options;
        options.threads = control.threads;
        const HelixFieldResult sum = IntegrateHelixFieldFast(HelixInputsOf(solenoid, step, at), onStep, options);
        const CylindricalField f = CylindricalComponents(sum, at.rhoCm);
        return Outcome<HelixPoint>::Finished(HelixPoint{
            Field{Component::Of(f.bt), Component::Of(f.br), Component::Of(f.bz), Component::Of(f.b)}, sum.samples});
    } catch (const FloatingPointError& error) {
        return Outcome<HelixPoint>::Finished(
            HelixPoint{Field{Component::Missing(ReasonOf(error.Fault())), {}, {}, {}}, 0});
    } catch (const StopRequested&) {
        return Outcome<HelixPoint>::Stopped();
    }
}

Outcome<HelixPoint> SystemHelixAt(const CoilSystem& system, double step, const PlanePoint& at,
                                  const SumControl& control) {
    if (const std::optional<HelixRefusal> refusal = HelixRefusalOf(system))
        return Outcome<HelixPoint>::Failed(*refusal);
    // One solenoid's field is its own sum, |B| as the sum gives it.
    if (system.coils.size() == 1) return SolenoidHelixAt(system.coils.front(), step, at, control);
    Extended bt = 0, br = 0, bz = 0;
    std::int64_t samples = 0;
    for (const Coil& coil : system.coils) {
        const Outcome<HelixPoint> sum = SolenoidHelixAt(coil, step, at, control);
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
