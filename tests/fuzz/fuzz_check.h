#pragma once
// How the fuzz targets report a broken property: a message on stderr naming the
// property and the input, then an abort, which libFuzzer records as a crash
// and saves the input for.

#include <string>
#include <string_view>

namespace trazemo::fuzz {

// Prints "property violated: <what>" with the details and aborts.
[[noreturn]] void Fail(std::string_view what, const std::string& details);

// A printable rendering of arbitrary bytes: printable ASCII as is, the rest as
// \xNN, long texts shortened in the middle.
std::string Quoted(std::string_view bytes);

// The value with all its digits ("%.21Le") and its bit pattern ("%La").
std::string Describe(long double value);

}  // namespace trazemo::fuzz
