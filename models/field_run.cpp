#include "models/field_run.h"

#include <algorithm>
#include <vector>

#include "models/coil_field.h"
#include "models/parallel.h"
#include "models/system_helix.h"

namespace trazemo::models {

namespace {

// Without the helix a point takes well under a microsecond: the points are
// handed out in blocks, so that handing them back costs little beside them.
constexpr std::int64_t kQuickBlock = 256;

Outcome<FieldPoint> ComputePoint(const CoilSystem& system, double helixStep, ModelSet models, const PlanePoint& at,
                                 const SumControl& control) {
    FieldPoint point;
    point.at = at;
    if (models.helix) {
        const Outcome<HelixPoint> helix = SystemHelixAt(system, helixStep, at, control);
        if (!helix.IsFinished()) return helix.Forward<FieldPoint>();
        point.helix = helix.Value().field;
        point.helixSamples = helix.Value().samples;
    }
    if (models.sheet) point.sheet = SheetFieldOf(system, at);
    if (models.ideal) point.ideal = IdealFieldOf(system, at);
    return Outcome<FieldPoint>::Finished(std::move(point));
}

// What the request cannot be computed for at all, before its first point.
std::optional<Failure> RequestFailure(const CoilSystem& system, ModelSet models) {
    if (const std::optional<HelixRefusal> refusal = HelixRefusalOf(system); refusal && models.helix)
        return Failure(*refusal);
    if (const std::optional<SpecProblem> problem = SheetProblemOf(system); problem && models.sheet)
        return Failure(*problem);
    return std::nullopt;
}

}  // namespace

const Field& FieldPoint::Of(Model model) const {
    return model == Model::Helix ? helix : model == Model::Sheet ? sheet : ideal;
}

FieldRequest RequestOf(const Winding& winding, const PointSet& points, ModelSet models) {
    return FieldRequest{SystemOf(winding), points, models, winding.step, winding};
}

Outcome<> ComputeFields(const FieldRequest& request, const std::stop_token& stop,
                        const std::function<void(std::int64_t index, const FieldPoint& point)>& deliver) {
    const PointSet& points = request.points;
    return ComputeFieldsAt(
        request.system, request.helixStep, request.models, points.Count(),
        [&](std::int64_t i) { return points.At(i); }, stop, deliver);
}

Outcome<> ComputeFieldsAt(const CoilSystem& system, double helixStep, ModelSet models, std::int64_t count,
                          const PointAt& pointAt, const std::stop_token& stop,
                          const std::function<void(std::int64_t index, const FieldPoint& point)>& deliver) {
    if (std::optional<Failure> failure = RequestFailure(system, models))
        return Outcome<>::Failed(std::move(*failure));
    if (stop.stop_requested()) return Outcome<>::Stopped();
    SumControl control;
    control.threads = count == 1 ? 0 : 1;
    control.stop = stop;
    const std::int64_t block = models.helix ? 1 : kQuickBlock;
    const std::int64_t blocks = (count + block - 1) / block;
    using Block = std::vector<FieldPoint>;
    std::int64_t delivered = 0;
    ForEachInOrder<Block>(
        blocks, stop,
        [&](std::int64_t b) {
            Block result;
            const std::int64_t end = std::min(count, (b + 1) * block);
            result.reserve(std::size_t(end - b * block));
            for (std::int64_t i = b * block; i < end; ++i) {
                Outcome<FieldPoint> point = ComputePoint(system, helixStep, models, pointAt(i), control);
                if (!point.IsFinished()) break;  // stopped: the loop hands back nothing more
                result.push_back(std::move(point).Value());
            }
            return result;
        },
        [&](std::int64_t b, const Block& result) {
            // A stop asked for by `deliver` itself counts from the next point.
            for (std::size_t k = 0; k < result.size() && !stop.stop_requested(); ++k, ++delivered)
                deliver(b * block + std::int64_t(k), result[k]);
        });
    return delivered == count ? Outcome<>::Finished() : Outcome<>::Stopped();
}

}  // namespace trazemo::models
