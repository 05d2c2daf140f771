/*
 * Compresses a text in one call into a buffer sized beforehand, and returns either the complete
 * stream or nothing.
 */
#include "drivers/Deflate.h"

#include <algorithm>
#include <memory>

#define ZLIB_CONST
#include <zlib.h>

namespace stipplex {

std::optional<std::vector<std::uint8_t>> deflateWhole(std::string_view text,
                                                      std::size_t lengthLimit) {
    // Keeps the conversions to `uInt` below from losing bits, provided that `lengthLimit` is
    // itself no more than `zlibLengthLimit`.
    if (text.size() > lengthLimit) {
        return std::nullopt;
    }
    // Well above the worst that deflate can make of the text. Most of it is never touched.
    const std::size_t room = std::min((text.size() + text.size() / 2 + 203) / 4 * 4, lengthLimit);
    // For 100 bytes of text the room is 353 / 4 * 4 = 352 bytes, unless the limit is lower.
    const auto buffer = std::make_unique_for_overwrite<std::uint8_t[]>(room);

    z_stream stream{};
    stream.next_in = reinterpret_cast<const Bytef*>(text.data());
    stream.avail_in = static_cast<uInt>(text.size());
    stream.next_out = buffer.get();
    stream.avail_out = static_cast<uInt>(room);
    // `Z_STREAM_END` means that all the input was taken and the whole result fitted.
    const bool finished = deflateInit(&stream, Z_DEFAULT_COMPRESSION) == Z_OK &&
                          deflate(&stream, Z_FINISH) == Z_STREAM_END;
    deflateEnd(&stream);

    if (!finished) {
        return std::nullopt;
    }
    return std::vector(buffer.get(), stream.next_out);
}

} // namespace stipplex
