// Failures that take something happening between the passes, or a limit too large to reach.

#include "app/Passes.h"
#include "drivers/OutputDriverPostScript.h"
#include "tests/support/Workspace.h"

#include <gmock/gmock.h>

#include <sstream>

#include <unistd.h>

namespace stipplex {
namespace {

using testing::HasSubstr;
using testing::Not;

struct Passes : testing::Test {
    ~Passes() override { ::close(output); }

    /// Counts a job of two pages, does something to it, and expects the output pass to fail.
    /// Returns the messages of that pass.
    std::string messagesAfter(auto interference) {
        workspace.write("job", "AAAA\fBBBB");
        const auto counted = countPages(job.c_str(), console);
        interference();
        // Counting writes messages too, so they are cleared to leave those of the output pass
        // alone.
        messages.str("");
        EXPECT_FALSE(writePages(job.c_str(), counted.value(), driver, console));
        // The end mark must be missing, so that a broken document cannot pass for a complete one.
        EXPECT_THAT(workspace.read("document"), Not(HasSubstr("%%EOF")));
        return messages.str();
    }

    // The order of these members matters: job and output are made from the workspace, the console
    // takes output and messages, and the driver takes the console's document stream.
    Workspace workspace;
    std::filesystem::path job = workspace.path("job");
    int output = workspace.create("document");
    std::ostringstream messages;
    Console console{output, messages};
    OutputDriverPostScript driver{console.document()};
};

TEST_F(Passes, InputThatIsRemoved) {
    EXPECT_EQ(messagesAfter([&] { remove(job); }), "Failed to open the input file.\n");
    EXPECT_EQ(workspace.read("document"), "");
}

TEST_F(Passes, InputThatBecomesUnreadable) {
    EXPECT_EQ(messagesAfter([&] {
                  remove(job);
                  // The link opens, but reading the start of the process's own memory fails
                  // because nothing is mapped there. That gets past the check for opening and
                  // fails in the middle of page 1.
                  std::filesystem::create_symlink("/proc/self/mem", job);
              }),
              "Page 1 \r\nFailed to read the input file.\n");
}

TEST_F(Passes, InputThatChanges) {
    // The job counted was nine bytes in two pages. The first two changes keep the nine bytes but
    // make one page and five, so the size alone would not reveal them; the last two keep two pages
    // but are a byte shorter and a byte longer.
    for (const auto& change : {std::pair{"AAAA BBBB", "Page 1 \r"},
                               {"A\fB\fC\fD\fE", "Page 1 \rPage 2 \r"},
                               {"AAAA\fBBB", "Page 1 \rPage 2 \r"},
                               {"AAAA\fBBBBB", "Page 1 \rPage 2 \r"}}) {
        EXPECT_EQ(messagesAfter([&] { workspace.write("job", change.first); }),
                  change.second + std::string("\nThe input file changed during the conversion.\n"));
    }
}

TEST_F(Passes, DriverThatFailsTheStream) {
    EXPECT_EQ(messagesAfter([&] { console.document().setstate(std::ios::badbit); }),
              "Page 1 \r\nFailed to write the output.\n");
}

TEST_F(Passes, TooManyPages) {
    // Two form feeds separate three empty pages. A limit of 3 accepts them and 2 does not, so the
    // limit itself is still allowed.
    workspace.write("job", "\f\f");
    EXPECT_TRUE(countPages(job.c_str(), console, 3));
    EXPECT_FALSE(countPages(job.c_str(), console, 2));
    EXPECT_EQ(messages.str(), "Pages total: 3\nThe input file has too many pages.\n");
}

} // namespace
} // namespace stipplex
