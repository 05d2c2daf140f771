#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace stipplex {

/// The data as one line of ASCII85, with the end marker. A short last group is filled up with zeros
/// and written whole, so the text may decode to as many as three bytes more than were given.
std::string encodeAscii85(std::span<const std::uint8_t> data);

} // namespace stipplex
