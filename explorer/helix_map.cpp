#include "explorer/helix_map.h"

#include <atomic>

namespace trazemo::explorer {

namespace {

struct Stopped {};

}  // namespace

profile::FieldMap ComputeHelixMap(const ExplorerInputs& inputs, const profile::FieldGrid& grid,
                                  const std::function<bool(long long done, long long total)>& keepGoing) {
    std::atomic<bool> stop{false};
    auto pointField = [&](double zoCm, double roCm) {
        const profile::GridPoint none{zoCm, roCm, std::nullopt, "stopped"};
        if (stop.load(std::memory_order_relaxed)) return none;
        try {
            return profile::HelixFieldAt(inputs.winding, inputs.step, zoCm, roCm, [&] {
                if (stop.load(std::memory_order_relaxed)) throw Stopped{};
            });
        } catch (const Stopped&) {
            return none;  // never handed back: the map ends before it
        }
    };
    return profile::ComputeFieldMap(
        inputs.winding, grid, pointField, 0,
        [&](long long done, long long total) {
            if (!keepGoing(done, total)) stop.store(true, std::memory_order_relaxed);
        },
        &stop);
}

}  // namespace trazemo::explorer
