// The point marker following the typed point: across from Ro, the angle and
// the radius; along from Zo and the length; the warning when it leaves the
// picture; the minus rule of Zo; and the nested change handlers.
#include <QLineEdit>
#include <QTest>

#include "tests/support/expected_messages.h"
#include "tests/support/form_fixture.h"
#include "ui/marker_geometry.h"
#include "ui/toolkit/message_box.h"
#include "ui/toolkit/timage.h"
#include "ui/toolkit/tshape.h"

using trazemo::CalcState;

class MarkerTest : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        WaitForStartUpDrawing();
    }

    void NewWindow(char decimalSeparator = '.') {
        form = std::make_unique<trazemo::TForm1>(decimalSeparator);
        form->show();
        WaitForStartUpDrawing();
    }

    void WaitForStartUpDrawing() {
        ASSERT_TRUE(QTest::qWaitFor([&] { return form->Image1->HasPicture(); }, 5000));
        messages.boxes.clear();
    }

    QPoint Marker() const { return form->Shape1->pos(); }
    bool MarkerShows() const { return form->Shape1->isVisible(); }
    bool WarningShows() const { return form->Lerrorpunto->isVisible(); }
};

TEST_F(MarkerTest, AcrossFollowsRoOnTheSideTheAngleSelects) {
    struct Case {
        int angleItem;
        const char* ro;
        int left;
        bool inside;
    };
    const Case cases[] = {
        {0, "0", 438, true},    {1, "0", 438, true},    {0, "8", 466, true},   {1, "8", 411, true},
        {0, "40", 575, true},   {0, "41", 578, false},  {1, "41", 299, false}, {0, "0.05", 439, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "angle item " << c.angleItem << ", Ro " << c.ro);
        NewWindow();
        form->Angulo->SetItemIndex(c.angleItem);
        form->EdYo->SetText(c.ro);
        EXPECT_EQ(CalcState.markerLeft, c.left);
        EXPECT_EQ(MarkerShows(), c.inside);
        EXPECT_EQ(WarningShows(), !c.inside);
        // A marker outside the picture hides where it was.
        EXPECT_EQ(Marker(), QPoint(c.inside ? c.left : 438, 179));
        EXPECT_TRUE(messages.boxes.empty());
    }
}

TEST_F(MarkerTest, AlongFollowsZoWithTheEndsOfTheWindingOnTheEndLines) {
    struct Case {
        const char* zo;
        int top;
        bool inside;
    };
    // Zo = +-30 cm are the ends of the default 60 cm winding: the marker's
    // circle centres on rows 87 and 233 of the picture (top + 4 - 24).
    const Case cases[] = {
        {"0", 179, true}, {"30", 107, true}, {"-30", 253, true}, {"40", 84, true},
        {"-5", 191, true}, {"70", 12, false}, {"-200", 659, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zo);
        NewWindow();
        form->EdZo->SetText(c.zo);
        EXPECT_EQ(CalcState.markerTop, c.top);
        EXPECT_EQ(MarkerShows(), c.inside);
        EXPECT_EQ(WarningShows(), !c.inside);
        EXPECT_EQ(Marker(), QPoint(438, c.inside ? c.top : 179));
    }
}

TEST_F(MarkerTest, EachUpdateDecidesAloneWhetherTheMarkerShows) {
    form->EdYo->SetText("41");
    ASSERT_FALSE(MarkerShows());
    // Along, inside: the marker shows again at its old left, the warning goes.
    form->EdZo->SetText("30");
    EXPECT_TRUE(MarkerShows());
    EXPECT_FALSE(WarningShows());
    EXPECT_EQ(Marker(), QPoint(438, 107));
    // Across, inside again; then along, outside.
    form->EdYo->SetText("8");
    EXPECT_EQ(Marker(), QPoint(466, 107));
    form->EdZo->SetText("70");
    EXPECT_FALSE(MarkerShows());
    EXPECT_TRUE(WarningShows());
    EXPECT_EQ(Marker(), QPoint(466, 107));
}

TEST_F(MarkerTest, TypingMovesTheMarker) {
    form->EdYo->setFocus();
    form->EdYo->selectAll();
    QTest::keyClicks(form->EdYo, "8");
    EXPECT_EQ(Marker(), QPoint(466, 179));
    form->EdZo->setFocus();
    form->EdZo->selectAll();
    QTest::keyClicks(form->EdZo, "30");
    EXPECT_EQ(Marker(), QPoint(466, 107));
}

TEST_F(MarkerTest, ALoneMinusKeepsTheLastAxialCoordinate) {
    // Right after start-up the drawing left z0 unshifted, 0: the lone minus
    // puts the marker on the lower end.
    form->EdZo->SetText("-");
    EXPECT_EQ(Marker(), QPoint(438, 253));
    // A number after it places the marker normally...
    form->EdZo->SetText("-5");
    EXPECT_EQ(Marker(), QPoint(438, 191));
    // ...and a lone minus later keeps the marker where it is.
    form->EdZo->SetText("-");
    EXPECT_EQ(Marker(), QPoint(438, 191));
    EXPECT_TRUE(messages.boxes.empty());

    // So does it after a calculation, which leaves z0 = Zo + L/2.
    NewWindow();
    form->EdZo->SetText("30");
    form->Button1->click();
    form->EdZo->SetText("-");
    EXPECT_EQ(Marker(), QPoint(438, 107));
    EXPECT_EQ(CalcState.z0, 0.6);
}

TEST_F(MarkerTest, AMinusInsideZoIsRefusedAndEmptiesTheField) {
    form->EdZo->SetText("30");
    form->EdZo->SetText("5-");
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].text, trazemo::expected::kIngresa);
    EXPECT_EQ(messages.boxes[0].icon, trazemo::toolkit::MessageIcon::None);
    EXPECT_EQ(form->EdZo->Text(), "");
    // The emptied field is the middle of the winding.
    EXPECT_EQ(Marker(), QPoint(438, 179));
    EXPECT_TRUE(MarkerShows());
}

TEST_F(MarkerTest, APastedMinusAfterTheStartFailsToConvert) {
    form->EdZo->SetText("30");
    form->EdZo->SetText("-5-");
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].text, QString::fromStdString(trazemo::expected::ConversionErrorBox("-5-")));
    EXPECT_EQ(messages.boxes[0].icon, trazemo::toolkit::MessageIcon::Error);
    EXPECT_EQ(form->EdZo->Text(), "-5-");
    EXPECT_EQ(Marker(), QPoint(438, 107));
}

TEST_F(MarkerTest, BothSeparatorsInAPointFieldAreRefusedAndTheFieldEmptied) {
    struct Case {
        const char* field;
        const char* text;
        QPoint marker;
    };
    const Case cases[] = {
        {"EdYo", "1.5,", QPoint(438, 179)},   // Ro = 0
        {"EdZo", "1,5.", QPoint(438, 179)},   // Zo empty: the middle
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        NewWindow();
        form->EdYo->SetText("8");
        form->EdZo->SetText("30");
        messages.boxes.clear();
        auto* field = form->findChild<trazemo::toolkit::TEdit*>(c.field);
        field->SetText(c.text);
        EXPECT_EQ(messages.Texts(), std::vector<QString>{trazemo::expected::kPone});
        EXPECT_EQ(field->Text(), "");
        EXPECT_EQ(Marker(), c.field == QStringLiteral("EdYo") ? QPoint(438, 107) : QPoint(466, 179));
    }
}

TEST_F(MarkerTest, TheAngleCountsAsOneHundredEightyUnlessItsFirstItemIsSelected) {
    form->EdYo->SetText("8");
    QLineEdit* angle = form->Angulo->lineEdit();
    form->Angulo->setFocus();
    angle->selectAll();
    QTest::keyClicks(angle, "1");  // completes to "180"
    EXPECT_EQ(form->Angulo->ItemIndex(), 1);
    EXPECT_EQ(Marker().x(), 411);

    angle->selectAll();
    QTest::keyClick(angle, Qt::Key_Backspace);  // no item selected
    EXPECT_EQ(form->Angulo->ItemIndex(), -1);
    EXPECT_EQ(Marker().x(), 411);

    QTest::keyClicks(angle, "0");
    EXPECT_EQ(form->Angulo->ItemIndex(), 0);
    EXPECT_EQ(Marker().x(), 466);

    angle->selectAll();
    QTest::keyClicks(angle, "x");  // no item begins so
    EXPECT_EQ(form->Angulo->ItemIndex(), -1);
    EXPECT_EQ(Marker().x(), 411);
}

TEST_F(MarkerTest, EditingTheRadiusRewritesRoInTheGeneralForm) {
    for (const char separator : {'.', ','}) {
        SCOPED_TRACE(separator);
        NewWindow(separator);
        form->EdYo->SetText(separator == '.' ? "4.00" : "4,00");
        ASSERT_EQ(Marker().x(), 452);
        // With a radius of 4 cm the point is on the wires' column.
        form->Eradio->SetText("4");
        EXPECT_EQ(form->EdYo->Text(), "4");
        EXPECT_EQ(Marker().x(), 466);
        form->EdYo->SetText(separator == '.' ? "0.50" : "0,50");
        form->Eradio->SetText("5");
        EXPECT_EQ(form->EdYo->Text(), separator == '.' ? "0.5" : "0,5");
        // An empty Ro becomes "0".
        form->EdYo->SetText("");
        form->Eradio->SetText("6");
        EXPECT_EQ(form->EdYo->Text(), "0");
        EXPECT_TRUE(messages.boxes.empty());
    }
}

TEST_F(MarkerTest, EditingTheLengthReplacesTheMarkerAlong) {
    form->EdZo->SetText("40");
    ASSERT_EQ(Marker().y(), 84);
    // With an 80 cm winding, Zo = 40 cm is its upper end.
    form->Elongitud->SetText("80");
    EXPECT_EQ(form->EdZo->Text(), "40");
    EXPECT_EQ(Marker().y(), 107);
    // A length of 0 puts the marker at three quarters of the height (Round(228.75)
    // = 229), two pixels down as for any point above the lower end.
    form->Elongitud->SetText("0");
    EXPECT_EQ(Marker().y(), 2 + 229 + 24 - 4);
    EXPECT_TRUE(messages.boxes.empty());
}

TEST_F(MarkerTest, EditingTheLengthWithALoneMinusInZoFailsBeforeRewriting) {
    form->EdZo->SetText("30");
    form->EdZo->SetText("-");
    form->Elongitud->SetText("80");
    EXPECT_EQ(messages.Texts(), std::vector<QString>{QString::fromStdString(trazemo::expected::ConversionErrorBox("-"))});
    EXPECT_EQ(form->EdZo->Text(), "-");
    EXPECT_EQ(Marker(), QPoint(438, 107));
}

TEST_F(MarkerTest, BothSeparatorsInTheRadiusOrLengthShowTwoErrorBoxes) {
    struct Case {
        const char* field;
        const char* text;
        const char* pointField;
        const char* pointText;
        const char* pointAfter;  // still rewritten in the general form
        QString message;
    };
    const Case cases[] = {
        {"Eradio", "8.0,1", "EdYo", "2.50", "2.5", QString::fromStdString(trazemo::expected::ConversionErrorBox("8.0.1"))},
        {"Elongitud", "6,0.5", "EdZo", "-2.50", "-2.5", QString::fromStdString(trazemo::expected::ConversionErrorBox("6.0.5"))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        NewWindow();
        auto* point = form->findChild<trazemo::toolkit::TEdit*>(c.pointField);
        point->SetText(c.pointText);
        const QPoint before = Marker();
        messages.boxes.clear();
        form->findChild<trazemo::toolkit::TEdit*>(c.field)->SetText(c.text);
        // Each of the two rewrites of the point's field fails in its own handler.
        EXPECT_EQ(messages.Texts(), (std::vector<QString>{c.message, c.message}));
        for (const auto& box : messages.boxes) EXPECT_EQ(box.icon, trazemo::toolkit::MessageIcon::Error);
        EXPECT_EQ(point->Text(), c.pointAfter);
        EXPECT_EQ(Marker(), before);
    }
}

TEST_F(MarkerTest, CalcularFillingOrEmptyingFieldsRunsTheirChangeHandlers) {
    // Refusing the length empties it, which puts the marker at three quarters.
    form->Elongitud->SetText("6.0,5");
    ASSERT_EQ(Marker(), QPoint(438, 179));
    messages.boxes.clear();
    form->Button1->click();
    EXPECT_EQ(messages.Texts(), std::vector<QString>{trazemo::expected::kPone});
    EXPECT_EQ(Marker(), QPoint(438, 253));

    // An empty length is filled with 0, whose rewrite of a lone-minus Zo fails;
    // then Calcular's own conversion of Zo fails: two error boxes.
    NewWindow();
    form->EdZo->SetText("-");
    form->Elongitud->SetText("");
    messages.boxes.clear();
    form->Button1->click();
    const QString lone = QString::fromStdString(trazemo::expected::ConversionErrorBox("-"));
    EXPECT_EQ(messages.Texts(), (std::vector<QString>{lone, lone}));
    EXPECT_EQ(form->Elongitud->Text(), "0");
    EXPECT_EQ(Results(), (QStringList{"", "", "", ""}));
}

TEST(MarkerGeometry, BoundsOfThePictureCountAsInside) {
    EXPECT_TRUE(trazemo::WithinPicture(304, 304, 273));
    EXPECT_TRUE(trazemo::WithinPicture(577, 304, 273));
    EXPECT_FALSE(trazemo::WithinPicture(303, 304, 273));
    EXPECT_FALSE(trazemo::WithinPicture(578, 304, 273));
}

TEST(MarkerGeometry, FarAwayCoordinatesWrapAs32BitPixelsOrFail) {
    // 0.2 * 2e8 m * 3000 px/m + 274 / 2 = 120000000137 pixels, plus 304 - 2:
    // only the low 32 bits are kept, read as a signed number.
    EXPECT_EQ(trazemo::MarkerLeft(274, 2.0e8, 3000, 304, 5), -259083849);
    // Beyond the 64-bit range of Round the update fails with its error.
    EXPECT_THROW(trazemo::MarkerLeft(273, 1e300, 1e10, 304, 5), trazemo::FloatingPointError);
}
