// The winding's inductance: Nagaoka's coefficient against Grover's table and
// an mpmath fixture (fixtures/, with the script that made it), its limits and
// approximations; Rosa's mutual correction, its exact sum against its series;
// the helix's integral against the fixture and against Rosa's round wire; the
// six models together and every input they refuse.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <ostream>
#include <cctype>

#include "models/helix_inductance.h"
#include "models/inductance.h"
#include "models/rosa_correction.h"
#include "models/sheet_coefficient.h"

namespace trazemo::models {
namespace {

constexpr double kMu0 = 1.2566370616e-6;  // the program's value, as the fixture takes it

struct ShapeCase {
    double diameterOverLength, k;
};
const ShapeCase kNagaokaFixture[] = {
#define NAGAOKA_FIXTURE
#include "tests/models/fixtures/inductance_fixture.inc"
#undef NAGAOKA_FIXTURE
};

struct HelixCase {
    const char* label;
    double radius, pitch, turns, wireDiameter, henries;
};
const HelixCase kHelixFixture[] = {
#define HELIX_FIXTURE
#include "tests/models/fixtures/inductance_fixture.inc"
#undef HELIX_FIXTURE
};

TEST(NagaokaCoefficient, MatchesGroversTableAsPrinted) {
    // F. W. Grover, Inductance Calculations, Table 36, to six decimals.
    const ShapeCase table[] = {{1, 0.688423}, {2, 0.525510}, {5, 0.319825}, {10, 0.203324}, {100, 0.034960}};
    for (const ShapeCase& c : table)
        EXPECT_NEAR(NagaokaCoefficient(c.diameterOverLength), c.k, 5e-7) << c.diameterOverLength;
}

TEST(NagaokaCoefficient, HoldsThirteenDigitsFromLongCoilsToFlatOnes) {
    ASSERT_EQ(std::size(kNagaokaFixture), 10u);
    for (const ShapeCase& c : kNagaokaFixture)
        EXPECT_NEAR(NagaokaCoefficient(c.diameterOverLength) / c.k, 1, 1e-13) << c.diameterOverLength;
}

TEST(NagaokaCoefficient, ApproachesItsLongAndShortCoilLimits) {
    // Long: K = 1 − 4x/(3π) + x²/8 − …; short: K ≈ 2/(πx)·(ln 4x − ½) (Grover).
    for (double x : {1e-9, 1e-6})
        EXPECT_NEAR(NagaokaCoefficient(x), 1 - 4 * x / (3 * std::numbers::pi) + x * x / 8, 1e-16) << x;
    EXPECT_EQ(NagaokaCoefficient(1e-300), 1);
    for (double x : {1e6, 1e8}) {
        const double flat = 2 / (std::numbers::pi * x) * (std::log(4 * x) - 0.5);
        EXPECT_NEAR(NagaokaCoefficient(x) / flat, 1, 1e-10) << x;
    }
    double previous = 1;
    for (double x = 1e-4; x <= 1e4; x *= 1.5) {
        const double k = NagaokaCoefficient(x);
        EXPECT_LT(k, previous) << x;  // a flatter coil links less of its own flux
        previous = k;
    }
}

TEST(SheetApproximations, LundinWithinThreePpmWheelerWithinAThirdOfAPercentForCoilsNotTooShort) {
    double worstLundin = 0;
    for (double x = 1e-4; x <= 1e4; x *= 1.01) {
        const double k = NagaokaCoefficient(x);
        worstLundin = std::max(worstLundin, std::fabs(LundinCoefficient(x) / k - 1));
        if (x <= 2.5) {
            EXPECT_LT(std::fabs(WheelerCoefficient(x) / k - 1), 0.0034) << x;
        }
    }
    EXPECT_LT(worstLundin, 3e-6);
    EXPECT_GT(worstLundin, 1e-6);  // a fitted formula, not the exact one
    // Its two forms meet where the coil is as long as it is wide.
    EXPECT_NEAR(LundinCoefficient(1 - 1e-12), LundinCoefficient(1 + 1e-12), 3e-6);
    EXPECT_NEAR(WheelerCoefficient(1), 1 / 1.45, 1e-16);
}

TEST(RosaCorrection, ExactSumMatchesGroversTableAndItsSeries) {
    // Grover's Table 39: B(2) = 0.1137, B(3) = 0.1663, B(10) = 0.2664.
    EXPECT_NEAR(RosaMutualCorrectionSum(2), 1.5 - 2 * std::numbers::ln2, 1e-16);
    EXPECT_NEAR(RosaMutualCorrectionSum(3), 0.1663, 5e-5);
    EXPECT_NEAR(RosaMutualCorrectionSum(10), 0.2664, 5e-5);
    EXPECT_EQ(RosaMutualCorrectionSum(1), 0);
    struct Case {
        long turns;
        double tolerance;
    };
    const Case cases[] = {{2, 1.3e-6}, {3, 2e-8},    {5, 1e-10},    {10, 5e-14},
                          {20, 1e-15}, {100, 1e-14}, {2052, 1e-14}, {10000, 1e-14}};
    for (const Case& c : cases)
        EXPECT_NEAR(RosaMutualCorrectionSeries(double(c.turns)), RosaMutualCorrectionSum(c.turns), c.tolerance)
            << c.turns;
    // The limit of an endless winding, ln 2π − 3/2.
    EXPECT_NEAR(RosaMutualCorrectionSeries(1e12), std::log(2 * std::numbers::pi) - 1.5, 1e-10);
}

TEST(RosaCorrection, WholeTurnsAreSummedOthersTakeTheSeries) {
    EXPECT_EQ(RosaMutualCorrection(7), RosaMutualCorrectionSum(7));
    EXPECT_EQ(RosaMutualCorrection(2052.0000000000005), RosaMutualCorrectionSum(2052));
    EXPECT_EQ(RosaMutualCorrection(7.5), RosaMutualCorrectionSeries(7.5));
    EXPECT_EQ(RosaMutualCorrection(20000), RosaMutualCorrectionSeries(20000));
    EXPECT_GT(RosaMutualCorrection(7.5), RosaMutualCorrection(7));
    EXPECT_LT(RosaMutualCorrection(7.5), RosaMutualCorrection(8));
    for (double lone : {1.0, 0.5, 0.0}) EXPECT_EQ(RosaMutualCorrection(lone), 0) << lone;
    // A = 5/4 − ln(2p/d): a wire as thick as the pitch.
    EXPECT_NEAR(RosaSelfCorrection(1e-3, 1e-3), 1.25 - std::numbers::ln2, 1e-16);
}

TEST(HelixInductance, MatchesTheMpmathIntegralForWholeAndPartTurnsAndTheHardestWindings) {
    ASSERT_EQ(std::size(kHelixFixture), 10u);
    for (const HelixCase& c : kHelixFixture) {
        const double henries = HelixInductance({c.radius, c.pitch, c.turns, c.wireDiameter}).Value();
        EXPECT_NEAR(henries / c.henries, 1, 1e-10) << c.label;
    }
}

TEST(HelixInductance, CloseWoundHelixIsRosasRoundWireWithinAThousandth) {
    for (const InductanceRequest& request :
         {DefaultInductanceRequest(), InductanceRequest{{500, 2, 10, 1, 0.01}, 1.9}}) {
        const Outcome<InductanceResult> outcome = ComputeInductance(request);
        ASSERT_TRUE(outcome.IsFinished());
        const double rosa = outcome.Value().Row(InductanceModel::Rosa).relativeToHelixPct;
        EXPECT_LT(std::fabs(rosa), 0.1) << request.winding.turns;
        // The sheet, which lacks the wire's own field, is further away.
        EXPECT_GT(std::fabs(outcome.Value().Row(InductanceModel::Nagaoka).relativeToHelixPct), std::fabs(rosa));
    }
}

TEST(HelixInductance, StopsWhenAsked) {
    std::stop_source stop;
    stop.request_stop();
    const HelixWire wire{0.08, 1 / 3420.0, 2052, 0.9 / 3420};
    EXPECT_TRUE(HelixInductance(wire, stop.get_token()).IsStopped());
    EXPECT_TRUE(HelixInductance(wire).IsFinished());
}

TEST(Inductance, SixModelsInOrderWithTheirEnergies) {
    const InductanceRequest request = DefaultInductanceRequest();
    EXPECT_NEAR(request.wireDiameterMm, 0.9 / 3.42, 1e-15);
    const Outcome<InductanceResult> outcome = ComputeInductance(request);
    ASSERT_TRUE(outcome.IsFinished());
    const InductanceResult& r = outcome.Value();
    const char* ids[] = {"helix", "rosa", "nagaoka", "lundin", "wheeler", "long"};
    for (std::size_t i = 0; i < r.rows.size(); ++i) {
        const InductanceRow& row = r.rows[i];
        EXPECT_STREQ(NamesOf(row.model).id, ids[i]);
        EXPECT_EQ(row.joules, row.henries * 1.67 * 1.67 / 2) << ids[i];
        EXPECT_NEAR(row.relativeToHelixPct, (row.henries / r.rows[0].henries - 1) * 100, 1e-12) << ids[i];
    }
    EXPECT_NEAR(r.turns, 2052, 1e-9);
    EXPECT_NEAR(r.diameterOverLength, 0.16 / 0.6, 1e-15);
    const double longSolenoid = kMu0 * 3420.0 * 3420.0 * std::numbers::pi * 0.08 * 0.08 * 0.6;
    EXPECT_NEAR(r.Row(InductanceModel::Long).henries / longSolenoid, 1, 1e-14);
    EXPECT_NEAR(r.Row(InductanceModel::Nagaoka).henries / longSolenoid, NagaokaCoefficient(0.16 / 0.6), 1e-14);
    // The long solenoid's field fills the ends too: it overestimates most.
    EXPECT_GT(r.Row(InductanceModel::Long).relativeToHelixPct, 10);
    EXPECT_LT(std::fabs(r.Row(InductanceModel::Lundin).relativeToHelixPct -
                        r.Row(InductanceModel::Nagaoka).relativeToHelixPct),
              1e-3);
}

TEST(Inductance, RefusesWindingsItCannotComputeAndResultsBeyondDoubles) {
    const double huge = std::numeric_limits<double>::max(), inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* label;
        Winding winding;
        double wireMm;
        InductanceProblem problem;
    };
    const Case cases[] = {
        {"no turns", {0, 8, 60, 1, 0.01}, 0.1, InductanceProblem::TurnsNotPositive},
        {"infinite turns", {inf, 8, 60, 1, 0.01}, 0.1, InductanceProblem::TurnsNotPositive},
        {"no radius", {1000, 0, 60, 1, 0.01}, 0.1, InductanceProblem::RadiusNotPositive},
        {"a radius of 0 m", {1000, 1e-322, 60, 1, 0.01}, 0.1, InductanceProblem::RadiusNotPositive},
        {"negative length", {1000, 8, -60, 1, 0.01}, 0.1, InductanceProblem::LengthNotPositive},
        {"NaN current", {1000, 8, 60, std::nan(""), 0.01}, 0.1, InductanceProblem::CurrentNotFinite},
        {"no wire", {1000, 8, 60, 1, 0.01}, 0, InductanceProblem::WireNotPositive},
        {"wire thicker than the pitch", {1000, 8, 60, 1, 0.01}, 1.0000001, InductanceProblem::WireThickerThanPitch},
        {"a radius beyond the double range's square root",
         {1, 1e200, 100, 1, 0.01},
         1,
         InductanceProblem::InductanceNotFinite},
        {"a current whose square overflows", {1000, 8, 60, 1e160, 0.01}, 0.5, InductanceProblem::EnergyNotFinite},
        {"the largest current", {1000, 8, 60, huge, 0.01}, 0.5, InductanceProblem::EnergyNotFinite},
    };
    for (const Case& c : cases) {
        const Outcome<InductanceResult> outcome = ComputeInductance({c.winding, c.wireMm});
        ASSERT_TRUE(outcome.IsFailed()) << c.label;
        ASSERT_TRUE(outcome.Why().As<InductanceProblem>()) << c.label;
        EXPECT_EQ(*outcome.Why().As<InductanceProblem>(), c.problem) << c.label;
        EXPECT_EQ(outcome.Why().Text(Language::English), ProblemText(c.problem, Language::English)) << c.label;
        EXPECT_FALSE(ProblemText(c.problem, Language::English).empty());
        EXPECT_FALSE(ProblemText(c.problem, Language::Spanish).empty());
    }
    // A wire exactly as thick as the pitch touches its neighbours: still a winding.
    EXPECT_TRUE(ComputeInductance({{1000, 8, 60, 1, 0.01}, 1}).IsFinished());
}

// A winding and the models it makes meaningless, each with its reason; the
// others keep their values.
struct RefusedRowsCase {
    const char* name;
    Winding winding;
    double wireMm;
    std::optional<ModelRefusal> helix, rosa;
};
void PrintTo(const RefusedRowsCase& c, std::ostream* out) { *out << c.name; }

class RefusedRows : public testing::TestWithParam<RefusedRowsCase> {};

TEST_P(RefusedRows, OnlyTheMeaninglessModelsWithTheirReasons) {
    const RefusedRowsCase& c = GetParam();
    const Outcome<InductanceResult> outcome = ComputeInductance({c.winding, c.wireMm});
    ASSERT_TRUE(outcome.IsFinished());
    const InductanceResult& r = outcome.Value();
    EXPECT_EQ(r.Row(InductanceModel::Helix).refusal, c.helix);
    EXPECT_EQ(r.Row(InductanceModel::Rosa).refusal, c.rosa);
    EXPECT_EQ(r.HasHelix(), !c.helix);
    for (const InductanceRow& row : r.rows) {
        SCOPED_TRACE(NamesOf(row.model).id);
        if (row.refusal) {
            const std::string english = RefusalText(*row.refusal, Language::English);
            EXPECT_FALSE(english.empty());
            EXPECT_FALSE(RefusalText(*row.refusal, Language::Spanish).empty());
            // A CSV cell with either separator.
            EXPECT_EQ(english.find_first_of(",;"), std::string::npos) << english;
            continue;
        }
        EXPECT_GT(row.henries, 0);
        if (r.HasHelix())
            EXPECT_NEAR(row.relativeToHelixPct, (row.henries / r.Row(InductanceModel::Helix).henries - 1) * 100,
                        1e-9);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Windings, RefusedRows,
    testing::Values(
        RefusedRowsCase{"the calculators winding", {3420, 8, 60, 1.67, 0.01}, 0.9 / 3.42, {}, {}},
        RefusedRowsCase{"a thin coil of 1 mm", {3420, 0.1, 60, 1.67, 0.01}, 0.9 / 3.42, {}, {}},
        // 1e-3 turns a metre: a pitch of 1 km, its default wire of 900 m on a radius of 8 cm.
        RefusedRowsCase{"a thousandth of a turn a metre", {1e-3, 8, 60, 1.67, 0.01}, 9e5,
                        ModelRefusal::HelixWireNotBelowRadius, ModelRefusal::RosaBelowOneTurn},
        RefusedRowsCase{"a coil 1e-12 cm long", {3420, 8, 1e-12, 1.67, 0.01}, 0.9 / 3.42,
                        ModelRefusal::HelixWireNotLongerThanThick, ModelRefusal::RosaBelowOneTurn},
        RefusedRowsCase{"half a turn", {1000, 1, 0.05, 1, 0.01}, 0.9, {}, ModelRefusal::RosaBelowOneTurn},
        RefusedRowsCase{"two million turns", {100000, 8, 2000, 1, 0.01}, 0.005, ModelRefusal::HelixBeyondTimeBudget,
                        {}},
        // One turn of a pitch ten times the radius, of a wire nearly as thick:
        // the sheet's bands are no circles, and the wire fills the bore.
        RefusedRowsCase{"an open pitch", {10, 1, 10, 1, 0.01}, 99, ModelRefusal::HelixWireNotBelowRadius,
                        ModelRefusal::RosaNotPositive}),
    [](const testing::TestParamInfo<RefusedRowsCase>& info) {
        std::string name = info.param.name;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

// A wire thicker than the pitch fails the command line's inductance; asked to,
// it refuses only the helix and Rosa, and the four sheet models keep the
// values they have for any wire.
TEST(Inductance, AThickWireRefusesOnlyTheWiresModelsWhenAsked) {
    InductanceRequest request = DefaultInductanceRequest();
    const Outcome<InductanceResult> usual = ComputeInductance(request);
    ASSERT_TRUE(usual.IsFinished());
    request.wireDiameterMm = 0.3;  // the pitch is 0.2924 mm
    EXPECT_TRUE(ComputeInductance(request).IsFailed());
    const Outcome<InductanceResult> thick = ComputeInductance(request, {}, ThickWire::RefusesTheWiresModels);
    ASSERT_TRUE(thick.IsFinished());
    for (const InductanceModel model : kInductanceModels) {
        SCOPED_TRACE(NamesOf(model).id);
        const InductanceRow& row = thick.Value().Row(model);
        if (model == InductanceModel::Helix || model == InductanceModel::Rosa) {
            EXPECT_EQ(row.refusal, ModelRefusal::WireThickerThanPitch);
        } else {
            EXPECT_FALSE(row.refusal.has_value());
            EXPECT_EQ(row.henries, usual.Value().Row(model).henries);
        }
    }
}

}  // namespace
}  // namespace trazemo::models
