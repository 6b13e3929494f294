// Editing the radius or the length rewrites Ro or Zo in the general number
// form, which writes small values with an exponent ("1E-5"). The program's own
// text is never refused: no box, the field keeps the value and Calcular uses
// it. Zo's minus rule still refuses a minus typed anywhere else.

#include <QTest>

#include "tests/support/calculation_oracle.h"
#include "tests/support/expected_messages.h"
#include "tests/support/form_fixture.h"
#include "ui/toolkit/timage.h"

namespace {

using trazemo::expected::kIngresa;

class PointRewriteTest : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        // The start-up drawing writes Zo once; let it be done first.
        ASSERT_TRUE(QTest::qWaitFor([&] { return form->Image1->HasPicture(); }, 5000));
        messages.boxes.clear();
    }

    // Deletes the field's last character and types it again, as a user
    // correcting it would: two edits, each rewriting the point's field.
    static void RetypeLastCharacter(trazemo::toolkit::TEdit& field) {
        const QString last = field.Text().right(1);
        field.setFocus();
        field.end(false);
        QTest::keyClick(&field, Qt::Key_Backspace);
        QTest::keyClicks(&field, last);
    }
};

struct RewriteCase {
    const char* point;   // EdYo or EdZo
    const char* typed;   // the point's value as typed
    const char* edited;  // Eradio or Elongitud
    const char* rewritten;  // the general form: 15 significant digits, an exponent below 1E-4
    long double ro, zo;  // in cm
};

const RewriteCase kRewriteCases[] = {
    {"EdZo", "0.00001", "Elongitud", "1E-5", 0, 1E-5L},
    {"EdZo", "-0.00001", "Elongitud", "-1E-5", 0, -1E-5L},
    {"EdZo", "0.000012345", "Elongitud", "1.2345E-5", 0, 1.2345E-5L},
    {"EdZo", "-0.0000987", "Elongitud", "-9.87E-5", 0, -9.87E-5L},
    {"EdZo", "0.0000000000000000001", "Elongitud", "1E-19", 0, 1E-19L},
    {"EdZo", "0.0001", "Elongitud", "0.0001", 0, 1E-4L},  // the last value written plainly
    {"EdYo", "0.00001", "Eradio", "1E-5", 1E-5L, 0},
    {"EdYo", "0.0000005", "Eradio", "5E-7", 5E-7L, 0},
};

}  // namespace

TEST_F(PointRewriteTest, SmallValuesRewrittenWithAnExponentAreKept) {
    for (const RewriteCase& c : kRewriteCases) {
        SCOPED_TRACE(std::string(c.point) + " = " + c.typed + ", then an edit of " + c.edited);
        form = std::make_unique<trazemo::TForm1>('.');
        form->show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return form->Image1->HasPicture(); }, 5000));
        auto* point = form->findChild<trazemo::toolkit::TEdit*>(c.point);
        auto* edited = form->findChild<trazemo::toolkit::TEdit*>(c.edited);
        point->SetText(c.typed);
        messages.boxes.clear();

        RetypeLastCharacter(*edited);
        EXPECT_EQ(point->Text(), c.rewritten);
        EXPECT_TRUE(messages.boxes.empty()) << messages.Texts().front().toStdString();

        form->Button1->click();
        EXPECT_EQ(Results(), OracleCalculation(3420, 60, 8, 1.67L, c.ro, c.zo, 0.01L).results);
        EXPECT_TRUE(messages.boxes.empty());
        EXPECT_EQ(point->Text(), c.rewritten);
    }
}

TEST_F(PointRewriteTest, ZoRefusesAMinusAnywhereButAtTheStartOrAfterTheExponentMark) {
    struct Case {
        const char* text;  // assigned, as a paste or a rewrite puts it
        std::vector<QString> boxes;
        const char* after;
    };
    const Case cases[] = {
        {"1E-5", {}, "1E-5"},
        {"1e-5", {}, "1e-5"},
        {"-1E-5", {}, "-1E-5"},
        {"5-", {kIngresa}, ""},
        {"1E-5-", {kIngresa}, ""},
        {"1-E5", {kIngresa}, ""},
        {"-5-", {QString::fromStdString(trazemo::expected::ConversionErrorBox("-5-"))}, "-5-"},  // as before: the sign comes first
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        messages.boxes.clear();
        form->EdZo->SetText(c.text);
        EXPECT_EQ(messages.Texts(), c.boxes);
        EXPECT_EQ(form->EdZo->Text(), c.after);
        form->EdZo->SetText("0");
    }
}

TEST_F(PointRewriteTest, TypingAMinusAfterADigitIsStillRefused) {
    form->EdZo->SetText("");
    form->EdZo->setFocus();
    QTest::keyClicks(form->EdZo, "5-");
    EXPECT_EQ(messages.Texts(), std::vector<QString>{kIngresa});
    EXPECT_EQ(form->EdZo->Text(), "");
}
