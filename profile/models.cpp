#include "profile/models.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

#include "compute/current_sheet.h"
#include "compute/errors.h"
#include "compute/extended.h"
#include "compute/field_inputs.h"
#include "compute/ideal_solenoid.h"
#include "compute/number_text.h"

namespace trazemo::profile {

namespace {

Cell Value(double value) { return Cell{value, {}}; }
Cell Reason(std::string reason) { return Cell{std::nullopt, std::move(reason)}; }

// A value that left the double range (a gigantic winding) is the overflow
// error's message, as the sum reports it, never an infinity in the table.
Cell Finite(double value) {
    return std::isfinite(value) ? Value(value) : Reason(FloatFaultMessage(FloatFault::Overflow));
}

std::string AllDigits(Extended value) {
    const double stored = double(value);
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, stored == 0 ? 0.0 : stored);  // no "-0"
    return std::string(buffer, result.ptr);
}

}  // namespace

// The sum's point is (0, Ro) in the winding's frame: for Ro < 0 the point at
// T = 180°, computed there, since the helix is not symmetric about its axis.
// The field of a current in +z has Bφ > 0 (CylindricalComponents).
ModelField HelixModelField(const PointResult& point) {
    if (!point.field) return ModelField{Reason(point.fault), {}, {}, {}};
    const CylindricalField f = CylindricalComponents(*point.field, point.roCm);
    return ModelField{Value(f.bt), Value(f.br), Value(f.bz), Value(f.b)};
}

ModelField SheetModelField(const ProfileOptions& options, double zoCm, double roCm) {
    const CurrentSheet sheet =
        SheetOfWinding(options.turns, options.current, Metres(options.radiusCm), Metres(options.lengthCm));
    SheetField field;
    try {
        // The sheet is symmetric about its axis: only the distance counts.
        field = CurrentSheetField(sheet, std::fabs(Metres(roCm)), Metres(zoCm));
    } catch (const Error& error) {
        return ModelField{{}, Reason(error.what()), {}, {}};
    } catch (const std::invalid_argument& error) {  // kept out by the options; said plainly if ever met
        return ModelField{{}, Reason(error.what()), {}, {}};
    }
    switch (field.kind) {
        case SheetPointKind::OnEdge:
            return ModelField{{}, Reason(kSheetEdgeCell), {}, {}};
        case SheetPointKind::OnSheet:
            // Br is continuous through the sheet; Bz and so |B| have two values.
            return ModelField{{}, Finite(field.bRho), Reason(kOnSheetCell), {}};
        case SheetPointKind::Regular:
            break;
    }
    return ModelField{{}, Finite(field.bRho), Finite(field.bZ), Finite(double(std::hypot(
                                                                      Extended(field.bRho), Extended(field.bZ))))};
}

ModelField IdealModelField(const ProfileOptions& options, double zoCm, double roCm) {
    if (roCm != 0) return ModelField{};
    const double bz = IdealAxialField(options.turns, options.current, Metres(options.lengthCm),
                                      Metres(options.radiusCm), Metres(zoCm));
    // On the axis the field is axial: Br = 0 by symmetry.
    return ModelField{{}, Value(0), Finite(bz), Finite(std::fabs(bz))};
}

Cell RelativeDifference(const Cell& modelB, const Cell& helixB) {
    if (!modelB.value || !helixB.value || *helixB.value == 0) return Cell{};
    return Finite(double((Extended(*modelB.value) - *helixB.value) / *helixB.value * 100));
}

std::string CellText(const Cell& cell, bool fullDigits, bool percent) {
    if (!cell.value) return cell.reason;
    const Extended shown = percent ? Extended(*cell.value) : Extended(*cell.value) * 1000;
    return fullDigits ? AllDigits(shown) : FormatThreeDecimals(shown, kDecimalPoint);
}

}  // namespace trazemo::profile
