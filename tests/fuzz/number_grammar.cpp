#include "tests/fuzz/number_grammar.h"

#include <algorithm>

namespace trazemo::fuzz {

namespace {

enum class State {
    LeadingSpaces,  // nothing but spaces so far
    Sign,           // after '+' or '-'
    Integer,        // in the integer digits (at least one)
    Fraction,       // after the separator, in the fraction digits (possibly none)
    ExponentMark,   // after 'E' or 'e'
    ExponentSign,   // after the exponent's sign
    Exponent,       // in the exponent digits (at least one)
    TrailingSpaces, // after the number
};

bool Accepting(State state) {
    switch (state) {
        case State::Integer:
        case State::Fraction:
        case State::ExponentMark:
        case State::ExponentSign:
        case State::Exponent:
        case State::TrailingSpaces:
            return true;
        case State::LeadingSpaces:
        case State::Sign:
            return false;
    }
    return false;
}

}  // namespace

std::optional<DecimalText> RecogniseNumber(std::string_view text, char separator) {
    DecimalText number;
    std::string mantissa;  // every integer and fraction digit, in order
    std::int64_t fractionDigits = 0;
    bool negativeExponent = false;
    std::int64_t writtenExponent = 0;

    State state = State::LeadingSpaces;
    for (const char c : text) {
        const bool digit = c >= '0' && c <= '9';
        const bool sign = c == '+' || c == '-';
        const bool exponentMark = c == 'E' || c == 'e';
        switch (state) {
            case State::LeadingSpaces:
                if (c == ' ') break;
                if (sign) {
                    number.negative = c == '-';
                    state = State::Sign;
                    break;
                }
                [[fallthrough]];
            case State::Sign:
                if (digit) {
                    mantissa.push_back(c);
                    state = State::Integer;
                } else if (c == separator) {
                    state = State::Fraction;
                } else {
                    return std::nullopt;
                }
                break;
            case State::Integer:
                if (digit) mantissa.push_back(c);
                else if (c == separator) state = State::Fraction;
                else if (exponentMark) state = State::ExponentMark;
                else if (c == ' ') state = State::TrailingSpaces;
                else return std::nullopt;
                break;
            case State::Fraction:
                if (digit) {
                    mantissa.push_back(c);
                    ++fractionDigits;
                } else if (exponentMark) {
                    state = State::ExponentMark;
                } else if (c == ' ') {
                    state = State::TrailingSpaces;
                } else {
                    return std::nullopt;
                }
                break;
            case State::ExponentMark:
                if (sign) {
                    negativeExponent = c == '-';
                    state = State::ExponentSign;
                    break;
                }
                [[fallthrough]];
            case State::ExponentSign:
            case State::Exponent:
                if (digit) {
                    writtenExponent = std::min(kExponentLimit, writtenExponent * 10 + (c - '0'));
                    state = State::Exponent;
                } else if (c == ' ') {
                    state = State::TrailingSpaces;
                } else {
                    return std::nullopt;
                }
                break;
            case State::TrailingSpaces:
                if (c != ' ') return std::nullopt;
                break;
        }
    }
    if (!Accepting(state)) return std::nullopt;

    const std::size_t first = mantissa.find_first_not_of('0');
    if (first == std::string::npos) return number;  // zero, keeping its sign
    const std::size_t last = mantissa.find_last_not_of('0');
    number.digits = mantissa.substr(first, last + 1 - first);
    const auto trailingZeros = static_cast<std::int64_t>(mantissa.size() - 1 - last);
    number.exponent = (negativeExponent ? -writtenExponent : writtenExponent) - fractionDigits + trailingZeros;
    return number;
}

std::string WithSeparator(std::string_view text, char separator) {
    std::string out(text);
    for (char& c : out)
        if (c == '.' || c == ',') c = separator;
    return out;
}

}  // namespace trazemo::fuzz
