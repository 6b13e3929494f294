#include "explorer/inputs_panel.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <cmath>

#include "explorer/coil_table.h"
#include "explorer/number_field.h"
#include "models/coil_spec.h"
#include "models/inductance.h"

namespace trazemo::explorer {

namespace {

// The wire's diameter as shown: 0.9/n has all 15 digits, of which these few are read.
constexpr int kWireDigits = 6;
// A fitted value as shown: beyond its uncertainty's digits, and short enough to read.
constexpr int kFittedDigits = 6;
// The turns of each coil of a preset as the window opens.
constexpr double kDefaultCoilTurns = 100;

// The chooser's presets, in its order after "Solenoide".
constexpr models::SpecKind kPresets[] = {models::SpecKind::Helmholtz, models::SpecKind::AntiHelmholtz,
                                         models::SpecKind::Maxwell, models::SpecKind::MaxwellGradient};

bool IsPresetChoice(SystemChoice choice) { return choice != SystemChoice::Solenoid && choice != SystemChoice::Custom; }

// The same coils, whatever wire the file gave them (the wire's field holds it).
bool SameCoils(models::CoilSystem a, models::CoilSystem b) {
    for (models::CoilSystem* system : {&a, &b})
        for (models::Coil& coil : system->coils) coil.wireDiameter = 0;
    return a == b;
}

}  // namespace

InputsPanel::InputsPanel(char separator, QWidget* parent) : QGroupBox(tr("Bobinado"), parent), separator_(separator) {
    auto* form = form_ = new QFormLayout(this);
    chooser_ = new QComboBox(this);
    chooser_->addItems({tr("Solenoide"), tr("Par de Helmholtz"), tr("Par anti-Helmholtz"), tr("Bobina de Maxwell"),
                        tr("Par de gradiente de Maxwell"), tr("Personalizado")});
    chooser_->setAccessibleName(QStringLiteral("Sistema de bobinas"));
    // As wide as the fields, not as its longest name: the window keeps its smallest width.
    chooser_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    chooser_->setMinimumContentsLength(6);
    chooser_->setToolTip(tr("Un solenoide, un conjunto de bobinas de radio, vueltas y corriente dados, o cualquier "
                            "sistema de bobinas coaxiales escrito en la tabla."));
    auto* chooserLabel = new QLabel(tr("Sistema de &bobinas:"), this);
    chooserLabel->setBuddy(chooser_);
    form->addRow(chooserLabel, chooser_);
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
    coilTurns_ = add(tr("Vueltas por bobina:"), tr("Vueltas por bobina"), QStringLiteral("Vueltas de cada bobina"),
                     tr("Número de vueltas de cada bobina del conjunto (las de Maxwell de los lados llevan 49/64 de "
                        "ellas)."));
    coils_ = new CoilTable(separator, this);
    coils_->setToolTip(tr("Las bobinas del sistema, una por fila, en cm y A; cambiar una celda hace el sistema "
                          "personalizado."));
    form->addRow(coils_);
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
    connect(chooser_, &QComboBox::activated, this, [this] { Choose(Choice()); });
    connect(coils_, &CoilTable::Edited, this, &InputsPanel::CellEdited);
    connect(coils_, &CoilTable::Typing, this, [this] { emit Typing(InputPart::Field); });
    ShowDefaults();
}

SystemChoice InputsPanel::Choice() const { return SystemChoice(chooser_->currentIndex()); }

void InputsPanel::ShowRowsOf(SystemChoice choice) {
    const bool solenoid = choice == SystemChoice::Solenoid, preset = IsPresetChoice(choice);
    // The wire is every loop's and solenoid's, for their inductance.
    for (NumberField* field : {turns_, length_}) form_->setRowVisible(field, solenoid);
    for (NumberField* field : {radius_, current_}) form_->setRowVisible(field, solenoid || preset);
    form_->setRowVisible(coilTurns_, preset);
    form_->setRowVisible(coils_, !solenoid);
}

void InputsPanel::Choose(SystemChoice choice) {
    // A system typed from nothing starts as the solenoid of the fields.
    if (choice == SystemChoice::Custom && coils_->Rows() == 0) {
        models::Winding winding = models::DefaultWinding();
        for (auto [field, value] : {std::pair{turns_, &winding.turns}, std::pair{radius_, &winding.radiusCm},
                                    std::pair{length_, &winding.lengthCm}, std::pair{current_, &winding.current}})
            if (const std::optional<double> typed = field->Value()) *value = *typed;
        if (winding.turns > 0 && std::isfinite(winding.turns) && !models::ProblemFor(winding, models::Model::Sheet))
            coils_->ShowCoils(models::SystemOf(winding).coils);
        else
            coils_->ShowCoils(models::SystemOf(models::DefaultWinding()).coils);
    }
    chooser_->setCurrentIndex(int(choice));
    ShowRowsOf(choice);
    FieldEdited();
}

void InputsPanel::ShowSystem(const models::CoilSystem& system) {
    coils_->ShowCoils(system.coils);
    Choose(SystemChoice::Custom);
}

std::vector<models::CoilSpec> InputsPanel::SystemSpecs() const {
    std::vector<models::CoilSpec> specs = coils_->Specs();
    if (Choice() == SystemChoice::Solenoid) {
        // The winding as the system of one solenoid.
        const models::Winding winding{*turns_->Value(), *radius_->Value(), *length_->Value(), *current_->Value(), 0};
        specs = {SpecOfCoil(models::SystemOf(winding).coils.front())};
    }
    for (models::CoilSpec& spec : specs)
        if (spec.kind != models::SpecKind::Thick) spec.wire = wire_->Value();
    return specs;
}

void InputsPanel::ShowSystemFile(const std::vector<models::CoilSpec>& specs) {
    const models::CoilSystem system = models::SystemOf(specs, current_->Value().value_or(1));
    std::optional<double> wire;
    bool shared = true;
    for (const models::Coil& coil : system.coils) {
        if (coil.kind == models::CoilKind::Thick) continue;
        if (!wire) wire = coil.wireDiameter * 1000;
        shared = shared && coil.wireDiameter * 1000 == *wire;
    }
    if (wire && shared && *wire > 0) {
        wire_->ShowRounded(*wire, kWireDigits, separator_);
        wireTyped_ = true;
    }
    if (specs.size() == 1 && ShowAsPreset(specs.front(), system)) return;
    ShowSystem(system);
}

bool InputsPanel::ShowAsPreset(const models::CoilSpec& spec, const models::CoilSystem& system) {
    const auto preset = std::find(std::begin(kPresets), std::end(kPresets), spec.kind);
    // The chooser's presets are of loops at the middle, by their radius, turns and current alone.
    if (preset == std::end(kPresets) || !spec.radius || !spec.turns || spec.inner || spec.outer || spec.length ||
        spec.spacing || spec.z.value_or(0) != 0)
        return false;
    const QString texts[] = {radius_->text(), coilTurns_->text(), current_->text()};
    radius_->ShowValue(*spec.radius, separator_);
    coilTurns_->ShowValue(*spec.turns, separator_);
    current_->ShowValue(spec.current.value_or(current_->Value().value_or(1)), separator_);
    // The preset as the fields now read (FillPreset): the file's coils only if nothing was rounded.
    const models::CoilSpec shown = PresetSpec(spec.kind);
    if (!models::ProblemOf(shown, 0) && SameCoils(models::SystemOf({shown}, 0), system)) {
        Choose(SystemChoice(int(preset - std::begin(kPresets)) + 1));
        return true;
    }
    // A number the fields do not show whole: the file's own coils instead (ShowSystem).
    radius_->setText(texts[0]);
    coilTurns_->setText(texts[1]);
    current_->setText(texts[2]);
    return false;
}

void InputsPanel::CellEdited() {
    // The table is no longer the preset's.
    if (Choice() != SystemChoice::Custom) {
        chooser_->setCurrentIndex(int(SystemChoice::Custom));
        ShowRowsOf(SystemChoice::Custom);
    }
    FieldEdited();
}

models::CoilSpec InputsPanel::PresetSpec(models::SpecKind kind) const {
    models::CoilSpec spec;
    spec.kind = kind;
    spec.radius = radius_->Value();
    spec.turns = coilTurns_->Value();
    spec.current = current_->Value();
    return spec;
}

QString InputsPanel::FillPreset() {
    const models::CoilSpec spec = PresetSpec(kPresets[int(Choice()) - 1]);
    const std::optional<models::SpecProblem> problem = models::ProblemOf(spec, 0);
    if (!problem) {
        coils_->ShowCoils(models::CoilsOf(spec, 0));
        return {};
    }
    const QString text = QString::fromStdString(models::ProblemText(*problem, spec.kind, models::Language::Spanish));
    NumberField* const field = problem->key == models::CoilKey::Turns     ? coilTurns_
                               : problem->key == models::CoilKey::Current ? current_
                                                                          : radius_;
    field->SetFault(text);
    return text;
}

std::optional<models::Winding> InputsPanel::ValidSystemInputs() {
    NumberField* const fields[] = {radius_, coilTurns_, current_, wire_, step_};
    for (NumberField* field : fields) field->SetFault(QString());
    const bool preset = IsPresetChoice(Choice());
    for (NumberField* field : fields) {
        if (!preset && field != step_ && field != wire_) continue;
        if (const QString problem = field->ProblemText(); !problem.isEmpty()) {
            ShowProblem(problem);
            return std::nullopt;
        }
    }
    QString problem = preset ? FillPreset() : QString();
    if (problem.isEmpty()) problem = coils_->CheckCells();
    models::Winding inputs = models::DefaultWinding();
    inputs.step = *step_->Value();
    if (problem.isEmpty() && !(inputs.step > 0 && std::isfinite(inputs.step))) {
        problem = QStringLiteral("El paso angular debe ser positivo.");
        step_->SetFault(problem);
    }
    ShowProblem(problem);
    if (!problem.isEmpty()) return std::nullopt;
    system_ = models::SystemOf(coils_->Specs(), 0);
    return inputs;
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
    coilTurns_->ShowValue(kDefaultCoilTurns, separator_);
    chooser_->setCurrentIndex(int(SystemChoice::Solenoid));
    ShowRowsOf(SystemChoice::Solenoid);
    for (NumberField* field : {turns_, radius_, length_, current_, wire_, step_, coilTurns_}) field->SetFault(QString());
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
    if (Choice() != SystemChoice::Solenoid) return ValidSystemInputs();
    system_.reset();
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
    emit Typing(sender() == wire_ ? InputPart::Wire : InputPart::Field);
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
