/*
 * Turns input bytes into mode changes, head moves and dots. processNext takes one byte and passes
 * it to processEscape, moves the paper, or lets processWithinLine handle it and then checks the
 * margin. Paper advances go through feed, which keeps posY below pageLength, and page ends go
 * through formFeed, which raises pageEnded for processNext to report.
 */
#include "interpreter/PrinterEmulator.h"

#include <algorithm>
#include <istream>
#include <limits>

namespace stipplex {
namespace {

constexpr int endOfInput = std::istream::traits_type::eof();
constexpr std::int32_t cellsPerTab = 8;

} // namespace

PrinterEmulator::PrinterEmulator(std::istream& commands, OutputDriver& output)
    : input(commands), driver(output) {
    reset();
}

bool PrinterEmulator::processNext() {
    const int byte = input.get();
    if (byte == endOfInput) {
        return false;
    }
    pageEnded = false;
    switch (static_cast<Control>(byte)) {
    case Control::Escape: return processEscape();
    // A line feed keeps the head's column unless it ends the page; a vertical tab also returns the
    // head to the left.
    case Control::LineFeed: feed(lineSpacing); break;
    case Control::VerticalTab: newLine(); break;
    case Control::FormFeed:
    case Control::Cancel: formFeed(); break;
    default:
        processWithinLine(static_cast<std::uint8_t>(byte));
        // The check follows the move, so a full line wraps at once: at pitch 72 the 80th character
        // brings posX to 5760. A line feed after it then advances a second line.
        checkMargin();
        break;
    }
    return !pageEnded;
}

void PrinterEmulator::processWithinLine(std::uint8_t byte) {
    const std::int32_t tabWidth = cellsPerTab * pitch;
    switch (static_cast<Control>(byte)) {
    case Control::Backspace: posX = std::max(posX - pitch, 0); break;
    // Stops depend on the current pitch. At pitch 72 they are 576 apart: from 100 the head moves
    // 476, and from 576 a full 576.
    case Control::HorizontalTab: moveRight(tabWidth - posX % tabWidth); break;
    case Control::CarriageReturn: posX = 0; break;
    case Control::ShiftOut: setMode(doubleWidth, true); break;
    case Control::DeviceControl4: setMode(doubleWidth, false); break;
    case Control::ShiftIn: setMode(condensed, true); break;
    case Control::DeviceControl2: setMode(condensed, false); break;
    case Control::Null:
    case Control::Bell:
    case Control::DeviceControl1:
    case Control::DeviceControl3:
    case Control::Delete: break;
    default: // Every other byte takes up a cell, also a control code that has no glyph.
        printChar(byte);
        moveRight(pitch);
        break;
    }
}

// The zero at the end of the input also ends the tab-stop loop in skipParameters, which reads
// until a zero.
std::uint8_t PrinterEmulator::readParam() {
    const int byte = input.get();
    return byte == endOfInput ? 0 : static_cast<std::uint8_t>(byte);
}

std::int32_t PrinterEmulator::readWord() {
    const std::uint8_t low = readParam();
    const std::uint8_t high = readParam();
    return low + 256 * high;
}

void PrinterEmulator::reset() {
    posX = posY = 0;
    rightMargin = widestLine;
    lineSpacing = unitsPerInch / 6;
    letterQuality = doubleStrike = emphasized = false;
    doubleWidth = condensed = elite = false;
    underline = superscript = subscript = false;
    charSet = 0;
    updatePitch();
}

// Elite wins over condensed, which may stay set and takes effect again once elite is off. The
// cells are 60, 42 or 72 units wide, and double width doubles each.
void PrinterEmulator::updatePitch() {
    if (elite) {
        pitch = unitsPerInch / 12;
    } else if (condensed) {
        pitch = 7 * unitsPerInch / 120;
    } else {
        pitch = unitsPerInch / 10;
    }
    if (doubleWidth) {
        pitch *= 2;
    }
}

void PrinterEmulator::setMode(bool& mode, bool on) {
    mode = on;
    updatePitch();
}

void PrinterEmulator::moveRight(std::int32_t distance) {
    // ESC commands never wrap the line, so a run of them can push the head as far as it likes.
    posX += std::min(distance, std::numeric_limits<std::int32_t>::max() - posX);
}

void PrinterEmulator::checkMargin() {
    if (posX >= rightMargin) {
        newLine();
    }
}

void PrinterEmulator::newLine() {
    posX = 0;
    feed(lineSpacing);
}

// Distance beyond the page end is dropped: 7860 + 120 passes 7920, and the next page starts at 0,
// not 60.
void PrinterEmulator::feed(std::int32_t distance) {
    posY += distance;
    if (posY >= pageLength) {
        formFeed();
    }
}

void PrinterEmulator::formFeed() {
    pageEnded = true;
    posX = posY = 0;
}

void PrinterEmulator::plotDot(float x, float y) {
    driver.drawDot(x + leftOffset, y + topOffset, dotRadius);
}

} // namespace stipplex
