// The fit of a model to a lab's points: made-up measurements from the sheet
// with a known current, offset and background and Gaussian noise give those
// values back within their uncertainties, and over many seeds the pulls have
// unit spread, with the uncertainties given and with them scaled by the
// residuals; a decimal-comma file and a plain CSV give the same fit; the helix
// fits too, with its progress and a stop; a coil system's spacing comes back
// from its own points; and a fit that cannot be made says why.
#include "models/measurement_fit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "models/coil_spec.h"
#include "models/inductance_csv.h"
#include "models/system_spacing.h"
#include "tests/support/synthetic_lab.h"

using namespace trazemo::models;
using trazemo::test_support::SyntheticLab;
using trazemo::test_support::SyntheticTable;
using trazemo::test_support::TableText;

namespace {

const FitChoice kAll{true, true, true};

FitResult Fit(const MeasurementTable& table, FitChoice free, const Winding& start, Model model = Model::Sheet,
              const FitControl& control = {}) {
    const Outcome<FitResult> outcome = FitMeasurements(table, {start, model, free}, control);
    EXPECT_TRUE(outcome.IsFinished()) << (outcome.IsFailed() ? outcome.Why().Text(Language::English) : "stopped");
    return outcome.IsFinished() ? outcome.Value() : FitResult{};
}

// The fit starts from another current than the true one.
Winding StartOf(const SyntheticLab& lab) {
    Winding start = lab.truth;
    start.current = 1;
    return start;
}

double TrueValue(const SyntheticLab& lab, FitParameter parameter) {
    switch (parameter) {
    case FitParameter::Current: return lab.truth.current;
    case FitParameter::Offset: return lab.adjustment.offsetCm;
    case FitParameter::Background: return lab.adjustment.backgroundMilliTesla;
    case FitParameter::Length: return lab.truth.lengthCm;
    case FitParameter::Radius: return lab.truth.radiusCm;
    case FitParameter::Spacing: return lab.system ? *SpacingOf(*lab.system) * 100 : 0;
    }
    return 0;
}

double Pull(const SyntheticLab& lab, const FittedParameter& fitted) {
    return (fitted.value - TrueValue(lab, fitted.parameter)) / fitted.uncertainty;
}

// Every fitted parameter within four of its uncertainties of the lab's truth.
void ExpectPullsWithinFour(const SyntheticLab& lab, const FitResult& result) {
    for (const FittedParameter& fitted : result.parameters)
        EXPECT_LT(std::fabs(Pull(lab, fitted)), 4) << NamesOf(fitted.parameter).id << " " << fitted.value;
}

// The lab's truth fitted back: with noise within four uncertainties, without
// it to `exact` of each value (or of 1 for a small one).
void ExpectFittedBack(const SyntheticLab& lab, const FitResult& result, double exact) {
    if (lab.noiseMilliTesla > 0) {
        ExpectPullsWithinFour(lab, result);
        return;
    }
    for (const FittedParameter& fitted : result.parameters)
        EXPECT_NEAR(fitted.value, TrueValue(lab, fitted.parameter), exact * std::max(1.0, std::fabs(fitted.value)))
            << NamesOf(fitted.parameter).id;
}

// Twelve points of Bz at Ro = 1 cm along the coil, as its own helix gives
// them, each with its line in the file.
MeasurementTable HelixOwnPoints(const Winding& coil) {
    MeasurementTable table;
    for (int i = 0; i < 12; ++i) {
        const double zo = -9 + 1.5 * i;
        const PlanePoint at{.rhoCm = 1, .zCm = zo};
        table.points.push_back({at, *HelixAt(coil, at).Value().field.bz.value * 1000, 0, i + 2});
    }
    return table;
}

// A preset's coils (cm, A), at its own spacing or at `spacingCm`.
CoilSystem PresetSystem(SpecKind kind, double radiusCm, double turns, double current,
                        std::optional<double> spacingCm = std::nullopt) {
    CoilSpec spec;
    spec.kind = kind;
    spec.radius = radiusCm;
    spec.turns = turns;
    spec.spacing = spacingCm;
    return SystemOf({spec}, current);
}

// The Helmholtz pair of 10 cm and 100 turns a coil at 1.3 A.
CoilSystem HelmholtzPair(std::optional<double> spacingCm = std::nullopt, double current = 1.3) {
    return PresetSystem(SpecKind::Helmholtz, 10, 100, current, spacingCm);
}

}  // namespace

TEST(MeasurementFit, RecoversTheCurrentOffsetAndBackground) {
    const SyntheticLab lab;
    const FitResult result = Fit(SyntheticTable(lab, 7), kAll, StartOf(lab));
    ASSERT_EQ(result.parameters.size(), 3u);
    EXPECT_EQ(result.parameters[0].parameter, FitParameter::Current);
    EXPECT_EQ(result.parameters[1].parameter, FitParameter::Offset);
    EXPECT_EQ(result.parameters[2].parameter, FitParameter::Background);
    ExpectPullsWithinFour(lab, result);
    for (const FittedParameter& fitted : result.parameters) EXPECT_GT(fitted.uncertainty, 0);
    // The noise is the uncertainty given: χ²/ν near 1 for 58 degrees of freedom.
    EXPECT_NEAR(result.chi2PerDof, 1, 0.6);
    EXPECT_EQ(result.points, 61);
    EXPECT_EQ(result.winding.current, result.parameters[0].value);
    EXPECT_EQ(result.adjustment.offsetCm, result.parameters[1].value);
    EXPECT_EQ(result.adjustment.backgroundMilliTesla, result.parameters[2].value);
    // The uncertainties are those of the noise: a current of 1.67 A measured
    // to 0.01 mT of about 7 mT at 61 points is known to a few parts in 10⁴.
    EXPECT_LT(result.parameters[0].uncertainty, 1e-3);
}

// Points without noise give the values they were made with, to far below
// any lab's uncertainty, from a start 40 % off in the current and 1.7 cm
// off in the offset: the forward difference in the offset and the exact
// columns of the current and the background lead the solver home.
TEST(MeasurementFit, ExactPointsGiveTheirValuesBack) {
    SyntheticLab lab;
    lab.noiseMilliTesla = 0;
    lab.withUncertainty = false;
    const FitResult result = Fit(SyntheticTable(lab, 1), kAll, StartOf(lab));
    ASSERT_EQ(result.parameters.size(), 3u);
    EXPECT_NEAR(result.parameters[0].value, lab.truth.current, 1e-9);
    EXPECT_NEAR(result.parameters[1].value, lab.adjustment.offsetCm, 1e-7);
    EXPECT_NEAR(result.parameters[2].value, lab.adjustment.backgroundMilliTesla, 1e-9);
    for (const FittedParameter& fitted : result.parameters) EXPECT_LT(fitted.uncertainty, 1e-8);
}

// A fixed parameter keeps its value; the others are fitted alone.
TEST(MeasurementFit, FixedParametersKeepTheirValues) {
    SyntheticLab lab;
    lab.adjustment = {0, 0};
    const FitResult result = Fit(SyntheticTable(lab, 11), FitChoice{}.With(FitParameter::Current), StartOf(lab));
    ASSERT_EQ(result.parameters.size(), 1u);
    EXPECT_LT(std::fabs(Pull(lab, result.parameters[0])), 4);
    EXPECT_EQ(result.adjustment.offsetCm, 0);
    EXPECT_EQ(result.adjustment.backgroundMilliTesla, 0);
}

struct PullStatistics {
    double mean = 0, spread = 0;
};

PullStatistics StatisticsOf(const std::vector<double>& pulls) {
    const double count = double(pulls.size());
    const double mean = std::accumulate(pulls.begin(), pulls.end(), 0.0) / count;
    double squares = 0;
    for (const double pull : pulls) squares += (pull - mean) * (pull - mean);
    return {mean, std::sqrt(squares / (count - 1))};
}

struct PullCase {
    const char* name;
    bool withUncertainty;
    MeasuredQuantity quantity;
    double roCm;
};

// The case by its name in test listings and failure messages.
void PrintTo(const PullCase& testCase, std::ostream* os) { *os << testCase.name; }

class Pulls : public testing::TestWithParam<PullCase> {};

// Over 200 seeds each parameter's pull (fitted − true)/uncertainty has mean 0
// and spread 1, within what 200 draws allow: the mean to ±0.25 (3.5σ), the
// spread to ±0.18 (3.5σ, with the Student spread of 58 degrees of freedom
// when the uncertainties come from the residuals).
TEST_P(Pulls, HaveUnitSpread) {
    SyntheticLab lab;
    lab.withUncertainty = GetParam().withUncertainty;
    lab.quantity = GetParam().quantity;
    lab.roCm = GetParam().roCm;
    if (lab.quantity == MeasuredQuantity::Br) lab.noiseMilliTesla = 0.002;
    constexpr int kSeeds = 200;
    std::vector<double> pulls[3];
    for (unsigned seed = 1; seed <= kSeeds; ++seed) {
        const FitResult result = Fit(SyntheticTable(lab, seed), kAll, StartOf(lab));
        ASSERT_EQ(result.parameters.size(), 3u);
        for (int k = 0; k < 3; ++k) pulls[k].push_back(Pull(lab, result.parameters[std::size_t(k)]));
    }
    for (int k = 0; k < 3; ++k) {
        const PullStatistics statistics = StatisticsOf(pulls[k]);
        EXPECT_NEAR(statistics.mean, 0, 0.25) << NamesOf(kFitParameters[k]).id;
        EXPECT_NEAR(statistics.spread, 1, 0.18) << NamesOf(kFitParameters[k]).id;
    }
}

INSTANTIATE_TEST_SUITE_P(MeasurementFit, Pulls,
                         testing::Values(PullCase{"BzOnTheAxisWithU", true, MeasuredQuantity::Bz, 0},
                                         PullCase{"BzOnTheAxisScaledByTheResiduals", false, MeasuredQuantity::Bz, 0},
                                         PullCase{"BrOffTheAxisWithU", true, MeasuredQuantity::Br, -5},
                                         PullCase{"BOffTheAxisScaled", false, MeasuredQuantity::B, 4}),
                         [](const testing::TestParamInfo<PullCase>& info) { return info.param.name; });

// The same points written by a Spanish spreadsheet (semicolons, decimal
// commas) and as a plain CSV read as the same table and give the same fit.
TEST(MeasurementFit, ADecimalCommaFileAndAPlainCsvGiveTheSameFit) {
    const SyntheticLab lab;
    const MeasurementTable made = SyntheticTable(lab, 3);
    const TableReading plain = ReadMeasurementText(TableText(made, ',', '.'), "plain.csv");
    const TableReading spanish = ReadMeasurementText(TableText(made, ';', ','), "spanish.csv");
    ASSERT_TRUE(plain.table && spanish.table);
    ASSERT_NE(TableText(made, ';', ',').find("0,"), std::string::npos);
    const FitResult a = Fit(*plain.table, kAll, StartOf(lab));
    const FitResult b = Fit(*spanish.table, kAll, StartOf(lab));
    ASSERT_EQ(a.parameters.size(), 3u);
    ASSERT_EQ(b.parameters.size(), 3u);
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(a.parameters[k].value, b.parameters[k].value);
        EXPECT_EQ(a.parameters[k].uncertainty, b.parameters[k].uncertainty);
    }
    EXPECT_EQ(a.chi2PerDof, b.chi2PerDof);
    EXPECT_LT(std::fabs(Pull(lab, a.parameters[0])), 4);
}

// A short, coarse helix: its own points fitted by the helix give its current
// back; the fit tells its passes over the points, and a stop ends it.
TEST(MeasurementFit, TheHelixFitsWithProgressAndStops) {
    const Winding coil{200, 2, 10, 0.8, 0.05};
    const MeasurementTable table = HelixOwnPoints(coil);
    Winding start = coil;
    start.current = 0.5;
    int passes = 0;
    std::int64_t lastDone = 0;
    FitControl control;
    control.onProgress = [&](int pass, std::int64_t done, std::int64_t total) {
        EXPECT_EQ(total, 12);
        passes = pass;
        lastDone = done;
    };
    const FitResult result = Fit(table, FitChoice{}.With(FitParameter::Current).With(FitParameter::Background), start,
                                 Model::Helix, control);
    ASSERT_EQ(result.parameters.size(), 2u);
    EXPECT_NEAR(result.parameters[0].value, 0.8, 1e-9);
    EXPECT_NEAR(result.parameters[1].value, 0, 1e-9);
    // The current and background only scale and shift the field: one pass.
    EXPECT_EQ(passes, 1);
    EXPECT_EQ(lastDone, 12);

    std::stop_source stop;
    control.stop = stop.get_token();
    control.onProgress = [&](int, std::int64_t done, std::int64_t) {
        if (done == 3) stop.request_stop();
    };
    EXPECT_TRUE(FitMeasurements(table, {start, Model::Helix, kAll}, control).IsStopped());
}

// The geometry fitted back: points made from a winding of known length and
// radius, fitted from a start whose length or radius is off as a measurement
// with a ruler is, the total turns N = n·L counted and kept. Without noise the
// values come back to far below any lab's uncertainty; with noise of 0.01 mT
// they come back within four of their uncertainties.
struct GeometryCase {
    const char* name;
    FitChoice free;
    double noiseMilliTesla;
    double lengthOffCm, radiusOffCm;  // the start's error
};

void PrintTo(const GeometryCase& c, std::ostream* out) { *out << c.name; }

class GeometryFit : public testing::TestWithParam<GeometryCase> {};

TEST_P(GeometryFit, GivesTheWindingBack) {
    const GeometryCase& c = GetParam();
    SyntheticLab lab;
    lab.noiseMilliTesla = c.noiseMilliTesla;
    lab.withUncertainty = c.noiseMilliTesla > 0;
    const double totalTurns = lab.truth.turns * lab.truth.lengthCm / 100;
    Winding start = StartOf(lab);
    start.lengthCm += c.lengthOffCm;
    start.radiusCm += c.radiusOffCm;
    start.turns = totalTurns * 100 / start.lengthCm;  // the turns counted, the length measured
    const FitResult result = Fit(SyntheticTable(lab, 5), c.free, start);
    ASSERT_EQ(result.parameters.size(), std::size_t(c.free.Count()));
    ExpectFittedBack(lab, result, 1e-6);
    EXPECT_NEAR(result.winding.lengthCm, lab.truth.lengthCm, c.noiseMilliTesla > 0 ? 0.05 : 1e-6);
    EXPECT_NEAR(result.winding.radiusCm, lab.truth.radiusCm, c.noiseMilliTesla > 0 ? 0.05 : 1e-6);
    // The turns counted stay: the turns per metre follow the fitted length.
    EXPECT_NEAR(result.winding.turns * result.winding.lengthCm / 100, totalTurns, 1e-9 * totalTurns);
}

const FitChoice kWithLength = kAll.With(FitParameter::Length);
const FitChoice kWithRadius = kAll.With(FitParameter::Radius);

INSTANTIATE_TEST_SUITE_P(MeasurementFit, GeometryFit,
                         testing::Values(GeometryCase{"LengthExact", kWithLength, 0, 2.5, 0},
                                         GeometryCase{"LengthWithNoise", kWithLength, 0.01, -1.5, 0},
                                         GeometryCase{"RadiusExact", kWithRadius, 0, 0, 0.6},
                                         GeometryCase{"RadiusWithNoise", kWithRadius, 0.01, 0, -0.4},
                                         GeometryCase{"LengthAndRadiusExact", kWithLength.With(FitParameter::Radius),
                                                      0, 1, 0.3}),
                         [](const testing::TestParamInfo<GeometryCase>& info) { return info.param.name; });

// Points that cannot tell two parameters apart: the fit is refused, naming
// them, instead of values and uncertainties that trade one for the other.
// Inside a long winding's middle the field is μ0·N·I/√(L² + 4a²) nearly
// flat: the current and the length (N kept) only move it together.
struct CorrelatedCase {
    const char* name;
    FitChoice free;
    double fromCm, toCm;
    FitParameter first, second;
    const char* englishNames;  // as the message names them
    const char* spanishNames;
    bool ofHelmholtzPair = false;  // the points of a pair at 0.9·R, fitted from the pair at R
};

void PrintTo(const CorrelatedCase& c, std::ostream* out) { *out << c.name; }

class CorrelatedFit : public testing::TestWithParam<CorrelatedCase> {};

TEST_P(CorrelatedFit, NamesThePair) {
    const CorrelatedCase& c = GetParam();
    SyntheticLab lab;
    lab.fromCm = c.fromCm;
    lab.toCm = c.toCm;
    lab.count = 21;
    lab.adjustment = {0, 0};
    FitRequest request{StartOf(lab), Model::Sheet, c.free};
    if (c.ofHelmholtzPair) {
        lab.system = HelmholtzPair(9);
        request.system = HelmholtzPair(std::nullopt, request.winding.current);
    }
    const Outcome<FitResult> outcome = FitMeasurements(SyntheticTable(lab, 9), request);
    ASSERT_TRUE(outcome.IsFailed());
    const FitError* error = outcome.Why().As<FitError>();
    ASSERT_TRUE(error);
    ASSERT_EQ(error->problem, FitProblem::Correlated) << FitErrorText(*error, Language::English);
    EXPECT_EQ(outcome.Why().Text(Language::English), FitErrorText(*error, Language::English));
    EXPECT_EQ(error->first, c.first);
    EXPECT_EQ(error->second, c.second);
    EXPECT_GT(std::fabs(error->correlation), kMaxCorrelation);
    EXPECT_LE(std::fabs(error->correlation), 1 + 1e-12);
    const std::string english = FitErrorText(*error, Language::English);
    const std::string spanish = FitErrorText(*error, Language::Spanish);
    EXPECT_NE(english.find(c.englishNames), std::string::npos) << english;
    EXPECT_NE(spanish.find(c.spanishNames), std::string::npos) << spanish;
    // The correlation with the language's decimal mark, or the one asked for.
    const std::string correlation = SignificantText(error->correlation, 4, '.');
    EXPECT_NE(english.find("(correlation " + correlation + "): fix one of them"), std::string::npos) << english;
    std::string comma = correlation;
    std::replace(comma.begin(), comma.end(), '.', ',');
    EXPECT_NE(spanish.find("(correlación " + comma + "): deje fijo uno de los dos"), std::string::npos) << spanish;
    EXPECT_NE(FitErrorText(*error, Language::Spanish, '.').find("(correlación " + correlation + ")"),
              std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    MeasurementFit, CorrelatedFit,
    testing::Values(CorrelatedCase{"CurrentAndLengthInTheMiddle", FitChoice{}.With(FitParameter::Current).With(
                                                                      FitParameter::Length),
                                   -6, 6, FitParameter::Current, FitParameter::Length, "the current and the length",
                                   "la corriente de la longitud"},
                    CorrelatedCase{"CurrentAndRadiusInTheMiddle", FitChoice{}.With(FitParameter::Current).With(
                                                                      FitParameter::Radius),
                                   -6, 6, FitParameter::Current, FitParameter::Radius, "the current and the radius",
                                   "la corriente del radio"},
                    // Near a Helmholtz pair's middle its field is flat: the
                    // spacing moves it as the current does.
                    CorrelatedCase{"CurrentAndSpacingNearAPairsMiddle",
                                   FitChoice{}.With(FitParameter::Current).With(FitParameter::Spacing), -1.5, 1.5,
                                   FitParameter::Current, FitParameter::Spacing, "the current and the spacing",
                                   "la corriente de la separación", true}),
    [](const testing::TestParamInfo<CorrelatedCase>& info) { return info.param.name; });

// The helix fits its geometry as the sheet does: its own points, from a
// start 0.5 cm too long (its 20 turns kept) and 0.2 cm too wide, give its
// length and radius back. Its angle samples stay the same as the length
// moves (the turns, 2π·N of angle, are kept), so its field is smooth in both.
TEST(MeasurementFit, TheHelixFitsItsLengthAndRadius) {
    const Winding coil{200, 2, 10, 0.8, 0.05};
    const MeasurementTable table = HelixOwnPoints(coil);
    Winding start = coil;
    start.current = 0.7;
    start.lengthCm = 10.5;
    start.turns = 200 * 10 / 10.5;
    start.radiusCm = 2.2;
    const FitResult result = Fit(table,
                                 FitChoice{}
                                     .With(FitParameter::Current)
                                     .With(FitParameter::Length)
                                     .With(FitParameter::Radius),
                                 start, Model::Helix);
    ASSERT_EQ(result.parameters.size(), 3u);
    EXPECT_NEAR(result.winding.current, 0.8, 1e-6);
    EXPECT_NEAR(result.winding.lengthCm, 10, 1e-6);
    EXPECT_NEAR(result.winding.radiusCm, 2, 1e-6);
    EXPECT_NEAR(result.winding.turns * result.winding.lengthCm, 200 * 10, 1e-9);
    EXPECT_EQ(result.model, Model::Helix);
}

// A coil system's spacing fitted back: points made from the sheets of a
// system whose coils are not where its preset puts them (a Helmholtz pair at
// 0.9·R), fitted from the preset's own spacing and 1 A. Without noise the
// current, the offset and the spacing come back to far below any lab's
// uncertainty and every coil to its place; with noise of 0.002 mT (of about
// 1.2 mT) within four of their uncertainties.
struct SpacingCase {
    const char* name;
    CoilSystem truth;  // at 1.3 A
    CoilSystem start;  // at 1 A
    double noiseMilliTesla;
    FitChoice free = FitChoice{true, true}.With(FitParameter::Spacing);
};

void PrintTo(const SpacingCase& c, std::ostream* out) { *out << c.name; }

class SpacingFit : public testing::TestWithParam<SpacingCase> {};

TEST_P(SpacingFit, GivesTheCoilsPlacesBack) {
    const SpacingCase& c = GetParam();
    SyntheticLab lab;
    lab.truth.current = 1.3;
    lab.system = c.truth;
    lab.adjustment = {1.7, c.free.background ? 0.045 : 0};
    lab.noiseMilliTesla = c.noiseMilliTesla;
    lab.withUncertainty = c.noiseMilliTesla > 0;
    lab.fromCm = -30;
    lab.toCm = 30;
    Winding start = DefaultWinding();
    start.current = 1;
    const Outcome<FitResult> outcome = FitMeasurements(SyntheticTable(lab, 13), {start, Model::Sheet, c.free, c.start});
    ASSERT_TRUE(outcome.IsFinished()) << (outcome.IsFailed() ? outcome.Why().Text(Language::English) : "stopped");
    const FitResult& result = outcome.Value();
    ASSERT_EQ(result.parameters.size(), std::size_t(c.free.Count()));
    EXPECT_EQ(result.parameters.back().parameter, FitParameter::Spacing);
    for (const FittedParameter& fitted : result.parameters)
        EXPECT_GT(fitted.uncertainty, 0) << NamesOf(fitted.parameter).id;
    ExpectFittedBack(lab, result, 1e-7);
    // The fitted system is the true one: each coil at its place, with its current.
    ASSERT_TRUE(result.system);
    ASSERT_EQ(result.system->coils.size(), c.truth.coils.size());
    for (std::size_t k = 0; k < c.truth.coils.size(); ++k) {
        const Coil &fitted = result.system->coils[k], &truth = c.truth.coils[k];
        EXPECT_NEAR(fitted.centre, truth.centre, c.noiseMilliTesla > 0 ? 5e-4 : 1e-9) << "coil " << k + 1;
        EXPECT_NEAR(fitted.current, truth.current, (c.noiseMilliTesla > 0 ? 1e-2 : 1e-9) * std::fabs(truth.current))
            << "coil " << k + 1;
        EXPECT_EQ(fitted.radius, truth.radius);
    }
}

// A pair of unlike coils: a loop of 5 cm and a solenoid of 8 cm, their
// middle at 1 cm; truly 12 cm apart, 10 cm as measured.
CoilSystem UnlikePair(double distanceCm, double current) {
    CoilSpec loop, solenoid;
    loop.kind = SpecKind::Loop;
    solenoid.kind = SpecKind::Solenoid;
    loop.radius = 5;
    loop.turns = 40;
    loop.z = 1 - distanceCm / 2;
    solenoid.radius = 8;
    solenoid.length = 6;
    solenoid.turns = 120;
    solenoid.z = 1 + distanceCm / 2;
    return SystemOf({loop, solenoid}, current);
}

INSTANTIATE_TEST_SUITE_P(
    MeasurementFit, SpacingFit,
    testing::Values(
        SpacingCase{"HelmholtzAtNineTenthsOfR", HelmholtzPair(9), HelmholtzPair(std::nullopt, 1), 0.002},
        SpacingCase{"HelmholtzExact", HelmholtzPair(9), HelmholtzPair(std::nullopt, 1), 0},
        SpacingCase{"HelmholtzWithBackground", HelmholtzPair(9), HelmholtzPair(std::nullopt, 1), 0.002,
                    FitChoice{true, true, true}.With(FitParameter::Spacing)},
        SpacingCase{"AntiHelmholtzExact", PresetSystem(SpecKind::AntiHelmholtz, 10, 100, 1.3, 8),
                    PresetSystem(SpecKind::AntiHelmholtz, 10, 100, 1), 0},
        // Three coils: the middle one stays, the side ones move together.
        SpacingCase{"MaxwellExact", PresetSystem(SpecKind::Maxwell, 10, 64, 1.3, 11),
                    PresetSystem(SpecKind::Maxwell, 10, 64, 1), 0},
        SpacingCase{"MaxwellWithNoise", PresetSystem(SpecKind::Maxwell, 10, 64, 1.3, 11),
                    PresetSystem(SpecKind::Maxwell, 10, 64, 1), 0.002},
        SpacingCase{"UnlikePairExact", UnlikePair(12, 1.3), UnlikePair(10, 1), 0}),
    [](const testing::TestParamInfo<SpacingCase>& info) { return info.param.name; });

// The spacing's uncertainty is what its scatter is: over 200 seeds the pulls
// of the current, the offset and the spacing of the pair at 0.9·R have mean 0
// and spread 1 within what 200 draws allow (as for the winding's above).
TEST(MeasurementFit, TheSpacingsPullsHaveUnitSpread) {
    SyntheticLab lab;
    lab.truth.current = 1.3;
    lab.system = HelmholtzPair(9);
    lab.adjustment = {1.7, 0};
    lab.noiseMilliTesla = 0.002;
    lab.fromCm = -30;
    lab.toCm = 30;
    Winding start = DefaultWinding();
    start.current = 1;
    const FitRequest request{start, Model::Sheet, FitChoice{true, true}.With(FitParameter::Spacing),
                             HelmholtzPair(std::nullopt, 1)};
    constexpr FitParameter kFitted[] = {FitParameter::Current, FitParameter::Offset, FitParameter::Spacing};
    std::vector<double> pulls[3];
    for (unsigned seed = 1; seed <= 200; ++seed) {
        const Outcome<FitResult> outcome = FitMeasurements(SyntheticTable(lab, seed), request);
        ASSERT_TRUE(outcome.IsFinished()) << seed;
        const FitResult& result = outcome.Value();
        ASSERT_EQ(result.parameters.size(), 3u);
        for (std::size_t k = 0; k < 3; ++k) {
            ASSERT_EQ(result.parameters[k].parameter, kFitted[k]);
            pulls[k].push_back(Pull(lab, result.parameters[k]));
        }
    }
    for (std::size_t k = 0; k < 3; ++k) {
        const PullStatistics statistics = StatisticsOf(pulls[k]);
        const char* id = NamesOf(kFitted[k]).id;
        EXPECT_NEAR(statistics.mean, 0, 0.25) << id;
        EXPECT_NEAR(statistics.spread, 1, 0.18) << id;
    }
}

// The spacing is a system's: the single winding has none, nor has a system of
// one coil, or of three whose middle one is not halfway between the others.
struct SpacingRefusal {
    const char* name;
    std::optional<CoilSystem> system;
    FitProblem problem;
    const char* english;
    const char* spanish;
};

void PrintTo(const SpacingRefusal& c, std::ostream* out) { *out << c.name; }

class SpacingRefused : public testing::TestWithParam<SpacingRefusal> {};

TEST_P(SpacingRefused, SaysWhy) {
    const SpacingRefusal& c = GetParam();
    const Outcome<FitResult> outcome = FitMeasurements(
        SyntheticTable(SyntheticLab{}, 3), {DefaultWinding(), Model::Sheet, kAll.With(FitParameter::Spacing), c.system});
    ASSERT_TRUE(outcome.IsFailed());
    const FitError* error = outcome.Why().As<FitError>();
    ASSERT_TRUE(error);
    EXPECT_EQ(error->problem, c.problem);
    EXPECT_EQ(FitErrorText(*error, Language::English), c.english);
    EXPECT_EQ(FitErrorText(*error, Language::Spanish), c.spanish);
}

CoilSystem WithAProbeLoop(CoilSystem system, double zCm) {
    Coil probe;
    probe.radius = 0.02;
    probe.turns = 1;
    probe.centre = zCm / 100;
    probe.current = 1e-3;
    system.coils.push_back(probe);
    return system;
}

// A system's coils carry their own currents: the fit starts from them and
// reports the first coil's, whatever the winding's current (a system typed
// with current=2 beside the default 1.67 A once gave 1.3·1.67/2 A back).
TEST(MeasurementFit, ASystemsCurrentIsItsCoilsNotTheWindings) {
    SyntheticLab lab;
    lab.truth.current = 1.3;
    lab.system = HelmholtzPair();
    lab.adjustment = {1.7, 0};
    lab.noiseMilliTesla = 0;
    lab.withUncertainty = false;
    lab.fromCm = -30;
    lab.toCm = 30;
    const Outcome<FitResult> outcome =
        FitMeasurements(SyntheticTable(lab, 13), {DefaultWinding(), Model::Sheet, FitChoice{true, true},
                                                  HelmholtzPair(std::nullopt, 2)});
    ASSERT_TRUE(outcome.IsFinished());
    EXPECT_NEAR(outcome.Value().winding.current, 1.3, 1e-7);
    ASSERT_TRUE(outcome.Value().system);
    for (const Coil& coil : outcome.Value().system->coils) EXPECT_NEAR(coil.current, 1.3, 1e-7);
    // The first coil with a current sets it: a pair behind an idle probe loop.
    CoilSystem behindAnIdleLoop = HelmholtzPair(std::nullopt, 2);
    behindAnIdleLoop.coils.insert(behindAnIdleLoop.coils.begin(), WithAProbeLoop({}, 30).coils.front());
    behindAnIdleLoop.coils.front().current = 0;
    EXPECT_EQ(SystemCurrent(behindAnIdleLoop), 2);
}

TEST(MeasurementFit, ASystemWithoutCurrentIsRefused) {
    const Outcome<FitResult> outcome = FitMeasurements(
        SyntheticTable(SyntheticLab{}, 3), {DefaultWinding(), Model::Sheet, FitChoice{false, true}, HelmholtzPair(std::nullopt, 0)});
    ASSERT_TRUE(outcome.IsFailed());
    EXPECT_EQ(outcome.Why().Text(Language::English), "the coil system's fit needs a coil that carries a current");
    EXPECT_EQ(outcome.Why().Text(Language::Spanish), "el ajuste del sistema de bobinas necesita una bobina con corriente");
}

constexpr const char* kNotOfWinding =
    "the spacing is fitted for a coil system of two or three coils, not for a single winding";
constexpr const char* kNoSpacing =
    "the spacing is fitted for a system of two coils apart, or of three with the middle one halfway between the "
    "other two";
constexpr const char* kNoSpacingSpanish =
    "la separación se ajusta para un sistema de dos bobinas separadas, o de tres con la del medio a mitad de "
    "camino entre las otras dos";

INSTANTIATE_TEST_SUITE_P(
    MeasurementFit, SpacingRefused,
    testing::Values(
        SpacingRefusal{"TheSingleWinding", std::nullopt, FitProblem::SpacingOfWinding, kNotOfWinding,
                       "la separación se ajusta para un sistema de dos o tres bobinas, no para un solo bobinado"},
        SpacingRefusal{"OneCoil", CoilSystem{{HelmholtzPair().coils.front()}}, FitProblem::SpacingOfSystem,
                       kNoSpacing, kNoSpacingSpanish},
        SpacingRefusal{"TwoCoilsAtOnePlace", UnlikePair(0, 1), FitProblem::SpacingOfSystem, kNoSpacing,
                       kNoSpacingSpanish},
        SpacingRefusal{"APairAndAProbeOffTheMiddle", WithAProbeLoop(HelmholtzPair(), 2), FitProblem::SpacingOfSystem,
                       kNoSpacing, kNoSpacingSpanish},
        SpacingRefusal{"FourCoils", WithAProbeLoop(PresetSystem(SpecKind::Maxwell, 10, 64, 1), 20),
                       FitProblem::SpacingOfSystem, kNoSpacing, kNoSpacingSpanish}),
    [](const testing::TestParamInfo<SpacingRefusal>& info) { return info.param.name; });

struct Unfittable {
    const char* name;
    Model model;
    FitChoice free;
    std::vector<Measurement> points;
    FitProblem problem;
    const char* english;
};

// The case by its name in test listings and failure messages.
void PrintTo(const Unfittable& testCase, std::ostream* os) { *os << testCase.name; }

class FitRefused : public testing::TestWithParam<Unfittable> {};

TEST_P(FitRefused, SaysWhy) {
    const Unfittable& c = GetParam();
    MeasurementTable table;
    table.points = c.points;
    table.hasUncertainty = c.points.front().uncertaintyMilliTesla > 0;
    const Outcome<FitResult> outcome = FitMeasurements(table, {DefaultWinding(), c.model, c.free});
    ASSERT_TRUE(outcome.IsFailed());
    const FitError* error = outcome.Why().As<FitError>();
    ASSERT_TRUE(error);
    EXPECT_EQ(error->problem, c.problem);
    EXPECT_EQ(FitErrorText(*error, Language::English), c.english);
    EXPECT_EQ(outcome.Why().Text(Language::English), c.english);
    EXPECT_FALSE(FitErrorText(*error, Language::Spanish).empty());
}

const std::vector<Measurement> kThree{
    {{.zCm = 0}, 7, 0, 2}, {{.zCm = 10}, 6.5, 0, 3}, {{.zCm = 20}, 5, 0, 4}};

INSTANTIATE_TEST_SUITE_P(
    MeasurementFit, FitRefused,
    testing::Values(
        Unfittable{
            "NothingFree", Model::Sheet, {}, kThree, FitProblem::NothingFree, "the fit has no parameter to adjust"},
        Unfittable{"TooFewPoints", Model::Sheet, kAll, kThree, FitProblem::TooFewPoints,
                   "the fit needs more points than parameters"},
        Unfittable{"OnTheSheet",
                   Model::Sheet,
                   FitChoice{}.With(FitParameter::Current),
                   {{{.rhoCm = 0, .zCm = 0}, 7, 0, 2}, {{.rhoCm = 8, .zCm = 5}, 3, 0, 3}},
                   FitProblem::NoModelValue,
                   "the model has no value at the point of line 3: on the current sheet: Bz jumps across it"},
        Unfittable{"FormulaOffTheAxis",
                   Model::Ideal,
                   FitChoice{}.With(FitParameter::Current),
                   {{{.rhoCm = 0, .zCm = 0}, 7, 0, 2}, {{.rhoCm = 0, .zCm = 0}, 7, 0, 3}, {{.rhoCm = 1, .zCm = 5}, 3, 0, 9}},
                   FitProblem::NoModelValue,
                   "the model has no value at the point of line 9 (off the axis)"},
        Unfittable{"UncertaintyTooSmall",
                   Model::Sheet,
                   FitChoice{}.With(FitParameter::Current),
                   {{{.rhoCm = 0, .zCm = 0}, 7, 0.1, 2}, {{.rhoCm = 0, .zCm = 5}, 7, 1e-300, 3}},
                   FitProblem::UncertaintyTooSmall,
                   "the uncertainty at line 3 is too small to weigh the point"},
        // Values beyond any field: the offset runs off to infinity, and the
        // fit stops before asking the sheet for a point there.
        Unfittable{"Diverging",
                   Model::Sheet,
                   kAll,
                   {{{.rhoCm = 0, .zCm = 0}, 1e300, 0, 2}, {{.rhoCm = 0, .zCm = 10}, 1e307, 0, 3}, {{.rhoCm = 0, .zCm = 20}, -1e308, 0, 4}, {{.rhoCm = 0, .zCm = 30}, 5, 0, 5}},
                   FitProblem::NoConvergence,
                   "the fit does not converge"},
        // Every point alike: the current and the background cannot be told apart.
        Unfittable{"OnePlaceOnly",
                   Model::Sheet,
                   FitChoice{}.With(FitParameter::Current).With(FitParameter::Background),
                   {{{.rhoCm = 1, .zCm = 3}, 7, 0, 2}, {{.rhoCm = 1, .zCm = 3}, 7.1, 0, 3}, {{.rhoCm = 1, .zCm = 3}, 6.9, 0, 4}},
                   FitProblem::Undetermined,
                   "the points do not determine the fitted parameters"}),
    [](const testing::TestParamInfo<Unfittable>& info) { return info.param.name; });

TEST(MeasurementFit, AWindingTheModelCannotBuildIsRefused) {
    Winding flat = DefaultWinding();
    flat.radiusCm = 0;
    MeasurementTable table;
    table.points = kThree;
    const Outcome<FitResult> outcome =
        FitMeasurements(table, {flat, Model::Sheet, FitChoice{}.With(FitParameter::Current)});
    ASSERT_TRUE(outcome.IsFailed());
    EXPECT_EQ(outcome.Why().Text(Language::English), "the model cannot be built: the radius must be above 0");
}

// The models beside the points: each model's own field (the background is
// not in it, so |B| stays its components' length), the residual from the
// first plus the background, the file's Zo kept.
TEST(MeasurementCompare, ResidualsAreFromTheFirstModelWithTheAdjustment) {
    MeasurementTable table;
    table.points = kThree;
    const Comparison comparison = ComparisonOf(DefaultWinding(), ModelSet::All(), {2.5, 0.1});
    std::vector<ComparedPoint> compared;
    ASSERT_TRUE(CompareWithMeasurements(table, comparison, {},
                                        [&](std::int64_t, const ComparedPoint& p) { compared.push_back(p); }).IsFinished());
    ASSERT_EQ(compared.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const ComparedPoint& p = compared[i];
        EXPECT_EQ(p.fields.at.zCm, kThree[i].at.zCm);
        EXPECT_EQ(p.measured, &table.points[i]);
        const Field sheet = SheetAt(DefaultWinding(), {.rhoCm = 0, .zCm = kThree[i].at.zCm - 2.5});
        EXPECT_EQ(*p.fields.sheet.bz.value, *sheet.bz.value);
        EXPECT_EQ(*p.fields.sheet.b.value, *sheet.b.value);
        const Field helix = HelixAt(DefaultWinding(), {.rhoCm = 0, .zCm = kThree[i].at.zCm - 2.5}).Value().field;
        EXPECT_EQ(*p.fields.helix.bz.value, *helix.bz.value);
        // The helix is the first model asked for.
        EXPECT_NEAR(*p.residual.value, kThree[i].milliTesla / 1000 - (*helix.bz.value + 1e-4), 1e-15);
        // What the points are compared with: the background in the measured component only.
        const FieldPoint drawn = WithBackground(p.fields, table.quantity, 0.1);
        EXPECT_NEAR(*drawn.sheet.bz.value, *sheet.bz.value + 1e-4, 1e-15);
        EXPECT_EQ(*drawn.sheet.br.value, *sheet.br.value);
    }
}
