#include "app/Passes.h"

#include "app/InputFile.h"
#include "drivers/OutputDriverStub.h"
#include "interpreter/PrinterEmulator.h"

#include <istream>
#include <string_view>

namespace stipplex {
namespace {

constexpr std::string_view openFailed = "Failed to open the input file.";
constexpr std::string_view readFailed = "Failed to read the input file.";
constexpr std::string_view writeFailed = "Failed to write the output.";
constexpr std::string_view inputChanged = "The input file changed during the conversion.";
constexpr std::string_view tooManyPages = "The input file has too many pages.";

/// One reading of the input file from its start, by a printer that has just been switched on.
struct Pass {
    Pass(const char* inputFileName, OutputDriver& driver)
        : file(inputFileName), printer(input, driver) {}

    /// Runs to the end of the page, or of the input, or until it is past `byteLimit`.
    void printPage(std::int64_t byteLimit = std::numeric_limits<std::int64_t>::max()) {
        while (printer.processNext() && file.position() <= byteLimit) {
        }
    }

    InputFile file;
    std::istream input{&file};
    PrinterEmulator printer;
};

/// Returns true if `ok`; otherwise prints the message.
bool check(bool ok, std::string_view message, Console& console) {
    if (!ok) {
        console.printLine(message);
    }
    return ok;
}

/// Whether a pass that has just ended this page still agrees with the count. Pages alone would not
/// tell: a file can be cut short within its last page, and with a line spacing of zero, a document
/// that is appended to its own input would feed one page for ever.
bool agreesWithCount(const Pass& pass, int page, JobSize counted) {
    if (pass.input.eof()) {
        return page == counted.pages && pass.file.position() == counted.bytes;
    }
    return page < counted.pages && pass.file.position() <= counted.bytes;
}

} // namespace

std::optional<JobSize> countPages(const char* inputFileName, Console& console, int pageLimit) {
    OutputDriverStub driver(console.document());
    Pass pass(inputFileName, driver);
    if (!check(pass.file.isOpen(), openFailed, console)) {
        return std::nullopt;
    }

    int pages = 0;
    while (!pass.input.eof() && pages < pageLimit) {
        ++pages;
        pass.printPage();
    }
    if (!check(!pass.file.failed(), readFailed, console) ||
        !check(pass.input.eof(), tooManyPages, console)) {
        return std::nullopt;
    }

    console.printLine("Pages total: ", pages);
    return JobSize{pages, pass.file.position()};
}

bool writePages(const char* inputFileName, JobSize counted, OutputDriver& driver,
                Console& console) {
    Pass pass(inputFileName, driver);
    if (!check(pass.file.isOpen(), openFailed, console)) {
        return false;
    }

    driver.beginDocument(counted.pages);
    int page = 0;
    while (!pass.input.eof()) {
        ++page;
        console.printProgress("Page ", page, ' ');
        driver.beginPage(page);
        pass.printPage(counted.bytes);
        driver.endPage();
        console.printProgress('\r');

        if (!check(console.deliverDocument(), writeFailed, console) ||
            !check(!pass.file.failed(), readFailed, console) ||
            !check(agreesWithCount(pass, page, counted), inputChanged, console)) {
            return false;
        }
    }
    console.endProgress();
    driver.endDocument();
    return check(console.deliverDocument(), writeFailed, console);
}

} // namespace stipplex
