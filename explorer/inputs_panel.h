#pragma once
// The winding and the angle step, in the calculator's units and with its
// defaults, and the diameter of the winding's wire for its inductance. A
// field's problem shows at every key; a change that leaves valid inputs is
// announced once its typing settles (NumberField::Settled), and never a
// value typed on the way to another. The wire's diameter follows the turns (90 %
// of the pitch, a close-wound insulated wire) until the user types one.

#include <QGroupBox>
#include <optional>

#include "explorer/explorer_inputs.h"
#include "explorer/number_field.h"

class QLabel;

namespace trazemo::explorer {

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
    QLabel* problem() const { return problem_; }

    // Shows a winding's turns per metre, radius, length and current (six
    // significant digits shown, each field keeping the whole value until it
    // is edited) and announces it as typed; the angle step and a typed wire
    // stay. What "Usar estos valores" of a fit calls.
    void ShowWinding(const models::Winding& winding);

    // The wire's diameter in mm as the field holds it.
    std::optional<double> WireDiameterMm() const { return wire_->Value(); }

signals:
    // The winding changed (the wire's diameter may have too).
    void InputsChanged(const trazemo::models::Winding& inputs);
    // Only the wire's diameter changed.
    void WireDiameterChanged(double millimetres);
    // What is wrong with the fields now, as shown under them; empty once they are valid.
    void ProblemChanged(const QString& problem);
    // A key changed a field (only the wire's, or one of the winding's): what
    // is computed from the fields is about to be stale.
    void Typing(bool wireOnly);

private:
    void FieldTyped();
    void FieldEdited();
    void WireEdited();
    // The inputs when every field holds a number and the winding is valid;
    // otherwise nothing, with the problem shown.
    std::optional<models::Winding> ValidInputs();
    void ShowDefaults();
    void ShowProblem(const QString& problem);
    // The default wire of the turns: 90 % of their pitch.
    void ShowWireOf(double turnsPerMetre);

    char separator_;
    NumberField *turns_, *radius_, *length_, *current_, *wire_, *step_;
    QLabel* problem_;
    bool wireTyped_ = false;
    // A change of the winding not yet announced, for the field that was not a number.
    bool windingPending_ = false;
};

}  // namespace trazemo::explorer
