#pragma once

#include <iosfwd>

namespace stipplex {

/// Turns pages of dots into a document of one format.
///
/// The calls come in this order, which drivers rely on and do not check: `beginDocument`; then for
/// every page, numbered from 1, `beginPage`, a `drawDot` for each dot, and `endPage`; last,
/// `endDocument`.
///
/// Positions and radii are in 1/720 inch. Positions count from the top-left corner of the page,
/// with y growing downwards, and may lie off the page.
///
/// The stream is borrowed and must outlive the driver. A driver reports nothing: when a document
/// could not be written, the stream is left failed, and its owner looks there.
class OutputDriver {
public:
    explicit OutputDriver(std::ostream& stream) : out(stream) {}
    OutputDriver(const OutputDriver&) = delete;
    OutputDriver& operator=(const OutputDriver&) = delete;
    virtual ~OutputDriver() = default;

    virtual void beginDocument(int pageCount) = 0;
    virtual void endDocument() = 0;
    virtual void beginPage(int /*pageNumber*/) {}
    virtual void endPage() {}
    virtual void drawDot(float x, float y, float radius) = 0;

protected:
    /// From 1/720 inch to 1/72 inch. In single precision the printed digits would differ.
    static double toPoints(float units) { return static_cast<double>(units) / 10; }

    std::ostream& out;
};

} // namespace stipplex
