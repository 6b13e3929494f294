#include "compute/field_inputs.h"

#include "compute/extended.h"
#include "compute/helix_constants.h"
#include "compute/number_text.h"
#include "compute/rounding.h"

namespace trazemo {

double Pitch(double turnsPerMetre) { return StoreDouble(Quotient(1, turnsPerMetre)); }

double Metres(double centimetres) { return StoreDouble(Extended(centimetres) / 100); }

double AxialFromLowerEnd(double zoCentimetres, double L) {
    return StoreDouble(Extended(zoCentimetres) / 100 + 0.5L * L);
}

std::int32_t ExpectedSampleCount(double L, double p, double dTheta) {
    return Low32(Round(Quotient(Extended(L) * 2 * kPi, Extended(p) * dTheta)));
}

double SampleCount(double L, double p, double dTheta) {
    return double(Round(Quotient(Extended(L) * 2 * kPi, Extended(p) * dTheta)));
}

HelixSumInputs HelixSumInputsAsTyped(double turns, double radiusCm, double lengthCm, double current, double roCm,
                                     double zoCm, double dTheta) {
    HelixSumInputs in;
    in.n = turns;
    in.L = Metres(lengthCm);
    in.a = Metres(radiusCm);
    in.I = current;
    in.x0 = 0;
    in.y0 = Metres(roCm);
    in.z0 = AxialFromLowerEnd(zoCm, in.L);
    in.dTheta = dTheta;
    in.N = ExpectedSampleCount(in.L, Pitch(in.n), in.dTheta);
    return in;
}

CylindricalField CylindricalComponents(const HelixFieldResult& f, double roCm) {
    const bool atHalfTurn = roCm < 0;
    return {atHalfTurn ? f.Bx : -f.Bx, atHalfTurn ? -f.By : f.By, f.Bz, f.B};
}

std::string MilliteslaText(double tesla, char separator) {
    return FormatThreeDecimals(Extended(tesla) * 1000, separator);
}

}  // namespace trazemo
