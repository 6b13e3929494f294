#include "helix_field.h"

namespace trazemo {

// For now the public sum is the reference itself; the fast sum replaces this.
HelixFieldResult IntegrateHelixField(double n, double L, double a, double I, double x0, double y0,
                                     double z0, double dTheta, std::int32_t N,
                                     const std::function<void()>& step) {
    return IntegrateHelixFieldReference(n, L, a, I, x0, y0, z0, dTheta, N, step);
}

}  // namespace trazemo
