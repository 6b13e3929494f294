// Calcular: the displayed results against the literal oracle, the progress
// steps, and every way the command can refuse or fail.

#include <QSignalSpy>
#include <cmath>
#include <utility>
#include <vector>

#include "tests/support/calculation_oracle.h"
#include "tests/support/expected_messages.h"
#include "tests/support/form_fixture.h"

using trazemo::CalcState;

namespace {

struct OracleCase {
    const char* name;
    FormTest::Fields texts;
    long double turns, lengthCm, radiusCm, current, roCm, zoCm, step;
};

const OracleCase kOracleCases[] = {
    {"defaults", {"3420", "60", "8", "1.67", "0", "0", "0.01"}, 3420, 60, 8, 1.67L, 0, 0, 0.01L},
    {"coarse step, last sample counts", {"50", "10", "10", "10", "0", "5", "1"}, 50, 10, 10, 10, 0, 5, 1},
    {"off axis", {"3420", "60", "8", "1.67", "4", "0", "0.01"}, 3420, 60, 8, 1.67L, 4, 0, 0.01L},
    {"near the wire", {"3420", "60", "8", "1.67", "7.9", "12.5", "0.01"}, 3420, 60, 8, 1.67L, 7.9L, 12.5L, 0.01L},
    {"outside the winding", {"3420", "60", "8", "1.67", "20", "0", "0.01"}, 3420, 60, 8, 1.67L, 20, 0, 0.01L},
    {"lower end", {"3420", "60", "8", "1.67", "0", "-30", "0.01"}, 3420, 60, 8, 1.67L, 0, -30, 0.01L},
    {"far below", {"1000", "20", "5", "3", "2", "-400", "0.05"}, 1000, 20, 5, 3, 2, -400, 0.05L},
    {"zero length", {"3420", "0", "8", "1.67", "0", "0", "0.01"}, 3420, 0, 8, 1.67L, 0, 0, 0.01L},
    {"zero current", {"3420", "60", "8", "0", "3", "0", "0.01"}, 3420, 60, 8, 0, 3, 0, 0.01L},
    {"zero radius", {"100", "10", "0", "2", "0", "3", "0.1"}, 100, 10, 0, 2, 0, 3, 0.1L},
    {"fewer than ten expected samples", {"10", "10", "8", "5", "0", "0", "1"}, 10, 10, 8, 5, 0, 0, 1},
    {"25 expected samples", {"10", "10", "8", "5", "0", "0", "0.2513274"}, 10, 10, 8, 5, 0, 0, 0.2513274L},
};

}  // namespace

TEST_F(FormTest, DefaultFieldsGiveTheKnownResultsInTenSteps) {
    QSignalSpy progress(form->ProgressBar1, &QProgressBar::valueChanged);
    form->Button1->click();

    EXPECT_EQ(Results(), (QStringList{"0.000", "0.000", "6.935", "6.935"}));
    EXPECT_TRUE(messages.boxes.empty());
    ASSERT_EQ(progress.count(), 11);  // ten steps forward, then back to 0
    for (int i = 0; i < 10; ++i) EXPECT_GT(progress.at(i).at(0).toInt(), 0) << "step " << i;
    EXPECT_EQ(progress.at(10).at(0).toInt(), 0);
    EXPECT_EQ(form->ProgressBar1->Position(), 0);
    EXPECT_EQ(form->ProgressBar1->Max(), 1289310);  // 2052 turns at 0.01 rad
    EXPECT_EQ(form->ProgressBar1->Step(), 128931);
}

TEST_F(FormTest, ResultsAndProgressStepsMatchTheLiteralOracle) {
    for (const OracleCase& c : kOracleCases) {
        SCOPED_TRACE(c.name);
        SetFields(c.texts);
        std::vector<int> positions;
        auto connection = QObject::connect(form->ProgressBar1, &QProgressBar::valueChanged,
                                           [&](int value) { positions.push_back(value); });
        form->Button1->click();
        QObject::disconnect(connection);

        const ExpectedCalculation expected =
            OracleCalculation(c.turns, c.lengthCm, c.radiusCm, c.current, c.roCm, c.zoCm, c.step);
        EXPECT_EQ(Results(), expected.results);
        EXPECT_TRUE(messages.boxes.empty());
        const long long forward = std::count_if(positions.begin(), positions.end(), [](int v) { return v != 0; });
        EXPECT_EQ(forward, expected.steps);
        EXPECT_EQ(form->ProgressBar1->Position(), 0);
    }
}

TEST_F(FormTest, StepCountEdgeCasesCallTheProgressAsExpected) {
    // Fewer than ten expected samples: never stepped. 25 expected samples: every
    // second sample, so more than ten times. No length: a single sample.
    struct Case {
        const char* name;
        FormTest::Fields texts;
        int steps;
    };
    const Case cases[] = {
        {"N = 6", {"10", "10", "8", "5", "0", "0", "1"}, 0},
        {"N = 25", {"10", "10", "8", "5", "0", "0", "0.2513274"}, 13},
        {"L = 0", {"3420", "0", "8", "1.67", "0", "0", "0.01"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetFields(c.texts);
        QSignalSpy progress(form->ProgressBar1, &QProgressBar::valueChanged);
        form->Button1->click();
        int forward = 0;
        for (const auto& emission : progress) forward += emission.at(0).toInt() != 0;
        EXPECT_EQ(forward, c.steps);
    }
}

TEST_F(FormTest, TheAngleDoesNotChangeTheResults) {
    form->EdYo->SetText("4");
    form->EdZo->SetText("25");  // near an end, where the field has a radial part
    form->Button1->click();
    const QStringList atZero = Results();
    form->Angulo->SetItemIndex(1);
    form->Button1->click();
    EXPECT_EQ(Results(), atZero);
    EXPECT_NE(atZero.at(1), "0.000");
}

TEST_F(FormTest, EmptyCurrentBecomesZeroAndAllResultsReadZero) {
    form->Ecorriente->SetText("");
    form->Button1->click();
    EXPECT_EQ(form->Ecorriente->Text(), "0");
    EXPECT_EQ(Results(), (QStringList{"0.000", "0.000", "0.000", "0.000"}));
}

TEST_F(FormTest, FarAwayANegativeRadialFieldShowsWithoutMinusSign) {
    // Beyond the upper end and off axis the radial field is small and negative
    // before rounding.
    SetFields({"3420", "60", "8", "1.67", "30", "3000", "0.01"});
    form->Button1->click();
    const ExpectedCalculation expected = OracleCalculation(3420, 60, 8, 1.67L, 30, 3000, 0.01L);
    EXPECT_EQ(Results(), expected.results);
    EXPECT_EQ(form->Campoy->Caption(), "0.000");
}

TEST_F(FormTest, EitherSeparatorIsReadUnderEitherLocaleSeparator) {
    for (const char separator : {'.', ','}) {
        SCOPED_TRACE(separator);
        form->SetDecimalSeparator(separator);
        const QString sep(QChar::fromLatin1(separator));
        for (const char* current : {"1.67", "1,67"}) {
            SCOPED_TRACE(current);
            form->Ecorriente->SetText(current);
            form->Edeltaa->SetText(separator == '.' ? "0,01" : "0.01");
            form->Button1->click();
            EXPECT_EQ(Results(), (QStringList{"0.000", "0" + sep + "000", "6" + sep + "935", "6" + sep + "935"}));
            EXPECT_TRUE(messages.boxes.empty());
        }
    }
}

namespace {

struct FailureCase {
    const char* name;
    std::vector<std::pair<const char*, const char*>> edits;  // field, text before Calcular
    std::vector<QString> boxes;                              // the boxes shown, in order
    trazemo::toolkit::MessageIcon icon;
    std::vector<std::pair<const char*, const char*>> after;  // field, text afterwards
};

const QString kInvalid = trazemo::expected::kPone;

const FailureCase kFailureCases[] = {
    {"length with both separators", {{"Elongitud", "6.0,5"}}, {kInvalid}, trazemo::toolkit::MessageIcon::None,
     {{"Elongitud", ""}}},
    {"radius with both separators", {{"Eradio", "8,0.1"}}, {kInvalid}, trazemo::toolkit::MessageIcon::None,
     {{"Eradio", ""}}},
    {"current with both separators", {{"Ecorriente", "1.6,7"}}, {kInvalid}, trazemo::toolkit::MessageIcon::None,
     {{"Ecorriente", ""}}},
    {"step with both separators", {{"Edeltaa", "0.0,1"}}, {kInvalid}, trazemo::toolkit::MessageIcon::None,
     {{"Edeltaa", ""}}},
    {"separators tested in order: length first", {{"Edeltaa", "0.0,1"}, {"Elongitud", "6.0,5"}}, {kInvalid},
     trazemo::toolkit::MessageIcon::None, {{"Elongitud", ""}, {"Edeltaa", "0.0,1"}}},
    {"turns with both separators fail to convert", {{"Evueltas", "34.2,0"}},
     {QString::fromStdString(trazemo::expected::ConversionErrorBox("34.2.0"))}, trazemo::toolkit::MessageIcon::Error, {{"Evueltas", "34.2,0"}}},
    {"Ro with two points fails to convert", {{"EdYo", "1.5.2"}},
     {QString::fromStdString(trazemo::expected::ConversionErrorBox("1.5.2"))}, trazemo::toolkit::MessageIcon::Error, {{"EdYo", "1.5.2"}}},
    {"zero step", {{"Edeltaa", "0"}}, {kInvalid}, trazemo::toolkit::MessageIcon::None, {{"Edeltaa", ""}}},
    {"empty step", {{"Edeltaa", ""}}, {kInvalid}, trazemo::toolkit::MessageIcon::None, {{"Edeltaa", ""}}},
    {"zero turns", {{"Evueltas", "0"}}, {kInvalid}, trazemo::toolkit::MessageIcon::None, {{"Evueltas", ""}}},
    {"empty turns", {{"Evueltas", ""}}, {kInvalid}, trazemo::toolkit::MessageIcon::None, {{"Evueltas", ""}}},
    {"step tested before turns", {{"Evueltas", "0"}, {"Edeltaa", "0.0"}}, {kInvalid}, trazemo::toolkit::MessageIcon::None,
     {{"Edeltaa", ""}, {"Evueltas", "0"}}},
    {"lone minus in Zo; emptied fields before it keep 0", {{"EdYo", ""}, {"EdZo", "-"}},
     {QString::fromStdString(trazemo::expected::ConversionErrorBox("-"))}, trazemo::toolkit::MessageIcon::Error, {{"EdYo", "0"}, {"EdZo", "-"}}},
    {"conversion fails before the zero tests", {{"Edeltaa", "0"}, {"EdZo", "-5-"}},
     {QString::fromStdString(trazemo::expected::ConversionErrorBox("-5-"))}, trazemo::toolkit::MessageIcon::Error, {{"Edeltaa", "0"}}},
    {"negative step", {{"Edeltaa", "-0.01"}}, {trazemo::expected::kProgressBarRangeBox}, trazemo::toolkit::MessageIcon::Error,
     {{"Edeltaa", "-0.01"}}},
    {"negative turns", {{"Evueltas", "-3420"}}, {trazemo::expected::kProgressBarRangeBox},
     trazemo::toolkit::MessageIcon::Error, {}},
    {"sample count beyond 2^31 reads negative", {{"Edeltaa", "0.0000043"}},
     {trazemo::expected::kProgressBarRangeBox}, trazemo::toolkit::MessageIcon::Error, {}},
    {"sample count beyond the 64-bit range", {{"Edeltaa", "1E-300"}}, {trazemo::expected::kInvalidOperationBox},
     trazemo::toolkit::MessageIcon::Error, {}},
    {"current beyond the double range", {{"Ecorriente", "1E400"}}, {trazemo::expected::kOverflowBox},
     trazemo::toolkit::MessageIcon::Error, {}},
    // One turn per metre and a step of one turn put the first sample at z = 1 m
    // on the axis; with a 1 m winding, Zo = 50 cm is exactly there.
    {"point on the wire", {{"Evueltas", "1"}, {"Elongitud", "100"}, {"Eradio", "0"}, {"EdZo", "50"},
      {"Edeltaa", "6.283185308"}},
     {trazemo::expected::kDivisionByZeroBox}, trazemo::toolkit::MessageIcon::Error, {}},
};

}  // namespace

TEST_F(FormTest, RefusedAndFailedCalculationsShowTheirMessageAndKeepEarlierResults) {
    form->Button1->click();
    const QStringList earlier = Results();
    ASSERT_EQ(earlier, (QStringList{"0.000", "0.000", "6.935", "6.935"}));

    for (const FailureCase& c : kFailureCases) {
        SCOPED_TRACE(c.name);
        form = std::make_unique<trazemo::TForm1>('.');
        form->show();
        form->Button1->click();
        // Typing the texts may already show boxes (the marker follows the fields);
        // only what Calcular shows counts here.
        for (const auto& [name, text] : c.edits) form->findChild<trazemo::toolkit::TEdit*>(name)->SetText(text);
        messages.boxes.clear();

        form->Button1->click();

        EXPECT_EQ(messages.Texts(), c.boxes);
        for (const auto& box : messages.boxes) EXPECT_EQ(box.icon, c.icon);
        for (const auto& [name, text] : c.after) EXPECT_EQ(form->findChild<trazemo::toolkit::TEdit*>(name)->Text(), text) << name;
        EXPECT_EQ(Results(), earlier);
    }
}

TEST_F(FormTest, AFailedConversionKeepsTheValuesConvertedBeforeIt) {
    form->EdZo->SetText("-");
    form->Button1->click();
    EXPECT_EQ(CalcState.n, 3420);
    EXPECT_EQ(CalcState.L, 0.6);
    EXPECT_EQ(CalcState.a, 0.08);
    EXPECT_EQ(CalcState.I, 1.67);
    EXPECT_EQ(CalcState.y0, 0);
}

TEST_F(FormTest, AFaultDuringTheSumLeavesTheProgressBarWhereItWas) {
    // The first sample sits on the point: the sum stops before any step.
    SetFields({"1", "100", "0", "1", "0", "50", "6.283185308"});
    form->ProgressBar1->SetPosition(0);
    form->Button1->click();
    EXPECT_EQ(messages.Texts(), std::vector<QString>{trazemo::expected::kDivisionByZeroBox});
    EXPECT_EQ(form->ProgressBar1->Position(), 0);
    EXPECT_EQ(Results(), (QStringList{"", "", "", ""}));
}

namespace {
// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};
}  // namespace

TEST_F(FormTest, TheProgressBarRepaintsWhileTheSumRuns) {
    // Nothing returns to the event loop during the sum: each step must paint at once.
    PaintCounter counter;
    QApplication::processEvents();
    form->ProgressBar1->installEventFilter(&counter);
    std::vector<int> paintsAtStep;
    QObject::connect(form->ProgressBar1, &QProgressBar::valueChanged,
                     [&](int) { paintsAtStep.push_back(counter.paints); });
    form->Button1->click();
    form->ProgressBar1->removeEventFilter(&counter);

    ASSERT_EQ(paintsAtStep.size(), 11u);
    // The count read at a step is taken before that step's paint: each step adds one.
    for (std::size_t i = 1; i < paintsAtStep.size(); ++i) EXPECT_GT(paintsAtStep[i], paintsAtStep[i - 1]) << i;
}
