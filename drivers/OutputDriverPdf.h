#pragma once

#include "drivers/Deflate.h"
#include "drivers/NumberCache.h"
#include "drivers/OutputDriver.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace stipplex {

/// PDF 1.3: an A4 page for each printed page, a very short round-capped stroke for each dot.
///
/// The document is written front to back, and only the current page is held in memory. Objects 1
/// to 3 are the document information, the catalog and the page tree; page n is object 2n + 2, and
/// its content object 2n + 3.
///
/// The stream must answer `tellp` with the number of bytes since the start of the document. When it
/// gives no position, or one too large for the cross-reference table, the driver fails the stream.
class OutputDriverPdf final : public OutputDriver {
public:
    /// A page that cannot be compressed within `lengthLimit` bytes is written as it is.
    explicit OutputDriverPdf(std::ostream& stream, std::size_t lengthLimit = zlibLengthLimit)
        : OutputDriver(stream), deflateLimit(lengthLimit) {}

    void beginDocument(int pageCount) override;
    void endDocument() override;
    void beginPage(int pageNumber) override;
    void endPage() override;
    void drawDot(float x, float y, float radius) override;

private:
    struct XrefEntry {
        std::int64_t offset;
        std::int32_t generation;
        char type; ///< 'n' for an object in use, 'f' for the head of the free list
    };

    static NumberText spellX(float x);
    static NumberText spellY(float y);
    static NumberText spellEndY(float y);

    std::int64_t takePosition();
    void recordObject();
    void writePageTree(int pageCount);
    void writeXrefTable();

    std::vector<XrefEntry> xref; ///< indexed by object number
    std::string content;         ///< the operators of the current page
    float lineWidth = 0;         ///< the width last set in `content`
    std::size_t deflateLimit;
    NumberCache xText{spellX};
    NumberCache yText{spellY};
    NumberCache endYText{spellEndY};
};

} // namespace stipplex
