#pragma once
// The C library's number conversions pinned to the "C" locale, whatever the
// process locale is: the fuzz targets' reference for printing and reading
// numbers. glibc prints and reads decimal numbers exactly (correctly rounded).

#include <string>

namespace trazemo::fuzz {

// snprintf of one long double in the "C" locale.
std::string FormatC(const char* format, long double value);

// strtold in the "C" locale over the whole text; also tells whether it set
// ERANGE. The text must be a plain decimal number that strtold reads entirely.
struct CReading {
    long double value = 0;
    bool range_error = false;
};
CReading ReadC(const std::string& text);

// strtod in the "C" locale over the whole text, with the same requirement.
double ReadCDouble(const std::string& text);

}  // namespace trazemo::fuzz
