#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace stipplex {

inline constexpr int glyphWidth = 9;
inline constexpr int glyphHeight = 9;

/// The rows of a character, from the top. The lowest bit of a row is its leftmost column.
using Glyph = std::array<std::uint16_t, glyphHeight>;

/// The glyphs for the codes 0x20 to 0x7f in ASCII order, and from `firstCyrillicGlyph` on those for
/// the codes 0x40 to 0x7f in KOI-7 order.
extern const std::array<Glyph, 164> dotFont;
inline constexpr std::size_t firstCyrillicGlyph = 100;

} // namespace stipplex
