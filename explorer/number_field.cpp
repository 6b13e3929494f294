/*
 * Reads a line edit's text as one number and tells its problems in Spanish. Each key typed drops
 * the exact value, redoes the mark and restarts the pause timer; the end of the pause, Enter or
 * leaving the field then emits Settled. Value() and Problem() work from the text at each call,
 * unless ShowRounded left an exact value, which answers for both. Values set by the program stop
 * the timer and emit nothing.
 */
#include "explorer/number_field.h"

#include <QRegularExpressionValidator>
#include <QSignalBlocker>

#include "compute/errors.h"
#include "compute/number_text.h"
#include "explorer/spanish_text.h"
#include "models/inductance_csv.h"

namespace trazemo::explorer {

namespace {

// A whole number as the fields take it, of any size.
bool IsWholeNumber(const QString& text) {
    static const QRegularExpression kWhole(
        QStringLiteral("^\\s*[+-]?(\\d+([.,]\\d*)?|[.,]\\d+)([eE][+-]?\\d*)?\\s*$"));
    return kWhole.match(text).hasMatch();
}

}  // namespace

NumberField::NumberField(const QString& label, const QString& name, const QString& text, QWidget* parent)
    : QLineEdit(text, parent), label_(label) {
    setAccessibleName(name);
    // What can still become a number: the validator lets a prefix through.
    static const QRegularExpression kNumber(QStringLiteral("\\s*[+-]?\\d*([.,]\\d*)?([eE][+-]?\\d*)?\\s*"));
    // The validator matches the whole text against the pattern. An empty text or a lone "-"
    // matches too, so Enter still emits editingFinished on an unfinished number.
    setValidator(new QRegularExpressionValidator(kNumber, this));
    settle_.setSingleShot(true);
    settle_.setInterval(kSettleMs);
    connect(&settle_, &QTimer::timeout, this, &NumberField::Settled);
    connect(this, &QLineEdit::textEdited, this, [this] {
        exact_.reset();
        MarkValidity();
        // Starting a running timer restarts it, so the 400 ms count from the last key.
        settle_.start();
        emit Edited();
    });
    // Enter, or leaving the field, settles it at once.
    connect(this, &QLineEdit::editingFinished, this, &NumberField::Settle);
    MarkValidity();
}

std::optional<double> NumberField::Value() const {
    if (exact_) return exact_;
    return ParseTypedNumber(text().toStdString());
}

// "1e999" has a number's shape but no double, so it is TooLarge; a "-" that does not convert lacks
// a digit, so it is NotANumber.
TextProblem NumberField::Problem() const {
    if (exact_) return TextProblem::None;
    if (text().trimmed().isEmpty()) return TextProblem::Empty;
    try {
        ConvertFieldText(text().toStdString(), '.');
        return TextProblem::None;
    } catch (const FloatingPointError&) {
        return TextProblem::TooLarge;  // beyond the double range
    } catch (const Error&) {
        // A whole number that does not convert is beyond even the extended range.
        return IsWholeNumber(text()) ? TextProblem::TooLarge : TextProblem::NotANumber;
    }
}

// A problem of the text hides the owner's fault, which is kept and shows again once the text is a
// number.
QString NumberField::ProblemText() const {
    const QString typed = text().trimmed();
    switch (Problem()) {
    case TextProblem::None: return fault_;
    case TextProblem::Empty: return tr("%1: el campo está vacío.").arg(label_);
    case TextProblem::NotANumber: return tr("%1: «%2» no es un número.").arg(label_, typed);
    case TextProblem::TooLarge:
        return typed.startsWith(QLatin1Char('-'))
                   ? tr("%1: «%2» es demasiado grande en valor absoluto.").arg(label_, typed)
                   : tr("%1: «%2» es demasiado grande.").arg(label_, typed);
    }
    return {};
}

void NumberField::Settle() {
    // Leaving a field also ends its editing when nothing was typed, or after the pause has already
    // settled it: neither emits Settled again.
    if (!settle_.isActive()) return;
    settle_.stop();
    emit Settled();
}

void NumberField::ShowValue(double value, char separator) {
    const QSignalBlocker blocker(this);
    settle_.stop();
    exact_.reset();
    setText(NumberText(value, separator));
    MarkValidity();
}

void NumberField::ShowRounded(double value, int digits, char separator) {
    const QSignalBlocker blocker(this);
    settle_.stop();
    setText(QString::fromStdString(models::SignificantText(value, digits, separator)));
    // Set before MarkValidity, whose call of Problem() then takes the number as good without
    // converting the rounded text.
    exact_ = value;
    MarkValidity();
}

void NumberField::SetFault(const QString& problem) {
    fault_ = problem;
    MarkValidity();
}

void NumberField::SetCaution(const QString& caution) {
    if (caution == caution_) return;
    caution_ = caution;
    MarkValidity();
}

void NumberField::MarkValidity() {
    const QString problem = ProblemText();
    const QString said = problem.isEmpty() ? caution_ : problem;
    setStyleSheet(!problem.isEmpty()   ? QStringLiteral("background: #ffd6d6;")
                  : !said.isEmpty() ? QStringLiteral("background: #fff0b3;")
                                    : QString());
    // What a screen reader says of the field besides its name: what is wrong with it.
    setAccessibleDescription(said);
}

}  // namespace trazemo::explorer
