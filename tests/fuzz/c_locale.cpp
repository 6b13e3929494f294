#include "tests/fuzz/c_locale.h"

#include <locale.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "tests/fuzz/fuzz_check.h"

namespace trazemo::fuzz {

namespace {

locale_t CLocale() {
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    if (locale == static_cast<locale_t>(0)) Fail("fuzz setup", "newlocale(\"C\") failed");
    return locale;
}

// Switches this thread to the "C" locale for its lifetime.
class InCLocale {
public:
    InCLocale() : previous_(uselocale(CLocale())) {}
    ~InCLocale() { uselocale(previous_); }
    InCLocale(const InCLocale&) = delete;
    InCLocale& operator=(const InCLocale&) = delete;

private:
    locale_t previous_;
};

}  // namespace

std::string FormatC(const char* format, long double value) {
    InCLocale c;
    std::vector<char> buffer(64);
    int length = std::snprintf(buffer.data(), buffer.size(), format, value);
    if (length >= static_cast<int>(buffer.size())) {
        buffer.resize(static_cast<std::size_t>(length) + 1);
        length = std::snprintf(buffer.data(), buffer.size(), format, value);
    }
    if (length < 0) Fail("fuzz setup", "snprintf failed");
    return std::string(buffer.data(), static_cast<std::size_t>(length));
}

CReading ReadC(const std::string& text) {
    CReading reading;
    char* end = nullptr;
    errno = 0;
    reading.value = strtold_l(text.c_str(), &end, CLocale());
    reading.range_error = errno == ERANGE;
    if (end != text.c_str() + text.size()) Fail("fuzz setup", "strtold did not read all of " + Quoted(text));
    return reading;
}

double ReadCDouble(const std::string& text) {
    char* end = nullptr;
    const double value = strtod_l(text.c_str(), &end, CLocale());
    if (end != text.c_str() + text.size()) Fail("fuzz setup", "strtod did not read all of " + Quoted(text));
    return value;
}

}  // namespace trazemo::fuzz
