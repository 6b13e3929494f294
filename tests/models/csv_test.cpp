// The CSV writers: the calculator's columns and the models' for a point whose
// sum faulted, no "-0" in any column, all digits that read back as the value
// in mT, the coordinates' number form, a component's cell, the differences,
// and the reasons' words, which are the cells' texts.
#include "models/csv.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <set>
#include <string>

#include "compute/errors.h"
#include "compute/extended.h"
#include "compute/number_text.h"
#include "models/model_field.h"
#include "tests/models/csv_run.h"
#include "tests/support/expected_messages.h"

using namespace trazemo;
using namespace trazemo::models;
using trazemo::models::tests::SplitCsv;

namespace {

// One turn per metre and a step of one turn put the first sample at z = 1 m
// on the axis: with a 1 m winding of no radius, Zo = 50 cm is exactly there.
const Winding kFaulting{1, 0, 100, 1, 6.283185308};

std::string Line(const CsvColumns& columns, const FieldPoint& point) {
    std::string line;
    AppendCsvLine(line, columns, point);
    return line;
}

FieldPoint HelixPointOf(double zoCm, double roCm, double bt, double br, double bz, double b) {
    FieldPoint point;
    point.at.zCm = zoCm;
    point.at.rhoCm = roCm;
    point.helix = Field{Component::Of(bt), Component::Of(br), Component::Of(bz), Component::Of(b)};
    return point;
}

const Reason kReasons[] = {Reason::OnSheet, Reason::SheetEdge, Reason::DivisionByZero, Reason::InvalidOperation,
                           Reason::Overflow};

}  // namespace

// A sum that faults: its message in the first field cell, the others empty,
// in the calculator's columns and the helix's alike; the run goes on.
TEST(Csv, AFaultingPointGivesItsMessage) {
    const std::vector<std::string> window = tests::CsvLines(kFaulting, {Axis::Range(40, 50, 2), Axis::At(0)}, {});
    ASSERT_EQ(window.size(), 3u);
    EXPECT_EQ(window[1].substr(0, 5), "40,0,");
    EXPECT_EQ(window[1].find("Floating"), std::string::npos);
    EXPECT_EQ(window[2], "50,0,Floating point division by zero,,,");
    const std::vector<std::string> helix =
        tests::CsvLines(kFaulting, PointSet::Point(50, 0), {ModelSet::Only(Model::Helix)});
    ASSERT_EQ(helix.size(), 2u);
    EXPECT_EQ(helix[1], "50,0,Floating point division by zero,,,");
    // In all digits alike.
    const std::vector<std::string> full =
        tests::CsvLines(kFaulting, PointSet::Point(50, 0), {ModelSet::Only(Model::Helix), false, true});
    EXPECT_EQ(full[1], "50,0,Floating point division by zero,,,");
}

// A zero is "0" or "0.000", never with a minus sign: in the calculator's
// columns, whose Br is along its fixed axis (the sign turns at T = 180°), and
// in the models'.
TEST(Csv, NoNegativeZero) {
    struct Case {
        const char* name;
        FieldPoint point;
        CsvColumns columns;
        std::string line;
    };
    const Case cases[] = {
        {"calculator, all digits, Br −0 at T = 0°", HelixPointOf(1, 2, 0, -0.0, -0.0, 0), {{}, false, true},
         "1,2,0,0,0,0"},
        {"calculator, all digits, Br +0 at T = 180°", HelixPointOf(1, -2, 0, 0.0, 0, 0), {{}, false, true},
         "1,-2,0,0,0,0"},
        {"calculator, three decimals", HelixPointOf(1, -2, 0, 0.0, -1e-9, 0), {{}, false, false},
         "1,-2,0.000,0.000,0.000,0.000"},
        {"helix, all digits", HelixPointOf(-0.0, 2, -0.0, -0.0, -0.0, 0), {ModelSet::Only(Model::Helix), false, true},
         "0,2,0,0,0,0"},
        {"helix, three decimals", HelixPointOf(0, 2, -1e-9, -0.0, -4e-7, 0),
         {ModelSet::Only(Model::Helix), false, false}, "0,2,0.000,0.000,0.000,0.000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Line(c.columns, c.point), c.line);
    }
    // A negative value keeps its sign, in both forms.
    const FieldPoint negative = HelixPointOf(0, 2, 0, -0.001953125, -0.25, 0.25);  // values exact in binary
    EXPECT_EQ(Line({{}, false, false}, negative), "0,2,0.000,-1.953,-250.000,250.000");
    EXPECT_EQ(Line({{}, false, true}, negative), "0,2,0,-1.953125,-250,250");
    // At T = 180° the calculator's Br is along its fixed axis: the sign turns.
    const FieldPoint halfTurn = HelixPointOf(0, -2, 0, -0.001953125, 0, 0);
    EXPECT_EQ(Line({{}, false, false}, halfTurn), "0,-2,0.000,1.953,0.000,0.000");
    EXPECT_EQ(Line({ModelSet::Only(Model::Helix), false, false}, halfTurn), "0,-2,0.000,-1.953,0.000,0.000");
}

// All digits: the shortest text that reads back as the value in mT, as the
// product is stored; three decimals: that value rounded.
TEST(Csv, AllDigitsReadBackAsTheValueInMillitesla) {
    const Winding winding = tests::CoarseWinding(0.05);
    for (const double ro : {0.0, 4.0, -9.0}) {
        SCOPED_TRACE(ro);
        const HelixPoint helix = HelixAt(winding, {.rhoCm = ro, .zCm = 12.5}).Value();
        ASSERT_TRUE(helix.field.Whole());
        for (const Component* c : {&helix.field.bt, &helix.field.br, &helix.field.bz, &helix.field.b}) {
            std::string full, three;
            AppendComponent(full, *c, CsvColumns({}, false, true));
            AppendComponent(three, *c, CsvColumns());
            const double expected = double(Extended(*c->value) * 1000);
            double read = 0;
            const auto [end, error] = std::from_chars(full.data(), full.data() + full.size(), read);
            ASSERT_TRUE(error == std::errc() && end == full.data() + full.size()) << full;
            EXPECT_EQ(read, expected) << full;
            ASSERT_GE(three.size(), 5u);
            EXPECT_EQ(three[three.size() - 4], '.') << three;
            EXPECT_LE(std::abs(std::stod(three) - read), 0.0005 + 1e-12) << three << " " << full;
        }
    }
}

TEST(Csv, CoordinatesInTheGeneralNumberForm) {
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {{0, "0"},        {-0.0, "0"},      {-20, "-20"},   {0.5, "0.5"},   {12.5, "12.5"},
                          {0.1 + 0.2, "0.3"}, {1e-5, "1E-5"}, {1e15, "1E15"}, {-3.25e-7, "-3.25E-7"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CoordinateText(c.value), c.text);
        std::string appended = "x";
        AppendCoordinate(appended, c.value);
        EXPECT_EQ(appended, std::string("x") + c.text);
    }
}

// A component's cell: mT, per cent, its reason, or nothing.
TEST(Csv, AComponentsCell) {
    struct Case {
        Component component;
        bool fullDigits, percent;
        std::string text;
    };
    const Case cases[] = {
        {Component::Of(0.0069353), false, false, "6.935"},
        {Component::Of(0.0078125), false, false, "7.813"},  // 7.8125 mT exactly: half away from zero
        {Component::Of(-0.0078125), false, false, "-7.813"},
        {Component::Of(0.0078125), true, false, "7.8125"},
        {Component::Of(12.3456), false, true, "12.346"},  // per cent, not scaled
        {Component::Of(-0.25), true, true, "-0.25"},
        {Component::Missing(Reason::OnSheet), false, false, "on the current sheet: Bz jumps across it"},
        {Component::Missing(Reason::Overflow), true, true, expected::kOverflow},
        {Component{}, false, false, ""},
        {Component{}, true, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string cell;
        AppendComponent(cell, c.component, CsvColumns({}, false, c.fullDigits), c.percent);
        EXPECT_EQ(cell, c.text);
    }
    // A field so strong that it is beyond the double range in mT (a current
    // near the double's limit, next to a wire) shows no infinity in either form.
    for (const double tesla : {1e306, -1.7e308}) {
        for (const bool fullDigits : {false, true}) {
            SCOPED_TRACE(::testing::Message() << tesla << (fullDigits ? ", all digits" : ", three decimals"));
            std::string cell;
            AppendComponent(cell, Component::Of(tesla), CsvColumns({}, false, fullDigits));
            EXPECT_EQ(cell.find("inf"), std::string::npos) << cell;
            EXPECT_FALSE(cell.empty());
        }
    }
    // A value beyond the double range is the overflow fault, never an infinity.
    EXPECT_EQ(Component::Finite(INFINITY).reason, Reason::Overflow);
    EXPECT_FALSE(Component::Finite(-INFINITY).value);
    EXPECT_FALSE(Component::Finite(NAN).value);
    EXPECT_EQ(Component::Finite(1e300).value, 1e300);
}

TEST(Csv, DifferencesAndRelativeDifferences) {
    const Component helix = Component::Of(0.004), sheet = Component::Of(0.005), none{},
                    edge = Component::Missing(Reason::SheetEdge), zero = Component::Of(0);
    struct Case {
        const char* name;
        Component result;
        std::optional<double> value;
        Reason reason;
    };
    const Case cases[] = {
        {"helix − sheet", Difference(helix, sheet), 0.004 - 0.005, Reason::None},
        {"no helix", Difference(none, sheet), std::nullopt, Reason::None},
        {"a faulted helix", Difference(Component::Missing(Reason::Overflow), sheet), std::nullopt, Reason::None},
        {"the other's reason", Difference(helix, edge), std::nullopt, Reason::SheetEdge},
        {"the other says nothing", Difference(helix, none), std::nullopt, Reason::None},
        {"relative, per cent", RelativeDifference(sheet, helix), 25, Reason::None},
        {"relative, below", RelativeDifference(helix, sheet), -20, Reason::None},
        {"relative to zero", RelativeDifference(sheet, zero), std::nullopt, Reason::None},
        {"relative, no model", RelativeDifference(edge, helix), std::nullopt, Reason::None},
        {"relative, no reference", RelativeDifference(sheet, none), std::nullopt, Reason::None},
        {"relative beyond the range", RelativeDifference(Component::Of(1e308), Component::Of(1e-10)), std::nullopt,
         Reason::Overflow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(c.result.value.has_value(), c.value.has_value());
        if (c.value) {
            EXPECT_NEAR(*c.result.value, *c.value, 1e-12 * std::max(1.0, std::abs(*c.value)));
        }
        EXPECT_EQ(c.result.reason, c.reason);
    }
}

// Every reason has words of its own in each language, and the English ones
// are what the CSV writes: on the sheet, at its edge, for a faulted sum.
TEST(Reasons, EachHasItsOwnWordsAndTheCsvWritesTheEnglishOnes) {
    std::set<std::string> texts;
    for (const Reason reason : kReasons) {
        const std::string english = ReasonText(reason, Language::English);
        const std::string spanish = ReasonText(reason, Language::Spanish);
        EXPECT_FALSE(english.empty());
        EXPECT_FALSE(spanish.empty());
        texts.insert(english);
        texts.insert(spanish);
    }
    EXPECT_EQ(texts.size(), 2 * std::size(kReasons));  // all different, also across the languages
    EXPECT_STREQ(ReasonText(Reason::None, Language::English), "");
    EXPECT_STREQ(ReasonText(Reason::None, Language::Spanish), "");

    // The English words, as the CSV files have always had them.
    struct Words {
        Reason reason;
        const char* english;
        std::vector<const char*> spanishWords;  // what the Spanish must say
    };
    const Words words[] = {
        {Reason::OnSheet, "on the current sheet: Bz jumps across it", {"lámina", "Bz", "salta"}},
        {Reason::SheetEdge, "at the edge of the current sheet: Br diverges", {"borde", "lámina", "Br", "diverge"}},
        {Reason::DivisionByZero, expected::kDivisionByZero, {"división por cero"}},
        {Reason::InvalidOperation, expected::kInvalidOperation, {"operación", "no válida"}},
        {Reason::Overflow, expected::kOverflow, {"desbordamiento"}},
    };
    for (const Words& w : words) {
        SCOPED_TRACE(w.english);
        EXPECT_STREQ(ReasonText(w.reason, Language::English), w.english);
        const std::string spanish = ReasonText(w.reason, Language::Spanish);
        for (const char* word : w.spanishWords) EXPECT_NE(spanish.find(word), std::string::npos) << spanish;
    }

    // What the CSV writes at the sheet's singular points and for a faulted sum.
    const CsvColumns sheetColumns{ModelSet::Only(Model::Sheet)};
    const std::vector<std::string> onSheet = tests::CsvLines(DefaultWinding(), PointSet::Point(0, 8), sheetColumns);
    const std::vector<std::string> atEdge = tests::CsvLines(DefaultWinding(), PointSet::Point(30, -8), sheetColumns);
    ASSERT_EQ(onSheet.size(), 2u);
    ASSERT_EQ(atEdge.size(), 2u);
    EXPECT_EQ(SplitCsv(onSheet[1]).at(3), ReasonText(Reason::OnSheet, Language::English));
    EXPECT_EQ(SplitCsv(atEdge[1]).at(2), ReasonText(Reason::SheetEdge, Language::English));
    const std::vector<std::string> faulted =
        tests::CsvLines(kFaulting, PointSet::Point(50, 0), {ModelSet::Only(Model::Helix)});
    EXPECT_EQ(SplitCsv(faulted.at(1)).at(2), ReasonText(Reason::DivisionByZero, Language::English));

    // The sum's faults as reasons.
    EXPECT_EQ(ReasonOf(FloatFault::DivisionByZero), Reason::DivisionByZero);
    EXPECT_EQ(ReasonOf(FloatFault::InvalidOperation), Reason::InvalidOperation);
    EXPECT_EQ(ReasonOf(FloatFault::Overflow), Reason::Overflow);
    for (const FloatFault fault : {FloatFault::DivisionByZero, FloatFault::InvalidOperation, FloatFault::Overflow})
        EXPECT_STREQ(ReasonText(ReasonOf(fault), Language::English), FloatFaultMessage(fault));
}

// Where the decimal mark is a comma: ';' between cells and decimal commas,
// every cell the same number as in the plain form, for the models' columns
// with both digit forms, the calculator's columns and a faulting sum.
TEST(Csv, TheDecimalCommaFormatHoldsTheSameCells) {
    EXPECT_EQ(CsvFormatFor(',').cell, ';');
    EXPECT_EQ(CsvFormatFor(',').decimal, ',');
    EXPECT_EQ(CsvFormatFor('.').cell, ',');
    EXPECT_EQ(CsvFormatFor('.').decimal, '.');
    const struct {
        const char* name;
        Winding winding;
        PointSet points;
        ModelSet models;
        bool relative, fullDigits;
    } cases[] = {
        {"ModelsThreeDecimals", tests::CoarseWinding(), {Axis::Range(-30.5, 12.25, 4), Axis::At(1.5)}, ModelSet::All(), true, false},
        {"ModelsAllDigits", tests::CoarseWinding(), {Axis::Range(-30.5, 12.25, 4), Axis::At(-2.5)}, ModelSet::All(), true, true},
        {"CalculatorColumns", tests::CoarseWinding(), {Axis::Range(0, 7.5, 3), Axis::At(0.5)}, ModelSet{}, false, false},
        {"FaultingSum", kFaulting, {Axis::Range(40, 50, 2), Axis::At(0)}, ModelSet::Only(Model::Helix), false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::string> plain =
            tests::CsvLines(c.winding, c.points, CsvColumns(c.models, c.relative, c.fullDigits));
        const std::vector<std::string> comma =
            tests::CsvLines(c.winding, c.points, CsvColumns(c.models, c.relative, c.fullDigits, CsvFormatFor(',')));
        ASSERT_EQ(plain.size(), comma.size());
        EXPECT_EQ(comma[0], WithCellSeparator(plain[0], CsvFormatFor(',')));
        for (std::size_t i = 1; i < plain.size(); ++i) {
            std::vector<std::string> cells;
            std::string cell;
            for (const char ch : comma[i] + ';') {
                if (ch != ';') {
                    cell += ch;
                    continue;
                }
                cells.push_back(cell);
                cell.clear();
            }
            const std::vector<std::string> expected = SplitCsv(plain[i]);
            ASSERT_EQ(cells.size(), expected.size()) << comma[i];
            for (std::size_t k = 0; k < cells.size(); ++k) {
                const std::optional<double> a = ParseTypedNumber(expected[k]), b = ParseTypedNumber(cells[k]);
                if (a) {
                    EXPECT_EQ(cells[k].find('.'), std::string::npos) << comma[i];
                    EXPECT_EQ(b, a) << cells[k] << " against " << expected[k];
                } else {
                    EXPECT_EQ(cells[k], expected[k]);  // a reason's words, or nothing
                }
            }
        }
    }
}
