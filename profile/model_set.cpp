#include "profile/model_set.h"

namespace trazemo::profile {

std::optional<ModelSet> ParseModels(std::string_view text) {
    ModelSet models;
    for (;;) {
        const std::size_t comma = text.find(',');
        const std::string_view name = text.substr(0, comma);
        if (name == "helix")
            models.helix = true;
        else if (name == "sheet")
            models.sheet = true;
        else if (name == "ideal")
            models.ideal = true;
        else
            return std::nullopt;
        if (comma == std::string_view::npos) return models;
        text.remove_prefix(comma + 1);
    }
}

}  // namespace trazemo::profile
