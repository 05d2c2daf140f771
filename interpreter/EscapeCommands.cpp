#include "interpreter/PrinterEmulator.h"

namespace stipplex {

bool PrinterEmulator::processEscape() {
    switch (const std::uint8_t command = readParam()) {
    case '@': reset(); break;

    // Pitch
    case static_cast<int>(Control::ShiftOut): setMode(doubleWidth, true); break;
    case static_cast<int>(Control::ShiftIn): setMode(condensed, true); break;
    case 'M': setMode(elite, true); break;
    case 'P': setMode(elite, false); break;
    case 'W': setMode(doubleWidth, readParam() != 0); break;
    case '!': selectPrintMode(readParam()); break;

    // Style
    case '-': underline = readParam() != 0; break;
    case 'E': emphasized = true; break;
    case 'F': emphasized = false; break;
    case 'G': doubleStrike = true; break;
    case 'H': doubleStrike = superscript = subscript = false; break;
    case 'S': selectScript(readParam()); break;
    case 'T': superscript = subscript = false; break;
    case 'R': charSet = readParam(); break;
    case 'x': letterQuality = readParam() != 0; break;

    // Line spacing and paper feed
    case '0': lineSpacing = unitsPerInch / 8; break;
    case '1': lineSpacing = 7 * unitsPerInch / 72; break;
    case '2': lineSpacing = unitsPerInch / 6; break;
    case '3': lineSpacing = readParam() * unitsPerInch / 180; break;
    case 'A': lineSpacing = readParam() * unitsPerInch / 60; break;
    case 'J': feed(readParam() * unitsPerInch / 180); break;

    // Head and margin. The line does not wrap here, but at the next byte that checks the margin.
    case '<': posX = 0; break;
    case '$': posX = readWord() * unitsPerInch / 60; break;
    case '\\': moveRight(readWord() * unitsPerInch / (letterQuality ? 180 : 120)); break;
    case 'Q': setRightMargin(readParam()); break;

    // Bit images
    case 'K': bitImage(0); break;
    case 'L': bitImage(1); break;
    case 'Y': bitImage(2); break;
    case 'Z': bitImage(3); break;
    case '*': bitImage(readParam()); break;

    default: skipParameters(command); break;
    }
    return !pageEnded;
}

void PrinterEmulator::selectPrintMode(std::uint8_t bits) {
    elite = (bits & 0x01) != 0;
    condensed = (bits & 0x04) != 0 && !elite;
    emphasized = (bits & 0x08) != 0 && !elite;
    doubleStrike = (bits & 0x10) != 0;
    doubleWidth = (bits & 0x20) != 0;
    updatePitch();
}

void PrinterEmulator::selectScript(std::uint8_t choice) {
    superscript = choice == 0;
    subscript = choice == 1;
}

void PrinterEmulator::setRightMargin(std::uint8_t columns) {
    const std::int32_t margin = columns * pitch;
    if (margin > 0 && margin <= widestLine) {
        rightMargin = margin;
    }
}

/// The commands that this printer knows well enough to step over. After any other, the next byte is
/// ordinary input, even where a real printer would take it for a parameter.
void PrinterEmulator::skipParameters(std::uint8_t command) {
    switch (command) {
    case static_cast<int>(Control::EndOfMedium): // sheet feeder
    case ' ':                                    // space between characters
    case '/':                                    // vertical tab channel
    case 'N':                                    // skip over the perforation
    case 'U':                                    // one-way printing
    case 't':                                    // character table
    case 'w':                                    // double height
        readParam();
        break;
    case ':': // copy the font to memory
        readParam();
        readParam();
        readParam();
        break;
    case 'C': // page length: in lines, or after a zero in inches
        if (readParam() == 0) {
            readParam();
        }
        break;
    case 'B': // vertical tab stops
    case 'D': // horizontal tab stops
        while (readParam() != 0) {
        }
        break;
    default: break;
    }
}

} // namespace stipplex
