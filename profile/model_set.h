#pragma once
// Which models of the winding the profile sets side by side (--models).

#include <optional>
#include <string_view>

namespace trazemo::profile {

// The CSV and the plot take the models in this order, whatever the order on
// the command line: the summed helix, the exact current sheet, the ideal
// on-axis formula.
struct ModelSet {
    bool helix = false, sheet = false, ideal = false;

    bool Any() const { return helix || sheet || ideal; }
};

// "helix,sheet,ideal" or any subset, in any order; nothing for an empty list
// or an unknown name.
std::optional<ModelSet> ParseModels(std::string_view text);

}  // namespace trazemo::profile
