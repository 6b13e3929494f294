#include "models/point_set.h"

#include <algorithm>
#include <cmath>

#include "compute/extended.h"
#include "compute/number_text.h"

namespace trazemo::models {

double Axis::Value(int i) const {
    if (count <= 1 || i <= 0) return from;
    if (i >= count - 1) return to;
    return double(Extended(from) + (Extended(to) - from) * i / (count - 1));
}

int Axis::Nearest(double value) const {
    if (count <= 1) return 0;
    return std::clamp(int(std::lround((value - from) / (to - from) * (count - 1))), 0, count - 1);
}

double StepSweep::At(int i) const {
    if (i <= 0) return from;
    if (i >= count - 1) return to;
    const Extended logFrom = std::log(Extended(from)), logTo = std::log(Extended(to));
    const double step = double(std::exp(logFrom + (logTo - logFrom) * i / (count - 1)));
    return ConvertFieldText(FloatToText(step, '.'), '.');
}

}  // namespace trazemo::models
