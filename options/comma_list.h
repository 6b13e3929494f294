#pragma once
// A comma-separated list of names read into a set of the things they name.

#include <algorithm>
#include <optional>
#include <string_view>

namespace trazemo::options {

// "a,b,c": each item as `byId` names it (an optional of the item) added with
// Set::With, in order; nothing when one of them names none (an empty list is
// one empty item).
template <class Set, class ById>
std::optional<Set> ParseCommaList(std::string_view text, ById byId) {
    Set set;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t comma = std::min(text.find(',', start), text.size());
        const auto item = byId(text.substr(start, comma - start));
        if (!item) return std::nullopt;
        set = set.With(*item);
        start = comma + 1;
    }
    return set;
}

}  // namespace trazemo::options
