#include "compute/current_sheet_batch.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <exception>
#include <mutex>
#include <cmath>
#include <system_error>
#include <thread>

namespace trazemo {
namespace {

// Points are handed out in blocks from a shared counter, so a thread that
// loses its core for a while holds up no more than one block.
constexpr std::size_t kBlock = 256;

template <class Result, class Compute>
std::vector<Result> ComputeEachPoint(const CurrentSheet& sheet, std::span<const SheetPoint> points, int threads,
                                     Compute compute) {
    // Every input is checked here, with the single-point function's exceptions
    // (the axis is never singular), before any thread starts.
    compute(sheet, 0.0, 0.0);
    for (const SheetPoint& point : points)
        if (!std::isfinite(point.rho) || !std::isfinite(point.z)) compute(sheet, point.rho, point.z);
    std::vector<Result> results(points.size());
    if (points.empty()) return results;
    if (threads <= 0) threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    const std::size_t blocks = (points.size() + kBlock - 1) / kBlock;
    threads = static_cast<int>(std::min<std::size_t>(threads, blocks));

    std::atomic<std::size_t> nextBlock{0};
    // A value beyond double's range raises the overflow error on whichever
    // thread meets it; the first one is passed on from the calling thread.
    std::mutex failureLock;
    std::exception_ptr failure;
    auto work = [&] {
        try {
            for (;;) {
                const std::size_t block = nextBlock.fetch_add(1, std::memory_order_relaxed);
                if (block >= blocks) return;
                const std::size_t end = std::min(points.size(), (block + 1) * kBlock);
                for (std::size_t i = block * kBlock; i < end; ++i)
                    results[i] = compute(sheet, points[i].rho, points[i].z);
            }
        } catch (...) {
            nextBlock.store(blocks, std::memory_order_relaxed);  // the others stop at their next block
            const std::lock_guard<std::mutex> hold(failureLock);
            if (!failure) failure = std::current_exception();
        }
    };
    std::vector<std::thread> helpers;
    helpers.reserve(threads - 1);
    for (int i = 1; i < threads; ++i) {
        try {
            helpers.emplace_back(work);
        } catch (const std::system_error&) {
            break;  // the system refuses more threads: the others do the work
        }
    }
    work();
    for (std::thread& helper : helpers) helper.join();
    if (failure) std::rethrow_exception(failure);
    return results;
}

}  // namespace

std::vector<SheetField> CurrentSheetFieldBatch(const CurrentSheet& sheet, std::span<const SheetPoint> points,
                                               int threads) {
    return ComputeEachPoint<SheetField>(sheet, points, threads, CurrentSheetField);
}

std::vector<SheetPotential> CurrentSheetPotentialBatch(const CurrentSheet& sheet,
                                                       std::span<const SheetPoint> points, int threads) {
    return ComputeEachPoint<SheetPotential>(sheet, points, threads, CurrentSheetPotential);
}

}  // namespace trazemo
