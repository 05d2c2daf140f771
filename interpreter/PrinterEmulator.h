#pragma once

#include "drivers/OutputDriver.h"

#include <cstdint>
#include <iosfwd>

namespace stipplex {

/// A dot-matrix printer: executes a stream of ESC/P commands and hands each dot that its head would
/// strike to a driver, at once and in the order struck.
///
/// No input is an error. An unknown command is skipped, and one that the end of the input cuts off
/// runs with zeros for what is missing. The same bytes always give the same dots and pages.
///
/// The stream and the driver are borrowed. The emulator only calls the driver's `drawDot`:
/// beginning and ending pages is left to the caller.
class PrinterEmulator {
public:
    PrinterEmulator(std::istream& commands, OutputDriver& output);
    PrinterEmulator(const PrinterEmulator&) = delete;
    PrinterEmulator& operator=(const PrinterEmulator&) = delete;

    /// Executes the next byte together with its parameters and data. Returns false when that ended
    /// the page, and when there was no byte left: the stream's end-of-file state tells which.
    bool processNext();

private:
    // Every position and distance is in 1/720 inch. The head counts from the print origin, which
    // lies at these offsets from the top-left corner of the page.
    static constexpr std::int32_t unitsPerInch = 720;
    static constexpr std::int32_t leftOffset = 96;
    static constexpr std::int32_t topOffset = 160;
    static constexpr std::int32_t pageLength = 11 * unitsPerInch;
    static constexpr std::int32_t widestLine = 8 * unitsPerInch;
    static constexpr std::int32_t pinSpacing = unitsPerInch / 60;
    static constexpr float dotRadius = 6;

    enum class Control : std::uint8_t {
        Null = 0x00,
        Bell = 0x07,
        Backspace = 0x08,
        HorizontalTab = 0x09,
        LineFeed = 0x0a,
        VerticalTab = 0x0b,
        FormFeed = 0x0c,
        CarriageReturn = 0x0d,
        ShiftOut = 0x0e,
        ShiftIn = 0x0f,
        DeviceControl1 = 0x11,
        DeviceControl2 = 0x12,
        DeviceControl3 = 0x13,
        DeviceControl4 = 0x14,
        Cancel = 0x18,
        EndOfMedium = 0x19,
        Escape = 0x1b,
        Delete = 0x7f,
    };

    // PrinterEmulator.cpp: the input, the control codes, and the moves of head and paper
    std::uint8_t readParam();
    std::int32_t readWord();
    void processWithinLine(std::uint8_t byte);
    void reset();
    void updatePitch();
    void setMode(bool& mode, bool on);
    void moveRight(std::int32_t distance);
    void checkMargin();
    void newLine();
    void feed(std::int32_t distance);
    void formFeed();
    void plotDot(float x, float y);

    // EscapeCommands.cpp
    bool processEscape();
    void selectPrintMode(std::uint8_t bits);
    void selectScript(std::uint8_t choice);
    void setRightMargin(std::uint8_t columns);
    void skipParameters(std::uint8_t command);

    // Glyphs.cpp
    void printChar(std::uint8_t byte);
    void drawGlyph(std::uint8_t ch);
    void drawGlyphRow(unsigned columns, std::int32_t y);
    void plotInColumn(int column, std::int32_t y);

    // BitImages.cpp
    void bitImage(std::uint8_t mode);
    void bitImage8(std::int32_t step, bool noAdjacent);
    void bitImage24(std::int32_t step);
    void strikePins(std::uint8_t pins, std::int32_t top, std::int32_t spacing);

    std::istream& input;
    OutputDriver& driver;
    bool pageEnded = false; ///< by the current call of `processNext`

    // From here on, `reset` gives the starting values.
    std::int32_t posX{};
    std::int32_t posY{}; ///< the top of the current line; always less than `pageLength`
    std::int32_t rightMargin{};
    std::int32_t pitch{}; ///< the width of a character cell; only `updatePitch` sets it
    std::int32_t lineSpacing{};
    bool letterQuality{}; ///< only chooses the step of a relative move
    bool doubleWidth{};
    bool doubleStrike{}; ///< remembered, but draws nothing extra
    bool emphasized{};   ///< likewise
    bool condensed{};
    bool elite{};
    bool underline{};
    bool superscript{};
    bool subscript{};
    std::uint8_t charSet{};
};

} // namespace stipplex
