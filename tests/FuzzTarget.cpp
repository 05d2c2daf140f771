// Sends any bytes through both passes and all three drivers, by way of real files.

#include "app/CommandLine.h"
#include "app/Passes.h"
#include "tests/support/PdfReader.h"
#include "tests/support/Workspace.h"

#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <sstream>

#include <unistd.h>

using namespace stipplex;

namespace {

// Aborting makes the fuzzer keep the input that led here, and unlike assert it also works in
// builds that define NDEBUG.
void require(bool ok, std::string_view problem) {
    if (!ok) {
        std::cerr << problem << '\n';
        std::abort();
    }
}

// The search goes on one character after each match, so overlapping matches would count
// separately; the texts searched for here cannot overlap themselves.
std::size_t occurrences(std::string_view text, std::string_view part) {
    std::size_t count = 0;
    for (auto at = text.find(part); at != text.npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

struct Conversion {
    std::size_t pages;
    std::string document;
};

// Runs the whole conversion of the job file: the first pass counts the pages, and the second needs
// that count to write the document. Any input at all must convert, so a failure of either pass
// aborts with the console's messages.
Conversion convert(const Workspace& workspace, OutputDriverType type) {
    const auto job = workspace.path("job");
    const int output = workspace.create("document");
    std::ostringstream messages;
    Console console(output, messages);
    const auto driver = makeOutputDriver(type, console.document());
    const auto counted = countPages(job.c_str(), console);
    const bool written = counted && writePages(job.c_str(), *counted, *driver, console);
    require(written, messages.view());
    ::close(output);
    // The count can be read without a check, because the program has already aborted if there is
    // none.
    return {static_cast<std::size_t>(counted->pages), workspace.read("document")};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // One workspace serves all inputs, and its files are replaced on each run.
    static const Workspace workspace;
    workspace.write("job", {reinterpret_cast<const char*>(data), size});

    const Conversion postScript = convert(workspace, OutputDriverType::PostScript);
    require(occurrences(postScript.document, "showpage") == postScript.pages,
            "PostScript has other pages than were counted");
    // The line end keeps the definition of dotxyr at the top of the document out of the count.
    const std::size_t dots = occurrences(postScript.document, "dotxyr\r\n");

    const Conversion svg = convert(workspace, OutputDriverType::Svg);
    require(occurrences(svg.document, "<circle") == dots, "SVG has other dots than PostScript");

    const Conversion pdf = convert(workspace, OutputDriverType::Pdf);
    const auto [contents, problem] = readPdf(pdf.document);
    require(problem.empty(), problem);
    require(contents.size() == pdf.pages, "PDF has other pages than were counted");
    std::size_t strokes = 0;
    for (const std::string& content : contents) {
        // The operators in a page are J, w, m, l and S, so an "e" can only come from a number.
        require(content.find('e') == content.npos, "PDF has a number with an exponent");
        strokes += occurrences(content, "l S");
    }
    require(strokes == dots, "PDF has other dots than PostScript");
    return 0;
}
