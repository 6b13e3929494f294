#pragma once
// The system: a solenoid (the winding, in the calculator's units and with its
// defaults, and the diameter of its wire for its inductance), a preset pair or
// triple of coils filled from the radius, turns and current typed for it, or
// any coils typed in the table ("Personalizado"); and the angle step. A
// field's or a cell's problem shows at every key; a change that leaves valid
// inputs is announced once its typing settles (NumberField::Settled), and
// never a value typed on the way to another. The wire's diameter follows the turns (90 %
// of the pitch, a close-wound insulated wire) until the user types one.

#include <QGroupBox>
#include <optional>

#include "explorer/explorer_inputs.h"
#include "explorer/number_field.h"
#include "models/coil_spec.h"

class QComboBox;
class QFormLayout;
class QLabel;

namespace trazemo::explorer {

class CoilTable;

// The systems the chooser offers, in its order.
enum class SystemChoice { Solenoid, Helmholtz, AntiHelmholtz, Maxwell, MaxwellGradient, Custom };

class InputsPanel : public QGroupBox {
    Q_OBJECT
public:
    InputsPanel(char separator, QWidget* parent = nullptr);

    NumberField* turns() const { return turns_; }
    NumberField* radius() const { return radius_; }
    NumberField* length() const { return length_; }
    NumberField* current() const { return current_; }
    NumberField* wire() const { return wire_; }
    NumberField* step() const { return step_; }
    QComboBox* systemChooser() const { return chooser_; }
    NumberField* coilTurns() const { return coilTurns_; }
    CoilTable* coils() const { return coils_; }
    QLabel* problem() const { return problem_; }
    SystemChoice Choice() const;
    // Chooses a system as the chooser does (a preset fills the table).
    void Choose(SystemChoice choice);
    // Shows the coils in the table as "Personalizado" and announces them.
    void ShowSystem(const models::CoilSystem& system);
    // The system's coils as a system file holds them: each with its current,
    // loops and solenoids with the wire's field. Only while the fields are valid.
    std::vector<models::CoilSpec> SystemSpecs() const;
    // Shows the coils of a system file in the table (the wire of its loops
    // and solenoids, when they share one, in the wire's field) and announces
    // them; a coil without its own current takes the current's field. A file
    // of one preset of loops, by its radius and turns, opens as that preset.
    void ShowSystemFile(const std::vector<models::CoilSpec>& specs);
    // The system as the fields give it, when they are valid: none for the solenoid.
    const std::optional<models::CoilSystem>& System() const { return system_; }

    // Shows a winding's turns per metre, radius, length and current (six
    // significant digits shown, each field keeping the whole value until it
    // is edited) and announces it as typed; the angle step and a typed wire
    // stay. What "Usar estos valores" of a fit calls.
    void ShowWinding(const models::Winding& winding);

    // The wire's diameter in mm as the field holds it.
    std::optional<double> WireDiameterMm() const { return wire_->Value(); }

signals:
    // The winding or the system (System()) changed; the wire's diameter may have too.
    void InputsChanged(const trazemo::models::Winding& inputs);
    // Only the wire's diameter changed.
    void WireDiameterChanged(double millimetres);
    // What is wrong with the fields now, as shown under them; empty once they are valid.
    void ProblemChanged(const QString& problem);
    // A key changed a field (only the wire's, or one of the winding's): what
    // is computed from the fields is about to be stale.
    void Typing(InputPart part);

private:
    // The preset of `kind` as its fields read: radius, turns of each coil, current.
    models::CoilSpec PresetSpec(models::SpecKind kind) const;
    // Shows a file's one coil line as its preset's fields; false, the fields
    // as they were, when the preset would not make the same coils.
    bool ShowAsPreset(const models::CoilSpec& spec, const models::CoilSystem& system);
    void FieldTyped();
    void FieldEdited();
    void WireEdited();
    // The inputs when every field holds a number and the winding is valid;
    // otherwise nothing, with the problem shown.
    std::optional<models::Winding> ValidInputs();
    void ShowDefaults();
    // Which rows show for the choice.
    void ShowRowsOf(SystemChoice choice);
    // A preset's coils into the table, from its fields; its problem otherwise.
    QString FillPreset();
    void CellEdited();
    // A valid system's inputs: the default winding with the step typed.
    std::optional<models::Winding> ValidSystemInputs();
    void ShowProblem(const QString& problem);
    // The default wire of the turns: 90 % of their pitch.
    void ShowWireOf(double turnsPerMetre);

    char separator_;
    NumberField *turns_, *radius_, *length_, *current_, *wire_, *step_, *coilTurns_;
    QComboBox* chooser_;
    CoilTable* coils_;
    QFormLayout* form_;
    QLabel* problem_;
    std::optional<models::CoilSystem> system_;  // as last announced
    bool wireTyped_ = false;
    // A change of the winding not yet announced, for the field that was not a number.
    bool windingPending_ = false;
};

}  // namespace trazemo::explorer
