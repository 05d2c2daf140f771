#include "interpreter/DotFont.h"
#include "interpreter/PrinterEmulator.h"

#include <bit>
#include <cstddef>

namespace stipplex {
namespace {

constexpr float columnsPerCell = 11;
constexpr int underlineRow = glyphHeight - 1;
constexpr unsigned wholeRow = (1U << glyphWidth) - 1;
constexpr int scriptHeight = glyphHeight / 2;

/// Character set 0 has its Latin letters in the lower half of the codes, set 1 in the upper half,
/// and any other set in neither. Letters elsewhere are Cyrillic; digits and signs are in both.
const Glyph& glyphFor(std::uint8_t ch, std::uint8_t charSet) {
    const int half = ch >> 7;
    const std::size_t code = ch & 0x7fU;
    const bool cyrillic = code >= '@' && half != charSet;
    return dotFont[cyrillic ? firstCyrillicGlyph + (code - '@') : code - ' '];
}

} // namespace

void PrinterEmulator::printChar(std::uint8_t byte) {
    if ((byte >= 0x20 && byte <= 0x7e) || byte >= 0xa0) {
        drawGlyph(byte);
    }
}

void PrinterEmulator::drawGlyph(std::uint8_t ch) {
    const Glyph& glyph = glyphFor(ch, charSet);
    const auto rowY = [this](int row) { return posY + row * pinSpacing; };

    if (superscript || subscript) {
        // Half the height: the rows merge in pairs, and the last, which has no partner, is lost.
        int row = subscript ? scriptHeight : 0;
        for (std::size_t upper = 0; upper + 1 < glyph.size(); upper += 2) {
            drawGlyphRow(glyph[upper] | glyph[upper + 1], rowY(row++));
        }
    } else {
        for (int row = 0; const unsigned columns : glyph) {
            drawGlyphRow(underline && row == underlineRow ? wholeRow : columns, rowY(row));
            ++row;
        }
    }
    if (underline) {
        plotInColumn(glyphWidth, rowY(underlineRow)); // reaches towards the next cell
    }
}

void PrinterEmulator::drawGlyphRow(unsigned columns, std::int32_t y) {
    for (; columns != 0; columns &= columns - 1) {
        const int column = std::countr_zero(columns);
        plotInColumn(column, y);
        if (doubleWidth) {
            plotInColumn(column + 1, y);
        }
    }
}

void PrinterEmulator::plotInColumn(int column, std::int32_t y) {
    // Each step rounds to single precision, and the documents show it: a running sum, a wider type
    // or a fused multiply-add would change their digits.
    const float columnWidth = static_cast<float>(pitch) / columnsPerCell;
    const float offset = static_cast<float>(column) * columnWidth;
    plotDot(static_cast<float>(posX) + offset, static_cast<float>(y));
}

} // namespace stipplex
