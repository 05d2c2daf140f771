// The real program, run from a shell.

#include "tests/support/PdfReader.h"
#include "tests/support/Printout.h"
#include "tests/support/Workspace.h"

#include <gmock/gmock.h>

#include <csignal>

namespace stipplex {
namespace {

using testing::EndsWith;
using testing::StartsWith;

// Checks the first line against the banner's pattern, with any date and time, and returns the
// rest. Without a newline, npos + 1 wraps to 0, so the empty prefix fails the match and the whole
// text comes back.
std::string afterBanner(const std::string& text) {
    const std::size_t end = text.find('\n') + 1;
    EXPECT_THAT(text.substr(0, end),
                testing::MatchesRegex("Stipplex utility  by Orvelin  [A-Z][a-z]{2} [ 1-3][0-9] "
                                      "[0-9]{4} [0-9]{2}:[0-9]{2}:[0-9]{2}\n"));
    return text.substr(end);
}

// The default job makes two pages: one with the probe's dot, and an empty one after the form feed.
struct Program : testing::Test, Workspace {
    Program() { write("job", probe + "\f"); }

    // Where the command itself redirects the output, the check for empty output says nothing about
    // what was written.
    void expectFailure(const std::string& command, const std::string& messages) const {
        SCOPED_TRACE(command);
        const Outcome outcome = run(command);
        EXPECT_EQ(outcome.status, 1);
        EXPECT_EQ(outcome.out, "");
        EXPECT_EQ(afterBanner(outcome.err), messages);
    }
};

TEST_F(Program, ReportsItsProgress) {
    const Outcome outcome = run("Stipplex job");
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(afterBanner(outcome.err), "Pages total: 2\nPage 1 \rPage 2 \r\n");
}

// With both streams in one pipe, the text shows the order of the writes: the page's circle comes
// after "Page 1 " and before the carriage return that ends that message.
TEST_F(Program, DocumentAndMessagesInterleaveInTheOrderWritten) {
    EXPECT_EQ(afterBanner(run("Stipplex -svg job 2>&1").out),
              "Pages total: 2\n"
              "<?xml version=\"1.0\"?>\r\n"
              "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.0\">\r\n"
              "Page 1 <circle cx=\"9.6\" cy=\"16\" r=\"0.6\" />\r\n\r"
              "Page 2 \r\n"
              "</svg>\r\n");
}

// Options ignore case and may start with a dash or a slash. The second file name is never opened,
// or "missing" would fail the run.
TEST_F(Program, TheLastOptionAndTheFirstFileCount) {
    std::filesystem::create_symlink("job", path("link"));
    for (const auto& [arguments, start] : {std::pair{"job", "%!PS"},
                                           {"-svg /Ps link", "%!PS"},
                                           {"-pdf -SVG job", "<?xml"},
                                           {"job missing /pdf", "%PDF"}}) {
        const Outcome outcome = run(std::string("Stipplex ") + arguments);
        EXPECT_EQ(outcome.status, 0) << arguments;
        EXPECT_THAT(outcome.out, StartsWith(start)) << arguments;
    }
}

TEST_F(Program, WrongArgumentsBringTheUsage) {
    const std::string usage = "Usage:\n"
                              "\tStipplex [options] InputFile > OutputFile\n"
                              "Options:\n"
                              "\t-ps\tPostScript output with multipage support\n"
                              "\t-svg\tSVG output, no multipage support\n"
                              "\t-pdf\tPDF output with multipage support\n";
    expectFailure("Stipplex", "Input file is not specified.\n" + usage);
    expectFailure("Stipplex -pdf", "Input file is not specified.\n" + usage);
    expectFailure("Stipplex -x -y", "Unknown option: -x\n" + usage);
    // A leading slash marks an option, so even an absolute path is refused as an unknown one.
    for (const std::string option : {"-", "/", "-p", "-PS2", "--pdf", "/some/job"}) {
        expectFailure("Stipplex job " + option, "Unknown option: " + option + "\n" + usage);
    }
}

TEST_F(Program, OnlyARegularFileIsOpened) {
    // An empty name still counts as the first file. Opening a fifo without a writer could block,
    // and /dev/zero never ends. The links are needed because a path with a leading slash would be
    // taken for an option.
    for (const char* command : {
             "Stipplex missing",
             "Stipplex '' job",
             "Stipplex .",
             "mkfifo fifo; Stipplex fifo",
             "ln -s /dev/zero device; Stipplex device",
             "ln -s /dev/stdin pipe; Stipplex pipe < <(cat job)",
         }) {
        expectFailure(command, "Failed to open the input file.\n");
    }
}

TEST_F(Program, EveryByteOfTheInputIsRead) {
    // The later blocks begin with 0xff, which as a signed char would pass for the end of the file.
    write("job", esc('D') + repeat("\xff", 200'000) + '\0' + "\f\f");
    EXPECT_THAT(afterBanner(run("Stipplex job").err), StartsWith("Pages total: 3\n"));

    write("job", "\f"); // a read that brings a single byte
    EXPECT_THAT(afterBanner(run("Stipplex job").err), StartsWith("Pages total: 2\n"));
}

TEST_F(Program, AReadErrorIsNotTheEndOfTheInput) {
    // A regular file that opens, but has nothing mapped at its start.
    expectFailure("ln -s /proc/self/mem memory; Stipplex memory",
                  "Failed to read the input file.\n");
}

// The job has two pages, so the absence of "Page 2" shows that the run stopped early.
TEST_F(Program, AWriteErrorStopsTheRunAfterThePage) {
    for (const std::string tail : {"-ps >/dev/full", "-pdf >/dev/full", "-svg >&-"}) {
        expectFailure("Stipplex job " + tail,
                      "Pages total: 2\nPage 1 \r\nFailed to write the output.\n");
    }
}

TEST_F(Program, AWriteErrorAtTheVeryLastByteIsNoticed) {
    // Pads the file so that the appended document ends at byte 1025, one past the limit of 1024
    // that ulimit sets. Ignoring XFSZ turns the signal at the limit into a failed write.
    write("full", std::string(1024 + 1 - run("Stipplex job").out.size(), ' '));
    expectFailure("trap '' XFSZ; ulimit -f 1; Stipplex job >>full",
                  "Pages total: 2\nPage 1 \rPage 2 \r\nFailed to write the output.\n");
}

TEST_F(Program, AClosedPipeEndsItBySignal) {
    write("job", repeat("M", 10'000));
    // true exits without reading, so writing to the pipe raises SIGPIPE. env restores the signal's
    // default action, which the process may have inherited as ignored.
    EXPECT_EQ(run("env --default-signal=PIPE Stipplex job | true").status, 128 + SIGPIPE);
}

TEST_F(Program, AppendingToTheInputDoesNotFillTheDisk) {
    // Without line spacing, the text that comes back in would never end the page.
    for (const std::string& job : {std::string("A"), esc('3', 0)}) {
        write("job", job);
        // The size limit is only a backstop that keeps a failing run from growing the file without
        // end.
        expectFailure("ulimit -f 10000; Stipplex job >>job",
                      "Pages total: 1\nPage 1 \r\nThe input file changed during the conversion.\n");
    }
}

#ifndef STIPPLEX_SANITIZE // AddressSanitizer cannot start under a limit on address space.
TEST_F(Program, RunningOutOfMemoryIsReported) {
    // With zero line spacing, wrapped lines stay on the same page, whose content the PDF driver
    // holds in memory until the page ends.
    write("job", esc('3', 0) + repeat("M", 1'000'000)); // one page, with 500 MB of content
    expectFailure("ulimit -v 50000; Stipplex -pdf job >document",
                  "Pages total: 1\nPage 1 \nOut of memory.\n");
    // Page 1's content is object 2 * 1 + 3 = 5, so the document stops inside that object's header.
    EXPECT_THAT(read("document"), EndsWith("5 0 obj<<"));
}
#endif

TEST_F(Program, PdfIsTheSameInANewFileAPipeAndAnOldFile) {
    write("job", repeat("Enough text to fill the output buffer. ", 150));
    const std::string document = run("Stipplex -pdf job").out;
    EXPECT_EQ(readPdf(document).problem, "");
    // A pipe cannot report a file position, so the offsets must come from counting bytes.
    // EXPECT_TRUE keeps a failure from printing both documents.
    EXPECT_TRUE(run("Stipplex -pdf job | cat").out == document);
    // Three bytes precede the document here, yet its cross-reference offsets must still count from
    // its own start.
    EXPECT_TRUE(run("printf old >file; Stipplex -pdf job >>file; cat file").out ==
                "old" + document);
}

TEST_F(Program, TheSamplerIsOneSheetAndMatchesItsSource) {
    // cmp demands that the script reproduce the stored job byte for byte; only then is that job
    // converted.
    const Outcome outcome = run("cd '" STIPPLEX_SOURCE_DIR "/examples' &&"
                                " ./sampler.sh | cmp - sampler.prn && Stipplex sampler.prn");
    EXPECT_EQ(outcome.status, 0);
    EXPECT_THAT(outcome.err, EndsWith("\nPages total: 1\nPage 1 \r\n"));
}

} // namespace
} // namespace stipplex
