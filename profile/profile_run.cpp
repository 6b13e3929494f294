#include "profile/profile_run.h"

#include <charconv>

#include "compute/errors.h"
#include "compute/extended.h"
#include "compute/fast_helix_field.h"
#include "compute/field_inputs.h"
#include "compute/number_text.h"

namespace trazemo::profile {

PointResult ComputePoint(const ProfileOptions& options, double zoCm, double roCm, int threads,
                         const std::function<void()>& step) {
    PointResult point{zoCm, roCm, std::nullopt, {}};
    try {
        const HelixSumInputs in = HelixSumInputsAsTyped(options.turns, options.radiusCm, options.lengthCm,
                                                        options.current, roCm, zoCm, options.step);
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
    ComputeEachPoint<PointResult>(
        options, threads, [&](double zoCm, double roCm) { return ComputePoint(options, zoCm, roCm); }, deliver);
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
