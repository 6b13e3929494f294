#pragma once
// The samples of the field sum in closed form. The sum advances its angle by
// theta = StoreDouble(Extended(theta) + dTheta), a rounding to 64 bits and then
// to 53 that a plain double addition does not always reproduce. Within one
// binade [2^e, 2^(e+1)) that step adds the same multiple of the binade's ulp
// every time (after at most one first step that settles a tie to even), so
// the whole sequence is a short list of arithmetic progressions whose terms
// theta + i * delta are exact doubles. Knowing them, any block of samples can
// be computed on its own, and the sample count is found by a search on the
// heights, which never decrease along the winding.

#include <array>
#include <cstdint>
#include <optional>

#include "compute/angle_run.h"

namespace trazemo {

// The angle after `theta` as the sum makes it.
double NextRunningAngle(double theta, double dTheta);

// The height of the sample at `theta`, StoreDouble(Extended(p) * theta / 2pi)
// as the sum computes it, without fault checks.
double SampleHeight(double p, double theta);

// Every sample of one sum: its angles, as runs in order, and their number.
struct SamplePlan {
    static constexpr int kMaxRuns = 512;

    std::array<AngleRun, kMaxRuns> runs{};
    int runCount = 0;
    std::int64_t sampleCount = 0;  // the index of the first sample beyond L
    double topHeight = 0;          // that sample's height, the largest of all

    // The angle of sample `index` (1 <= index <= sampleCount).
    double ThetaAt(std::int64_t index) const;
};

// The samples of the sum with pitch p, angle step dTheta and length L, when
// it runs longer than one sample and no longer than maxSamples. Otherwise, and
// for steps and pitches of opposite signs, an angle that stops growing, or
// more runs than a plan holds: nothing.
std::optional<SamplePlan> PlanSamples(double p, double dTheta, double L, std::int64_t maxSamples);

}  // namespace trazemo
