#include "profile/profile_run.h"

#include <algorithm>
#include <charconv>
#include <thread>

#include "compute/errors.h"
#include "compute/extended.h"
#include "compute/fast_helix_field.h"
#include "compute/field_inputs.h"
#include "compute/number_text.h"
#include "compute/ordered_parallel.h"

namespace trazemo::profile {

PointResult ComputePoint(const ProfileOptions& options, double zoCm, double roCm, int threads,
                         const std::function<void()>& step) {
    PointResult point{zoCm, roCm, std::nullopt, {}};
    try {
        HelixSumInputs in;
        in.n = options.turns;
        in.L = Metres(options.lengthCm);
        in.a = Metres(options.radiusCm);
        in.I = options.current;
        in.x0 = 0;
        in.y0 = Metres(roCm);
        in.z0 = AxialFromLowerEnd(zoCm, in.L);
        in.dTheta = options.step;
        in.N = ExpectedSampleCount(in.L, Pitch(in.n), in.dTheta);
        // Along a line the points already keep every core busy: each sum runs
        // on its own thread there.
        FastSumOptions sumOptions;
        sumOptions.threads = threads;
        point.field = IntegrateHelixFieldFast(in, step, sumOptions);
    } catch (const Error& error) {
        point.fault = error.what();
    }
    return point;
}

void ComputeProfile(const ProfileOptions& options, unsigned threads,
                    const std::function<void(int index, const PointResult& point)>& deliver) {
    if (threads == 0) threads = std::max(1u, std::thread::hardware_concurrency());
    struct NoScratch {};
    ComputeInOrder<PointResult, NoScratch>(
        options.PointCount(), static_cast<int>(threads) - 1,
        [&](std::int64_t i, NoScratch&) {
            const int index = static_cast<int>(i);
            return ComputePoint(options, options.ZoAt(index), options.RoAt(index));
        },
        [&](std::int64_t i, const PointResult& point) {
            deliver(static_cast<int>(i), point);
            return true;
        });
}

namespace {

std::string AllDigits(double tesla) {
    const double millitesla = double(Extended(tesla) * 1000);
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, millitesla);
    return std::string(buffer, result.ptr);
}

}  // namespace

std::string CsvHeader() { return "zo_cm,ro_cm,bt_mT,br_mT,bz_mT,b_mT"; }

std::string PlainNumber(double value) { return FloatToText(value, kDecimalPoint); }

std::string CsvLine(const PointResult& point, bool fullDigits) {
    std::string line = PlainNumber(point.zoCm) + ',' + PlainNumber(point.roCm);
    if (!point.field) return line + ',' + point.fault + ",,,";
    const HelixFieldResult& f = *point.field;
    // The point lies on the winding's y axis, where the field has no azimuthal part.
    if (fullDigits)
        return line + ",0," + AllDigits(f.By) + ',' + AllDigits(f.Bz) + ',' + AllDigits(f.B);
    return line + ",0.000," + MilliteslaText(f.By, kDecimalPoint) + ',' + MilliteslaText(f.Bz, kDecimalPoint) + ',' +
           MilliteslaText(f.B, kDecimalPoint);
}

}  // namespace trazemo::profile
