#pragma once

#include "drivers/NumberText.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace stipplex {

/// String literals, integers and `NumberText`s, joined. None of these can be longer than its type
/// says, so the text is put together on the stack, with no need to check for room.
template <typename... Pieces>
class Phrase {
public:
    explicit Phrase(const Pieces&... pieces) {
        char* end = chars.data();
        ((end = put(end, pieces)), ...);
        length = static_cast<std::size_t>(end - chars.data());
    }

    std::string_view view() const { return {chars.data(), length}; }

private:
    template <std::size_t size>
    static char* put(char* place, const char (&literal)[size]) {
        return std::copy_n(literal, size - 1, place);
    }
    static char* put(char* place, const NumberText& number) { return number.copyTo(place); }
    static char* put(char* place, std::int64_t number) { return put(place, NumberText(number)); }

    std::array<char, (std::max(sizeof(Pieces), NumberText::capacity) + ...)> chars;
    std::size_t length;
};

} // namespace stipplex
