#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace stipplex {

struct PdfPages {
    std::vector<std::string> contents; ///< the operators of each page, decoded
    std::string problem;               ///< empty for a sound document
};

/// Reads one of our PDF documents from its end, as a viewer does, but forgives nothing: every table
/// entry must point at its object, every stream must have its stated length, and the page tree must
/// count the pages that are there.
PdfPages readPdf(std::string_view document);

} // namespace stipplex
