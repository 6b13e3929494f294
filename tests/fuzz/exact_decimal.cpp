#include "tests/fuzz/exact_decimal.h"

#include <algorithm>
#include <cmath>

namespace trazemo::fuzz {

BigNatural::BigNatural(unsigned __int128 value) {
    while (value != 0) {
        limbs_.push_back(static_cast<std::uint32_t>(value));
        value >>= 32;
    }
}

BigNatural BigNatural::FromDecimal(const std::string& digits) {
    BigNatural n;
    std::size_t i = 0;
    while (i < digits.size()) {
        const std::size_t chunk = std::min<std::size_t>(9, digits.size() - i);
        std::uint32_t scale = 1;
        std::uint32_t part = 0;
        for (std::size_t k = 0; k < chunk; ++k, ++i) {
            scale *= 10;
            part = part * 10 + static_cast<std::uint32_t>(digits[i] - '0');
        }
        n.MultiplyBy(scale);
        n.Add(part);
    }
    return n;
}

void BigNatural::MultiplyBy(std::uint32_t factor) {
    std::uint64_t carry = 0;
    for (std::uint32_t& limb : limbs_) {
        const std::uint64_t product = static_cast<std::uint64_t>(limb) * factor + carry;
        limb = static_cast<std::uint32_t>(product);
        carry = product >> 32;
    }
    if (carry != 0) limbs_.push_back(static_cast<std::uint32_t>(carry));
    Trim();
}

void BigNatural::Add(std::uint32_t term) {
    std::uint64_t carry = term;
    for (std::size_t i = 0; carry != 0; ++i) {
        if (i == limbs_.size()) limbs_.push_back(0);
        const std::uint64_t sum = static_cast<std::uint64_t>(limbs_[i]) + carry;
        limbs_[i] = static_cast<std::uint32_t>(sum);
        carry = sum >> 32;
    }
}

BigNatural BigNatural::Times(const BigNatural& other) const {
    BigNatural product;
    product.limbs_.assign(limbs_.size() + other.limbs_.size(), 0);
    for (std::size_t i = 0; i < limbs_.size(); ++i) {
        std::uint64_t carry = 0;
        for (std::size_t j = 0; j < other.limbs_.size(); ++j) {
            const std::uint64_t t =
                static_cast<std::uint64_t>(limbs_[i]) * other.limbs_[j] + product.limbs_[i + j] + carry;
            product.limbs_[i + j] = static_cast<std::uint32_t>(t);
            carry = t >> 32;
        }
        product.limbs_[i + other.limbs_.size()] = static_cast<std::uint32_t>(carry);
    }
    product.Trim();
    return product;
}

BigNatural BigNatural::ShiftedLeft(std::uint64_t bits) const {
    if (limbs_.empty()) return *this;
    BigNatural shifted;
    const std::size_t whole = bits / 32;
    const unsigned part = bits % 32;
    shifted.limbs_.assign(whole, 0);
    std::uint32_t carry = 0;
    for (const std::uint32_t limb : limbs_) {
        shifted.limbs_.push_back(part == 0 ? limb : (limb << part) | carry);
        carry = part == 0 ? 0 : limb >> (32 - part);
    }
    if (carry != 0) shifted.limbs_.push_back(carry);
    return shifted;
}

int BigNatural::Compare(const BigNatural& a, const BigNatural& b) {
    if (a.limbs_.size() != b.limbs_.size()) return a.limbs_.size() < b.limbs_.size() ? -1 : 1;
    for (std::size_t i = a.limbs_.size(); i-- > 0;)
        if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
    return 0;
}

void BigNatural::Trim() {
    while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
}

ExactDecimal::ExactDecimal(const std::string& digits, std::int64_t exponent)
    : numerator_(BigNatural::FromDecimal(digits)), denominator_(1), twoExponent_(exponent) {
    // 10^e = 5^e × 2^e: the fives go to the numerator or the denominator, the
    // twos to the binary exponent.
    BigNatural& fives = exponent >= 0 ? numerator_ : denominator_;
    constexpr std::uint32_t kFiveTo13 = 1'220'703'125;
    std::int64_t remaining = exponent >= 0 ? exponent : -exponent;
    for (; remaining >= 13; remaining -= 13) fives.MultiplyBy(kFiveTo13);
    for (; remaining > 0; --remaining) fives.MultiplyBy(5);
}

int ExactDecimal::CompareWith(unsigned __int128 c, std::int64_t p) const {
    // numerator × 2^twoExponent  against  c × denominator × 2^p
    const BigNatural right = BigNatural(c).Times(denominator_);
    const std::int64_t shift = twoExponent_ - p;
    if (shift >= 0) return BigNatural::Compare(numerator_.ShiftedLeft(static_cast<std::uint64_t>(shift)), right);
    return BigNatural::Compare(numerator_, right.ShiftedLeft(static_cast<std::uint64_t>(-shift)));
}

namespace {
constexpr unsigned __int128 kOne = 1;
// (2^65 - 1) × 2^p is the midpoint between (2^64 - 1) × 2^(p+1) and 2^64 × 2^(p+1).
constexpr unsigned __int128 kTopMidpoint = (kOne << 65) - 1;
}  // namespace

bool IsNearestExtended(const ExactDecimal& value, long double x) {
    int k = 0;
    const long double fraction = std::frexp(x, &k);  // x = fraction × 2^k, fraction in [0.5, 1)
    const auto m = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
    const std::int64_t q = static_cast<std::int64_t>(k) - 64;  // x = m × 2^q
    const bool even = m % 2 == 0;
    // Below a power of two the next smaller number is closer by half.
    const int belowLower = m == (std::uint64_t{1} << 63) ? value.CompareWith(kTopMidpoint, q - 2)
                                                         : value.CompareWith(2 * static_cast<unsigned __int128>(m) - 1, q - 1);
    const int belowUpper = value.CompareWith(2 * static_cast<unsigned __int128>(m) + 1, q - 1);
    const bool aboveLower = belowLower > 0 || (belowLower == 0 && even);
    const bool underUpper = belowUpper < 0 || (belowUpper == 0 && even);
    return aboveLower && underUpper;
}

bool RoundsBelowNormalRange(const ExactDecimal& value) {
    // The midpoint under 2^-16382 = 2^63 × 2^-16445; a tie goes to the even 2^63.
    return value.CompareWith(kTopMidpoint, -16447) < 0;
}

bool RoundsBeyondExtendedRange(const ExactDecimal& value) {
    // The midpoint above (2^64 - 1) × 2^16320; a tie goes to the even 2^64.
    return value.CompareWith(kTopMidpoint, 16319) >= 0;
}

}  // namespace trazemo::fuzz
