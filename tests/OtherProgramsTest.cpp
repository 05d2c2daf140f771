// Our documents as other programs read them, and another program's jobs as we read them.

#include "tests/support/Printout.h"
#include "tests/support/Workspace.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <set>

namespace stipplex {
namespace {

using Pixel = std::pair<long, long>;
using Pixels = std::set<Pixel>;

/// Pages are rendered at 144 pixels to the inch, which makes a dot 2.4 pixels wide.
constexpr float unitsPerPixel = 5;

/// Takes the next picture from a stream of binary graymaps, and returns its dark pixels.
Pixels readInk(std::istream& graymaps) {
    std::string line;
    std::getline(graymaps, line); // "P5"
    while (std::getline(graymaps, line) && line.starts_with('#')) {
    }
    long width = 0;
    long height = 0;
    std::istringstream(line) >> width >> height;
    std::getline(graymaps, line); // "255"
    EXPECT_GT(width * height, 0);

    std::string grays(static_cast<std::size_t>(width * height), '\0');
    graymaps.read(grays.data(), width * height);
    Pixels ink;
    for (long index = 0; const char gray : grays) {
        if (static_cast<unsigned char>(gray) < 128) {
            ink.emplace(index % width, index / width);
        }
        ++index;
    }
    return ink;
}

/// Expects ink at the center of every dot on the sheet, and none that is far from them all.
void expectInkAtDots(const Pixels& ink, const Dots& dots, long pixelsRaised) {
    Pixels centers;
    Pixels surroundings;
    for (const Dot& dot : dots) {
        const auto x = static_cast<long>(dot.x / unitsPerPixel);
        const auto y = static_cast<long>(dot.y / unitsPerPixel) - pixelsRaised;
        if (dot.x < 5950) {
            centers.emplace(x, y);
        }
        for (int near = 0; near < 25; ++near) {
            surroundings.emplace(x + near % 5 - 2, y + near / 5 - 2);
        }
    }
    EXPECT_TRUE(std::ranges::includes(ink, centers)) << "a dot is missing";
    EXPECT_TRUE(std::ranges::includes(surroundings, ink)) << "there is stray ink";
}

struct OtherPrograms : testing::Test, Workspace {
    /// The output of a command that must succeed without a complaint.
    std::string outputOf(const std::string& command) const {
        const Outcome outcome = run(command);
        EXPECT_EQ(outcome.status, 0) << command;
        EXPECT_EQ(outcome.err, "") << command;
        return outcome.out;
    }

    void convert(const std::string& job, const std::string& format) const {
        write("job", job);
        EXPECT_EQ(run("Stipplex " + format + " job >document").status, 0);
    }

    void expectRendering(const std::string& job, const std::string& renderer,
                         long pixelsRaised) const {
        std::istringstream graymaps(outputOf(renderer));
        for (const Dots& page : pagesOf(job)) {
            expectInkAtDots(readInk(graymaps), page, pixelsRaised);
        }
        EXPECT_EQ(graymaps.peek(), EOF) << "there are too many pages";
    }

    const std::vector<std::string> jobs = {
        "",
        "First page\f" + repeat("Line after line\r\n", 70) + "\f",
        esc('*', 39, 200, 0) + repeat("any picture!", 50) + "\r\n" + esc('K', 4, 0, 1, 2, 4, 255),
        "Far away:" + repeat(esc('\\', 0xff, 0xff), 26) + "A",
    };
};

TEST_F(OtherPrograms, QpdfAndPopplerReadOurPdf) {
    for (const std::string& job : jobs) {
        convert(job, "-pdf");
        outputOf("qpdf --check document");
        expectRendering(job, "pdftoppm -gray -r 144 document", 0);
    }
}

TEST_F(OtherPrograms, GhostscriptRendersOurPostScript) {
    for (const std::string& job : jobs) {
        convert(job, "-ps");
        expectRendering(job, "gs -q -sDEVICE=pgmraw -sPAPERSIZE=a4 -r144 -o - document",
                        2L * (850 - 842));
    }
}

TEST_F(OtherPrograms, XmllintReadsOurSvg) {
    for (const std::string& job : jobs) {
        convert(job, "-svg");
        std::size_t dots = 0;
        for (const Dots& page : pagesOf(job)) {
            dots += page.size();
        }
        const std::string circles =
            outputOf(R"(xmllint --xpath 'count(/*/*[name() = "circle"])' document)");
        EXPECT_EQ(std::strtoul(circles.c_str(), nullptr, 10), dots);
    }
}

/// In order, and shifted so that the first lies at (0, 0).
Dots normalized(Dots dots) {
    std::ranges::sort(dots, std::less<>());
    const Dot first = dots.at(0);
    for (Dot& dot : dots) {
        dot = {dot.x - first.x, dot.y - first.y, dot.radius};
    }
    return dots;
}

TEST_F(OtherPrograms, GhostscriptsPrintJobsComeBackDotForDot) {
    // Noise, an inch in from the left: Ghostscript clips its own margin, and would step over blank
    // runs with tab stops, which this printer ignores.
    constexpr int size = 96;
    for (const int dotsPerInch : {60, 180}) {
        std::mt19937 random;
        std::ostringstream page;
        Dots sent;
        page << "72 576 translate 72 " << dotsPerInch << " div dup scale\n"
             << size << ' ' << size << " true [1 0 0 -1 0 0] <" << std::hex;
        for (int pixel = 0; pixel < size * size; pixel += 4) {
            const auto nibble = random() % 16;
            page << nibble;
            for (int bit = 0; bit < 4; ++bit) {
                if ((nibble & (8U >> bit)) != 0) {
                    const int step = 720 / dotsPerInch;
                    sent.push_back(at((pixel % size + bit) * step, pixel / size * step));
                }
            }
        }
        page << "> imagemask showpage\n";
        write("page.ps", page.str());

        const std::string job = outputOf("gs -q -sDEVICE=epson -sPAPERSIZE=letter -o - -r" +
                                         std::to_string(dotsPerInch) + " page.ps");
        EXPECT_EQ(normalized(pagesOf(job).front()), normalized(sent)) << dotsPerInch;
    }
}

} // namespace
} // namespace stipplex
