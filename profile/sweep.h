#pragma once
// One coordinate of the profile's points: a fixed value, or FROM:TO:COUNT,
// COUNT values evenly spaced from FROM to TO, both included; and the angle
// steps of the convergence mode, spaced evenly on a logarithmic scale.

#include <optional>
#include <string>
#include <string_view>

namespace trazemo::profile {

// The tool's number texts, in its options and in its CSV, use '.' whatever
// the locale; the options also take ',' as the window's fields do.
constexpr char kDecimalPoint = '.';

struct Coordinate {
    double from = 0, to = 0;
    int count = 1;
    bool swept = false;  // given as a range, even one of a single point

    // The i-th value, i in [0, count); the last is exactly `to`.
    double At(int i) const;
};

// A number as the window's fields take it ('.' or ','), finite and within the
// double range; nothing otherwise.
std::optional<double> ParseNumber(std::string_view text);

// "VALUE" or "FROM:TO:COUNT" with COUNT a whole number from 1 to 1000000.
// On failure, `problem` says what is wrong.
std::optional<Coordinate> ParseCoordinate(std::string_view text, std::string& problem);

struct StepSweep {
    double from = 0, to = 0;  // rad, both > 0
    int count = 0;            // 2 or more

    // The i-th step, i in [0, count): from·(to/from)^(i/(count − 1)), the ends
    // exactly as given and the others rounded to the 15 significant digits
    // that the CSV writes, so that each written step is the one summed.
    double At(int i) const;
    double Finest() const { return from < to ? from : to; }
};

// "FROM:TO:COUNT" with FROM and TO numbers above 0 and COUNT a whole number from
// 2 to 1000; nothing otherwise.
std::optional<StepSweep> ParseStepSweep(std::string_view text);

}  // namespace trazemo::profile
