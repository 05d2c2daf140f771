// Times the converter, as a whole process, against the work that no converter could avoid: copying
// the finished document for PostScript and SVG, and compressing the page contents for PDF.

#include "tests/support/PdfReader.h"
#include "tests/support/Workspace.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

using namespace stipplex;

namespace {

constexpr const char* converter = STIPPLEX_PROGRAM_DIR "/Stipplex";
constexpr std::array formats = {"-ps", "-svg", "-pdf"};
constexpr int rounds = 5;

void require(bool ok, const char* step) {
    if (!ok) {
        std::fprintf(stderr, "The benchmark failed at: %s\n", step);
        std::exit(EXIT_FAILURE);
    }
}

// Makes lines of random words until there are at least `length` bytes, so the text may run over by
// part of a line. The generator keeps its default seed, which gives the same job on every run and
// keeps results comparable.
std::string prose(std::size_t length) {
    constexpr std::array words = {
        "the",     "head",   "moves",  "across",  "paper", "and",  "strikes", "a",
        "ribbon,", "which",  "leaves", "dots",    "of",    "ink",  "in",      "rows.",
        "Every",   "letter", "is",     "quickly", "made",  "from", "just",    "17",
    };
    std::minstd_rand random;
    std::string text;
    while (text.size() < length) {
        std::string line;
        // The longest word takes eight characters with its space, so a line ends up with 70 to 77
        // characters before CR LF.
        while (line.size() < 70) {
            line += words[random() % words.size()];
            line += ' ';
        }
        text += line + "\r\n";
    }
    return text;
}

/// Bands of 24 by 1440 dots at 180 to the inch, 82 of which fill a page.
std::string noise(int bands) {
    std::mt19937 random;
    // An octal escape takes at most three digits, so this is ESC, the character "3" and the byte
    // 24: the line spacing equals the height of a band.
    std::string job = "\0333\x18";
    for (int band = 0; band < bands; ++band) {
        // The last two bytes are the number of columns, low byte first: 0xa0 + 5 * 256 = 1440. It
        // must agree with the 3 * 1440 data bytes below, three for each column of 24 dots.
        job += "\033*\x27\xa0\x05";
        std::generate_n(std::back_inserter(job), 3 * 1440,
                        [&] { return static_cast<char>(random()); });
        job += "\r\n";
    }
    return job;
}

// Runs from its construction, on a clock that does not jump when the system time is set.
class Stopwatch {
public:
    double seconds() const { return std::chrono::duration<double>(Clock::now() - start).count(); }

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point start = Clock::now();
};

struct Cost {
    double seconds;
    double peakMebibytes;
};

// Opens a new descriptor on each call, which its receiver has to close.
int discard() {
    return ::open("/dev/null", O_WRONLY);
}

/// Runs a command with the descriptor, which it closes, as standard output.
Cost run(std::vector<const char*> command, int output) {
    // `execvp` finds the end of the arguments by a null pointer.
    command.push_back(nullptr);
    const Stopwatch stopwatch;
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(output, STDOUT_FILENO);
        ::dup2(discard(), STDERR_FILENO);
        ::execvp(command[0], const_cast<char* const*>(command.data()));
        // Reached only when the program could not be started. `_Exit` keeps the child from
        // flushing output buffers copied from the parent, and the failing status stops the
        // benchmark in the parent.
        std::_Exit(EXIT_FAILURE);
    }
    int status = 0;
    rusage usage{};
    // `wait4` gives the usage of this one child, where `getrusage` would mix all the children
    // waited for. A status of zero means a normal exit with code 0.
    require(child > 0 && ::wait4(child, &status, 0, &usage) == child && status == 0, command[0]);
    // Linux gives the peak in units of 1024 bytes, so 4096 becomes 4 MiB.
    const Cost cost{stopwatch.seconds(), static_cast<double>(usage.ru_maxrss) / 1024};
    ::close(output);
    return cost;
}

// Only the calls to `compress` are timed; parsing the PDF and allocating the buffers stay outside
// the sum.
double secondsToCompress(const std::string& pdf) {
    const PdfPages pages = readPdf(pdf);
    require(pages.problem.empty(), "reading the PDF back");
    double seconds = 0;
    for (const std::string& content : pages.contents) {
        // With this much room the result cannot fail to fit. `compress` reads the room from
        // `length` and then stores the compressed size there.
        uLongf length = compressBound(content.size());
        std::vector<Bytef> compressed(length);
        const auto* const text = reinterpret_cast<const Bytef*>(content.data());
        const Stopwatch stopwatch;
        require(compress(compressed.data(), &length, text, content.size()) == Z_OK, "zlib");
        seconds += stopwatch.seconds();
    }
    return seconds;
}

void reportGrowth(const char* format) {
    const Cost small = run({converter, format, "prose"}, discard());
    // This input is ten times as long, so a time ratio near 10 means that time grows in step with
    // the input.
    const Cost large = run({converter, format, "long-prose"}, discard());
    std::printf("%-6s %8.1f MiB %8.1f MiB %14.1f x\n", format, small.peakMebibytes,
                large.peakMebibytes, large.seconds / small.seconds);
}

void reportSpeed(const Workspace& workspace, const char* job, const char* format) {
    const bool pdf = std::string_view(format) == "-pdf";
    double best = std::numeric_limits<double>::max();
    double floor = best;
    for (int round = 0; round < rounds; ++round) {
        // The converter must run first in each round: it writes the document that the floor then
        // reads. The minimum is kept because other load on the machine tends to add time.
        best = std::min(best, run({converter, format, job}, workspace.create("document")).seconds);
        floor = std::min(
            floor, pdf ? secondsToCompress(workspace.read("document"))
                       : run({"dd", "bs=64k", "if=document"}, workspace.create("copy")).seconds);
    }
    std::printf("%-6s %-6s %7.3f s %7.3f s (%-4s) %6.2f x\n", job, format, best, floor,
                pdf ? "zlib" : "dd", best / floor);
}

} // namespace

int main() {
    const Workspace workspace;
    // Child processes inherit this directory, which lets the commands name their files without a
    // path.
    std::filesystem::current_path(workspace.path("."));
    workspace.write("prose", prose(300'000));
    workspace.write("long-prose", prose(3'000'000));
    workspace.write("noise", noise(2 * 82));

    // Memory comes first, while this process is small: a child's peak includes what it inherited.
    std::puts("Peak memory on 300 KB and 3 MB of prose, and the time for 3 MB against 300 KB");
    for (const char* format : formats) {
        reportGrowth(format);
    }

    std::printf("\nTime to write a new file, its floor, and their ratio (best of %d)\n", rounds);
    for (const char* job : {"prose", "noise"}) {
        for (const char* format : formats) {
            reportSpeed(workspace, job, format);
        }
    }
}
