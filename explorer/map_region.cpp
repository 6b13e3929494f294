#include "explorer/map_region.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace trazemo::explorer {

namespace {

// The round steps, in tenths of a power of ten.
constexpr int kMantissas[] = {10, 12, 15, 20, 25, 30, 40, 50, 60, 75, 80};

// k·m·10^e, with the power of ten applied last and exactly where it can be:
// each multiple is then the double nearest its decimal.
double Multiple(double k, int mantissa, int exponent) {
    const double units = k * mantissa;
    if (exponent < 0 && exponent >= -22) return units / std::pow(10.0, -exponent);
    return units * std::pow(10.0, exponent);
}

bool ClearOfTheWinding(double step, double radiusCm) {
    const double q = radiusCm / step;
    const double fraction = q - std::floor(q);
    return q < 0.5 || (fraction >= 0.2 && fraction <= 0.8);
}

struct RoundStep {
    int mantissa = 10, exponent = 0;  // step = mantissa·10^(exponent)
    double Value() const { return Multiple(1, mantissa, exponent); }
};

// Whether every multiple of the step is a whole number of hundredths of a cm.
bool InHundredths(const RoundStep& step) {
    const double hundredths = step.Value() * 100;
    return std::abs(hundredths - std::round(hundredths)) < 1e-9 * hundredths;
}

RoundStep ChooseStep(double target, double radiusCm) {
    const int decade = int(std::floor(std::log10(target))) - 1;  // mantissas are in tenths
    // A grid that can have a step in whole hundredths of a cm has one: its
    // points are then exactly those the probe takes, to the hundredth it shows.
    const bool hundredths = target * 1.9 >= kFinestStepCm;
    std::vector<RoundStep> candidates;
    for (int exponent = decade - 1; exponent <= decade + 1; ++exponent)
        for (const int mantissa : kMantissas) {
            const RoundStep step{mantissa, exponent};
            const double ratio = step.Value() / target;
            if (ratio >= 1 / 1.5 && ratio <= 1.9 && (!hundredths || InHundredths(step))) candidates.push_back(step);
        }
    std::sort(candidates.begin(), candidates.end(), [target](const RoundStep& a, const RoundStep& b) {
        return std::abs(std::log(a.Value() / target)) < std::abs(std::log(b.Value() / target));
    });
    if (candidates.empty()) return RoundStep{10, decade};
    for (const RoundStep& step : candidates)
        if (ClearOfTheWinding(step.Value(), radiusCm)) return step;
    return candidates.front();  // none keeps clear: the nearest, a column on the sheet
}

double Centre(double from, double to) { return from / 2 + to / 2; }

// The centre kept within the whole region.
MapRegion Recentred(const MapRegion& region, const MapRegion& whole) {
    const double rShift = std::clamp(Centre(region.rFrom, region.rTo), whole.rFrom, whole.rTo) -
                          Centre(region.rFrom, region.rTo);
    const double zShift = std::clamp(Centre(region.zFrom, region.zTo), whole.zFrom, whole.zTo) -
                          Centre(region.zFrom, region.zTo);
    return MapRegion{region.rFrom + rShift, region.rTo + rShift, region.zFrom + zShift, region.zTo + zShift};
}

double Longer(const MapRegion& region) { return std::max(region.Width(), region.Height()); }

// The least longer side a region may have.
double SmallestSide(const MapRegion& whole) {
    const double finest = kFinestStepCm * (kSheetPointsAlongLonger - 1);
    return std::min(Longer(whole), std::max(Longer(whole) / kMostZoomIn, finest));
}

}  // namespace

MapExtent MapExtentOf(const models::Winding& winding) {
    const double a = winding.radiusCm, halfLength = winding.lengthCm / 2;
    const double margin = 0.5 * std::max(a, halfLength);
    return MapExtent{a + margin, halfLength + margin};
}

MapRegion WholeRegion(const models::Winding& winding) {
    const MapExtent extent = MapExtentOf(winding);
    return MapRegion{-extent.r, extent.r, -extent.z, extent.z};
}

MapRegion WholeRegion(const models::CoilSystem& system) {
    double outer = 0, bottom = 0, top = 0;
    for (const models::Coil& coil : system.coils) {
        outer = std::max({outer, coil.radius, coil.outer});
        bottom = std::min(bottom, coil.Bottom());
        top = std::max(top, coil.Top());
    }
    const double margin = 0.6 * outer, r = (outer + margin) * 100;
    return MapRegion{-r, r, (bottom - margin) * 100, (top + margin) * 100};
}

MapRegion WholeRegion(const Inputs& inputs) {
    return inputs.system ? WholeRegion(*inputs.system) : WholeRegion(inputs.winding);
}

double ClearRadiusCm(const Inputs& inputs) {
    if (!inputs.system) return inputs.winding.radiusCm;
    double largest = 0;
    for (const models::Coil& coil : inputs.system->coils) largest = std::max({largest, coil.radius, coil.outer});
    return largest * 100;
}

double RoundGridStep(double target, double radiusCm) { return ChooseStep(target, radiusCm).Value(); }

models::PointSet MapGridFor(const models::Winding& winding, const MapRegion& region, int pointsAlongLonger) {
    return MapGridFor(winding.radiusCm, region, pointsAlongLonger);
}

models::PointSet MapGridFor(double clearRadiusCm, const MapRegion& region, int pointsAlongLonger) {
    const int intervals = std::max(2, pointsAlongLonger - 1);
    const RoundStep step = ChooseStep(Longer(region) / intervals, clearRadiusCm);
    const double h = step.Value();
    // The multiples of the step that cover the region, two at least.
    auto axis = [&](double from, double to) {
        const double first = std::floor(from / h + 1e-9);
        const double last = std::max(first + 1, std::ceil(to / h - 1e-9));
        return models::Axis::Range(Multiple(first, step.mantissa, step.exponent) + 0.0,
                                   Multiple(last, step.mantissa, step.exponent) + 0.0, int(last - first) + 1);
    };
    return models::PointSet{axis(region.zFrom, region.zTo), axis(region.rFrom, region.rTo)};
}

models::PointSet MapGridFor(const models::Winding& winding, int pointsAlongLonger) {
    return MapGridFor(winding, WholeRegion(winding), pointsAlongLonger);
}

MapRegion ZoomedRegion(const MapRegion& region, double rCm, double zCm, double factor, const MapRegion& whole) {
    if (!(factor > 0) || !std::isfinite(factor)) return region;
    // The factor that keeps the longer side within its bounds.
    const double longer = Longer(region);
    const double most = Longer(whole) * kMostZoomOut, least = SmallestSide(whole);
    const double side = std::clamp(longer / factor, least, most);
    const double f = longer / side;
    const MapRegion zoomed{rCm + (region.rFrom - rCm) / f, rCm + (region.rTo - rCm) / f,
                           zCm + (region.zFrom - zCm) / f, zCm + (region.zTo - zCm) / f};
    return Recentred(zoomed, whole);
}

MapRegion PannedRegion(const MapRegion& region, double drCm, double dzCm, const MapRegion& whole) {
    if (!std::isfinite(drCm) || !std::isfinite(dzCm)) return region;
    return Recentred(MapRegion{region.rFrom + drCm, region.rTo + drCm, region.zFrom + dzCm, region.zTo + dzCm},
                     whole);
}

MapRegion SaneRegion(const MapRegion& region, const MapRegion& whole) {
    const double longer = Longer(region);
    if (!(longer > 0) || !std::isfinite(longer)) return whole;
    const double rCentre = Centre(region.rFrom, region.rTo), zCentre = Centre(region.zFrom, region.zTo);
    return ZoomedRegion(region, rCentre, zCentre, 1, whole);
}

}  // namespace trazemo::explorer
