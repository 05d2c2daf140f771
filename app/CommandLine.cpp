/*
 * Turns the program's arguments into an output format and an input file name, and the format into
 * a driver. One table of options serves both the parser and the usage text, so an entry added
 * there is accepted and listed at once. The driver is chosen by a separate switch over the same
 * enumeration, so a new format needs a case there too.
 */
#include "app/CommandLine.h"

#include "drivers/OutputDriverPdf.h"
#include "drivers/OutputDriverPostScript.h"
#include "drivers/OutputDriverSvg.h"

#include <array>

#include <strings.h>

namespace stipplex {
namespace {

struct Option {
    const char* name;
    OutputDriverType type;
    const char* description;
};

constexpr std::array<Option, 3> options = {{
    {"ps", OutputDriverType::PostScript, "PostScript output with multipage support"},
    {"svg", OutputDriverType::Svg, "SVG output, no multipage support"},
    {"pdf", OutputDriverType::Pdf, "PDF output with multipage support"},
}};

const Option* findOption(const char* name) {
    for (const Option& option : options) {
        // Case is ignored but the whole name must match: "PDF" finds the entry "pdf", while "p"
        // finds nothing.
        if (::strcasecmp(name, option.name) == 0) {
            return &option;
        }
    }
    return nullptr;
}

} // namespace

bool CommandLine::parseArguments(int argc, const char* const* argv, Console& console) {
    for (int i = 1; i < argc; ++i) {
        const char* const argument = argv[i];
        if (argument[0] == '-' || argument[0] == '/') {
            const Option* const option = findOption(argument + 1);
            if (option == nullptr) {
                console.printLine("Unknown option: ", argument);
                return false;
            }
            // Of several format options the last one wins.
            outputDriverType = option->type;
        } else if (inputFileName == nullptr) {
            inputFileName = argument;
        }
    }
    if (inputFileName == nullptr) {
        console.printLine("Input file is not specified.");
        return false;
    }
    return true;
}

void printUsage(Console& console) {
    console.printLine("Usage:");
    console.printLine("\tStipplex [options] InputFile > OutputFile");
    console.printLine("Options:");
    for (const Option& option : options) {
        console.printLine("\t-", option.name, '\t', option.description);
    }
}

std::unique_ptr<OutputDriver> makeOutputDriver(OutputDriverType type, std::ostream& out) {
    switch (type) {
    case OutputDriverType::Svg: return std::make_unique<OutputDriverSvg>(out);
    case OutputDriverType::Pdf: return std::make_unique<OutputDriverPdf>(out);
    case OutputDriverType::PostScript: break;
    }
    // PostScript is made after the switch, so that every path returns a driver, even for a value
    // outside the enumeration.
    return std::make_unique<OutputDriverPostScript>(out);
}

} // namespace stipplex
