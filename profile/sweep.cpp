#include "profile/sweep.h"

#include <charconv>
#include <cmath>

#include "compute/errors.h"
#include "compute/extended.h"
#include "compute/number_text.h"

namespace trazemo::profile {

namespace {
constexpr int kMaxPoints = 1000000;
constexpr int kMaxSteps = 1000;
}

double Coordinate::At(int i) const {
    if (count <= 1 || i <= 0) return from;
    if (i >= count - 1) return to;
    return double(Extended(from) + (Extended(to) - from) * i / (count - 1));
}

std::optional<double> ParseNumber(std::string_view text) {
    try {
        return ConvertFieldText(text, kDecimalPoint);
    } catch (const Error&) {
        return std::nullopt;
    }
}

std::optional<Coordinate> ParseCoordinate(std::string_view text, std::string& problem) {
    const std::size_t first = text.find(':');
    if (first == std::string_view::npos) {
        const std::optional<double> value = ParseNumber(text);
        if (!value) {
            problem = "a number or FROM:TO:COUNT";
            return std::nullopt;
        }
        return Coordinate{*value, *value, 1, false};
    }
    const std::size_t second = text.find(':', first + 1);
    if (second == std::string_view::npos || text.find(':', second + 1) != std::string_view::npos) {
        problem = "FROM:TO:COUNT, three parts";
        return std::nullopt;
    }
    const std::optional<double> from = ParseNumber(text.substr(0, first));
    const std::optional<double> to = ParseNumber(text.substr(first + 1, second - first - 1));
    if (!from || !to) {
        problem = "numbers for FROM and TO in FROM:TO:COUNT";
        return std::nullopt;
    }
    const std::string_view countText = text.substr(second + 1);
    int count = 0;
    const auto [end, error] = std::from_chars(countText.data(), countText.data() + countText.size(), count);
    if (error != std::errc() || end != countText.data() + countText.size() || count < 1 || count > kMaxPoints) {
        problem = "a whole number of points from 1 to 1000000 as COUNT in FROM:TO:COUNT";
        return std::nullopt;
    }
    return Coordinate{*from, *to, count, true};
}

double StepSweep::At(int i) const {
    if (i <= 0) return from;
    if (i >= count - 1) return to;
    const Extended logFrom = std::log(Extended(from)), logTo = std::log(Extended(to));
    const double step = double(std::exp(logFrom + (logTo - logFrom) * i / (count - 1)));
    return *ParseNumber(FloatToText(step, kDecimalPoint));
}

std::optional<StepSweep> ParseStepSweep(std::string_view text) {
    std::string problem;
    const std::optional<Coordinate> range = ParseCoordinate(text, problem);
    if (!range || !range->swept || !(range->from > 0) || !(range->to > 0) || range->count < 2 ||
        range->count > kMaxSteps)
        return std::nullopt;
    return StepSweep{range->from, range->to, range->count};
}

}  // namespace trazemo::profile
