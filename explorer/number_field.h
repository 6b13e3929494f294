#pragma once
// A field for one number, as the calculator's fields take it: '.' or ',' as
// the decimal separator, an optional exponent. Characters that cannot be part
// of such a number are refused as they are typed; a text that is not (yet) a
// whole number, or a number the field's owner finds wrong, is marked in pink
// and named in words that start with the field's label ("Radio: …").
// A number being typed passes through others ("1e999" through "1e99", "1e-9"
// through "1"): its owner takes it as data only once the typing settles, a
// short pause after the last key, or at Enter, or when the field is left.

#include <QLineEdit>
#include <QTimer>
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

    // Shows a number, with `separator`, without emitting Edited.
    void ShowValue(double value, char separator);
    // Shows the number to `digits` significant digits while Value() keeps it
    // whole, until the text is edited.
    void ShowRounded(double value, int digits, char separator);

    // Marks the field for a problem of its number beyond its text ("El radio
    // debe ser positivo."), or clears the mark with an empty text.
    void SetFault(const QString& problem);
    // Marks the field, in yellow, for what its valid number means elsewhere
    // ("the helix is not computed"), or clears the mark with an empty text.
    void SetCaution(const QString& caution);
    const QString& Caution() const { return caution_; }

    // The pause after the last key after which the typing counts as settled (ms).
    static constexpr int kSettleMs = 400;
    // An edit not yet announced by Settled.
    bool Unsettled() const { return settle_.isActive(); }

signals:
    // The user changed the text (not ShowValue): at every key.
    void Edited();
    // The typing settled after edits: the text is what the user means.
    void Settled();

private:
    void MarkValidity();
    void Settle();

    QString label_;
    QString fault_;
    QString caution_;
    // The whole value behind a rounded text (ShowRounded), kept while the text is not edited.
    std::optional<double> exact_;
    QTimer settle_;  // running from an edit until its typing settles
};

}  // namespace trazemo::explorer
