#pragma once
// Computing the profile's points: every point is the window's calculation for
// that Zo and Ro, run in parallel on up to eight cores and handed over in order.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "compute/helix_field.h"
#include "compute/ordered_parallel.h"
#include "profile/profile_options.h"

namespace trazemo::profile {

struct PointResult {
    double zoCm = 0, roCm = 0;
    std::optional<HelixFieldResult> field;  // empty when the sum faulted
    std::string fault;                      // the error's message then
};

// The field at one point, as Calcular computes it for these inputs: the sum
// on `threads` threads (0: one per core), calling `step` as the sum steps.
PointResult ComputePoint(const ProfileOptions& options, double zoCm, double roCm, int threads = 1,
                         const std::function<void()>& step = nullptr);

// Computes every point of the options with compute(zoCm, roCm) on `threads`
// threads, the calling one included (0: one per core; at most eight, as
// ComputeInOrder starts them), and calls deliver(index, point) on the calling
// thread for each point, in order, as soon as it and all points before it are
// done.
template <class Point, class Compute, class Deliver>
void ComputeEachPoint(const ProfileOptions& options, unsigned threads, const Compute& compute,
                      const Deliver& deliver) {
    if (threads == 0) threads = std::max(1u, std::thread::hardware_concurrency());
    struct NoScratch {};
    ComputeInOrder<Point, NoScratch>(
        options.PointCount(), static_cast<int>(threads) - 1,
        [&](std::int64_t i, NoScratch&) {
            const int index = static_cast<int>(i);
            return compute(options.ZoAt(index), options.RoAt(index));
        },
        [&](std::int64_t i, const Point& point) {
            deliver(static_cast<int>(i), point);
            return true;
        });
}

// The window's calculation at every point (ComputeEachPoint).
void ComputeProfile(const ProfileOptions& options, unsigned threads,
                    const std::function<void(int index, const PointResult& point)>& deliver);

// The CSV header and one line, with '.' as the decimal point whatever the
// separator of the program's number texts. Values have three decimals as the
// window shows them, or all the digits that tell the double apart.
std::string CsvHeader();
// A coordinate in the general number form, with '.' as the decimal point.
std::string PlainNumber(double value);
std::string CsvLine(const PointResult& point, bool fullDigits);

}  // namespace trazemo::profile
