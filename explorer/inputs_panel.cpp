#include "explorer/inputs_panel.h"

#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <cmath>

#include "explorer/number_field.h"
#include "models/inductance.h"

namespace trazemo::explorer {

namespace {

// The wire's diameter as shown: 0.9/n has all 15 digits, of which these few are read.
constexpr int kWireDigits = 6;
// A fitted value as shown: beyond its uncertainty's digits, and short enough to read.
constexpr int kFittedDigits = 6;

}  // namespace

InputsPanel::InputsPanel(char separator, QWidget* parent) : QGroupBox(tr("Bobinado"), parent), separator_(separator) {
    auto* form = new QFormLayout(this);
    auto add = [&](const QString& text, const QString& label, const QString& name, const QString& tip,
                   void (InputsPanel::*edited)() = &InputsPanel::FieldEdited) {
        auto* field = new NumberField(label, name, QString(), this);
        field->setToolTip(tip);
        form->addRow(text, field);
        // At every key the field's problem shows, and what runs for the old value stops;
        // the new value is taken once the typing settles.
        connect(field, &NumberField::Edited, this, &InputsPanel::FieldTyped);
        connect(field, &NumberField::Settled, this, edited);
        return field;
    };
    turns_ = add(tr("&Vueltas por metro:"), tr("Vueltas por metro"), QStringLiteral("Vueltas por metro"),
                 tr("Número de vueltas del hilo por metro de bobina, n. El campo dentro de una bobina larga es "
                    "μ0·n·I."));
    radius_ = add(tr("&Radio (cm):"), tr("Radio"), QStringLiteral("Radio en centímetros"),
                  tr("Radio a de la bobina, del eje al hilo, en centímetros."));
    length_ = add(tr("&Longitud (cm):"), tr("Longitud"), QStringLiteral("Longitud en centímetros"),
                  tr("Longitud L de la bobina a lo largo de su eje, en centímetros; su centro está en Zo = 0."));
    current_ = add(tr("&Corriente (A):"), tr("Corriente"), QStringLiteral("Corriente en amperios"),
                   tr("Corriente I del hilo en amperios; con signo negativo el campo se invierte."));
    wire_ = add(tr("Diámetro del &hilo (mm):"), tr("Diámetro del hilo"), QStringLiteral("Diámetro del hilo en milímetros"),
                tr("Diámetro del hilo en milímetros, para la inductancia. Mientras no se escriba, es el 90 % del "
                   "paso entre vueltas, 1/n: un hilo aislado bien apretado."),
                &InputsPanel::WireEdited);
    step_ = add(tr("&Paso angular (rad):"), tr("Paso angular"), QStringLiteral("Paso angular de la suma en radianes"),
                tr("Ángulo, en radianes, entre dos puntos consecutivos de la suma a lo largo de la hélice. "
                   "Más fino es más exacto y más lento; la pestaña Convergencia muestra cuánto cambia."));
    auto* defaults = new QPushButton(tr("Valores por &defecto"), this);
    defaults->setAccessibleName(QStringLiteral("Restablecer los valores por defecto"));
    defaults->setToolTip(tr("Vuelve a los valores con los que abre la ventana."));
    form->addRow(defaults);
    problem_ = new QLabel(this);
    problem_->setWordWrap(true);
    problem_->setStyleSheet(QStringLiteral("color: #a00000;"));
    // A screen reader hears the problem itself: the label's name is its text.
    problem_->setAccessibleDescription(QStringLiteral("Problema en los datos"));
    form->addRow(problem_);
    connect(defaults, &QPushButton::clicked, this, [this] {
        ShowDefaults();
        FieldEdited();
    });
    ShowDefaults();
}

void InputsPanel::ShowDefaults() {
    const models::Winding d = models::DefaultWinding();
    turns_->ShowValue(d.turns, separator_);
    radius_->ShowValue(d.radiusCm, separator_);
    length_->ShowValue(d.lengthCm, separator_);
    current_->ShowValue(d.current, separator_);
    ShowWireOf(d.turns);
    wireTyped_ = false;
    step_->ShowValue(d.step, separator_);
    for (NumberField* field : {turns_, radius_, length_, current_, wire_, step_}) field->SetFault(QString());
    ShowProblem(QString());
}

void InputsPanel::ShowWinding(const models::Winding& winding) {
    const std::pair<NumberField*, double> shown[] = {
        {turns_, winding.turns}, {radius_, winding.radiusCm}, {length_, winding.lengthCm}, {current_, winding.current}};
    for (const auto& [field, value] : shown) {
        field->ShowRounded(value, kFittedDigits, separator_);
        field->setCursorPosition(0);
    }
    FieldEdited();
}

void InputsPanel::ShowWireOf(double turnsPerMetre) {
    wire_->ShowRounded(models::DefaultWireDiameterMm(turnsPerMetre), kWireDigits, separator_);
    wire_->setCursorPosition(0);  // its leading digits, where the field is narrower than its text
}

void InputsPanel::ShowProblem(const QString& problem) {
    if (problem == problem_->text()) return;
    problem_->setText(problem);
    problem_->setAccessibleName(problem);
    emit ProblemChanged(problem);
}

std::optional<models::Winding> InputsPanel::ValidInputs() {
    for (NumberField* field : {turns_, radius_, length_, current_, wire_, step_}) field->SetFault(QString());
    for (NumberField* field : {turns_, radius_, length_, current_, wire_, step_}) {
        if (const QString problem = field->ProblemText(); !problem.isEmpty()) {
            ShowProblem(problem);
            return std::nullopt;
        }
    }
    const models::Winding inputs{*turns_->Value(), *radius_->Value(), *length_->Value(), *current_->Value(),
                                 *step_->Value()};
    // A wire whose turns would overlap leaves the helix and Rosa out of the inductance, not the rest.
    wire_->SetCaution(models::InputProblem({inputs, *wire_->Value()}) == models::InductanceProblem::WireThickerThanPitch
                          ? tr("Diámetro del hilo: más grueso que el paso 1/n; la inductancia de la hélice y la de "
                               "Rosa no se calculan.")
                          : QString());
    const InputsFault fault = InputsProblem(inputs);
    NumberField* const fields[] = {nullptr, turns_, radius_, length_, current_, step_};
    if (NumberField* field = fields[int(fault.field)]) field->SetFault(fault.text);
    ShowProblem(fault.text);
    if (!fault.text.isEmpty()) return std::nullopt;
    return inputs;
}

void InputsPanel::FieldTyped() {
    ValidInputs();
    emit Typing(sender() == wire_);
}

void InputsPanel::FieldEdited() {
    windingPending_ = true;
    const std::optional<double> turns = turns_->Value();
    // So few turns per metre that their pitch is beyond the double range keep the wire as it was.
    if (!wireTyped_ && turns && *turns > 0 && std::isfinite(models::DefaultWireDiameterMm(*turns)))
        ShowWireOf(*turns);
    if (const std::optional<models::Winding> inputs = ValidInputs()) {
        windingPending_ = false;
        emit InputsChanged(*inputs);
    }
}

void InputsPanel::WireEdited() {
    wireTyped_ = true;
    const std::optional<models::Winding> inputs = ValidInputs();
    if (!inputs) return;
    if (windingPending_) {
        windingPending_ = false;
        emit InputsChanged(*inputs);
    } else {
        emit WireDiameterChanged(*wire_->Value());
    }
}

}  // namespace trazemo::explorer
