/*
 * Supplies the starting inputs, turns inputs into a field request, compares them and validates the
 * winding. SameAnswer builds on SameField and adds the probe or the wire only for answers that
 * read them. InputsProblem returns the first fault it finds, with the field to mark.
 */
#include "explorer/explorer_inputs.h"

#include <cmath>
#include <numbers>

#include "models/inductance.h"

namespace trazemo::explorer {

namespace {

// Beyond this a single point's sum takes seconds and a map hours: the step is
// surely a typo. The convergence sweep goes ten times finer, still within the
// sum's 32-bit sample counter.
constexpr double kMaxSamplesPerPoint = 1e8;

}  // namespace

Inputs DefaultInputs() {
    const models::InductanceRequest inductance = models::DefaultInductanceRequest();
    return {inductance.winding, std::nullopt, {}, inductance.wireDiameterMm};
}

// The angle step is compared too, as part of the winding, which counts even when a system is set.
bool SameField(const Inputs& a, const Inputs& b) { return a.winding == b.winding && a.system == b.system; }

models::FieldRequest RequestFor(const Inputs& inputs, const models::PointSet& points, models::ModelSet models) {
    // With a system, only the step is taken from the winding.
    if (!inputs.system) return models::RequestOf(inputs.winding, points, models);
    return models::FieldRequest{*inputs.system, points, models, inputs.winding.step};
}

bool SameAnswer(const Inputs& a, const Inputs& b, InputsRead read) {
    return SameField(a, b) && (!read.probe || a.probe == b.probe) && (!read.wire || a.wireMm == b.wireMm);
}

double SamplesPerPoint(const models::Winding& inputs) {
    const models::Coil solenoid = models::SolenoidOf(inputs);
    // Turns times 2π over the step: 1000 turns/m along 0.3 m are 300 turns, so a step of 0.001 rad
    // gives about 1.9 million samples.
    return 2 * std::numbers::pi * solenoid.TurnsPerMetre() * solenoid.length / inputs.step;
}

namespace {

InputField FieldOf(const models::SpecProblem& problem) {
    switch (problem.key) {
    case models::CoilKey::Radius: return InputField::Radius;
    case models::CoilKey::Length: return InputField::Length;
    case models::CoilKey::Current: return InputField::Current;
    // The fault still has its text, but no field to mark.
    default: return InputField::None;
    }
}

}  // namespace

// The order matters: SamplesPerPoint divides by the step, so it runs only once the step is known
// to be positive and finite. The negated comparisons also reject NaN, which a plain "<= 0" would
// let through.
InputsFault InputsProblem(const models::Winding& w) {
    if (!(w.turns > 0) || !std::isfinite(w.turns))
        return {QStringLiteral("Las vueltas por metro deben ser positivas."), InputField::Turns};
    // The current sheet of the same winding, as the models check it.
    if (const std::optional<models::SpecProblem> problem = models::ProblemFor(w, models::Model::Sheet))
        return {QString::fromStdString(models::ProblemText(*problem, models::SpecKind::Solenoid, models::Language::Spanish)),
                FieldOf(*problem)};
    if (!(w.step > 0) || !std::isfinite(w.step))
        return {QStringLiteral("El paso angular debe ser positivo."), InputField::Step};
    if (!(SamplesPerPoint(w) <= kMaxSamplesPerPoint))
        return {QStringLiteral("El paso angular es demasiado fino para estas vueltas por metro y esta longitud: "
                               "cada punto sumaría más de cien millones de muestras."),
                InputField::Step};
    return {};
}

}  // namespace trazemo::explorer
