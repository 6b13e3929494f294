#include "tests/fuzz/fuzz_check.h"

#include <cstdio>
#include <cstdlib>

#include "tests/fuzz/c_locale.h"

namespace trazemo::fuzz {

void Fail(std::string_view what, const std::string& details) {
    std::fprintf(stderr, "\n==== property violated: %.*s\n%s\n", static_cast<int>(what.size()), what.data(),
                 details.c_str());
    std::fflush(stderr);
    std::abort();
}

std::string Quoted(std::string_view bytes) {
    constexpr std::size_t kShown = 120;
    std::string out = "\"";
    auto append = [&out](std::string_view part) {
        for (unsigned char c : part) {
            if (c >= 0x20 && c < 0x7f && c != '"' && c != '\\') {
                out.push_back(static_cast<char>(c));
            } else {
                char escape[8];
                std::snprintf(escape, sizeof escape, "\\x%02x", c);
                out += escape;
            }
        }
    };
    if (bytes.size() <= 2 * kShown) {
        append(bytes);
    } else {
        append(bytes.substr(0, kShown));
        out += "\"...(" + std::to_string(bytes.size() - 2 * kShown) + " bytes)...\"";
        append(bytes.substr(bytes.size() - kShown));
    }
    return out + "\" (" + std::to_string(bytes.size()) + " bytes)";
}

std::string Describe(long double value) {
    return FormatC("%.21Le", value) + " (" + FormatC("%La", value) + ")";
}

}  // namespace trazemo::fuzz
