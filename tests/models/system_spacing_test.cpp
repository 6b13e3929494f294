// A coil system's spacing: a preset's, moved to another, and the systems
// that have none.
#include "models/system_spacing.h"

#include <gtest/gtest.h>

#include <cmath>

#include "models/coil_spec.h"

using namespace trazemo::models;

// A system's coils moved to another spacing keep their middle and their
// symmetry: a Maxwell coil's side coils stay either side of its middle one.
TEST(SystemSpacing, ScalesTheCoilsDistancesFromTheMiddle) {
    CoilSpec maxwell;
    maxwell.kind = SpecKind::Maxwell;
    maxwell.radius = 10;
    maxwell.turns = 64;
    maxwell.z = 3;
    const CoilSystem system = SystemOf({maxwell}, 1);
    ASSERT_TRUE(SpacingOf(system));
    EXPECT_NEAR(*SpacingOf(system), 2 * std::sqrt(3.0 / 7.0) * 0.1, 1e-15);
    const CoilSystem spaced = Spaced(system, 0.05);
    EXPECT_NEAR(*SpacingOf(spaced), 0.05, 1e-15);
    EXPECT_EQ(spaced.coils[0].centre, 0.03);
    EXPECT_NEAR(spaced.coils[1].centre, 0.03 - 0.025, 1e-15);
    EXPECT_NEAR(spaced.coils[2].centre, 0.03 + 0.025, 1e-15);
    maxwell.spacing = 5;
    const CoilSystem preset = SystemOf({maxwell}, 1);
    for (std::size_t k = 0; k < 3; ++k) EXPECT_NEAR(spaced.coils[k].centre, preset.coils[k].centre, 1e-15);
}

TEST(SystemSpacing, APairsIsTheDistanceBetweenItsCoils) {
    CoilSystem pair{{Coil{}, Coil{}}};
    pair.coils[0].centre = 0.07;
    pair.coils[1].centre = -0.05;
    ASSERT_TRUE(SpacingOf(pair));
    EXPECT_NEAR(*SpacingOf(pair), 0.12, 1e-16);
    const CoilSystem spaced = Spaced(pair, 0.06);
    EXPECT_NEAR(spaced.coils[0].centre, 0.04, 1e-16);
    EXPECT_NEAR(spaced.coils[1].centre, -0.02, 1e-16);
    pair.coils[1].centre = 0.07;
    EXPECT_FALSE(SpacingOf(pair));
    EXPECT_FALSE(SpacingOf(CoilSystem{{Coil{}}}));
}
