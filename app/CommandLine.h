#pragma once

#include "app/Console.h"
#include "drivers/OutputDriver.h"

#include <memory>
#include <ostream>

namespace stipplex {

enum class OutputDriverType { Svg = 1, PostScript = 2, Pdf = 3 };

/// What the arguments ask for.
struct CommandLine {
    OutputDriverType outputDriverType = OutputDriverType::PostScript;
    const char* inputFileName = nullptr; ///< points into the arguments

    /// Takes the arguments of `main`. Returns false after printing one line on what is wrong.
    bool parseArguments(int argc, const char* const* argv, Console& console);
};

void printUsage(Console& console);

std::unique_ptr<OutputDriver> makeOutputDriver(OutputDriverType type, std::ostream& out);

} // namespace stipplex
