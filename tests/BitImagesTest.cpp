/*
 * Runs short command strings through the emulator and compares the dots with positions worked out
 * by hand, or with those of an equivalent command. Where a probe follows the image, its single dot
 * shows where the head was left.
 */
#include "tests/support/Printout.h"

#include <gtest/gtest.h>

namespace stipplex {
namespace {

TEST(BitImages, EightDotModes) {
    struct Mode {
        std::string command;
        int step;
        bool adjacent;
    };
    for (const auto& [command, step, adjacent] : std::vector<Mode>{
             {esc('K'), 12, true},
             {esc('L'), 6, true},
             {esc('Y'), 6, false},
             {esc('Z'), 3, false},
             {esc('*', 0), 12, true},
             {esc('*', 1), 6, true},
             {esc('*', 2), 6, false},
             {esc('*', 3), 3, false},
             {esc('*', 4), 9, true},
             {esc('*', 5), 10, true},
             {esc('*', 6), 8, true},
             {esc('*', 7), 5, true},
         }) {
        // The space and line feed put the head at 72, 120. Byte 0x81 strikes pins 0 and 7, the
        // latter at 120 + 7 * 12 = 204; 0x41 strikes pins 1 and 7, but pin 7 rests in the modes
        // without adjacent dots.
        Dots expected = {at(72, 120), at(72, 204), at(72 + step, 132)};
        if (adjacent) {
            expected.push_back(at(72 + step, 204));
        }
        expected.push_back(at(72 + 2 * step, 120));
        EXPECT_EQ(dotsOf(" \n" + command + bytes(2, 0, 0x81, 0x41) + probe), expected)
            << testing::PrintToString(command);
    }
}

TEST(BitImages, TwentyFourDotModes) {
    for (const auto& [mode, step] : {std::pair{32, 12}, {33, 6}, {38, 8}, {39, 4}, {40, 2}}) {
        // Pins are 4 units apart here. In the first column 0x01 is pin 15, at 120 + 60, and 0xc0
        // is pins 16 and 17.
        EXPECT_EQ(dotsOf("\n" + esc('*', mode, 2, 0, 0x80, 0x01, 0xc0, 0x80, 0, 0x01) + probe),
                  (Dots{at(0, 120), at(0, 180), at(0, 184), at(0, 188), at(step, 120),
                        at(step, 212), at(2 * step, 120)}))
            << mode;
    }
}

TEST(BitImages, APinRestsAfterStrikingButNotAcrossCommands) {
    // After 0x0f, the byte 0x3c keeps only 0x30, and the three 0xf0 become 0xc0, 0x30 and 0xc0.
    // The second command starts with no pin resting, so its 0xff strikes whole.
    EXPECT_EQ(dotsOf(esc('Y', 5, 0, 0x0f, 0x3c, 0xf0, 0xf0, 0xf0) + esc('Y', 1, 0, 0xff)),
              dotsOf(esc('L', 6, 0, 0x0f, 0x30, 0xc0, 0x30, 0xc0, 0xff)));
}

TEST(BitImages, AnUnknownModeOrAnEmptyImageLeavesWhatFollowsAsText) {
    for (const int mode : {8, 31, 34, 37, 41, 255}) {
        EXPECT_EQ(dotsOf(esc('*', mode) + "ABC"), dotsOf("ABC")) << mode;
    }
    EXPECT_EQ(dotsOf(esc('K', 0, 0) + esc('*', 39, 0, 0) + "ABC"), dotsOf("ABC"));
}

TEST(BitImages, IgnoreModesMarginAndControlCodesAmongTheData) {
    const std::string modes = esc('!', 0x3d) + esc('-', 1) + esc('S', 1);
    // The count 0, 2 means 512 columns. Each form feed byte, 0x0c, strikes pins 4 and 5, and the
    // last column, at 6132, lies beyond the margin of 5760.
    const auto pages = pagesOf(modes + esc('K', 0, 2) + repeat("\f", 512));
    ASSERT_EQ(pages.size(), 1U);
    ASSERT_EQ(pages[0].size(), 2U * 512);
    EXPECT_EQ(pages[0].back(), at(511 * 12, 60));
}

TEST(BitImages, CutOffDataPrintsWhatIsThere) {
    EXPECT_EQ(dotsOf(esc('K', 3, 0, 0x01)), Dots{at(0, 84)});
    // The count asks for 65535 columns, but only pin 15 of the first has data.
    EXPECT_EQ(dotsOf(esc('*', 33, 0xff, 0xff, 0, 0x01)), Dots{at(0, 60)});
    EXPECT_EQ(dotsOf(esc('K', 3)), Dots{});
}

} // namespace
} // namespace stipplex
