#pragma once

#include "drivers/Phrase.h"

#include <iterator>
#include <ostream>

namespace stipplex {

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
