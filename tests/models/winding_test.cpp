// The winding: the calculator's fields as it opens, its conversion to the
// models' quantities, and the one check of whether each model can be built
// from it, with the problem's words in both languages.
#include "models/winding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>

#include "compute/field_inputs.h"
#include "models/model_field.h"
#include "models/system_helix.h"

using namespace trazemo;
using namespace trazemo::models;

namespace trazemo::models {

void PrintTo(const SpecProblem& problem, std::ostream* out) {
    *out << CoilKeyWord(problem.key) << ": " << ProblemText(problem, SpecKind::Solenoid, Language::English);
}

}  // namespace trazemo::models

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

}  // namespace
TEST(Winding, TheDefaultIsTheCalculatorsFields) {
    const Winding w = DefaultWinding();
    EXPECT_EQ(w.turns, 3420);
    EXPECT_EQ(w.radiusCm, 8);
    EXPECT_EQ(w.lengthCm, 60);
    EXPECT_EQ(w.current, 1.67);
    EXPECT_EQ(w.step, 0.01);
}

TEST(Winding, ConvertsToTheSheetAndTheSumsInputs) {
    const Winding w{3420, 8, 60, 1.67, 0.05};
    const CurrentSheet sheet = SheetOf(w);
    EXPECT_EQ(sheet.radius, Metres(8));
    EXPECT_EQ(sheet.length, Metres(60));
    EXPECT_EQ(sheet.surfaceCurrent, 3420 * 1.67);
    const HelixSumInputs in = HelixInputsOf(SolenoidOf(w), w.step, {.rhoCm = -4, .zCm = 12.5});
    const HelixSumInputs typed = HelixSumInputsAsTyped(3420, 8, 60, 1.67, -4, 12.5, 0.05);
    EXPECT_EQ(in.n, typed.n);
    EXPECT_EQ(in.L, typed.L);
    EXPECT_EQ(in.a, typed.a);
    EXPECT_EQ(in.I, typed.I);
    EXPECT_EQ(in.x0, 0);
    EXPECT_EQ(in.y0, Metres(-4));  // the point at T = 180°
    EXPECT_EQ(in.z0, typed.z0);
    EXPECT_EQ(in.dTheta, 0.05);
    EXPECT_EQ(in.N, typed.N);
}

// Which windings the sheet and the ideal formula can be built from; the
// helix takes any, as the calculator does.
TEST(Winding, ProblemForEachModel) {
    struct Case {
        const char* name;
        Winding winding;
        std::optional<SpecProblem> problem;  // for the sheet and the ideal formula
    };
    const Case cases[] = {
        {"the calculator's winding", DefaultWinding(), std::nullopt},
        {"no current", {3420, 8, 60, 0, 0.01}, std::nullopt},
        {"a negative current", {3420, 8, 60, -1.67, 0.01}, std::nullopt},
        {"a tiny radius, still above 0 in metres", {3420, 1e-300, 60, 1.67, 0.01}, std::nullopt},
        {"the largest n·I", {1e154, 8, 60, 1e154, 0.01}, std::nullopt},
        {"radius 0", {3420, 0, 60, 1.67, 0.01}, SpecProblem{CoilKey::Radius, SpecFault::NotPositive}},
        {"a negative radius", {3420, -8, 60, 1.67, 0.01}, SpecProblem{CoilKey::Radius, SpecFault::NotPositive}},
        {"an infinite radius", {3420, kInfinity, 60, 1.67, 0.01}, SpecProblem{CoilKey::Radius, SpecFault::NotPositive}},
        {"a radius that is no number", {3420, NAN, 60, 1.67, 0.01}, SpecProblem{CoilKey::Radius, SpecFault::NotPositive}},
        {"length 0", {3420, 8, 0, 1.67, 0.01}, SpecProblem{CoilKey::Length, SpecFault::NotPositive}},
        {"a negative length", {3420, 8, -60, 1.67, 0.01}, SpecProblem{CoilKey::Length, SpecFault::NotPositive}},
        {"radius 1e-323 cm, 0 in metres", {3420, 1e-323, 60, 1.67, 0.01}, SpecProblem{CoilKey::Radius, SpecFault::ZeroInMetres}},
        {"length 1e-323 cm, 0 in metres", {3420, 8, 1e-323, 1.67, 0.01}, SpecProblem{CoilKey::Length, SpecFault::ZeroInMetres}},
        {"an infinite current", {3420, 8, 60, kInfinity, 0.01}, SpecProblem{CoilKey::Current, SpecFault::NotFinite}},
        {"n·I beyond the double range", {1e300, 8, 60, 1e10, 0.01}, SpecProblem{CoilKey::Current, SpecFault::SurfaceCurrentOverflows}},
        {"n·I beyond it, negative", {1e300, 8, 60, -1e10, 0.01}, SpecProblem{CoilKey::Current, SpecFault::SurfaceCurrentOverflows}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ProblemFor(c.winding, Model::Sheet), c.problem);
        EXPECT_EQ(ProblemFor(c.winding, Model::Ideal), c.problem);
        EXPECT_EQ(ProblemFor(c.winding, Model::Helix), std::nullopt);
        // The sheet of a winding with a problem has no value anywhere, and says why.
        const Field sheet = SheetAt(c.winding, {.rhoCm = 2, .zCm = 0});
        if (c.problem) {
            EXPECT_FALSE(sheet.br.value || sheet.bz.value || sheet.b.value);
            EXPECT_NE(sheet.FirstReason(), Reason::None);
        } else {
            EXPECT_TRUE(sheet.br.value && sheet.bz.value && sheet.b.value);
        }
    }
}

// The winding's problems in the typed coils' words, the English of the
// command lines and the Spanish of the explorer as they have always read.
TEST(Winding, EachProblemHasItsOwnWordsInBothLanguages) {
    struct Words {
        SpecProblem problem;
        const char* english;
        const char* spanish;
    };
    const Words words[] = {
        {{CoilKey::Radius, SpecFault::NotPositive}, "the radius must be above 0", "El radio debe ser positivo."},
        {{CoilKey::Length, SpecFault::NotPositive}, "the length must be above 0", "La longitud debe ser positiva."},
        {{CoilKey::Radius, SpecFault::ZeroInMetres}, "the radius is so small that it is 0 in metres",
         "El radio es tan pequeño que en metros es cero."},
        {{CoilKey::Length, SpecFault::ZeroInMetres}, "the length is so small that it is 0 in metres",
         "La longitud es tan pequeña que en metros es cero."},
        {{CoilKey::Current, SpecFault::NotFinite}, "the current must be finite",
         "La corriente debe ser un número finito."},
        {{CoilKey::Current, SpecFault::SurfaceCurrentOverflows}, "the product of turns and current overflows",
         "Las vueltas por metro por la corriente dan una corriente superficial que se desborda."},
    };
    std::set<std::string> texts;
    for (const Words& w : words) {
        SCOPED_TRACE(w.english);
        EXPECT_EQ(ProblemText(w.problem, SpecKind::Solenoid, Language::English), w.english);
        EXPECT_EQ(ProblemText(w.problem, SpecKind::Solenoid, Language::Spanish), w.spanish);
        texts.insert(w.english);
        texts.insert(w.spanish);
    }
    EXPECT_EQ(texts.size(), 2 * std::size(words));
}
