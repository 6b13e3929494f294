#pragma once
// A field for one number, as the calculator's fields take it: '.' or ',' as
// the decimal separator, an optional exponent. Characters that cannot be part
// of such a number are refused as they are typed; a text that is not (yet) a
// whole number, or a number the field's owner finds wrong, is marked in pink
// and named in words that start with the field's label ("Radio: …").

#include <QLineEdit>
#include <optional>

namespace trazemo::explorer {

// What is wrong with a field's text as a number.
enum class TextProblem { None, Empty, NotANumber, TooLarge };

class NumberField : public QLineEdit {
    Q_OBJECT
public:
    // `label` names the field in messages ("Radio"), `name` for screen
    // readers ("Radio en centímetros"); the text starts as `text`.
    NumberField(const QString& label, const QString& name, const QString& text, QWidget* parent = nullptr);

    // The number in the field, or nothing while it is not one.
    std::optional<double> Value() const;
    TextProblem Problem() const;
    // What is wrong with the text, starting with the label, or an empty text.
    QString ProblemText() const;
    const QString& Label() const { return label_; }
    // A new label and screen readers' name (a table's cell whose row moved).
    void SetLabel(const QString& label, const QString& name);

    // Shows a number, with `separator`, without emitting Edited.
    void ShowValue(double value, char separator);
    // Shows the number to `digits` significant digits while Value() keeps it
    // whole, until the text is edited.
    void ShowRounded(double value, int digits, char separator);

    // Marks the field for a problem of its number beyond its text ("El radio
    // debe ser positivo."), or clears the mark with an empty text.
    void SetFault(const QString& problem);

signals:
    // The user changed the text (not ShowValue).
    void Edited();

private:
    void MarkValidity();

    QString label_;
    QString fault_;
    // The whole value behind a rounded text (ShowRounded), kept while the text is not edited.
    std::optional<double> exact_;
};

}  // namespace trazemo::explorer
