/*
 * Spells numbers through `std::to_chars`, which does not depend on the locale and writes no
 * terminating zero, so the length is stored beside the characters.
 */
#include "drivers/NumberText.h"

#include <charconv>
#include <cmath>

namespace stipplex {
namespace {

struct Conversion {
    std::chars_format format;
    int precision;
};

Conversion conversionFor(double value, Notation notation) {
    // From here on, six digits round up to a million: 999999.4 gives "999999", but 999999.5 would
    // give "1e+06" and is written as "1000000" instead.
    constexpr double roundsToSevenDigits = 999'999.5;
    switch (notation) {
    case Notation::OneDecimal: return {std::chars_format::fixed, 1};
    case Notation::TwoDecimals: return {std::chars_format::fixed, 2};
    case Notation::SixDigits: break;
    case Notation::SixDigitsOrWhole:
        if (std::abs(value) >= roundsToSevenDigits) {
            return {std::chars_format::fixed, 0};
        }
        break;
    }
    return {std::chars_format::general, 6};
}

} // namespace

NumberText::NumberText(std::int64_t value) {
    char* const first = chars.data();
    const char* const end = std::to_chars(first, first + capacity, value).ptr;
    length = static_cast<std::uint8_t>(end - first);
}

NumberText::NumberText(double value, Notation notation) {
    const auto [format, precision] = conversionFor(value, notation);
    char* const first = chars.data();
    // The longest float in fixed notation needs 43 characters: a sign, 39 digits, a point and two
    // decimals.
    const char* const end = std::to_chars(first, first + capacity, value, format, precision).ptr;
    length = static_cast<std::uint8_t>(end - first);
}

} // namespace stipplex
