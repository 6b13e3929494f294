// Which blocks of the fast sum are trusted, and how the bound scales with the
// point's distance from the winding. fast_helix_field_test.cpp checks the
// bound against the reference itself.

#include "compute/field_error_bound.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "compute/field_kernel.h"

namespace {

using trazemo::BlockTrusted;
using trazemo::FieldErrorModel;
using trazemo::FieldPartialSums;
using trazemo::MakeFieldErrorModel;
using trazemo::SumErrorBound;

// The window's solenoid, the point at its centre.
FieldErrorModel WindowModel() { return MakeFieldErrorModel(0.08, 0, 0, 0.3, 1.0 / 3420, 0.01, 0.6); }

// A block of 65536 samples between 8 and 30 cm from the point.
FieldPartialSums OrdinaryBlock() { return {1e-3, 2e-3, 3e3, 65536 / 0.001, 65536 / 0.01, 0.08}; }

FieldPartialSums Nothing() { return {0, 0, 0, 0, 0, std::numeric_limits<double>::infinity()}; }

TEST(BlockTrusted, AnOrdinaryBlockIs) { EXPECT_TRUE(BlockTrusted(WindowModel(), OrdinaryBlock(), Nothing())); }

TEST(BlockTrusted, NotWithANonFiniteSum) {
    for (double FieldPartialSums::*member :
         {&FieldPartialSums::Sx, &FieldPartialSums::Sy, &FieldPartialSums::Sz, &FieldPartialSums::inverseCubes,
          &FieldPartialSums::inverseSquares}) {
        FieldPartialSums block = OrdinaryBlock();
        block.*member = std::numeric_limits<double>::quiet_NaN();
        EXPECT_FALSE(BlockTrusted(WindowModel(), block, Nothing()));
        block.*member = std::numeric_limits<double>::infinity();
        EXPECT_FALSE(BlockTrusted(WindowModel(), block, Nothing()));
    }
}

TEST(BlockTrusted, NotWithASampleNearerThanTheModelAllows) {
    const FieldErrorModel model = WindowModel();
    // Position errors of a few ulps of a metre allow samples down to about a
    // nanometre from the point.
    EXPECT_GT(model.nearestTrusted, 1e-11);
    EXPECT_LT(model.nearestTrusted, 1e-8);
    FieldPartialSums block = OrdinaryBlock();
    block.nearest = model.nearestTrusted;
    EXPECT_TRUE(BlockTrusted(model, block, Nothing()));
    block.nearest = std::nextafter(model.nearestTrusted, 0.0);
    EXPECT_FALSE(BlockTrusted(model, block, Nothing()));
}

TEST(BlockTrusted, NotWhenTheContributionsSoFarNearTheDoubleRange) {
    const FieldErrorModel model = WindowModel();
    FieldPartialSums before = Nothing();
    before.inverseSquares = 1e300;  // |dl| / r^2 summed over the blocks before: about 1e297
    EXPECT_TRUE(BlockTrusted(model, OrdinaryBlock(), before));
    before.inverseSquares = 1e307;
    before.inverseCubes = 1e307;
    EXPECT_FALSE(BlockTrusted(model, OrdinaryBlock(), before));
}

TEST(SumErrorBound, GrowsWithTheSampleCountFasterThanTheSums) {
    // The summation terms grow like k * sum|d|: ten times the samples with ten
    // times the sums gives about a hundred times the bound.
    const FieldErrorModel model = WindowModel();
    FieldPartialSums total = OrdinaryBlock();
    const double few = static_cast<double>(SumErrorBound(model, total, 65536));
    total.inverseCubes *= 10;
    total.inverseSquares *= 10;
    const double many = static_cast<double>(SumErrorBound(model, total, 655360));
    EXPECT_GT(many / few, 90);
    EXPECT_LT(many / few, 101);
}

}  // namespace
