#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

namespace stipplex {

/// The most bytes that zlib can take, or give, in one call.
inline constexpr std::size_t zlibLengthLimit = std::numeric_limits<unsigned>::max();

/// Compresses the text to the zlib format, in one call at the default level. Gives nothing unless
/// that call finished the stream: when the text or the result is longer than `lengthLimit`, or when
/// zlib fails.
std::optional<std::vector<std::uint8_t>> deflateWhole(std::string_view text,
                                                      std::size_t lengthLimit);

} // namespace stipplex
