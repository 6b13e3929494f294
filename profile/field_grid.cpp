#include "profile/field_grid.h"

#include <algorithm>
#include <cmath>
#include <thread>

#include "compute/current_sheet.h"
#include "compute/current_sheet_batch.h"
#include "compute/errors.h"
#include "compute/fast_helix_field.h"
#include "compute/field_inputs.h"
#include "compute/ordered_parallel.h"

namespace trazemo::profile {

namespace {

std::optional<Coordinate> GridAxis(std::string_view text, const char* name, std::string& problem) {
    std::string why;
    std::optional<Coordinate> axis = ParseCoordinate(text, why);
    if (!axis) {
        problem = std::string(name) + ": " + why;
        return std::nullopt;
    }
    if (!axis->swept || axis->count < 2 || axis->from == axis->to) {
        problem = std::string(name) + ": a range FROM:TO:COUNT of at least two points with FROM and TO apart";
        return std::nullopt;
    }
    return axis;
}

CurrentSheet SheetOf(const Winding& w) {
    return SheetOfWinding(w.turns, w.current, Metres(w.radiusCm), Metres(w.lengthCm));
}

// The sheet's components at a point on the radial line through it: bRho is
// already along the outward direction, whichever side of the axis.
GridPoint FromSheet(double zoCm, double roCm, const SheetField& field) {
    GridPoint point{zoCm, roCm, std::nullopt, {}};
    switch (field.kind) {
    case SheetPointKind::OnSheet: point.missing = kOnSheetReason; break;
    case SheetPointKind::OnEdge: point.missing = kOnEdgeReason; break;
    case SheetPointKind::Regular:
        point.field = PhysicalField{0, field.bRho, field.bZ, std::hypot(field.bRho, field.bZ)};
        break;
    }
    return point;
}

SheetPoint SheetPointAt(double zoCm, double roCm) { return SheetPoint{Metres(std::abs(roCm)), Metres(zoCm)}; }

int ThreadsOrCores(int threads) {
    return threads > 0 ? threads : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

}  // namespace

std::optional<FieldGrid> ParseFieldGrid(std::string_view zoText, std::string_view roText, std::string& problem) {
    const std::optional<Coordinate> zo = GridAxis(zoText, "Zo", problem);
    if (!zo) return std::nullopt;
    const std::optional<Coordinate> ro = GridAxis(roText, "Ro", problem);
    if (!ro) return std::nullopt;
    const FieldGrid grid{*zo, *ro};
    if (grid.PointCount() > kMaxGridPoints) {
        problem = "a grid of at most " + std::to_string(kMaxGridPoints) + " points";
        return std::nullopt;
    }
    return grid;
}

FieldMap ComputeFieldMap(const Winding& winding, const FieldGrid& grid, const PointField& field, int threads,
                         const std::function<void(long long done, long long total)>& progress,
                         const std::atomic<bool>* stop) {
    FieldMap map{winding, grid, {}, std::nullopt};
    const long long total = grid.PointCount();
    map.points.reserve(std::size_t(total));
    const int columns = grid.Columns();
    struct NoScratch {};
    ComputeInOrder<GridPoint, NoScratch>(
        total, ThreadsOrCores(threads) - 1,
        [&](std::int64_t i, NoScratch&) {
            return field(grid.zo.At(int(i / columns)), grid.ro.At(int(i % columns)));
        },
        [&](std::int64_t i, const GridPoint& point) {
            map.points.push_back(point);
            if (progress) progress(i + 1, total);
            return !(stop && stop->load(std::memory_order_relaxed));
        });
    if (map.Complete()) map.centre = field(0, 0).field;
    return map;
}

GridPoint SheetFieldAt(const Winding& winding, double zoCm, double roCm) {
    try {
        const SheetPoint p = SheetPointAt(zoCm, roCm);
        return FromSheet(zoCm, roCm, CurrentSheetField(SheetOf(winding), p.rho, p.z));
    } catch (const Error& error) {
        return GridPoint{zoCm, roCm, std::nullopt, error.what()};
    }
}

FieldMap ComputeSheetFieldMap(const Winding& winding, const FieldGrid& grid, int threads) {
    FieldMap map{winding, grid, {}, SheetFieldAt(winding, 0, 0).field};
    std::vector<SheetPoint> points;
    points.reserve(std::size_t(grid.PointCount()));
    for (int row = 0; row < grid.Rows(); ++row)
        for (int column = 0; column < grid.Columns(); ++column)
            points.push_back(SheetPointAt(grid.zo.At(row), grid.ro.At(column)));
    map.points.reserve(points.size());
    try {
        const std::vector<SheetField> fields = CurrentSheetFieldBatch(SheetOf(winding), points, ThreadsOrCores(threads));
        for (std::size_t i = 0; i < fields.size(); ++i)
            map.points.push_back(FromSheet(grid.zo.At(int(i / grid.Columns())), grid.ro.At(int(i % grid.Columns())),
                                           fields[i]));
    } catch (const Error&) {
        // An overflow somewhere (only a gigantic sheet meets one): each point
        // again on its own, so that only the points that overflow go missing.
        map.points.clear();
        for (int row = 0; row < grid.Rows(); ++row)
            for (int column = 0; column < grid.Columns(); ++column)
                map.points.push_back(SheetFieldAt(winding, grid.zo.At(row), grid.ro.At(column)));
    }
    return map;
}

GridPoint HelixFieldAt(const Winding& winding, double step, double zoCm, double roCm,
                       const std::function<void()>& onStep) {
    GridPoint point{zoCm, roCm, std::nullopt, {}};
    try {
        const HelixSumInputs in = HelixSumInputsAsTyped(winding.turns, winding.radiusCm, winding.lengthCm,
                                                        winding.current, roCm, zoCm, step);
        // The grid's points keep every core busy: each sum runs on its own thread.
        FastSumOptions oneThread;
        oneThread.threads = 1;
        const CylindricalField f = CylindricalComponents(IntegrateHelixFieldFast(in, onStep, oneThread), roCm);
        point.field = PhysicalField{f.bt, f.br, f.bz, f.b};
    } catch (const Error& error) {
        point.missing = error.what();
    }
    return point;
}

}  // namespace trazemo::profile
