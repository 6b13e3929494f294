// Items computed on several threads and handed back in order on the calling
// thread; a helper that stalls is taken over, an early stop and an exception
// end the run with every helper joined.

#include "compute/ordered_parallel.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

using trazemo::ComputeInOrder;

struct NoScratch {};

std::int64_t Square(std::int64_t item) { return item * item; }

TEST(ComputeInOrder, HandsBackEveryItemInOrderOnTheCallingThread) {
    const std::thread::id caller = std::this_thread::get_id();
    std::atomic<int> computedElsewhere{0};
    std::vector<std::int64_t> order;
    bool allOnCaller = true, allRight = true;

    const bool finished = ComputeInOrder<std::int64_t, NoScratch>(
        500, 1,
        [&](std::int64_t item, NoScratch&) {
            if (std::this_thread::get_id() != caller) ++computedElsewhere;
            return Square(item);
        },
        [&](std::int64_t item, const std::int64_t& result) {
            order.push_back(item);
            allOnCaller = allOnCaller && std::this_thread::get_id() == caller;
            allRight = allRight && result == Square(item);
            return true;
        });

    EXPECT_TRUE(finished);
    ASSERT_EQ(order.size(), 500u);
    for (std::int64_t i = 0; i < 500; ++i) ASSERT_EQ(order[i], i);
    EXPECT_TRUE(allOnCaller);
    EXPECT_TRUE(allRight);
}

TEST(ComputeInOrder, AStalledHelperIsTakenOver) {
    // The helper's first item blocks until the last item has been handed
    // back, which can only happen if the calling thread computes it instead.
    const std::thread::id caller = std::this_thread::get_id();
    std::atomic<bool> helperStarted{false}, released{false};
    std::atomic<std::int64_t> stalledItem{-1};
    std::atomic<int> computations{0};
    constexpr std::int64_t kItems = 100;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    std::vector<std::int64_t> results;

    const bool finished = ComputeInOrder<std::int64_t, NoScratch>(
        kItems, 1,
        [&](std::int64_t item, NoScratch&) {
            ++computations;
            if (std::this_thread::get_id() != caller && !helperStarted.exchange(true)) {
                stalledItem = item;
                while (!released && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
            }
            // The caller's first item waits until the helper holds one.
            while (item == 0 && !helperStarted && std::chrono::steady_clock::now() < deadline)
                std::this_thread::yield();
            return Square(item);
        },
        [&](std::int64_t item, const std::int64_t& result) {
            results.push_back(result);
            if (item == kItems - 1) released = true;
            return true;
        });

    EXPECT_TRUE(finished);
    EXPECT_LT(std::chrono::steady_clock::now(), deadline);
    ASSERT_GE(stalledItem.load(), 0);
    ASSERT_EQ(results.size(), static_cast<std::size_t>(kItems));
    for (std::int64_t i = 0; i < kItems; ++i) EXPECT_EQ(results[i], Square(i));
    EXPECT_EQ(computations.load(), kItems + 1);  // the stalled item twice
}

TEST(ComputeInOrder, StopsWhenAnItemIsRefused) {
    std::vector<std::int64_t> seen;
    const bool finished = ComputeInOrder<std::int64_t, NoScratch>(
        1000, 1, [](std::int64_t item, NoScratch&) { return Square(item); },
        [&](std::int64_t item, const std::int64_t&) {
            seen.push_back(item);
            return item != 40;
        });
    EXPECT_FALSE(finished);
    ASSERT_EQ(seen.size(), 41u);
    EXPECT_EQ(seen.back(), 40);
}

TEST(ComputeInOrder, AnExceptionFromTheConsumerPassesOn) {
    int consumed = 0;
    EXPECT_THROW((ComputeInOrder<std::int64_t, NoScratch>(
                     1000, 1, [](std::int64_t item, NoScratch&) { return Square(item); },
                     [&](std::int64_t item, const std::int64_t&) {
                         ++consumed;
                         if (item == 7) throw std::runtime_error("stop");
                         return true;
                     })),
                 std::runtime_error);
    EXPECT_EQ(consumed, 8);
}

TEST(ComputeInOrder, NoItemsNoCalls) {
    int calls = 0;
    const bool finished = ComputeInOrder<std::int64_t, NoScratch>(
        0, 1,
        [&](std::int64_t item, NoScratch&) {
            ++calls;
            return item;
        },
        [&](std::int64_t, const std::int64_t&) {
            ++calls;
            return true;
        });
    EXPECT_TRUE(finished);
    EXPECT_EQ(calls, 0);
}

}  // namespace
