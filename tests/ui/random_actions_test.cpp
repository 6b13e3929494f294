// A long, reproducible random sequence of what a user can do in the window:
// keystrokes in any control, pastes that bypass the key filters, clicks on
// Calcular, Borrar and Copiar, the angle, the authors box, focus changes, and
// a switch of the decimal separator now and then. After every action the
// results and the message boxes must be ones the program can show; at the end
// the window must still calculate the default solenoid.
//
// TRAZEMO_RANDOM_UI_SEED picks another sequence and TRAZEMO_RANDOM_UI_ACTIONS
// another length. A failure prints the seed, the command that repeats it and
// the last actions that led there.

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <deque>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "compute/errors.h"
#include "compute/field_inputs.h"
#include "compute/helix_constants.h"
#include "compute/number_text.h"
#include "tests/support/calculation_oracle.h"
#include "tests/support/expected_messages.h"
#include "tests/support/form_fixture.h"
#include "tests/support/shown_text.h"
#include "tests/ui/random_actions.h"
#include "ui/numeric_entry.h"
#include "ui/toolkit/tmemo.h"
#include "ui/toolkit/tshape.h"
#include "ui/toolkit/ttimer.h"

using trazemo::CalcState;

namespace {

constexpr std::uint64_t kDefaultSeed = 20261215;
constexpr std::uint64_t kDefaultActions = 10000;

// Calcular sums until the winding ends, however many samples that takes: a
// tiny angle step or a huge number of turns asks for billions and the window
// would not answer for hours, and no user could stop it either. Before any
// action that would press Calcular on fields asking for more than this many
// samples, the test pastes a sane step, 0.01, into the step field first, as a
// user who meant it would; if even then the sum is too long, the press is
// left out. Both are recorded in the action's description and counted in the
// summary. Fields that make Calcular refuse or fail before it sums are pressed
// as they stand. Points on or next to the wire use the slower literal sum; the
// same bound keeps those runs short too.
constexpr long double kMaxSamples = 2'000'000;
// A calculation that shows results is also compared with the literal oracle
// when it sums at most this many samples (the oracle's own time).
constexpr long double kOracleMaxSamples = 150'000;

constexpr std::size_t kActionsKept = 20;  // in the failure report
constexpr double kNotCalculated = -1;     // B, a magnitude, is never negative
const QChar kSeparators[] = {QLatin1Char('.'), QLatin1Char(',')};

}  // namespace

class RandomActionsTest : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        // The start-up drawing runs once from a timer: let it run before the
        // first action, so that a seed always gives the same sequence.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !form->Timer1->Enabled(); }, 5000));
        helpText_ = form->Memo1->toPlainText();
        shown_ = Results();
        seenBoxes_ = messages.boxes.size();
        ASSERT_TRUE(messages.boxes.empty());

        QObject::connect(form->Button1, &QAbstractButton::pressed, form.get(), [this] { CalcularPressed(); });
        QObject::connect(form->Button1, &QAbstractButton::clicked, form.get(), [this] { CalcularDone(); });
        QObject::connect(form->Button3, &QAbstractButton::clicked, form.get(), [this] { BorrarDone(); });
        QObject::connect(form->BCopiar, &QAbstractButton::clicked, form.get(), [this] { CopiarDone(); });
    }

    // -- The actions --------------------------------------------------------

    void DoRandomAction() {
        const std::size_t draw = random_->Below(100);
        if (draw < 28) return PressKeys();
        if (draw < 40) return TypeNumber();
        if (draw < 60) return Paste();
        if (draw < 65) return OtherEditCommand();
        if (draw < 76) return ClickCalcular();
        if (draw < 80) return ClickBorrar();
        if (draw < 84) return ClickCopiar();
        if (draw < 88) return ChooseAngle();
        if (draw < 90) return ShowAuthors();
        if (draw < 97) return MoveFocus();
        return SwitchSeparator();
    }

    // The controls that take typing and pasting.
    std::vector<QWidget*> Inputs() const {
        return {form->Evueltas, form->Eradio, form->Elongitud, form->Ecorriente, form->Angulo,
                form->EdYo,     form->EdZo,   form->Edeltaa};
    }

    QLineEdit* LineEditOf(QWidget* input) const {
        if (input == form->Angulo) return form->Angulo->lineEdit();
        return static_cast<QLineEdit*>(input);
    }

    // A few keys in whatever has the focus, or first in another control.
    void PressKeys() {
        if (random_->Percent(40) || !InWindow(QApplication::focusWidget())) {
            std::vector<QWidget*> targets = Inputs();
            for (QWidget* w : {static_cast<QWidget*>(form->Memo1), static_cast<QWidget*>(form->Button1),
                               static_cast<QWidget*>(form->BCopiar), static_cast<QWidget*>(form->Button3)})
                targets.push_back(w);
            QWidget* target = random_->Pick(targets);
            target->setFocus();
            Describe("focus " + Name(target) + ";");
        }
        Describe("keys:");
        const std::size_t count = 1 + random_->Below(6);
        for (std::size_t i = 0; i < count; ++i) SendKey(DrawKey());
    }

    Key DrawKey() {
        constexpr std::string_view kCharacters = "0123456789.,-+Ee ";
        const std::size_t draw = random_->Below(100);
        if (draw < 45) return Character(QChar::fromLatin1(kCharacters[random_->Below(kCharacters.size())]));
        if (draw < 50) return Character(QChar::fromLatin1(char('a' + random_->Below(26))));
        if (draw < 52) {
            static const char16_t kOthers[] = {u'ñ', u'é', u'€', u'½', u'中', u'٣', u'µ'};
            return Character(QChar(random_->Pick(kOthers)));
        }
        return random_->Pick(kEditingKeys);
    }

    // A new number typed over a control's whole text, the way a user corrects
    // a field: often one that Calcular would refuse, often with a value that
    // suits it; the key filters decide what arrives.
    void TypeNumber() {
        std::vector<trazemo::toolkit::TEdit*> refused;
        for (trazemo::toolkit::TEdit* field : NumericFields())
            if (!Usable(field)) refused.push_back(field);
        QWidget* target = !refused.empty() && random_->Percent(60) ? random_->Pick(refused) : random_->Pick(Inputs());
        target->setFocus();
        const QString number = random_->Percent(60) ? SuitableNumber(target) : PlausibleNumber();
        Describe("type " + Shown(number) + " over " + Name(target) + ":");
        SendKey({"Home", Qt::Key_Home, Qt::NoModifier, {}});
        SendKey({"Shift+End", Qt::Key_End, Qt::ShiftModifier, {}});
        for (const QChar c : number) SendKey(Character(c));
        Describe("→ " + Shown(LineEditOf(target)->text()));
    }

    std::vector<trazemo::toolkit::TEdit*> NumericFields() const {
        return {form->Evueltas, form->Eradio, form->Elongitud, form->Ecorriente, form->EdYo, form->EdZo, form->Edeltaa};
    }

    // Whether Calcular takes the field's text as it stands.
    bool Usable(const trazemo::toolkit::TEdit* field) const {
        const std::string text = trazemo::FieldText(*field);
        if (text.empty() || trazemo::HasBothSeparators(text)) return false;
        try {
            const double value = trazemo::ConvertFieldText(text, form->DecimalSeparator());
            return (field != form->Evueltas && field != form->Edeltaa) || value > 0;
        } catch (const trazemo::Error&) {
            return false;
        }
    }

    // A value in the range the field is meant for, with either separator.
    // (Every draw is a statement of its own: the order in which a function's
    // arguments are evaluated is left to the compiler, and a seed must mean one
    // sequence with every compiler.)
    QString SuitableNumber(const QWidget* field) {
        if (field == form->Angulo) return form->Angulo->itemText(static_cast<int>(random_->Below(form->Angulo->count())));
        if (field == form->Evueltas) return QString::number(1 + random_->Below(4000));
        std::size_t wholeBelow = 0;
        if (field == form->Eradio) wholeBelow = 20;
        if (field == form->Elongitud) wholeBelow = 100;
        if (field == form->Ecorriente) wholeBelow = 10;
        if (field == form->EdYo) wholeBelow = 30;
        if (field == form->EdZo) wholeBelow = 60;
        QString number = wholeBelow == 0 ? QStringLiteral("0") : QString::number(random_->Below(wholeBelow));
        number += Separator();
        if (field == form->Edeltaa)
            number += QStringLiteral("%1").arg(1 + random_->Below(99), 2, 10, QLatin1Char('0'));
        else
            number += Digits(2);
        if (field == form->EdZo && random_->Percent(50)) number.prepend(QLatin1Char('-'));
        return number;
    }

    QChar Separator() { return random_->Percent(50) ? QLatin1Char('.') : QLatin1Char(','); }

    QString Digits(std::size_t count) {
        QString text;
        for (std::size_t i = 0; i < count; ++i) text += QChar::fromLatin1(char('0' + random_->Below(10)));
        return text;
    }

    // Sends one key to the focused control, as the keyboard does. Enter on the
    // Cerrar button would close the window: Tab moves on instead. A key that
    // would press Calcular goes through the sum-length check first.
    void SendKey(Key key) {
        QWidget* focus = QApplication::focusWidget();
        if (!InWindow(focus)) {
            form->Evueltas->setFocus();
            focus = form->Evueltas;
        }
        const bool pressesButton = IsEnter(key) || key.key == Qt::Key_Space;
        if (focus == form->Button2 && pressesButton) {
            Describe("(Tab instead of " + KeyName(key) + ": Cerrar has the focus)");
            key = {"Tab", Qt::Key_Tab, Qt::NoModifier, "\t"};
        }
        const bool onButton = qobject_cast<QAbstractButton*>(focus) != nullptr;
        const bool calculates = IsAlt(key, Qt::Key_C) || (pressesButton && focus == form->Button1) ||
                                (IsEnter(key) && !onButton && focus != form->Memo1);
        Describe(KeyName(key));
        if (calculates && !SumIsShortEnough()) return;
        QTest::sendKeyEvent(QTest::Click, focus, key.key, key.text, key.modifiers);
    }

    // What the context menu's Paste does: the clipboard's text goes in whole,
    // past the key filter, over the selection or at the caret.
    void Paste() {
        QWidget* target = random_->Percent(3) ? static_cast<QWidget*>(form->Memo1) : random_->Pick(Inputs());
        static const std::vector<QString> hostile = HostileTexts();
        const QString text = random_->Percent(55) ? random_->Pick(hostile) : PlausibleNumber();
        QGuiApplication::clipboard()->setText(text);
        if (target == form->Memo1) {
            form->Memo1->selectAll();
            Describe("paste " + Shown(text) + " over the help text");
            form->Memo1->paste();
            return;
        }
        QLineEdit* edit = LineEditOf(target);
        const std::string before = Shown(edit->text());
        const std::string where = Select(edit);
        Describe("paste " + Shown(text) + " into " + Name(target) + " " + before + " " + where);
        edit->paste();
        Describe("→ " + Shown(edit->text()));
    }

    // Selects all, a part, or nothing with the caret somewhere; says which.
    std::string Select(QLineEdit* edit) {
        const int size = static_cast<int>(edit->text().size());
        switch (random_->Below(4)) {
            case 0:
                edit->selectAll();
                return "over all";
            case 1: {
                const int start = static_cast<int>(random_->Below(size + 1));
                const int length = static_cast<int>(random_->Below(size - start + 1));
                edit->setSelection(start, length);
                return "over " + std::to_string(length) + " from " + std::to_string(start);
            }
            case 2: {
                const int at = static_cast<int>(random_->Below(size + 1));
                edit->setCursorPosition(at);
                return "at " + std::to_string(at);
            }
            default:
                edit->end(false);
                return "at the end";
        }
    }

    // The context menu's other entries.
    void OtherEditCommand() {
        QWidget* target = random_->Pick(Inputs());
        QLineEdit* edit = LineEditOf(target);
        const std::string where = Select(edit);
        static const char* const kCommands[] = {"cut", "copy", "undo", "redo", "delete", "select all"};
        const std::size_t command = random_->Below(std::size(kCommands));
        Describe(std::string(kCommands[command]) + " in " + Name(target) + " " + Shown(edit->text()) + " " + where);
        switch (command) {
            case 0: edit->cut(); break;
            case 1: edit->copy(); break;
            case 2: edit->undo(); break;
            case 3: edit->redo(); break;
            case 4: edit->del(); break;
            default: edit->selectAll(); break;
        }
        Describe("→ " + Shown(edit->text()));
    }

    // A mouse click, the button's accelerator, or a click from code.
    void ClickButton(QAbstractButton* button, std::optional<Qt::Key> accelerator) {
        const std::size_t how = random_->Below(accelerator ? 3 : 2);
        if (how == 0) {
            Describe("click " + Name(button));
            QTest::mouseClick(button, Qt::LeftButton);
        } else if (how == 1) {
            Describe("press " + Name(button));
            button->click();
        } else {
            SendKey({accelerator == Qt::Key_C ? "Alt+C" : "Alt+B", *accelerator, Qt::AltModifier, {}});
        }
    }

    void ClickCalcular() {
        Describe("Calcular:");
        if (!SumIsShortEnough()) return;
        ClickButton(form->Button1, Qt::Key_C);
    }
    void ClickBorrar() { ClickButton(form->Button3, Qt::Key_B); }
    void ClickCopiar() { ClickButton(form->BCopiar, std::nullopt); }

    // Picks an angle from the combo box's list with the mouse.
    void ChooseAngle() {
        trazemo::toolkit::TComboBox* angle = form->Angulo;
        const int index = static_cast<int>(random_->Below(angle->count()));
        Describe("choose angle " + angle->itemText(index).toStdString());
        angle->showPopup();
        QAbstractItemView* list = angle->view();
        const QRect item = list->visualRect(list->model()->index(index, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
        if (list->isVisible()) {
            angle->hidePopup();
            problems_.push_back("the angle list stayed open after a click on an item");
        } else if (angle->ItemIndex() != index || angle->Text() != angle->itemText(index)) {
            problems_.push_back("choosing angle item " + std::to_string(index) + " left item " +
                                std::to_string(angle->ItemIndex()) + " with text " + Shown(angle->Text()));
        }
    }

    void ShowAuthors() {
        Describe("menu Autores");
        const std::size_t before = messages.boxes.size();
        form->Autor1->trigger();
        if (messages.boxes.size() != before + 1 || messages.boxes.back().text != trazemo::AuthorsText())
            problems_.push_back("Autores did not show exactly the authors box");
    }

    // A click into a field (which also places the caret), a label's
    // accelerator, or the focus moved from code.
    void MoveFocus() {
        const std::size_t how = random_->Below(3);
        if (how == 0) {
            std::vector<QWidget*> fields = Inputs();
            fields.push_back(form->Memo1);
            QWidget* field = random_->Pick(fields);
            const QPoint at(static_cast<int>(random_->Below(field->width())), field->height() / 2);
            Describe("click into " + Name(field) + " at x " + std::to_string(at.x()));
            QTest::mouseClick(field == form->Angulo ? static_cast<QWidget*>(form->Angulo->lineEdit()) : field,
                              Qt::LeftButton, {}, at);
        } else if (how == 1) {
            static const Key kLabels[] = {{"Alt+N", Qt::Key_N, Qt::AltModifier, {}},
                                          {"Alt+R", Qt::Key_R, Qt::AltModifier, {}},
                                          {"Alt+L", Qt::Key_L, Qt::AltModifier, {}},
                                          {"Alt+O", Qt::Key_O, Qt::AltModifier, {}}};
            SendKey(random_->Pick(kLabels));
        } else {
            std::vector<QWidget*> targets = Inputs();
            for (QWidget* w : {static_cast<QWidget*>(form->Memo1), static_cast<QWidget*>(form->Button1),
                               static_cast<QWidget*>(form->BCopiar), static_cast<QWidget*>(form->Button3)})
                targets.push_back(w);
            QWidget* target = random_->Pick(targets);
            Describe("focus " + Name(target));
            target->setFocus();
        }
    }

    void SwitchSeparator() {
        const char separator = random_->Percent(50) ? '.' : ',';
        Describe(std::string("decimal separator '") + separator + "'");
        form->SetDecimalSeparator(separator);
    }

    // Numbers a user might type: integers, decimals with either separator,
    // small steps, exponents, now and then a sign.
    QString PlausibleNumber() {
        QString number;
        switch (random_->Below(6)) {
            case 0: number = QString::number(random_->Below(5000)); break;
            case 1: number = QString::number(random_->Below(200)); break;
            case 2:
                number = Digits(1 + random_->Below(2));
                number += Separator();
                number += Digits(1 + random_->Below(3));
                break;
            case 3:
                number = QStringLiteral("0");
                number += Separator();
                number += QString(random_->Below(3), QLatin1Char('0'));
                number += Digits(1 + random_->Below(2));
                break;
            case 4:
                number = Digits(1);
                number += Separator();
                number += Digits(1 + random_->Below(2));
                number += random_->Percent(50) ? QStringLiteral("E-") : QStringLiteral("E");
                number += QString::number(random_->Below(4));
                break;
            default: number = QString::number(1 + random_->Below(20)); break;
        }
        if (random_->Percent(8)) number.prepend(QLatin1Char('-'));
        return number;
    }

    // -- Calcular's length ---------------------------------------------------

    // How many samples Calcular would sum with the fields as they stand, or
    // nothing when it certainly refuses or fails before summing. It follows
    // Calcular's own steps with the program's conversions: an empty field
    // counts as 0, a step or turns of 0 is refused, a negative expected count
    // is refused by the progress bar. Ro and Zo do not count: filling an empty
    // radius or length rewrites them, which may replace a text that does not
    // convert. A negative estimate (a negative step, turns or length) means
    // the first sample already lies outside the winding: one sample.
    std::optional<long double> SamplesToSum() const {
        const auto text = [](const trazemo::toolkit::TEdit* field) {
            const std::string t = trazemo::FieldText(*field);
            return t.empty() ? std::string("0") : t;
        };
        for (const trazemo::toolkit::TEdit* field : {form->Elongitud, form->Eradio, form->Ecorriente, form->Edeltaa})
            if (trazemo::HasBothSeparators(text(field))) return std::nullopt;
        const char separator = form->DecimalSeparator();
        try {
            const double n = trazemo::ConvertFieldText(text(form->Evueltas), separator);
            const double L = trazemo::Metres(trazemo::ConvertFieldText(text(form->Elongitud), separator));
            trazemo::ConvertFieldText(text(form->Eradio), separator);
            trazemo::ConvertFieldText(text(form->Ecorriente), separator);
            const double dTheta = trazemo::ConvertFieldText(text(form->Edeltaa), separator);
            if (dTheta == 0 || n == 0) return std::nullopt;
            const double p = trazemo::Pitch(n);
            if (trazemo::ExpectedSampleCount(L, p, dTheta) < 0) return std::nullopt;
            return (long double)L * 2 * trazemo::kPi / ((long double)p * dTheta);
        } catch (const trazemo::Error&) {
            return std::nullopt;
        }
    }

    // True when Calcular may be pressed now; first pastes a sane step when
    // the sum would be too long (see kMaxSamples).
    bool SumIsShortEnough() {
        std::optional<long double> samples = SamplesToSum();
        if (!samples || *samples <= kMaxSamples) return true;
        Describe("(step 0.01 pasted first: about " + std::to_string(std::llround(*samples)) + " samples)");
        ++replaced_;
        QGuiApplication::clipboard()->setText(QStringLiteral("0.01"));
        form->Edeltaa->selectAll();
        form->Edeltaa->paste();
        samples = SamplesToSum();
        if (!samples || *samples <= kMaxSamples) return true;
        Describe("(not pressed: still about " + std::to_string(std::llround(*samples)) + " samples)");
        ++skipped_;
        return false;
    }

    // -- What the buttons must do ----------------------------------------------

    void CalcularPressed() {
        CalcState.B = kNotCalculated;  // only a calculation that shows results writes B
        boxesAtPress_ = messages.boxes.size();
        samplesAtPress_ = SamplesToSum();
    }

    void CalcularDone() {
        ++presses_;
        const QStringList now = Results();
        if (CalcState.B == kNotCalculated) {
            // Refused or failed: it said why, and the earlier results stay.
            if (messages.boxes.size() == boxesAtPress_)
                problems_.push_back("Calcular ended without results and without a message");
            if (now != shown_)
                problems_.push_back("a refused or failed Calcular changed the results from " + ResultsText(shown_) +
                                    " to " + ResultsText(now));
            return;
        }
        ++calculated_;
        const QChar separator = QChar::fromLatin1(form->DecimalSeparator());
        if (now.at(0) != QStringLiteral("0.000") || !IsThreeDecimals(now.at(1), separator) ||
            !IsThreeDecimals(now.at(2), separator) || !IsThreeDecimals(now.at(3), separator) ||
            now.at(3).startsWith(QLatin1Char('-')))
            problems_.push_back(std::string("Calcular, under the decimal separator '") + form->DecimalSeparator() +
                                "', showed " + ResultsText(now));
        else if (form->ProgressBar1->Position() != 0)
            problems_.push_back("Calcular left the progress bar at " + std::to_string(form->ProgressBar1->Position()));
        else if (samplesAtPress_ && *samplesAtPress_ <= kOracleMaxSamples)
            CompareWithOracle(now);
        shown_ = now;
    }

    // The same calculation by the literal oracle, from the texts Calcular read.
    void CompareWithOracle(const QStringList& shown) {
        ++oracleChecks_;
        const char separator = form->DecimalSeparator();
        const auto read = [separator](const trazemo::toolkit::TEdit* field) {
            return (long double)trazemo::ConvertFieldText(trazemo::FieldText(*field), separator);
        };
        const QStringList expected =
            OracleCalculation(read(form->Evueltas), read(form->Elongitud), read(form->Eradio), read(form->Ecorriente),
                              read(form->EdYo), read(form->EdZo), read(form->Edeltaa), separator)
                .results;
        if (shown != expected)
            problems_.push_back("Calcular showed " + ResultsText(shown) + ", the literal sum gives " +
                                ResultsText(expected));
    }

    void BorrarDone() {
        const QStringList now = Results();
        if (now != QStringList(4, QStringLiteral(" "))) problems_.push_back("Borrar left " + ResultsText(now));
        shown_ = now;
    }

    void CopiarDone() {
        const QString line = QStringLiteral("Bt= ") + shown_.at(0) + QStringLiteral(" mT  Br= ") + shown_.at(1) +
                             QStringLiteral(" mT  Bz= ") + shown_.at(2) + QStringLiteral(" mT  B=") + shown_.at(3) +
                             QStringLiteral(" mT");
        if (QGuiApplication::clipboard()->text() != line || CalcState.clipboardText != line)
            problems_.push_back("Copiar put " + Shown(QGuiApplication::clipboard()->text()) +
                                " on the clipboard instead of " + Shown(line));
    }

    // -- The checks after every action -----------------------------------------

    // The message boxes the program can show, with their icons.
    std::optional<std::string> UnknownBox(const trazemo::toolkit::MessageBoxRequest& box) const {
        const bool plain = box.icon == trazemo::toolkit::MessageIcon::None;
        if (box.text == trazemo::expected::kPone ||
            box.text == trazemo::expected::kIngresa || box.text == trazemo::AuthorsText())
            return plain ? std::nullopt : std::optional<std::string>("an error icon on " + Shown(box.text));
        static const QStringList kErrors = {
            trazemo::expected::kDivisionByZeroBox, trazemo::expected::kInvalidOperationBox, trazemo::expected::kOverflowBox,
            trazemo::expected::kProgressBarRangeBox};
        static const QRegularExpression kConversion(QStringLiteral("^'(.*)' is not a valid floating point value\\.$"),
                                                    QRegularExpression::DotMatchesEverythingOption);
        const QRegularExpressionMatch conversion = kConversion.match(box.text);
        bool known = kErrors.contains(box.text);
        if (conversion.hasMatch()) {
            // The text quoted is one that really does not convert, its
            // separators already normalised.
            const QString quoted = conversion.captured(1);
            const QChar other = form->DecimalSeparator() == '.' ? QLatin1Char(',') : QLatin1Char('.');
            const QByteArray bytes = quoted.toLatin1();
            known = !quoted.contains(other) &&
                    !trazemo::TextToExtended(std::string_view(bytes.constData(), bytes.size()), form->DecimalSeparator());
        }
        if (!known) return "the box " + Shown(box.text);
        if (plain) return "no error icon on " + Shown(box.text);
        return std::nullopt;
    }

    std::optional<std::string> Problem() {
        if (!problems_.empty()) return problems_.front();
        if (!form->isVisible()) return "the window closed";
        for (; seenBoxes_ < messages.boxes.size(); ++seenBoxes_)
            if (std::optional<std::string> unknown = UnknownBox(messages.boxes[seenBoxes_])) return unknown;
        const QStringList now = Results();
        if (now != shown_)
            return "the results changed from " + ResultsText(shown_) + " to " + ResultsText(now) +
                   " without Calcular or Borrar";
        const bool blank = now == QStringList(4, QString()) || now == QStringList(4, QStringLiteral(" "));
        const bool numbers = now.at(0) == QStringLiteral("0.000") &&
                             std::any_of(std::begin(kSeparators), std::end(kSeparators), [&](QChar separator) {
                                 return IsThreeDecimals(now.at(1), separator) &&
                                        IsThreeDecimals(now.at(2), separator) && IsThreeDecimals(now.at(3), separator);
                             });
        if (!blank && !numbers) return "the results read " + ResultsText(now);
        if (form->Memo1->toPlainText() != helpText_) return "the help text changed";
        if (form->Angulo->count() != 2 || form->Angulo->itemText(0) != QStringLiteral("0") ||
            form->Angulo->itemText(1) != QStringLiteral("180"))
            return "the angle's list no longer holds just 0 and 180";
        if (form->Shape1->isHidden() == form->Lerrorpunto->isHidden())
            return form->Shape1->isHidden() ? "neither the marker nor the warning shows"
                                            : "the marker and the warning show together";
        return std::nullopt;
    }

    // -- Reporting -----------------------------------------------------------------

    void Describe(const std::string& part) {
        std::string& current = actions_.back();
        if (!current.empty()) current += ' ';
        current += part;
    }

    static std::string Name(const QWidget* widget) { return widget->objectName().toStdString(); }
    static std::string KeyName(const Key& key) { return key.name ? key.name : Shown(key.text); }

    bool InWindow(const QWidget* widget) const {
        return widget != nullptr && widget->window() == form.get() && widget->isVisible();
    }

    static std::string ResultsText(const QStringList& results) {
        return "Bt " + Shown(results.at(0)) + ", Br " + Shown(results.at(1)) + ", Bz " + Shown(results.at(2)) +
               ", B " + Shown(results.at(3));
    }

    std::string Report(std::uint64_t action, const std::string& problem) const {
        std::ostringstream out;
        out << "After action " << action << " of the random sequence with seed " << seed_ << ": " << problem
            << "\nRepeat it with:\n  TRAZEMO_RANDOM_UI_SEED=" << seed_ << " TRAZEMO_RANDOM_UI_ACTIONS=" << action
            << " build/tests/ui/ui_tests --gtest_filter='RandomActionsTest.*'\nThe last actions:\n";
        std::uint64_t number = action + 1 - actions_.size();
        for (const std::string& description : actions_) out << "  " << number++ << ": " << description << '\n';
        out << "The fields now:";
        for (const trazemo::toolkit::TEdit* field : {form->Evueltas, form->Eradio, form->Elongitud, form->Ecorriente,
                                            form->EdYo, form->EdZo, form->Edeltaa})
            out << ' ' << Name(field) << ' ' << Shown(field->Text());
        out << " Angulo " << Shown(form->Angulo->Text()) << "; decimal separator '" << form->DecimalSeparator()
            << "'\nThe results now: " << ResultsText(Results());
        return out.str();
    }

    QuietPopupWarnings quiet_;
    std::uint64_t seed_ = kDefaultSeed;
    std::optional<Random> random_;
    std::deque<std::string> actions_;
    std::vector<std::string> problems_;
    QString helpText_;
    QStringList shown_;  // the results as the last Calcular or Borrar left them
    std::size_t seenBoxes_ = 0;
    std::size_t boxesAtPress_ = 0;
    std::optional<long double> samplesAtPress_;
    long presses_ = 0, calculated_ = 0, oracleChecks_ = 0, replaced_ = 0, skipped_ = 0;
};

TEST_F(RandomActionsTest, WindowShowsOnlyValidResultsAndMessagesAndStillCalculates) {
    const std::optional<std::uint64_t> seed = EnvironmentNumber("TRAZEMO_RANDOM_UI_SEED", kDefaultSeed);
    const std::optional<std::uint64_t> actions = EnvironmentNumber("TRAZEMO_RANDOM_UI_ACTIONS", kDefaultActions);
    ASSERT_TRUE(seed) << "TRAZEMO_RANDOM_UI_SEED must be a decimal number";
    ASSERT_TRUE(actions) << "TRAZEMO_RANDOM_UI_ACTIONS must be a decimal number";
    seed_ = *seed;
    random_.emplace(seed_);

    for (std::uint64_t action = 1; action <= *actions; ++action) {
        actions_.emplace_back();
        if (actions_.size() > kActionsKept) actions_.pop_front();
        // The offscreen platform does not give the window back its activation
        // when the angle's list closes; a user's next click would.
        if (QApplication::activeWindow() != form.get()) QApplication::setActiveWindow(form.get());
        DoRandomAction();
        QApplication::processEvents();
        if (const std::optional<std::string> problem = Problem()) {
            ADD_FAILURE() << Report(action, *problem);
            return;
        }
    }
    std::cout << "[ random   ] seed " << seed_ << ", " << *actions << " actions: Calcular pressed " << presses_
              << " times, " << calculated_ << " with results (" << oracleChecks_ << " checked by the literal sum), "
              << replaced_ << " times a sane step pasted first, " << skipped_ << " presses left out; "
              << messages.boxes.size() << " message boxes\n";

    // The sequence must have exercised the calculation, not only its refusals:
    // about one action in twenty-five ends with results shown (with the
    // default seed and others); a quarter of that is the least accepted.
    EXPECT_GE(calculated_, static_cast<long>(*actions / 100))
        << "too few calculations showed results for seed " << seed_;

    // The window still answers and calculates.
    ASSERT_TRUE(form->isVisible());
    bool eventsRun = false;
    QTimer::singleShot(0, form.get(), [&] { eventsRun = true; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return eventsRun; }, 5000));
    form->SetDecimalSeparator('.');
    SetFields({"3420", "60", "8", "1.67", "0", "0", "0.01"});
    messages.boxes.clear();
    form->Button1->click();
    EXPECT_EQ(Results(), (QStringList{"0.000", "0.000", "6.935", "6.935"}))
        << "seed " << seed_ << "; repeat with TRAZEMO_RANDOM_UI_SEED=" << seed_;
    EXPECT_TRUE(messages.boxes.empty());
}
