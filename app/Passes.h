#pragma once

#include "app/Console.h"
#include "drivers/OutputDriver.h"

#include <cstdint>
#include <limits>
#include <optional>

// A document states its page count before its first page. So that it need not be held in memory,
// the input is interpreted twice: once to count the pages, and once to write them. A pass that
// fails has printed one line that says why.

namespace stipplex {

/// What the counting pass found, and the output pass must find again.
struct JobSize {
    int pages;
    std::int64_t bytes;
};

/// The counting pass. Prints the page total, and writes nothing to the document.
std::optional<JobSize> countPages(const char* inputFileName, Console& console,
                                  int pageLimit = std::numeric_limits<int>::max());

/// The output pass, through a driver that writes to the console's document. Prints the progress,
/// and returns true once the system has taken the last byte of a complete document.
bool writePages(const char* inputFileName, JobSize counted, OutputDriver& driver, Console& console);

} // namespace stipplex
