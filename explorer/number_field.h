#pragma once
// A field for one number, as the calculator's fields take it: '.' or ',' as
// the decimal separator, an optional exponent. Characters that cannot be part
// of such a number are refused as they are typed; a text that is not (yet) a
// whole number is marked in red and has no value.

#include <QLineEdit>
#include <optional>

namespace trazemo::explorer {

class NumberField : public QLineEdit {
    Q_OBJECT
public:
    // `name` is the field's accessible name; the text starts as `text`.
    NumberField(const QString& name, const QString& text, QWidget* parent = nullptr);

    // The number in the field, or nothing while it is not one.
    std::optional<double> Value() const;

    // Shows a number, with `separator`, without emitting Edited.
    void ShowValue(double value, char separator);

signals:
    // The user changed the text (not ShowValue).
    void Edited();

private:
    void MarkValidity();
};

}  // namespace trazemo::explorer
