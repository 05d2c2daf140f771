// Where control codes and ESC commands leave the head, and where pages end.

#include "tests/support/Printout.h"

#include <gtest/gtest.h>

#include <limits>

namespace stipplex {
namespace {

// Coordinates are in 720ths of an inch from the head's first position, and page is the number of
// pages expected.
struct Move {
    std::string job;
    int x;
    int y;
    std::size_t page = 1;
};

// The probe is printed wherever the job leaves the head, so the last dot on the last page gives
// the position away.
void expectMoves(const std::vector<Move>& moves) {
    for (const auto& [job, x, y, page] : moves) {
        SCOPED_TRACE(testing::PrintToString(job.substr(0, 60)));
        const auto pages = pagesOf(job + probe);
        EXPECT_EQ(pages.size(), page);
        // Taking the last dot of an empty page would be undefined, so the test stops here instead.
        ASSERT_FALSE(pages.back().empty());
        EXPECT_EQ(pages.back().back(), at(x, y));
    }
}

const std::string so = "\x0e";
const std::string si = "\x0f";
const std::string dc2 = "\x12";
const std::string dc4 = "\x14";
const std::string toMargin = esc('$', 0xe0, 0x01); // 480/60 inch

// A line feed keeps the column, while a vertical tab returns to the left. Backspace uses the
// current pitch and stops at 0. Tab stops are eight cells of the current pitch apart: from 360
// with cells of 42, the next multiple of 336 is 672.
TEST(Movement, ControlCodes) {
    expectMoves({
        {"", 0, 0},
        {"AB\r", 0, 0},
        {"AB\n", 144, 120},
        {"AB\v", 0, 120},
        {"AB\n\f", 0, 0, 2},
        {"AB\n\x18", 0, 0, 2},
        {"AB\b", 72, 0},
        {si + "AB\b", 42, 0},
        {si + "A" + dc2 + "\b", 0, 0},
        {"\t", 576, 0},
        {"1234567\t", 576, 0},
        {"12345678\t", 1152, 0},
        {"12345" + si + "\t", 672, 0},
        {esc('D', 2, 0) + "\t", 576, 0},
    });
}

// Underlining is on, so a byte that printed as a space would leave dots. The first group does not
// move the head, and the second moves it by one cell without any ink.
TEST(Movement, BytesWithoutAGlyphTakeACellOrNothing) {
    for (const char byte : bytes(0x00, 0x07, 0x11, 0x13, 0x7f)) {
        EXPECT_EQ(dotsOf(esc('-', 1) + byte + probe), Dots{at(0, 0)}) << +byte;
    }
    for (const char byte : bytes(1, 2, 3, 4, 5, 6, 0x10, 0x15, 0x16, 0x17, 0x19, 0x1a, 0x1c, 0x1d,
                                 0x1e, 0x1f, 0x80, 0x8a, 0x9b, 0x9f)) {
        EXPECT_EQ(dotsOf(esc('-', 1) + byte + probe), Dots{at(72, 0)}) << +byte;
    }
}

// The basic cell is 72 wide, or 60 after ESC M; condensing makes 72 into 42, and double width
// doubles the result. Condensing has no effect on 60 but is remembered, so ESC P brings out 42.
// ESC ! with both bits set does not remember it, hence 72 after ESC P.
TEST(Movement, Pitch) {
    expectMoves({
        {so + "A", 144, 0},
        {si + "A", 42, 0},
        {so + si + "A", 84, 0},
        {so + si + dc2 + "A", 144, 0},
        {so + si + dc4 + "A", 42, 0},
        {esc(0x0e) + esc(0x0f) + "A", 84, 0},
        {esc('M') + si + "A", 60, 0},
        {esc('M') + si + esc('P') + "A", 42, 0},
        {esc('M') + esc('W', '0') + "A", 120, 0},
        {so + esc('W', 0) + "A", 72, 0},
        {esc('!', 0x3d) + "A", 120, 0},
        {esc('!', 0x2c) + "A", 84, 0},
        {esc('!', 0x05) + esc('P') + "A", 72, 0},
        {so + si + esc('M') + esc('!', 0xc2) + "A", 72, 0},
    });
}

// ESC 3 counts in steps of 4 and ESC A in steps of 12. The parameter 0x1b must be taken as 27, not
// as the start of a command. ESC J feeds 200 * 4 at once and leaves the line spacing at 120.
TEST(Movement, LineSpacingAndPaperFeed) {
    expectMoves({
        {esc('0') + "\n", 0, 90},
        {esc('1') + "\v", 0, 70},
        {esc('0') + esc('2') + "\n", 0, 120},
        {esc('3', 0x1b) + "\n", 0, 108},
        {esc('3', 255) + "\n", 0, 1020},
        {esc('A', 255) + "\n", 0, 3060},
        {"A" + esc('J', 200) + "\n", 72, 920},
    });
}

// The low byte comes first: 10, 1 is 266, times 12 is 3192. Relative steps are 6, or 4 after ESC x
// with any value but zero, and are unsigned, so 0xffff moves far to the right and not one step
// back.
TEST(Movement, HeadPositioning) {
    expectMoves({
        {"A" + esc('$', 10, 1), 3192, 0},
        {esc('$', 0xff, 0xff), 786420, 0},
        {"A" + esc('\\', 0xff, 0xff), 72 + 6 * 65535, 0},
        {esc('x', '0') + esc('\\', 1, 0), 4, 0},
        {esc('x', 1) + esc('\\', 0xff, 0xff), 4 * 65535, 0},
        {esc('x', 1) + esc('x', 0) + esc('\\', 1, 0), 6, 0},
        {"A\n" + esc('<'), 0, 120},
    });
}

// The margin is 5760 unless ESC Q sets it, in cells of the pitch at that moment: two cells of 72
// stay 144 even if the text is condensed later. Zero and widths beyond 5760 are ignored, such as
// 81 * 72 = 5832.
TEST(Movement, LineWrapsAsSoonAsTheMarginIsReached) {
    expectMoves({
        {repeat("A", 79), 5688, 0},
        {repeat("A", 80), 0, 120},
        {si + repeat("A", 137), 5754, 0},
        {si + repeat("A", 138), 0, 120},
        {repeat("\t", 10), 0, 120},
        {esc('Q', 2) + "AB", 0, 120},
        {esc('Q', 2) + si + "ABC", 126, 0},
        {esc('Q', 2) + esc('Q', 0) + esc('Q', 81) + "AB", 0, 120},
        {esc('Q', 2) + esc('Q', 80) + "AB", 144, 0},
        {si + esc('Q', 2) + esc('Q', 138) + "AB", 0, 120},
        {si + esc('Q', 137) + repeat("A", 137), 0, 120},
    });
}

TEST(Movement, OnlySomeBytesCheckTheMargin) {
    expectMoves({
        {toMargin + esc(0x0e), 5760, 0},
        {toMargin + esc('J', 1), 5760, 4},
        {toMargin + "\n", 5760, 120},
        {toMargin + "\b", 5688, 0},
        {toMargin + so, 0, 120},
        {toMargin + '\0', 0, 120},
    });
    // The margin is checked after a character has been printed, so the first one beyond it still
    // appears there.
    EXPECT_EQ(dotsOf(toMargin + "L").front(), at(5760, 0));
}

// A page is 66 lines of 120, or 7920. From 7800, feeding 29 * 4 reaches 7916 and stays; reaching
// the end starts a new page with the head at its top left. ESC C does not change the length.
TEST(Movement, PageEndsAfterElevenInches) {
    const std::string toLastLine = repeat("\n", 65);
    expectMoves({
        {"A" + toLastLine, 72, 7800},
        {"A" + toLastLine + "\n", 0, 0, 2},
        {toLastLine + "\v", 0, 0, 2},
        {toLastLine + repeat("A", 80), 0, 0, 2},
        {toLastLine + "A" + esc('J', 29), 72, 7916},
        {toLastLine + "A" + esc('J', 255), 0, 0, 2},
        {esc('C', 1) + "\n\n", 0, 240},
    });
}

TEST(Movement, APageEndedByTheLastByteIsFollowedByAnEmptyOne) {
    EXPECT_EQ(pagesOf(""), std::vector<Dots>(1));
    EXPECT_EQ(pagesOf(probe + "\f"), (std::vector<Dots>{{at(0, 0)}, {}}));
}

TEST(Movement, SettingsOutlastThePageButNotAReset) {
    const std::string settings = so + si + esc('M') + esc('0') + esc('Q', 3) + esc('x', 1) +
                                 esc('-', 1) + esc('R', 1) + esc('S', 1);
    const std::string text = "Some" + esc('\\', 1, 0) + "\ntext";
    EXPECT_EQ(dotsOf(settings + "A\n\f" + text), dotsOf(settings + text));
    // The reset also takes the head back to the top left, without ending the page.
    EXPECT_EQ(pagesOf(settings + "\1\n" + esc('@') + text), pagesOf(text));
    EXPECT_EQ(dotsOf(esc('S', 0) + esc('@') + text), dotsOf(text));
}

TEST(Movement, HeadStopsAtTheLargestPosition) {
    constexpr int largest = std::numeric_limits<std::int32_t>::max();
    // Each command moves by 65535 * 6 = 393210, and the 5462nd is the first to pass the largest
    // 32-bit integer. The head must stay there and not wrap to a negative position.
    const std::string farRight = repeat(esc('\\', 0xff, 0xff), 5462);
    expectMoves({
        {farRight, largest, 0},
        {farRight + probe, largest, 0},
        {farRight + esc('*', 32, 1, 0, 0, 0, 0), largest, 0},
        {farRight + "A", 0, 120},
        {farRight + "\t", 0, 120},
    });
}

} // namespace
} // namespace stipplex
