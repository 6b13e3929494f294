#pragma once
// A lab's measurements made up from the current sheet: a winding (or a coil
// system) with a known current, its middle at a known offset, a known background, and Gaussian
// noise of a known spread from a fixed seed; and such a table as the text a
// spreadsheet writes.

#include <optional>
#include <random>
#include <string>

#include "compute/number_text.h"
#include "models/coil_field.h"
#include "models/measurement_compare.h"
#include "models/measurement_table.h"
#include "models/model_field.h"

namespace trazemo::test_support {

struct SyntheticLab {
    models::Winding truth = models::DefaultWinding();  // the true current
    models::Adjustment adjustment{1.7, 0.045};         // the true offset and background
    double noiseMilliTesla = 0.01;
    bool withUncertainty = true;  // the table carries u_mT = the noise's spread
    double fromCm = -45, toCm = 45, roCm = 0;
    int count = 61;
    models::MeasuredQuantity quantity = models::MeasuredQuantity::Bz;
    std::optional<models::CoilSystem> system = std::nullopt;  // the points are its sheets' instead of the winding's
};

inline models::MeasurementTable SyntheticTable(const SyntheticLab& lab, unsigned seed) {
    std::mt19937_64 random(seed);
    // A normal distribution needs a positive spread: exact points have none.
    std::normal_distribution<double> gauss(0, lab.noiseMilliTesla > 0 ? lab.noiseMilliTesla : 1);
    const auto noise = [&](std::mt19937_64& engine) { return lab.noiseMilliTesla > 0 ? gauss(engine) : 0.0; };
    models::MeasurementTable table;
    table.quantity = lab.quantity;
    table.hasUncertainty = lab.withUncertainty;
    const models::Axis zo = models::Axis::Range(lab.fromCm, lab.toCm, lab.count);
    for (int i = 0; i < lab.count; ++i) {
        models::Measurement point;
        point.at = {.rhoCm = lab.roCm, .zCm = zo.Value(i)};
        const models::PlanePoint at{.rhoCm = lab.roCm, .zCm = point.at.zCm - lab.adjustment.offsetCm};
        const models::Field field = lab.system ? models::SheetFieldOf(*lab.system, at) : models::SheetAt(lab.truth, at);
        point.milliTesla =
            *models::QuantityIn(field, lab.quantity).value * 1000 + lab.adjustment.backgroundMilliTesla + noise(random);
        point.uncertaintyMilliTesla = lab.withUncertainty ? lab.noiseMilliTesla : 0;
        point.line = i + 2;
        table.points.push_back(point);
    }
    return table;
}

// The table as a file's text: a header and a line a point, cells apart by
// `separator`, numbers with `decimal` as their decimal mark.
inline std::string TableText(const models::MeasurementTable& table, char separator, char decimal) {
    const std::string s(1, separator);
    std::string text = "zo_cm" + s + "ro_cm" + s + models::QuantityColumn(table.quantity);
    if (table.hasUncertainty) text += s + "u_mT";
    text += '\n';
    for (const models::Measurement& point : table.points) {
        text += FloatToText(point.at.zCm, decimal) + s + FloatToText(point.at.rhoCm, decimal) + s +
                FloatToText(point.milliTesla, decimal);
        if (table.hasUncertainty) text += s + FloatToText(point.uncertaintyMilliTesla, decimal);
        text += '\n';
    }
    return text;
}

}  // namespace trazemo::test_support
