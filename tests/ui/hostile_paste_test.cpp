// Texts that the key filters keep out but the context menu's Paste lets in:
// each pasted into each field, then Calcular. Every one must end in the
// program's own message or error box, with the fields and results as the
// commands leave them, never in a crash, "nan" or "inf" on screen.

#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>
#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/calculation_oracle.h"
#include "tests/support/expected_messages.h"
#include "tests/support/form_fixture.h"
#include "tests/support/shown_text.h"

namespace {

const QString kPone = trazemo::expected::kPone;
using trazemo::expected::kIngresa;
const QString kOverflow = trazemo::expected::kOverflowBox;
const QString kInvalidOperation = trazemo::expected::kInvalidOperationBox;

// The error box for a text that does not convert ('.' is the separator here).
QString NotANumber(const std::string& text) {
    return "'" + QString::fromStdString(text) + "' is not a valid floating point value.";
}

// A value beyond the extended range, and one below it, written out in full.
const std::string kHugeInteger = "1" + std::string(5000, '0');
const std::string kTinyFraction = "0." + std::string(5000, '0') + "1";

struct PasteCase {
    const char* field;
    std::string pasted;
    std::vector<QString> boxes;  // from the paste through Calcular, in order
    // Fields whose text afterwards is not what was pasted into them.
    std::vector<std::pair<const char*, const char*>> after;
    // When Calcular gets to the results: the value the pasted text stands for,
    // with every other field at its default. Otherwise the earlier results stay.
    std::optional<long double> computed;
};

std::vector<QString> Times(int count, const QString& box) { return std::vector<QString>(count, box); }

// Evueltas, Ecorriente and Edeltaa have no change handler: only Calcular reads
// them. A paste into Elongitud or Eradio rewrites Zo or Ro twice, and each
// rewrite reads the pasted text again; a paste into Ro or Zo reads it once.
const std::vector<PasteCase> kPasteCases = {
    // Turns per metre: the pitch 1/n and the expected sample count.
    {"Evueltas", "1E308", {kInvalidOperation}, {}, {}},  // the sample count is beyond 64 bits
    {"Evueltas", "1E-320", {kOverflow}, {}, {}},         // the pitch is beyond the double range
    {"Evueltas", "1E400", {kOverflow}, {}, {}},
    {"Evueltas", kHugeInteger, {NotANumber(kHugeInteger)}, {}, {}},
    {"Evueltas", kTinyFraction, {kPone}, {{"Evueltas", ""}}, {}},
    {"Evueltas", "-", {NotANumber("-")}, {}, {}},
    {"Evueltas", ".", {kPone}, {{"Evueltas", ""}}, {}},
    {"Evueltas", ",", {kPone}, {{"Evueltas", ""}}, {}},
    {"Evueltas", "+", {NotANumber("+")}, {}, {}},
    {"Evueltas", "   ", {NotANumber("   ")}, {}, {}},
    {"Evueltas", "  1710 ", {}, {}, 1710},
    {"Evueltas", "1.5,2", {NotANumber("1.5.2")}, {}, {}},  // not tested for both separators
    {"Evueltas", "5-", {NotANumber("5-")}, {}, {}},

    // Length: the marker's vertical scale, then the sample count.
    {"Elongitud", "1E308", {kInvalidOperation}, {{"EdZo", "0"}}, {}},
    {"Elongitud", "1E-320", Times(2, kOverflow), {{"EdZo", "0"}}, 1E-320L},  // the scale H/2L overflows
    {"Elongitud", "1E400", Times(3, kOverflow), {{"EdZo", "0"}}, {}},
    {"Elongitud", kHugeInteger, Times(3, NotANumber(kHugeInteger)), {{"EdZo", "0"}}, {}},
    {"Elongitud", kTinyFraction, {}, {{"EdZo", "0"}}, 0},
    {"Elongitud", "-", Times(3, NotANumber("-")), {{"EdZo", "0"}}, {}},
    {"Elongitud", ".", {}, {{"EdZo", "0"}}, 0},
    {"Elongitud", "+", Times(3, NotANumber("+")), {{"EdZo", "0"}}, {}},
    {"Elongitud", "   ", Times(3, NotANumber("   ")), {{"EdZo", "0"}}, {}},
    {"Elongitud", "  30 ", {}, {{"EdZo", "0"}}, 30},
    {"Elongitud", "1.5,2", {NotANumber("1.5.2"), NotANumber("1.5.2"), kPone}, {{"Elongitud", ""}, {"EdZo", "0"}},
     {}},
    {"Elongitud", "5-", Times(3, NotANumber("5-")), {{"EdZo", "0"}}, {}},

    // Radius: the marker's horizontal scale, then the sum.
    {"Eradio", "1E308", {}, {{"EdYo", "0"}}, 1E308L},
    {"Eradio", "1E-320", Times(2, kOverflow), {{"EdYo", "0"}}, 1E-320L},  // the scale W/2a overflows
    {"Eradio", "1E400", Times(3, kOverflow), {{"EdYo", "0"}}, {}},
    {"Eradio", kHugeInteger, Times(3, NotANumber(kHugeInteger)), {{"EdYo", "0"}}, {}},
    {"Eradio", kTinyFraction, {}, {{"EdYo", "0"}}, 0},
    {"Eradio", "-", Times(3, NotANumber("-")), {{"EdYo", "0"}}, {}},
    {"Eradio", ",", {}, {{"EdYo", "0"}}, 0},
    {"Eradio", "+", Times(3, NotANumber("+")), {{"EdYo", "0"}}, {}},
    {"Eradio", "   ", Times(3, NotANumber("   ")), {{"EdYo", "0"}}, {}},
    {"Eradio", " 4 ", {}, {{"EdYo", "0"}}, 4},
    {"Eradio", "1.5,2", {NotANumber("1.5.2"), NotANumber("1.5.2"), kPone}, {{"Eradio", ""}, {"EdYo", "0"}}, {}},
    {"Eradio", "5-", Times(3, NotANumber("5-")), {{"EdYo", "0"}}, {}},

    // Current: only the final scaling.
    {"Ecorriente", "1E308", {}, {}, 1E308L},
    {"Ecorriente", "1E-320", {}, {}, 1E-320L},
    {"Ecorriente", "1E400", {kOverflow}, {}, {}},
    {"Ecorriente", kHugeInteger, {NotANumber(kHugeInteger)}, {}, {}},
    {"Ecorriente", kTinyFraction, {}, {}, 0},
    {"Ecorriente", "-", {NotANumber("-")}, {}, {}},
    {"Ecorriente", ".", {}, {}, 0},
    {"Ecorriente", "+", {NotANumber("+")}, {}, {}},
    {"Ecorriente", "   ", {NotANumber("   ")}, {}, {}},
    {"Ecorriente", " 3.34  ", {}, {}, 3.34L},
    {"Ecorriente", "1.5,2", {kPone}, {{"Ecorriente", ""}}, {}},
    {"Ecorriente", "5-", {NotANumber("5-")}, {}, {}},
    {"Ecorriente", "\u00bd", {NotANumber("\u00bd")}, {}, {}},  // a Latin-1 character, shown as it is
    {"Ecorriente", "\uff11,\uff15", {NotANumber("?.?")}, {}, {}},  // beyond Latin-1: read as '?'

    // Ro: the marker's left edge, then the sum.
    {"EdYo", "1E308", {kInvalidOperation}, {}, 1E308L},  // the marker's pixel is beyond 64 bits
    {"EdYo", "1E-320", {}, {}, 1E-320L},
    {"EdYo", "1E400", Times(2, kOverflow), {}, {}},
    {"EdYo", kHugeInteger, Times(2, NotANumber(kHugeInteger)), {}, {}},
    {"EdYo", kTinyFraction, {}, {}, 0},
    {"EdYo", "-", Times(2, NotANumber("-")), {}, {}},
    {"EdYo", ".", {}, {}, 0},
    {"EdYo", "+", Times(2, NotANumber("+")), {}, {}},
    {"EdYo", "   ", Times(2, NotANumber("   ")), {}, {}},
    {"EdYo", " 4 ", {}, {}, 4},
    {"EdYo", "1.5,2", {kPone}, {{"EdYo", "0"}}, 0},  // emptied at once; Calcular fills in 0
    {"EdYo", "5-", Times(2, NotANumber("5-")), {}, {}},

    // Zo: the marker's top edge, then the sum.
    {"EdZo", "1E308", {kInvalidOperation}, {}, 1E308L},
    {"EdZo", "1E-320", {}, {}, 1E-320L},  // the minus right after the 'E' is the exponent's sign
    {"EdZo", "1E400", Times(2, kOverflow), {}, {}},
    {"EdZo", kHugeInteger, Times(2, NotANumber(kHugeInteger)), {}, {}},
    {"EdZo", kTinyFraction, {}, {}, 0},
    {"EdZo", "-", {NotANumber("-")}, {}, {}},  // a lone minus keeps the marker; Calcular converts it
    {"EdZo", ",", {}, {}, 0},
    {"EdZo", "+", Times(2, NotANumber("+")), {}, {}},
    {"EdZo", "   ", Times(2, NotANumber("   ")), {}, {}},
    {"EdZo", "-25 ", {}, {}, -25},
    {"EdZo", " -25", {kIngresa}, {{"EdZo", "0"}}, 0},  // the minus is not the first character
    {"EdZo", "1.5,2", {kPone}, {{"EdZo", "0"}}, 0},
    {"EdZo", "5-", {kIngresa}, {{"EdZo", "0"}}, 0},  // a minus after the start is refused at once
    {"EdZo", "-5-", Times(2, NotANumber("-5-")), {}, {}},
    {"EdZo", std::string("-5\0-", 4), {}, {{"EdZo", "-5"}}, -5},  // the text ends at the NUL

    // Angle step: the expected sample count, then the sum.
    {"Edeltaa", "1E308", {}, {}, 1E308L},  // one sample, far beyond the winding's end
    {"Edeltaa", "1E-320", {kInvalidOperation}, {}, {}},  // the sample count is beyond 64 bits
    {"Edeltaa", "1E400", {kOverflow}, {}, {}},
    {"Edeltaa", kHugeInteger, {NotANumber(kHugeInteger)}, {}, {}},
    {"Edeltaa", kTinyFraction, {kPone}, {{"Edeltaa", ""}}, {}},
    {"Edeltaa", "-", {NotANumber("-")}, {}, {}},
    {"Edeltaa", ".", {kPone}, {{"Edeltaa", ""}}, {}},
    {"Edeltaa", "+", {NotANumber("+")}, {}, {}},
    {"Edeltaa", "   ", {NotANumber("   ")}, {}, {}},
    {"Edeltaa", " 0.02 ", {}, {}, 0.02L},
    {"Edeltaa", "1.5,2", {kPone}, {{"Edeltaa", ""}}, {}},
    {"Edeltaa", "5-", {NotANumber("5-")}, {}, {}},
};

// The defaults with one field's value replaced.
ExpectedCalculation ExpectedWith(const char* field, long double value) {
    long double v[] = {3420, 60, 8, 1.67L, 0, 0, 0.01L};
    const char* order[] = {"Evueltas", "Elongitud", "Eradio", "Ecorriente", "EdYo", "EdZo", "Edeltaa"};
    for (int i = 0; i < 7; ++i)
        if (QString(order[i]) == field) v[i] = value;
    return OracleCalculation(v[0], v[1], v[2], v[3], v[4], v[5], v[6]);
}

// As the context menu's Paste does: the whole text replaced, no key filter.
void PasteOver(trazemo::toolkit::TEdit& field, const std::string& text) {
    QApplication::clipboard()->setText(QString::fromStdString(text));
    field.selectAll();
    field.paste();
}

}  // namespace

TEST_F(FormTest, PastedHostileTextsEndInTheirMessagesWithTheWindowAsLeft) {
    for (const PasteCase& c : kPasteCases) {
        SCOPED_TRACE(std::string(c.field) + " <- " + Shown(QString::fromStdString(c.pasted)));
        form = std::make_unique<trazemo::TForm1>('.');
        form->show();
        form->Button1->click();
        const QStringList earlier = Results();
        ASSERT_EQ(earlier, (QStringList{"0.000", "0.000", "6.935", "6.935"}));
        messages.boxes.clear();

        trazemo::toolkit::TEdit* field = form->findChild<trazemo::toolkit::TEdit*>(c.field);
        QSignalSpy edits(field, &QLineEdit::textChanged);
        PasteOver(*field, c.pasted);
        // The change handler may already have emptied the field again.
        const bool landed = std::any_of(edits.begin(), edits.end(), [&](const QList<QVariant>& edit) {
            return edit.first().toString().toStdString() == c.pasted;
        });
        ASSERT_TRUE(landed) << "the paste did not land whole";
        form->Button1->click();

        // Boxes: compared one by one so that a 5000-digit text is not printed whole.
        std::vector<std::string> shown;
        for (const auto& box : messages.boxes) shown.push_back(Shown(box.text));
        ASSERT_EQ(messages.boxes.size(), c.boxes.size()) << ::testing::PrintToString(shown);
        for (std::size_t i = 0; i < c.boxes.size(); ++i) {
            EXPECT_EQ(messages.boxes[i].text, c.boxes[i]) << "box " << i;
            const bool isError = c.boxes[i] != kPone && c.boxes[i] != kIngresa;
            EXPECT_EQ(messages.boxes[i].icon, isError ? trazemo::toolkit::MessageIcon::Error : trazemo::toolkit::MessageIcon::None);
        }

        bool pastedFieldListed = false;
        for (const auto& [name, text] : c.after) {
            EXPECT_EQ(form->findChild<trazemo::toolkit::TEdit*>(name)->Text(), text) << name;
            pastedFieldListed |= QString(name) == c.field;
        }
        if (!pastedFieldListed) {
            EXPECT_EQ(field->Text().toStdString(), c.pasted) << "the pasted text was changed";
        }

        if (c.computed) {
            EXPECT_EQ(Results(), ExpectedWith(c.field, *c.computed).results);
        } else {
            EXPECT_EQ(Results(), earlier);
        }
        EXPECT_EQ(form->ProgressBar1->Position(), 0);
    }
}
