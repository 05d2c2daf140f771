// Commands that do nothing must still consume exactly their own bytes.

#include "tests/support/Printout.h"

#include <gtest/gtest.h>

namespace stipplex {
namespace {

// The text behind the command reveals a wrong length: one byte too many swallows the B, and one
// too few prints or executes a parameter. The second line shows that line spacing and column are
// untouched.
void expectSkipped(const std::string& command) {
    EXPECT_EQ(pagesOf("A" + command + "BC\nD"), pagesOf("ABC\nD"))
        << testing::PrintToString(command);
}

TEST(IgnoredCommands, KnownParametersAreSkipped) {
    for (const char command : std::string("\x19 /NUtwC")) {
        // A form feed as the parameter would start a new page if it were not consumed.
        expectSkipped(esc(command, '\f'));
    }
    expectSkipped(esc(':', 'x', 0, 'z'));
    // A zero after C announces one more byte.
    expectSkipped(esc('C', 0, 'x'));
    expectSkipped(esc('B', 0));
    // The lists of B and D run up to a zero, whatever control codes they contain and however long
    // they are.
    expectSkipped(esc('B', 'x', '\f', 0x1b, 0));
    expectSkipped(esc('D') + repeat("x", 300) + '\0');
}

TEST(IgnoredCommands, AnyOtherCommandIsOneByte) {
    const std::string executed = "\x0e\x0f!$*-0123<@AEFGHJKLMPQRSTWYZ\\x";
    const std::string withParameters = "\x19 /NUtw:CBD";
    for (int command = 0; command <= 0xff; ++command) {
        if ((executed + withParameters).find(static_cast<char>(command)) == std::string::npos) {
            expectSkipped(esc(command));
        }
    }
}

TEST(IgnoredCommands, NoCommandCutOffByTheEndOfTheInputPrintsAnything) {
    EXPECT_EQ(pagesOf("A" + esc()), pagesOf("A"));
    // Without its closing zero the list takes everything that is left, even the form feed.
    EXPECT_EQ(pagesOf("A" + esc('D') + "never\fended"), pagesOf("A"));
    for (int command = 0; command <= 0xff; ++command) {
        EXPECT_EQ(pagesOf("A" + esc(command)), pagesOf("A")) << command;
    }
}

} // namespace
} // namespace stipplex
