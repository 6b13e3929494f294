// The three models at a point as the CSV writes them: the columns, each
// model's values against the compute library's functions called here (the
// helix through the literal oracle), the point at T = 180° for a negative Ro,
// the sheet's singular points, the ideal formula on the axis only and the
// relative differences; and the models' names.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "compute/current_sheet.h"
#include "compute/ideal_solenoid.h"
#include "models/model.h"
#include "models/model_field.h"
#include "tests/models/csv_run.h"
#include "tests/oracle/literal_helix.h"

using namespace trazemo::models;
using namespace trazemo::models::tests;

namespace {

// A coarse step keeps the literal oracle quick; the calculator's coil otherwise.
constexpr double kTurns = 3420, kCurrent = 1.67, kRadiusCm = 8, kLengthCm = 60, kStep = 0.05;

// The CSV of the models at one point (or along a line).
std::vector<std::string> Csv(const PointSet& points, ModelSet models, bool relative = false, bool fullDigits = false) {
    return CsvLines(CoarseWinding(kStep), points, CsvColumns{models, relative, fullDigits});
}

ModelSet Models(std::initializer_list<Model> list) {
    ModelSet set;
    for (const Model model : list) set = set.With(model);
    return set;
}

// The helix by the literal oracle in the winding's frame (from its lower
// end, the point on the y axis at y0 = Ro, negative at T = 180°), in
// cylindrical components about the point's own outward radial direction.
struct Cylindrical {
    double bt, br, bz, b;  // mT
    long long samples;
};
Cylindrical OracleHelix(double zoCm, double roCm) {
    const double L = kLengthCm / 100, y0 = roCm / 100;
    const int N = int(std::nearbyint(L * 2 * 3.141592654 * kTurns / kStep));
    const trazemo::oracle::LiteralResult r =
        trazemo::oracle::LiteralHelixField(kTurns, L, kRadiusCm / 100, kCurrent, 0, y0, zoCm / 100 + L / 2, kStep, N);
    // ρ̂ = ±ŷ and φ̂ = ∓x̂ on the ±y axis: φ counter-clockwise seen from +z.
    const double outward = roCm < 0 ? -1 : 1;
    return {-outward * r.Bx * 1000, outward * r.By * 1000, r.Bz * 1000, r.B * 1000, r.samples};
}

trazemo::SheetField Sheet(double zoCm, double roCm) {
    return trazemo::CurrentSheetField({kRadiusCm / 100, kLengthCm / 100, kTurns * kCurrent}, std::fabs(roCm) / 100,
                                      zoCm / 100);
}

constexpr double kTolerance = 1e-9;  // mT: the fast sum and the literal one differ only in the last bits

}  // namespace

TEST(Models, HeadersNameEachModelsColumnsInAFixedOrder) {
    struct Case {
        ModelSet models;
        bool relative;
        std::string header;
    };
    const Case cases[] = {
        {{}, false, "zo_cm,ro_cm,bt_mT,br_mT,bz_mT,b_mT"},  // the calculator's own columns
        {Models({Model::Helix}), false, "zo_cm,ro_cm,bt_helix_mT,br_helix_mT,bz_helix_mT,b_helix_mT"},
        {Models({Model::Ideal, Model::Sheet}), false,
         "zo_cm,ro_cm,br_sheet_mT,bz_sheet_mT,b_sheet_mT,br_ideal_mT,bz_ideal_mT,b_ideal_mT"},
        {Models({Model::Sheet, Model::Helix, Model::Ideal}), false,
         "zo_cm,ro_cm,bt_helix_mT,br_helix_mT,bz_helix_mT,b_helix_mT,br_sheet_mT,bz_sheet_mT,b_sheet_mT,"
         "br_ideal_mT,bz_ideal_mT,b_ideal_mT"},
        {Models({Model::Helix, Model::Ideal}), true,
         "zo_cm,ro_cm,bt_helix_mT,br_helix_mT,bz_helix_mT,b_helix_mT,br_ideal_mT,bz_ideal_mT,b_ideal_mT,"
         "rel_b_ideal_pct"},
        {ModelSet::All(), true,
         "zo_cm,ro_cm,bt_helix_mT,br_helix_mT,bz_helix_mT,b_helix_mT,br_sheet_mT,bz_sheet_mT,b_sheet_mT,"
         "br_ideal_mT,bz_ideal_mT,b_ideal_mT,rel_b_sheet_pct,rel_b_ideal_pct"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.header);
        const std::vector<std::string> lines = Csv({Axis::Range(-10, 10, 3), Axis::At(2)}, c.models, c.relative);
        ASSERT_EQ(lines.size(), 4u);
        EXPECT_EQ(lines[0], c.header);
        for (std::size_t i = 1; i < lines.size(); ++i) EXPECT_EQ(SplitCsv(lines[i]).size(), SplitCsv(c.header).size());
    }
}

// Off the axis the helix has an azimuthal field; the calculator's columns
// still show Bt as "0.000", and only the models' columns show it.
TEST(Models, TheCalculatorsColumnsKeepBtAtZeroWhereTheHelixHasOne) {
    const PointSet point = PointSet::Point(0, 30);
    const Table window(Csv(point, {}));
    const Table models(Csv(point, Models({Model::Helix})));
    ASSERT_EQ(window.rows.size(), 1u);
    ASSERT_EQ(models.rows.size(), 1u);
    EXPECT_EQ(window.Cell(0, "bt_mT"), "0.000");
    const Cylindrical helix = OracleHelix(0, 30);
    EXPECT_GT(helix.bt, 0.0005);  // visible in three decimals
    EXPECT_EQ(models.Value(0, "bt_helix_mT"), std::round(helix.bt * 1000) / 1000);
    // The other columns are the same field, in the same three decimals.
    for (const char* component : {"br", "bz"})
        EXPECT_EQ(window.Cell(0, std::string(component) + "_mT"), models.Cell(0, std::string(component) + "_helix_mT"));
}

// Every model against the compute library at points inside, outside, on the
// axis, beyond the ends, and at T = 180°.
TEST(Models, ValuesAreThoseOfTheComputeFunctions) {
    struct Point {
        double zoCm, roCm;
    };
    const Point points[] = {{0, 0}, {25, 0}, {-45, 0}, {10, 4}, {10, -4}, {-28, 7.5}, {-28, -7.5}, {5, 12}, {40, -20}};
    for (const Point& p : points) {
        SCOPED_TRACE(::testing::Message() << "Zo = " << p.zoCm << ", Ro = " << p.roCm);
        const Table table(Csv(PointSet::Point(p.zoCm, p.roCm), ModelSet::All(), false, true));
        ASSERT_EQ(table.rows.size(), 1u);

        const Cylindrical helix = OracleHelix(p.zoCm, p.roCm);
        EXPECT_NEAR(table.Value(0, "bt_helix_mT"), helix.bt, kTolerance);
        EXPECT_NEAR(table.Value(0, "br_helix_mT"), helix.br, kTolerance);
        EXPECT_NEAR(table.Value(0, "bz_helix_mT"), helix.bz, kTolerance);
        EXPECT_NEAR(table.Value(0, "b_helix_mT"), helix.b, kTolerance);

        const trazemo::SheetField sheet = Sheet(p.zoCm, p.roCm);
        EXPECT_NEAR(table.Value(0, "br_sheet_mT"), sheet.bRho * 1000, 1e-12);
        EXPECT_NEAR(table.Value(0, "bz_sheet_mT"), sheet.bZ * 1000, 1e-12);
        EXPECT_NEAR(table.Value(0, "b_sheet_mT"), std::hypot(sheet.bRho, sheet.bZ) * 1000, 1e-12);

        if (p.roCm == 0) {
            const double ideal =
                trazemo::IdealAxialField(kTurns, kCurrent, kLengthCm / 100, kRadiusCm / 100, p.zoCm / 100) * 1000;
            EXPECT_EQ(table.Value(0, "br_ideal_mT"), 0);
            EXPECT_NEAR(table.Value(0, "bz_ideal_mT"), ideal, 1e-12);
            EXPECT_NEAR(table.Value(0, "b_ideal_mT"), ideal, 1e-12);
            // On the axis the exact sheet is the formula.
            EXPECT_NEAR(sheet.bZ * 1000, ideal, 1e-9);
        } else {
            // The formula holds on the axis only: off it, nothing.
            for (const char* column : {"br_ideal_mT", "bz_ideal_mT", "b_ideal_mT"}) EXPECT_EQ(table.Cell(0, column), "");
        }
    }
}

// The same values straight from the models, as the CSV's come from them: the
// record in tesla, each component its own, no component of the ideal
// formula off the axis and no azimuthal one for the sheet or the formula.
TEST(Models, EachModelAtAPointThroughTheOneInterface) {
    const Winding w = CoarseWinding(kStep);
    for (const double ro : {0.0, 4.0, -12.0}) {
        SCOPED_TRACE(::testing::Message() << "Ro = " << ro);
        const HelixPoint helix = HelixAt(w, {.rhoCm = ro, .zCm = 10}).Value();
        const Cylindrical oracle = OracleHelix(10, ro);
        ASSERT_TRUE(helix.field.Whole());
        EXPECT_NEAR(*helix.field.bt.value * 1000, oracle.bt, kTolerance);
        EXPECT_NEAR(*helix.field.br.value * 1000, oracle.br, kTolerance);
        EXPECT_NEAR(*helix.field.bz.value * 1000, oracle.bz, kTolerance);
        EXPECT_NEAR(*helix.field.b.value * 1000, oracle.b, kTolerance);
        EXPECT_EQ(helix.samples, oracle.samples);
        EXPECT_EQ(FieldAt(Model::Helix, w, {.rhoCm = ro, .zCm = 10}).bz.value, helix.field.bz.value);

        const Field sheet = SheetAt(w, {.rhoCm = ro, .zCm = 10});
        const trazemo::SheetField expected = Sheet(10, ro);
        EXPECT_FALSE(sheet.bt.value);
        EXPECT_EQ(sheet.bt.reason, Reason::None);
        EXPECT_EQ(sheet.br.value, expected.bRho);
        EXPECT_EQ(sheet.bz.value, expected.bZ);
        EXPECT_NEAR(*sheet.b.value, std::hypot(expected.bRho, expected.bZ), 1e-18);
        EXPECT_EQ(FieldAt(Model::Sheet, w, {.rhoCm = ro, .zCm = 10}).bz.value, sheet.bz.value);

        const Field ideal = IdealAt(w, {.rhoCm = ro, .zCm = 10});
        EXPECT_FALSE(ideal.bt.value);
        if (ro == 0) {
            const double bz = trazemo::IdealAxialField(kTurns, kCurrent, kLengthCm / 100, kRadiusCm / 100, 0.1);
            EXPECT_EQ(ideal.br.value, 0.0);
            EXPECT_EQ(ideal.bz.value, bz);
            EXPECT_EQ(ideal.b.value, std::fabs(bz));
        } else {
            for (const Component* c : {&ideal.br, &ideal.bz, &ideal.b}) {
                EXPECT_FALSE(c->value);
                EXPECT_EQ(c->reason, Reason::None);  // says nothing: an empty cell, no reason
            }
        }
        EXPECT_EQ(FieldAt(Model::Ideal, w, {.rhoCm = ro, .zCm = 10}).bz.value, ideal.bz.value);
    }
}

// The point at T = 180° is a point of its own: the helix is not symmetric
// about its axis, the sheet is. Both radial components point outward, so the
// helix's Br keeps its sign from one side to the other, as the sheet's does;
// outside the winding its Bt, the field of the axial current, circles the same
// way on both sides.
TEST(Models, ANegativeRoIsThePointAtHalfATurn) {
    struct Case {
        double zoCm, roCm;
    };
    const Case cases[] = {{20, 4}, {-25, 6}, {10, 20}, {29, 7.9}, {-20, 15}};
    const ModelSet models = Models({Model::Helix, Model::Sheet});
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "Zo = " << c.zoCm << ", Ro = ±" << c.roCm);
        const Table plus(Csv(PointSet::Point(c.zoCm, c.roCm), models, false, true));
        const Table minus(Csv(PointSet::Point(c.zoCm, -c.roCm), models, false, true));
        ASSERT_EQ(plus.rows.size(), 1u);
        ASSERT_EQ(minus.rows.size(), 1u);
        for (const char* column : {"br_sheet_mT", "bz_sheet_mT", "b_sheet_mT"})
            EXPECT_EQ(plus.Cell(0, column), minus.Cell(0, column)) << column;
        const double sheetBr = plus.Value(0, "br_sheet_mT");
        ASSERT_GT(std::fabs(sheetBr), 0.01);
        for (const Table* side : {&plus, &minus}) {
            EXPECT_GT(side->Value(0, "br_helix_mT") * sheetBr, 0);  // outward on both sides, as the sheet's
            if (c.roCm > kRadiusCm) {
                EXPECT_GT(side->Value(0, "bt_helix_mT"), 0);  // counter-clockwise about the current in +z
            }
        }
        // Different points: the winding passes them at different heights.
        EXPECT_NE(plus.Cell(0, "bz_helix_mT"), minus.Cell(0, "bz_helix_mT"));
        EXPECT_NEAR(minus.Value(0, "br_helix_mT"), OracleHelix(c.zoCm, -c.roCm).br, kTolerance);
    }
}

// On the sheet Bz has two values and at its edges Br diverges: the record
// says why, and the cells say so in words.
TEST(Models, TheSheetsSingularPointsGiveTheReason) {
    const std::string onSheet = "on the current sheet: Bz jumps across it";
    const std::string onEdge = "at the edge of the current sheet: Br diverges";
    struct Case {
        double zoCm, roCm;
        bool edge;
    };
    const Case cases[] = {{0, 8, false}, {-12.5, -8, false}, {30, 8, true}, {-30, -8, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "Zo = " << c.zoCm << ", Ro = " << c.roCm);
        const Table table(Csv(PointSet::Point(c.zoCm, c.roCm), Models({Model::Sheet, Model::Helix}), true));
        ASSERT_EQ(table.rows.size(), 1u);
        const Field field = SheetAt(CoarseWinding(kStep), {.rhoCm = c.roCm, .zCm = c.zoCm});
        if (c.edge) {
            EXPECT_EQ(table.Cell(0, "br_sheet_mT"), onEdge);
            EXPECT_EQ(table.Cell(0, "bz_sheet_mT"), "");
            EXPECT_EQ(field.br.reason, Reason::SheetEdge);
            EXPECT_EQ(field.FirstReason(), Reason::SheetEdge);
            EXPECT_FALSE(field.br.value);
            EXPECT_FALSE(field.bz.value);
        } else {
            const trazemo::SheetField sheet = Sheet(c.zoCm, c.roCm);
            EXPECT_NEAR(table.Value(0, "br_sheet_mT"), sheet.bRho * 1000, 0.0005);
            EXPECT_EQ(table.Cell(0, "bz_sheet_mT"), onSheet);
            EXPECT_EQ(field.br.value, sheet.bRho);  // Br is continuous through the sheet
            EXPECT_EQ(field.bz.reason, Reason::OnSheet);
            EXPECT_EQ(field.FirstReason(), Reason::OnSheet);
        }
        EXPECT_FALSE(field.b.value);
        EXPECT_FALSE(field.Whole());
        EXPECT_EQ(table.Cell(0, "b_sheet_mT"), "");
        EXPECT_EQ(table.Cell(0, "rel_b_sheet_pct"), "");
    }
}

// The relative difference of |B| from the helix's, in per cent, from the
// compute functions; empty where the formula has no value.
TEST(Models, RelativeDifferencesOfTheMagnitude) {
    struct Case {
        double zoCm, roCm;
    };
    const Case cases[] = {{0, 0}, {29, 0}, {-35, 0}, {15, 5}, {0, 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "Zo = " << c.zoCm << ", Ro = " << c.roCm);
        const Table table(Csv(PointSet::Point(c.zoCm, c.roCm), ModelSet::All(), true, true));
        const double helix = OracleHelix(c.zoCm, c.roCm).b;
        const trazemo::SheetField sheet = Sheet(c.zoCm, c.roCm);
        EXPECT_NEAR(table.Value(0, "rel_b_sheet_pct"), (std::hypot(sheet.bRho, sheet.bZ) * 1000 - helix) / helix * 100,
                    1e-6);
        if (c.roCm == 0) {
            const double ideal =
                trazemo::IdealAxialField(kTurns, kCurrent, kLengthCm / 100, kRadiusCm / 100, c.zoCm / 100) * 1000;
            EXPECT_NEAR(table.Value(0, "rel_b_ideal_pct"), (std::fabs(ideal) - helix) / helix * 100, 1e-6);
        } else {
            EXPECT_EQ(table.Cell(0, "rel_b_ideal_pct"), "");
        }
    }
    // In three decimals, as the field's columns.
    const Table shortForm(Csv(PointSet::Point(29, 0), Models({Model::Helix, Model::Sheet}), true));
    const std::string text = shortForm.Cell(0, "rel_b_sheet_pct");
    ASSERT_GE(text.size(), 5u);
    EXPECT_EQ(text[text.size() - 4], '.');
}

// The names in one table: the command line's words, the explorer's Spanish
// names whole and short; a model found by its word and no other.
TEST(Models, NamesAndIds) {
    struct Case {
        Model model;
        const char *id, *spanish, *spanishShort;
    };
    const Case cases[] = {
        {Model::Helix, "helix", "hélice (suma)", "hélice"},
        {Model::Sheet, "sheet", "lámina de corriente (exacta)", "lámina"},
        {Model::Ideal, "ideal", "fórmula ideal en el eje", "ideal"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_STREQ(NamesOf(c.model).id, c.id);
        EXPECT_STREQ(NamesOf(c.model).spanish, c.spanish);
        EXPECT_STREQ(NamesOf(c.model).spanishShort, c.spanishShort);
        EXPECT_EQ(ModelById(c.id), c.model);
        EXPECT_EQ(ModelSet::Only(c.model).First(), c.model);
        for (const Model other : kModels) EXPECT_EQ(ModelSet::Only(c.model).Has(other), other == c.model);
    }
    for (const char* word : {"", "Helix", "helix ", "sheets", "hélice", "coil"}) EXPECT_FALSE(ModelById(word)) << word;
    EXPECT_FALSE(ModelSet{}.Any());
    EXPECT_FALSE(ModelSet{}.First());
    EXPECT_EQ(Models({Model::Ideal, Model::Sheet}).First(), Model::Sheet);
    EXPECT_TRUE(ModelSet::All().helix && ModelSet::All().sheet && ModelSet::All().ideal);
}
