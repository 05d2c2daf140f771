/*
 * Runs one conversion: reads the arguments, makes the driver, counts the pages and then writes
 * them, with any failure ending in a failing exit status.
 */
#include "app/CommandLine.h"
#include "app/Console.h"
#include "app/Passes.h"

#include <cstdlib>
#include <iostream>
#include <new>

#include <unistd.h>

using namespace stipplex;

namespace {

/// Static only because a new-handler takes no arguments.
Console& standardConsole() {
    static Console console(STDOUT_FILENO, std::cerr);
    return console;
}

[[noreturn]] void exitOutOfMemory() {
    standardConsole().printLine("Out of memory.");
    std::_Exit(EXIT_FAILURE);
}

} // namespace

int main(int argc, char* argv[]) {
    Console& console = standardConsole();
    // Set after the console has been constructed, so that the handler only has to use it. The
    // handler must not return, or the failed allocation would be tried again.
    std::set_new_handler(exitOutOfMemory);
    console.printLine("Stipplex utility  by Orvelin  " __DATE__ " " __TIME__);

    CommandLine commandLine;
    if (!commandLine.parseArguments(argc, argv, console)) {
        printUsage(console);
        return EXIT_FAILURE;
    }
    const auto& [outputDriverType, inputFileName] = commandLine;
    const auto outputDriver = makeOutputDriver(outputDriverType, console.document());

    const auto counted = countPages(inputFileName, console);
    if (!counted || !writePages(inputFileName, *counted, *outputDriver, console)) {
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
