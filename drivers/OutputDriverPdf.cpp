/*
 * Writes a PDF front to back, noting the offset of each object for the table at the end. An
 * entry's index in `xref` is its object number, so `recordObject` must run just before each object
 * is written, and objects must come in numerical order. The dots of a page gather in `content`
 * until `endPage` compresses and writes them, because the length goes before the data.
 */
#include "drivers/OutputDriverPdf.h"

#include "drivers/Ascii85.h"
#include "drivers/Line.h"
#include "drivers/Phrase.h"

#include <iomanip>
#include <iterator>

namespace stipplex {
namespace {

// A4, in points.
constexpr int pageWidth = 595;
constexpr int pageHeight = 842;

// In points. A stroke of no length is legal PDF, but viewers that draw on a browser's canvas paint
// nothing for it. Ours runs upwards: y stays on the sheet, so six digits keep the hundredth.
constexpr double strokeLength = 0.01;

// A table entry has ten digits for its offset.
constexpr std::int64_t largestOffset = 9'999'999'999;

// Objects 1 to 3 are taken, and each page uses two: page 1 is object 4 with contents 5, page 2 is
// object 6 with contents 7.
std::int64_t pageObject(std::int64_t pageNumber) {
    return 2 * pageNumber + 2;
}

} // namespace

void OutputDriverPdf::beginDocument(int pageCount) {
    // The format requires entry 0 to head the list of free objects, with generation 65535. It also
    // makes the first recorded object number 1.
    xref.push_back({0, 65535, 'f'});
    writeLine(out, "%PDF-1.3");

    recordObject();
    writeLine(out, "1 0 obj <</Producer (Stipplex utility by Orvelin)>>");
    writeLine(out, "endobj");

    recordObject();
    writeLine(out, "2 0 obj <</Type /Catalog /Pages 3 0 R>>");
    writeLine(out, "endobj");

    // The tree can name pages not yet written because their object numbers follow from the page
    // numbers. It holds only if exactly `pageCount` pages follow, numbered in order from 1.
    writePageTree(pageCount);
}

void OutputDriverPdf::endDocument() {
    // Taken before the table is written, since `startxref` must give the offset of the word
    // "xref".
    const std::int64_t tablePosition = takePosition();
    writeXrefTable();
    writeLine(out, "trailer");
    writeLine(out, "<</Size ", std::ssize(xref), " /Root 2 0 R /Info 1 0 R>>");
    writeLine(out, "startxref");
    writeLine(out, tablePosition);
    writeLine(out, "%%EOF");
}

void OutputDriverPdf::beginPage(int pageNumber) {
    const std::int64_t page = pageObject(pageNumber);
    const std::int64_t contents = page + 1;

    recordObject();
    writeLine(out, page, " 0 obj<</Type /Page /Parent 3 0 R /MediaBox [0 0 ", pageWidth, " ",
              pageHeight, "] /Contents ", contents, " 0 R /Resources<< >> >>");
    writeLine(out, "endobj");

    recordObject();
    out << contents << " 0 obj<<"; // endPage finishes this line, once it knows the length

    content = "1 J"; // round line caps
    // Each page starts with a fresh graphics state, so the width used on the page before must be
    // forgotten.
    lineWidth = 0;
}

void OutputDriverPdf::endPage() {
    if (const auto compressed = deflateWhole(content, deflateLimit)) {
        const std::string encoded = encodeAscii85(*compressed);
        // The length is that of the encoded text, not of the compressed bytes, and leaves out the
        // line end written before "endstream".
        writeLine(out, "/Length ", std::ssize(encoded),
                  " /Filter [/ASCII85Decode /FlateDecode]>>stream");
        out << encoded;
    } else {
        writeLine(out, "/Length ", std::ssize(content), ">>stream");
        out << content;
    }
    writeLine(out);
    writeLine(out, "endstream");
    writeLine(out, "endobj");
}

// A dot is a very short stroke with round caps, as wide as the dot. With x and y at 720 and a
// radius of 10, a new width gives " 2 w", then " 72 770 m 72 770.01 l S".
void OutputDriverPdf::drawDot(float x, float y, float radius) {
    const auto diameter = static_cast<float>(2 * toPoints(radius));
    if (diameter != lineWidth) {
        lineWidth = diameter;
        content += Phrase(" ", NumberText(diameter, Notation::SixDigits), " w").view();
    }
    const NumberText& cx = xText(x);
    content += Phrase(" ", cx, " ", yText(y), " m ", cx, " ", endYText(y), " l S").view();
}

// The syntax of PDF has no exponents.
NumberText OutputDriverPdf::spellX(float x) {
    return {toPoints(x), Notation::SixDigitsOrWhole};
}

NumberText OutputDriverPdf::spellY(float y) {
    return {pageHeight - toPoints(y), Notation::SixDigitsOrWhole};
}

NumberText OutputDriverPdf::spellEndY(float y) {
    return {pageHeight - toPoints(y) + strokeLength, Notation::SixDigitsOrWhole};
}

std::int64_t OutputDriverPdf::takePosition() {
    const std::int64_t position = out.tellp();
    // `tellp` gives -1 on a failed stream. Failing the stream for an offset over ten digits stops
    // all later output, so no malformed table is written.
    if (position < 0 || position > largestOffset) {
        out.setstate(std::ios::badbit);
    }
    return position;
}

void OutputDriverPdf::recordObject() {
    xref.push_back({takePosition(), 0, 'n'});
}

void OutputDriverPdf::writePageTree(int pageCount) {
    recordObject();
    out << "3 0 obj <</Type /Pages /Kids [";
    // Stops early once the stream has failed. The 64-bit counter can pass even the largest `int`.
    for (std::int64_t page = 1; page <= pageCount && out; ++page) {
        out << (page == 1 ? "" : " ") << pageObject(page) << " 0 R";
    }
    writeLine(out, "] /Count ", pageCount, ">>");
    writeLine(out, "endobj");
}

void OutputDriverPdf::writeXrefTable() {
    writeLine(out, "xref");
    writeLine(out, "0 ", std::ssize(xref));
    // The fill character stays set on the stream, so it is put back afterwards; `setw` holds for
    // one item only. Offset 17 becomes "0000000017 00000 n", which is 20 bytes with CR LF.
    const char previousFill = out.fill('0');
    for (const auto& [offset, generation, type] : xref) {
        out << std::setw(10) << offset << ' ' << std::setw(5) << generation << ' ' << type;
        writeLine(out);
    }
    out.fill(previousFill);
}

} // namespace stipplex
