// Every long computation of the models reports the one outcome: stopped when
// its stop token is requested before it starts, finished otherwise, and
// failed with its own reason, worded in English and Spanish, on an input it
// cannot compute.

#include "models/outcome.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <stop_token>
#include <string>

#include "models/coil_inductance.h"
#include "models/field_map.h"
#include "models/field_run.h"
#include "models/helix_inductance.h"
#include "models/inductance.h"
#include "models/measurement_compare.h"
#include "models/measurement_fit.h"
#include "models/model_field.h"
#include "models/step_sweep.h"
#include "models/system_helix.h"
#include "tests/support/synthetic_lab.h"

namespace trazemo::models {

namespace {

// What a run came to: its state and, when it failed, its words.
struct Summary {
    // A default Summary reads as finished with no words; both strings stay empty unless the run
    // failed, so a test must check the state before it compares them.
    OutcomeState state = OutcomeState::Finished;
    std::string english, spanish;
};

// Reduces outcomes of unlike result types to one plain type, so that a single table can hold every
// computation. The result itself is dropped, and the reason is read only after IsFailed() says
// there is one.
template <class T>
Summary SummaryOf(const Outcome<T>& outcome) {
    Summary summary{outcome.State(), {}, {}};
    if (outcome.IsFailed()) {
        summary.english = outcome.Why().Text(Language::English);
        summary.spanish = outcome.Why().Text(Language::Spanish);
    }
    return summary;
}

// A winding whose helix sums quickly: a few thousand samples a point.
Winding Quick() {
    Winding w = DefaultWinding();
    w.step = 0.5;
    return w;
}

// Only the radius differs from Quick(), so a failure with this winding can be put down to the
// radius alone.
Winding NoRadius() {
    Winding w = Quick();
    w.radiusCm = 0;
    return w;
}

Coil Solenoid(double centre) {
    Coil c;
    c.kind = CoilKind::Solenoid;
    c.radius = 0.05, c.length = 0.1, c.turns = 100, c.centre = centre, c.current = 1;
    return c;
}

// The self-inductance of a loop grows without bound as its wire thins, so the inductance case
// needs a wire diameter above zero.
Coil Loop() {
    Coil c;
    c.kind = CoilKind::Loop;
    c.radius = 0.05, c.turns = 10, c.current = 1, c.wireDiameter = 0.001;
    return c;
}

const CoilSystem kPair{{Solenoid(-0.05), Solenoid(0.05)}};
// The loop stands second, and the failure counts coils from one, hence "coil 2" in the expected
// words. Swapping the two coils would change that message.
const CoilSystem kWithALoop{{Solenoid(0), Loop()}};

MeasurementTable Points() {
    test_support::SyntheticLab lab;
    lab.count = 9;
    return test_support::SyntheticTable(lab, 3);
}

// Five points at Zo = -30, -15, 0, 15 and 30. They lie off the axis, where the ideal formula has
// no value, so a run of all the models must finish even with those values empty.
const PointSet kLine{Axis::Range(-30, 30, 5), Axis::At(2)};
// Nine points, three by three; the middle Ro is 0, so the grid includes the axis.
const PointSet kGrid{Axis::Range(-30, 30, 3), Axis::Range(-5, 5, 3)};

// Takes the points a run hands out and drops them: these tests look at the outcome, not at the
// values.
void Ignore(std::int64_t, const FieldPoint&) {}

using Run = std::function<Summary(const std::stop_token& stop)>;

// A long computation on an input it computes.
struct Computation {
    // Also becomes the last part of the test's name, so it must be unique within its table and
    // hold only ASCII letters, digits and underscores, as GoogleTest requires.
    const char* name;
    Run run;
};

// Each row builds its input inside its lambda, so nothing is computed until a test calls run, and
// the two tests that share a row start from fresh input. A new long computation needs a row here
// to be covered by both.
const Computation kComputations[] = {
    {"HelixAt",
     [](const std::stop_token& stop) {
         SumControl control;
         control.stop = stop;
         return SummaryOf(HelixAt(Quick(), {.rhoCm = 2, .zCm = 3}, control));
     }},
    {"SystemHelixAt",
     [](const std::stop_token& stop) {
         // A coil system carries no step of its own, unlike a winding, so the step goes in beside
         // it.
         SumControl control;
         control.stop = stop;
         return SummaryOf(SystemHelixAt(kPair, 0.5, {.rhoCm = 2, .zCm = 3}, control));
     }},
    {"ComputeFields",
     [](const std::stop_token& stop) {
         return SummaryOf(ComputeFields(RequestOf(Quick(), kLine, ModelSet::All()), stop, Ignore));
     }},
    {"ComputeFieldsOfASystem",
     [](const std::stop_token& stop) {
         return SummaryOf(ComputeFields({kPair, kLine, ModelSet::All(), Quick().step}, stop, Ignore));
     }},
    {"ComputeFieldsAt",
     [](const std::stop_token& stop) {
         // The points come from a function of the index instead of a PointSet: i = 0, 1, 2 gives
         // Zo = 0, 1, 2 cm at Ro = 1 cm.
         return SummaryOf(ComputeFieldsAt(
             SystemOf(Quick()), Quick().step, ModelSet::All(), 3, [](std::int64_t i) { return PlanePoint{.rhoCm = 1.0, .zCm = double(i)}; }, stop, Ignore));
     }},
    {"ComputeFieldMap",
     [](const std::stop_token& stop) { return SummaryOf(ComputeFieldMap(Quick(), kGrid, Model::Helix, stop)); }},
    {"AddCentre",
     [](const std::stop_token& stop) {
         // MapOf takes no stop token and sets up the map first, so the outcome summed up is that
         // of AddCentre alone.
         FieldMap map = MapOf(RequestOf(Quick(), kGrid, ModelSet::Only(Model::Helix)), Model::Helix);
         return SummaryOf(AddCentre(map, stop));
     }},
    {"ComputeConvergence",
     [](const std::stop_token& stop) {
         return SummaryOf(ComputeConvergence({Quick(), {.rhoCm = 2, .zCm = 3}, StepSweep{0.5, 0.25, 3}}, stop));
     }},
    {"HelixInductance",
     [](const std::stop_token& stop) { return SummaryOf(HelixInductance({0.02, 0.001, 50, 0.0005}, stop)); }},
    {"ComputeInductance",
     [](const std::stop_token& stop) {
         return SummaryOf(ComputeInductance({{1000, 2, 5, 1, 0.01}, 0.5}, stop));
     }},
    {"InductanceOf",
     [](const std::stop_token& stop) { return SummaryOf(InductanceOf(CoilSystem{{Loop(), Solenoid(0.1)}}, stop)); }},
    {"FitMeasurements",
     [](const std::stop_token& stop) {
         // The three flags choose which parameters the fit may adjust; with none set the fit
         // fails, as the bad inputs below show.
         return SummaryOf(FitMeasurements(Points(), {DefaultWinding(), Model::Sheet, {true, true, false}},
                                          FitControl{stop, nullptr}));
     }},
    {"FitMeasurementsWithTheHelix",
     [](const std::stop_token& stop) {
         return SummaryOf(
             FitMeasurements(Points(), {Quick(), Model::Helix, {true, false, false}}, FitControl{stop, nullptr}));
     }},
    {"CompareWithMeasurements",
     [](const std::stop_token& stop) {
         return SummaryOf(CompareWithMeasurements(Points(), ComparisonOf(Quick(), ModelSet::All()), stop,
                                                  [](std::int64_t, const ComparedPoint&) {}));
     }},
    {"AdjustedFields",
     [](const std::stop_token& stop) {
         return SummaryOf(AdjustedFields(
             ComparisonOf(Quick(), ModelSet::All(), {1, 0.1}), MeasuredQuantity::Bz, 4,
             [](std::int64_t i) { return PlanePoint{.zCm = double(i)}; }, stop, Ignore));
     }},
};

// A long computation on an input it cannot compute, and the words it fails with.
struct BadInput {
    // The run takes no stop token, since these cases must end by failing.
    const char* name;
    std::function<Summary()> run;
    const char* english;
};

// The English words are compared in full, so rewording a failure means changing its row. For the
// sample counter, the default winding has 2052 turns: at 2π·2052/step, a step of 0.1 gives about
// 129 thousand samples, but 1e-7 gives about 1.3e11, far above 2147483647.
const BadInput kBadInputs[] = {
    {"SystemHelixAtOfALoop",
     [] { return SummaryOf(SystemHelixAt(kWithALoop, 0.5, PlanePoint{})); },
     "the helix model sums solenoids only: coil 2 is a loop"},
    {"ComputeFieldsOfTheSheetWithoutARadius",
     [] { return SummaryOf(ComputeFields(RequestOf(NoRadius(), kLine, ModelSet::Only(Model::Sheet)), {}, Ignore)); },
     "the radius must be above 0"},
    {"ComputeFieldsOfTheHelixOfALoop",
     [] { return SummaryOf(ComputeFields({kWithALoop, kLine, ModelSet::Only(Model::Helix), Quick().step}, {}, Ignore)); },
     "the helix model sums solenoids only: coil 2 is a loop"},
    {"ComputeFieldMapOfTheSheetWithoutARadius",
     [] { return SummaryOf(ComputeFieldMap(NoRadius(), kGrid, Model::Sheet, {})); },
     "the radius must be above 0"},
    {"AddCentreOfTheHelixOfALoop",
     [] {
         // The map is put together by hand, not by ComputeFieldMap, which would be given the loop
         // first; this way AddCentre itself has to refuse it.
         FieldMap map{kWithALoop, kGrid, Model::Helix, {}, std::nullopt, Quick().step};
         return SummaryOf(AddCentre(map));
     },
     "the helix model sums solenoids only: coil 2 is a loop"},
    {"ComputeConvergenceOfOneStep",
     [] { return SummaryOf(ComputeConvergence({Quick(), {}, StepSweep{0.5, 0.5, 1}}, {})); },
     "the step sweep needs two or more steps above 0"},
    {"ComputeConvergenceOfAStepOfZero",
     [] { return SummaryOf(ComputeConvergence({Quick(), {}, StepSweep{0.5, 0, 2}}, {})); },
     "the step sweep needs two or more steps above 0"},
    {"ComputeConvergenceBeyondTheSampleCounter",
     [] { return SummaryOf(ComputeConvergence({Quick(), {}, StepSweep{0.1, 1e-7, 2}}, {})); },
     "a step of the sweep gives more than 2147483647 samples"},
    {"ComputeInductanceWithoutTurns",
     [] { return SummaryOf(ComputeInductance({{0, 2, 5, 1, 0.01}, 0.5})); },
     "the turns per metre must be above 0"},
    {"FitMeasurementsWithNothingFree",
     [] { return SummaryOf(FitMeasurements(Points(), {DefaultWinding(), Model::Sheet, {}})); },
     "the fit has no parameter to adjust"},
    {"CompareWithMeasurementsWithoutARadius",
     [] {
         // All the models are asked for, and the missing radius fails the whole comparison instead
         // of leaving some models without values.
         return SummaryOf(CompareWithMeasurements(Points(), ComparisonOf(NoRadius(), ModelSet::All()), {},
                                                  [](std::int64_t, const ComparedPoint&) {}));
     },
     "the radius must be above 0"},
    {"AdjustedFieldsWithoutARadius",
     [] {
         return SummaryOf(AdjustedFields(
             ComparisonOf(NoRadius(), ModelSet::All()), MeasuredQuantity::Bz, 2,
             [](std::int64_t i) { return PlanePoint{.zCm = double(i)}; }, {}, Ignore));
     },
     "the radius must be above 0"},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Computation; without it a failure would print the raw bytes of the struct.
void PrintTo(const Computation& c, std::ostream* out) { *out << c.name; }
void PrintTo(const BadInput& c, std::ostream* out) { *out << c.name; }

// Names each test after its row instead of its index, for example
// Outcome/LongComputation.FinishesWhenNothingStopsIt/HelixAt, so adding a row leaves the other
// names as they were.
template <class Case>
std::string CaseName(const testing::TestParamInfo<Case>& info) {
    return info.param.name;
}

class LongComputation : public testing::TestWithParam<Computation> {};

// The request is made before the run begins, so the result does not depend on timing or on how
// quickly the computation would end.
TEST_P(LongComputation, StopsWhenItsStopIsRequestedBeforehand) {
    std::stop_source source;
    source.request_stop();
    EXPECT_EQ(GetParam().run(source.get_token()).state, OutcomeState::Stopped);
}

// Nobody requests a stop on this source. The English words are streamed so that an unexpected
// failure shows its reason.
TEST_P(LongComputation, FinishesWhenNothingStopsIt) {
    const Summary summary = GetParam().run(std::stop_source().get_token());
    EXPECT_EQ(summary.state, OutcomeState::Finished) << summary.english;
}

INSTANTIATE_TEST_SUITE_P(Outcome, LongComputation, testing::ValuesIn(kComputations), CaseName<Computation>);

class LongComputationOnABadInput : public testing::TestWithParam<BadInput> {};

// The state is asserted first because the words are empty unless the run failed. The Spanish text
// is only required to exist and to differ from the English, which catches a reason left
// untranslated.
TEST_P(LongComputationOnABadInput, FailsWithItsReasonInBothLanguages) {
    const Summary summary = GetParam().run();
    ASSERT_EQ(summary.state, OutcomeState::Failed);
    EXPECT_EQ(summary.english, GetParam().english);
    EXPECT_FALSE(summary.spanish.empty());
    EXPECT_NE(summary.spanish, summary.english);
}

INSTANTIATE_TEST_SUITE_P(Outcome, LongComputationOnABadInput, testing::ValuesIn(kBadInputs), CaseName<BadInput>);

// The failure keeps the computation's own reason for the callers that act on
// it, and words a number with the separator asked for.
TEST(Outcome, AFailureKeepsItsReasonAndWordsItsNumbers) {
    FitError correlated;
    correlated.problem = FitProblem::Correlated;
    correlated.first = FitParameter::Current;
    correlated.second = FitParameter::Offset;
    correlated.correlation = 0.99512;
    const Outcome<FitResult> outcome = Outcome<FitResult>::Failed(correlated);
    ASSERT_TRUE(outcome.Why().As<FitError>());
    // The reason keeps the number in full, and only the text rounds it: 0.99512 is worded as
    // 0.9951.
    EXPECT_EQ(outcome.Why().As<FitError>()->correlation, 0.99512);
    // Asking for a reason of another type gives nothing, so a caller can test for the types it
    // handles.
    EXPECT_FALSE(outcome.Why().As<InductanceProblem>());
    EXPECT_NE(outcome.Why().Text(Language::English).find("(correlation 0.9951)"), std::string::npos);
    EXPECT_NE(outcome.Why().Text(Language::Spanish).find("(correlación 0,9951)"), std::string::npos);
    // Spanish text uses a decimal comma by default; the second argument overrides the separator
    // without changing the language.
    EXPECT_NE(outcome.Why().Text(Language::Spanish, '.').find("(correlación 0.9951)"), std::string::npos);
    // Passed on as another computation's outcome, the reason stays.
    const Outcome<int> passed = outcome.Forward<int>();
    ASSERT_TRUE(passed.IsFailed());
    EXPECT_EQ(passed.Why().As<FitError>()->problem, FitProblem::Correlated);
    // Stopped passes on as well as failed, so a computation built on another can hand back either
    // state under its own result type.
    EXPECT_TRUE(Outcome<>::Stopped().Forward<int>().IsStopped());
    // A message from outside the models reads the same in both languages.
    const Failure message(FailureMessage{"bad_alloc"});
    EXPECT_EQ(message.Text(Language::English), "bad_alloc");
    EXPECT_EQ(message.Text(Language::Spanish), "bad_alloc");
}

}  // namespace

}  // namespace trazemo::models
