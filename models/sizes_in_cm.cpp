#include "models/sizes_in_cm.h"

#include <cmath>

namespace trazemo::models {

CoilCm InCentimetres(const Coil& coil) {
    auto cm = [](double metres) { return metres * 100; };
    return CoilCm{cm(coil.radius), cm(coil.inner),    cm(coil.outer), cm(coil.length),
                  cm(coil.centre), cm(coil.Bottom()), cm(coil.Top())};
}

double PitchCm(const Winding& winding) { return 100 / winding.turns; }

double WholeTurns(const Winding& winding) { return std::floor(winding.turns * winding.lengthCm / 100); }

}  // namespace trazemo::models
