#pragma once
// Computing the profile's points: every point is the window's calculation for
// that Zo and Ro, run in parallel on up to eight cores and handed over in order.

#include <functional>
#include <optional>
#include <string>

#include "compute/helix_field.h"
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

// Computes all points on `threads` threads, the calling one included (0: one
// per core; at most eight, as ComputeInOrder starts them), and calls `deliver` on the calling thread for each point, in
// order, as soon as it and all points before it are done.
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
