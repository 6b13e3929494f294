#pragma once
// Exact comparisons between a decimal number and binary values, with plain
// big-integer arithmetic: the fuzz targets' reference for correct rounding to
// the 80-bit extended format (64-bit significand, ties to even).

#include <cstdint>
#include <string>
#include <vector>

namespace trazemo::fuzz {

// A natural number of any size, in 32-bit limbs, least significant first.
class BigNatural {
public:
    BigNatural() = default;
    explicit BigNatural(unsigned __int128 value);
    static BigNatural FromDecimal(const std::string& digits);

    void MultiplyBy(std::uint32_t factor);
    void Add(std::uint32_t term);
    BigNatural Times(const BigNatural& other) const;
    BigNatural ShiftedLeft(std::uint64_t bits) const;
    // -1, 0 or 1 as a is below, equal to or above b.
    static int Compare(const BigNatural& a, const BigNatural& b);

private:
    void Trim();
    std::vector<std::uint32_t> limbs_;
};

// The exact value digits × 10^exponent of a non-negative decimal number.
// Meant for exponents of a few thousand at most: the cost grows with them.
class ExactDecimal {
public:
    ExactDecimal(const std::string& digits, std::int64_t exponent);

    // -1, 0 or 1 as this value is below, equal to or above c × 2^p.
    int CompareWith(unsigned __int128 c, std::int64_t p) const;

private:
    // value = numerator / denominator × 2^twoExponent
    BigNatural numerator_;
    BigNatural denominator_;
    std::int64_t twoExponent_ = 0;
};

// True when x (positive, finite, normal) is the value rounded to the nearest
// number with a 64-bit significand, ties to even, the exponent unbounded.
bool IsNearestExtended(const ExactDecimal& value, long double x);

// Rounded to a 64-bit significand with the exponent unbounded, the value
// (positive) lies below the smallest normal extended value 2^-16382.
bool RoundsBelowNormalRange(const ExactDecimal& value);

// Rounded the same way, the value lies beyond the largest extended value.
bool RoundsBeyondExtendedRange(const ExactDecimal& value);

}  // namespace trazemo::fuzz
