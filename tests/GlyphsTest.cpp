/*
 * Prints short jobs and checks which dots each character strikes, in what order and at which exact
 * positions. Most tests turn the dots into a small text picture with pictureOf and compare it with
 * a drawn one, while others compare the dots of two jobs that must print alike. Cells are ten
 * columns wide, and the underline lies in row 8, counted from 0. The checksum near the end covers
 * the shapes that no other test draws.
 */
#include "tests/support/Printout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace stipplex {
namespace {

using Picture = std::vector<std::string>;

/// The first character cell as text, with the number of strikes at each place.
Picture pictureOf(const std::string& job, float pitch = 72) {
    // The first cell starts at x 96 and y 160, with rows 12 apart and columns an eleventh of the
    // pitch. At pitch 72, x 102.545 gives 6.545 * 11 / 72, which rounds to column 1. The picture
    // ends at the last row with a dot, so a space gives an empty one.
    Picture picture;
    for (const Dot& dot : dotsOf(job)) {
        const auto row = static_cast<std::size_t>((dot.y - 160) / 12);
        const auto column = static_cast<std::size_t>(std::lround((dot.x - 96) * 11 / pitch));
        picture.resize(std::max(picture.size(), row + 1), "..........");
        // A dot beyond the tenth column throws, so a job with a second visible character does not
        // pass unnoticed.
        char& strikes = picture[row].at(column);
        strikes = strikes == '.' ? '1' : static_cast<char>(strikes + 1);
    }
    return picture;
}

const std::string blank = "..........";

TEST(Glyphs, AreStruckRowByRowFromTheLeft) {
    EXPECT_EQ(pictureOf("R"), (Picture{
                                  "1.1.1.1...",
                                  "1.......1.",
                                  "1.......1.",
                                  "1.1.1.1...",
                                  "1.....1...",
                                  "1......1..",
                                  "1.......1.",
                              }));
    // Double width and underline add dots, and these too must come in order of row and then
    // column.
    EXPECT_TRUE(std::ranges::is_sorted(dotsOf("\x0e" + esc('-', 1) + "R"), {},
                                       [](const Dot& dot) { return std::pair(dot.y, dot.x); }));
}

TEST(Glyphs, PositionsRoundToSinglePrecisionAtEachStep) {
    // Every step in double precision is exact here, so only the casts round.
    for (const auto& [mode, pitch] :
         {std::pair{0, 72}, {1, 60}, {4, 42}, {32, 144}, {33, 120}, {36, 84}}) {
        // The width is rounded to a float first and then multiplied, as rounding only the final
        // product could give another position.
        const double width = static_cast<float>(pitch / 11.0);
        for (int cell = 0; cell * pitch < 5760; ++cell) {
            // The leading spaces are not underlined and leave no dots, so just the last cell
            // prints, with all ten columns in row 8, at 8 * 12 = 96. The loop ends before the
            // line's width of 5760.
            const Dots dots = dotsOf(esc('!', mode) + repeat(" ", cell) + esc('-', 1) + " ");
            std::set<Dot> expected;
            for (int column = 0; column <= 9; ++column) {
                const double offset = static_cast<float>(column * width);
                expected.insert(at(cell * pitch + offset, 96));
            }
            // Comparing sets ignores the repeated strikes of double width.
            ASSERT_EQ(std::set(dots.begin(), dots.end()), expected) << pitch << ", cell " << cell;
        }
    }
}

TEST(Glyphs, DoubleWidthGivesEachDotATwin) {
    EXPECT_EQ(pictureOf("\x0e^", 144), (Picture{"....11....", "..11..11..", "11......11"}));
    // Each twin lands one column to the right, on top of the next underline dot, so columns 1 to 9
    // are struck twice. The last column's twin would leave the cell and is dropped.
    EXPECT_EQ(pictureOf("\x0e" + esc('-', 1) + " ", 144).at(8), "1222222222");
}

// The descender of "g" reaches the underline's row, yet no place there is struck twice. The digit
// '0' switches underlining on, since any value but zero does.
TEST(Glyphs, UnderlineTakesTheLastRow) {
    Picture underlined = pictureOf("g");
    underlined.at(8) = "1111111111";
    EXPECT_EQ(pictureOf(esc('-', '0') + "g"), underlined);
    EXPECT_EQ(pictureOf(esc('-', 1) + "\xa0").at(8), underlined.at(8));
}

TEST(Glyphs, SelectingAPrintModeKeepsUnderlineScriptAndCharacterSet) {
    for (const int script : {0, 1}) {
        const std::string style = esc('-', 1) + esc('S', script) + esc('R', 1);
        EXPECT_EQ(dotsOf(style + esc('!', 0) + "g"), dotsOf(style + "g"));
    }
}

// Rows are joined two by two into four. Script 0 keeps them at the top, script 1 moves them down
// by four rows, and the later command wins.
TEST(Glyphs, ScriptsMergeRowsInPairs) {
    const Picture small = {"..11.11...", "11.....11.", "1.1.1.1.1.", "1.......1."};
    Picture lowered(4, blank);
    lowered.insert(lowered.end(), small.begin(), small.end());
    EXPECT_EQ(pictureOf(esc('S', 1) + esc('S', 0) + "A"), small);
    EXPECT_EQ(pictureOf(esc('S', 0) + esc('S', 1) + esc('G') + "A"), lowered);
    EXPECT_EQ(pictureOf(esc('S', 0) + "_"), Picture{});

    // Under a script the underline is left with a dot in the last column only.
    lowered.emplace_back(".........1");
    EXPECT_EQ(pictureOf(esc('S', 1) + esc('-', 1) + "A"), lowered);
}

// These either have no effect on dots or undo what came before. Unlike for underlining, the digits
// '0' and '1' select no script but end the current one.
TEST(Glyphs, ModesThatLeaveTextPlain) {
    for (const std::string& modes : {
             esc('E') + esc('G') + esc('x', 1),
             esc('F') + esc('!', 0x98),
             esc('-', 1) + esc('-', 0),
             esc('S', 0) + esc('T'),
             esc('S', 1) + esc('T'),
             esc('S', 0) + esc('H'),
             esc('S', 1) + esc('H'),
             esc('S', 1) + esc('S', '0'),
             esc('S', 0) + esc('S', '1'),
             esc('S', 0x80),
         }) {
        EXPECT_EQ(dotsOf(modes + "Ag"), dotsOf("Ag")) << testing::PrintToString(modes);
    }
}

// Set 0 has Latin letters in the lower half and Cyrillic in the upper, set 1 swaps them, and any
// other number gives Cyrillic in both. Codes below 0x40 are the same in every set and half.
TEST(Glyphs, CharacterSetsArrangeTheSameLetters) {
    const auto glyph = [](int set, int code) { return dotsOf(esc('R', set) + bytes(code)); };
    for (const int set : {0, 1, 2, 0x31, 255}) {
        for (int code = 0x20; code <= 0x7e; ++code) {
            const Dots latin = glyph(0, code);
            const Dots cyrillic = code < 0x40 ? latin : glyph(0, code + 0x80);
            EXPECT_EQ(glyph(set, code), set == 0 ? latin : cyrillic) << set << ", " << code;
            EXPECT_EQ(glyph(set, code + 0x80), set == 1 ? latin : cyrillic) << set << ", " << code;
        }
    }
    EXPECT_EQ(glyph(0, 0xff), dotsOf("!"));
    EXPECT_EQ(pictureOf(esc('R', 1) + "\xff").at(3), "1...1...1."); // the slash through the O
}

TEST(Glyphs, CyrillicLettersHaveTheirKoi8Codes) {
    // аеорсу АЕКМНОРСТ
    EXPECT_EQ(dotsOf("\xc1\xc5\xcf\xd2\xd3\xd5 \xe1\xe5\xeb\xed\xee\xef\xf2\xf3\xf4"),
              dotsOf("aeopcy AEKMHOPCT"));
    EXPECT_EQ(pictureOf("\xfe").at(3), "..1.1.1.1."); // Ч, the last one
}

// After changing a glyph on purpose, look at the sampler, then put the new checksum here.
TEST(Glyphs, NoDotOfTheFontChangesUnnoticed) {
    // Unsigned arithmetic wraps around, so the result is the same everywhere. Strike counts are
    // part of it, not only the places.
    std::uint32_t checksum = 0;
    const auto add = [&](const std::string& job) {
        for (const std::string& row : pictureOf(job)) {
            for (const char place : row) {
                checksum = checksum * 31 + static_cast<std::uint32_t>(place);
            }
        }
    };
    for (const int set : {0, 1}) {
        // Set 1 starts at 0x40, as its lower codes would repeat those of set 0.
        for (int code = set == 0 ? 0x20 : 0x40; code <= 0x7e; ++code) {
            add(esc('R', set) + bytes(code));
        }
    }
    add(esc('R', 1) + "\xff");
    EXPECT_EQ(checksum, 0xeb0dec19U);
}

TEST(Glyphs, EveryCharacterOfAnAlphabetLooksDifferent) {
    for (const auto& [first, last] : {std::pair{0x20, 0x7e}, {0xa0, 0xfe}}) {
        // Each range needs its own set, because digits and signs look the same in both.
        std::set<Picture> seen;
        for (int code = first; code <= last; ++code) {
            EXPECT_TRUE(seen.insert(pictureOf(bytes(code))).second) << code;
        }
    }
}

} // namespace
} // namespace stipplex
