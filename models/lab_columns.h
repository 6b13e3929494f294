#pragma once
// The columns of a lab's table, told by their names as students and
// spreadsheets write them: a quantity's name and its unit in parentheses,
// brackets or after the last underscore ("z (cm)", "position_m", "B [G]",
// "bz_mT"), letters in any case, accents in UTF-8. Each column's values are
// converted once, at reading, to the program's cm and mT.

#include <cstdint>
#include <optional>
#include <string_view>

namespace trazemo::models {

enum class LabColumnKind : std::uint8_t {
    Position,     // z, zo, x, posición, position: the axial position
    Radius,       // r, ro, radio: the radial distance
    FieldB,       // b, campo, field: |B|
    FieldBz,      // bz
    FieldBr,      // br
    Uncertainty,  // u, incertidumbre, sigma, err, error: in the field's unit unless it names its own
    Derived,      // a column this program's exports add beside the points (a model's, the residual): read past
};

// A value in the column's unit times numerator / denominator is in cm or mT:
// exact small integers, so that 0.025 m reads as the double nearest 2.5 cm.
struct UnitScale {
    int numerator = 1;
    int denominator = 1;
};

enum class LabColumnProblem : std::uint8_t {
    UnknownName,    // not a name of any column
    PositionUnit,   // a position or radius without a length unit this program knows
    FieldUnit,      // a field or uncertainty without a field unit this program knows
};

struct LabColumn {
    LabColumnKind kind = LabColumnKind::Derived;
    // The unit's scale; empty for an uncertainty that names no unit (it takes the field's).
    std::optional<UnitScale> scale;
};

struct LabColumnReading {
    std::optional<LabColumn> column;
    std::optional<LabColumnProblem> problem;
};

// The column a header cell names (already unquoted and trimmed).
LabColumnReading ReadLabColumn(std::string_view name);

bool IsField(LabColumnKind kind);

}  // namespace trazemo::models
