// A coil system's deviation of |B| from its centre along a line: 0 at the
// centre, within a tenth of a per cent over ±R/10 for a Helmholtz pair,
// falling beyond; none for a pair without a field at its centre; and along a
// measured profile, the centre at the offset on the file's ruler.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "models/coil_field.h"
#include "models/coil_spec.h"
#include "models/uniformity.h"

namespace {

using namespace trazemo::models;

CoilSystem Preset(SpecKind kind) {
    CoilSpec spec;
    spec.kind = kind;
    spec.radius = 10;
    spec.turns = 100;
    return SystemOf({spec}, 1.5);
}

// The sheet's field along Zo at Ro = 0, at places `shift` cm off the system's z.
std::vector<FieldPoint> AlongTheAxis(const CoilSystem& system, double shift = 0) {
    std::vector<FieldPoint> points;
    for (int i = -20; i <= 20; ++i) {
        FieldPoint point;
        point.at = {.rhoCm = 0, .zCm = i * 0.5 + shift};
        point.sheet = SheetFieldOf(system, {.rhoCm = 0, .zCm = i * 0.5});
        points.push_back(point);
    }
    return points;
}

double At(const std::vector<Deviation>& deviations, double alongCm) {
    for (const Deviation& deviation : deviations)
        if (std::abs(deviation.alongCm - alongCm) < 1e-9) return deviation.percent;
    ADD_FAILURE() << "no deviation at " << alongCm;
    return NAN;
}

TEST(Uniformity, AHelmholtzPairIsFlatAboutItsCentre) {
    const CoilSystem pair = Preset(SpecKind::Helmholtz);
    FieldRequest line{pair, {Axis::Range(-10, 10, 41), Axis::At(0)}, ModelSet::Only(Model::Sheet)};
    const std::vector<Deviation> deviations = DeviationsAlong(line, AlongTheAxis(pair));
    ASSERT_EQ(deviations.size(), 41u);
    EXPECT_EQ(At(deviations, 0), 0);
    EXPECT_LT(std::abs(At(deviations, 1)), 0.1);
    EXPECT_LT(std::abs(At(deviations, -1)), 0.1);
    // At the coils (z = ±R/2) the field has fallen by some per cent, at ±R by far more.
    EXPECT_LT(At(deviations, 5), -3);
    EXPECT_LT(At(deviations, 10), At(deviations, 5));
}

TEST(Uniformity, APairWithoutAFieldAtItsCentreHasNone) {
    const CoilSystem pair = Preset(SpecKind::AntiHelmholtz);
    FieldRequest line{pair, {Axis::Range(-10, 10, 41), Axis::At(0)}, ModelSet::Only(Model::Sheet)};
    EXPECT_TRUE(DeviationsAlong(line, AlongTheAxis(pair)).empty());
}

TEST(Uniformity, AlongAMeasuredProfileTheCentreIsAtTheOffset) {
    const CoilSystem pair = Preset(SpecKind::Helmholtz);
    Comparison comparison;
    comparison.system = pair;
    comparison.adjustment = {1.7, 0.05};
    MeasuredLine line;
    const std::vector<Deviation> deviations = DeviationsAlong(line, comparison, AlongTheAxis(pair, 1.7));
    ASSERT_EQ(deviations.size(), 41u);
    EXPECT_NEAR(At(deviations, 1.7), 0, 1e-12);
    EXPECT_NEAR(At(deviations, 6.7), At(DeviationsAlong(FieldRequest{pair, {Axis::Range(-10, 10, 41), Axis::At(0)},
                                                                     ModelSet::Only(Model::Sheet)},
                                                        AlongTheAxis(pair)),
                                        5),
                1e-12);
}

}  // namespace
