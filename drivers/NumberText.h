#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace stipplex {

/// The ways in which the formats spell a number, with the printf conversion that each equals.
enum class Notation {
    OneDecimal,       ///< %.1f
    TwoDecimals,      ///< %.2f
    SixDigits,        ///< %g
    SixDigitsOrWhole, ///< %g, but %.0f for a number so large that %g would give it an exponent
};

/// The text of one number, held by value.
class NumberText {
public:
    /// Enough for any value within the range of a float, in any notation.
    static constexpr std::size_t capacity = 48;

    explicit NumberText(std::int64_t value);
    NumberText(double value, Notation notation);

    std::string_view view() const { return {chars.data(), length}; }

    /// Copies the text to a place with room for `capacity` characters and returns its end there.
    char* copyTo(char* place) const {
        // Copying the unused characters too is quicker than copying a varying number of them.
        std::char_traits<char>::copy(place, chars.data(), capacity);
        return place + length;
    }

private:
    std::array<char, capacity> chars{};
    std::uint8_t length = 0;
};

} // namespace stipplex
