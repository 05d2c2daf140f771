#pragma once

#include "drivers/NumberText.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <ostream>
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

/// Writes a phrase, ends the line and flushes it. In every format a line ends with CR LF; the
/// entries of a PDF cross-reference table have their prescribed length only with both bytes.
template <typename... Pieces>
void writeLine(std::ostream& out, const Pieces&... pieces) {
    const Phrase line(pieces..., "\r\n");
    const auto length = std::ssize(line.view());
    // Straight to the buffer: this runs for every dot, and the stream's write and flush are slower.
    if (!out || out.rdbuf()->sputn(line.view().data(), length) != length ||
        out.rdbuf()->pubsync() != 0) {
        out.setstate(std::ios::badbit);
    }
}

} // namespace stipplex
