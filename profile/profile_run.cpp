#include "profile_run.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "errors.h"
#include "extended.h"
#include "fast_helix_field.h"
#include "field_inputs.h"
#include "number_text.h"

namespace trazemo::profile {

PointResult ComputePoint(const ProfileOptions& options, double zoCm, double roCm) {
    PointResult point{zoCm, roCm, std::nullopt, {}};
    try {
        const double n = options.turns, L = Metres(options.lengthCm), a = Metres(options.radiusCm);
        const double p = Pitch(n);
        const std::int32_t N = ExpectedSampleCount(L, p, options.step);
        // The points already keep every core busy: each sum runs on its own thread.
        FastSumOptions oneThread;
        oneThread.threads = 1;
        point.field = IntegrateHelixFieldFast(n, L, a, options.current, 0, Metres(roCm), AxialFromLowerEnd(zoCm, L),
                                              options.step, N, nullptr, oneThread);
    } catch (const Error& error) {
        point.fault = error.what();
    }
    return point;
}

void ComputeProfile(const ProfileOptions& options, unsigned threads,
                    const std::function<void(int index, const PointResult& point)>& deliver) {
    const int count = options.PointCount();
    if (threads == 0) threads = std::max(1u, std::thread::hardware_concurrency());
    threads = std::min<unsigned>(threads, static_cast<unsigned>(count));

    std::vector<std::optional<PointResult>> done(static_cast<std::size_t>(count));
    std::mutex mutex;
    std::condition_variable finished;
    std::atomic<int> next{0};

    std::vector<std::jthread> workers;
    for (unsigned t = 0; t < threads; ++t) {
        workers.emplace_back([&] {
            for (int i = next++; i < count; i = next++) {
                PointResult point = ComputePoint(options, options.ZoAt(i), options.RoAt(i));
                {
                    const std::lock_guard lock(mutex);
                    done[static_cast<std::size_t>(i)] = std::move(point);
                }
                finished.notify_one();
            }
        });
    }
    // Hand the points over in order, each as soon as it is there.
    for (int i = 0; i < count; ++i) {
        std::unique_lock lock(mutex);
        finished.wait(lock, [&] { return done[static_cast<std::size_t>(i)].has_value(); });
        const PointResult point = std::move(*done[static_cast<std::size_t>(i)]);
        done[static_cast<std::size_t>(i)].reset();
        lock.unlock();
        deliver(i, point);
    }
}

namespace {

// The program's number texts use its decimal separator; CSV always uses '.'.
std::string WithDecimalPoint(std::string text) {
    std::replace(text.begin(), text.end(), ',', '.');
    return text;
}

std::string AllDigits(double tesla) {
    const double millitesla = double(Extended(tesla) * 1000);
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, millitesla);
    return std::string(buffer, result.ptr);
}

}  // namespace

std::string CsvHeader() { return "zo_cm,ro_cm,bt_mT,br_mT,bz_mT,b_mT"; }

std::string PlainNumber(double value) { return WithDecimalPoint(FloatToText(value)); }

std::string CsvLine(const PointResult& point, bool fullDigits) {
    std::string line = PlainNumber(point.zoCm) + ',' + PlainNumber(point.roCm);
    if (!point.field) return line + ',' + point.fault + ",,,";
    const HelixFieldResult& f = *point.field;
    // The point lies on the winding's y axis, where the field has no azimuthal part.
    if (fullDigits)
        return line + ",0," + AllDigits(f.By) + ',' + AllDigits(f.Bz) + ',' + AllDigits(f.B);
    return line + ",0.000," + WithDecimalPoint(MilliteslaText(f.By)) + ',' + WithDecimalPoint(MilliteslaText(f.Bz)) +
           ',' + WithDecimalPoint(MilliteslaText(f.B));
}

}  // namespace trazemo::profile
