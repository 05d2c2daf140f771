#include "interpreter/PrinterEmulator.h"

#include <bit>

namespace stipplex {

void PrinterEmulator::bitImage(std::uint8_t mode) {
    constexpr bool everyDot = false;
    constexpr bool noAdjacent = true;
    switch (mode) {
    case 0: bitImage8(unitsPerInch / 60, everyDot); break;
    case 1: bitImage8(unitsPerInch / 120, everyDot); break;
    case 2: bitImage8(unitsPerInch / 120, noAdjacent); break;
    case 3: bitImage8(unitsPerInch / 240, noAdjacent); break;
    case 4: bitImage8(unitsPerInch / 80, everyDot); break;
    case 5: bitImage8(unitsPerInch / 72, everyDot); break;
    case 6: bitImage8(unitsPerInch / 90, everyDot); break;
    case 7: bitImage8(unitsPerInch / 144, everyDot); break;
    case 32: bitImage24(unitsPerInch / 60); break;
    case 33: bitImage24(unitsPerInch / 120); break;
    case 38: bitImage24(unitsPerInch / 90); break;
    case 39: bitImage24(unitsPerInch / 180); break;
    case 40: bitImage24(unitsPerInch / 360); break;
    default: break; // The count and the data stay in the input, as ordinary bytes.
    }
}

void PrinterEmulator::bitImage8(std::int32_t step, bool noAdjacent) {
    std::uint8_t struck = 0;
    for (std::int32_t columns = readWord(); columns > 0; --columns) {
        // In the fast modes a pin rests for one column after it strikes. A dot dropped that way is
        // no strike, so the pin is ready again in the column after.
        const std::uint8_t resting = noAdjacent ? struck : 0;
        struck = static_cast<std::uint8_t>(readParam() & ~resting);
        strikePins(struck, posY, pinSpacing);
        moveRight(step);
    }
}

void PrinterEmulator::bitImage24(std::int32_t step) {
    constexpr std::int32_t spacing = unitsPerInch / 180;
    for (std::int32_t columns = readWord(); columns > 0; --columns) {
        for (int firstPin = 0; firstPin < 24; firstPin += 8) {
            strikePins(readParam(), posY + firstPin * spacing, spacing);
        }
        moveRight(step);
    }
}

/// Strikes eight pins from the top down; the top one is the highest bit.
void PrinterEmulator::strikePins(std::uint8_t pins, std::int32_t top, std::int32_t spacing) {
    for (; pins != 0; pins ^= std::bit_floor(pins)) {
        const int pin = std::countl_zero(pins);
        plotDot(static_cast<float>(posX), static_cast<float>(top + pin * spacing));
    }
}

} // namespace stipplex
