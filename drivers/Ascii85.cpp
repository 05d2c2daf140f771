#include "drivers/Ascii85.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace stipplex {
namespace {

/// Puts the text for four bytes into `text`, ended by a zero: five digits, or "z" for all zeros.
void encodeAscii85Group(std::span<const std::uint8_t, 4> group, std::array<char, 6>& text) {
    std::uint32_t value = 0;
    for (const std::uint8_t byte : group) {
        value = value << 8 | byte;
    }
    text = {};
    if (value == 0) {
        text[0] = 'z';
        return;
    }
    for (std::size_t digit = 5; digit-- > 0; value /= 85) {
        text[digit] = static_cast<char>('!' + value % 85);
    }
}

} // namespace

std::string encodeAscii85(std::span<const std::uint8_t> data) {
    std::string encoded;
    std::array<char, 6> text{};
    while (!data.empty()) {
        std::array<std::uint8_t, 4> group{};
        const std::size_t taken = std::min(group.size(), data.size());
        std::copy_n(data.begin(), taken, group.begin());
        data = data.subspan(taken);
        encodeAscii85Group(group, text);
        encoded += text.data();
    }
    encoded += "~>";
    return encoded;
}

} // namespace stipplex
