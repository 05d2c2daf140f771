/*
 * Writes each call straight to the output stream as lines of PostScript. beginDocument defines the
 * dotxyr procedure that drawDot's lines call, so it must run before any page.
 */
#include "drivers/OutputDriverPostScript.h"

#include "drivers/Line.h"

namespace stipplex {

void OutputDriverPostScript::beginDocument(int pageCount) {
    writeLine(out, "%!PS-Adobe-2.0");
    writeLine(out, "%%Creator: Stipplex");
    writeLine(out, "%%Pages: ", pageCount);
    // arc needs x, y and radius below its two angles, so drawDot has to write them in that order.
    writeLine(out, "/dotxyr { newpath 0 360 arc fill } def");
}

void OutputDriverPostScript::endDocument() {
    writeLine(out, "%%EOF");
}

// showpage resets the graphics state, so each page has to set its axes and colour again.
void OutputDriverPostScript::beginPage(int pageNumber) {
    writeLine(out, "%%Page: ", pageNumber, " ", pageNumber);
    // Turns y downwards. On an A4 sheet, 842 points high, the page sits 8 points higher than in
    // PDF.
    writeLine(out, "0 850 translate 1 -1 scale");
    writeLine(out, "0 setgray");
}

void OutputDriverPostScript::endPage() {
    writeLine(out, "showpage");
}

void OutputDriverPostScript::drawDot(float x, float y, float radius) {
    writeLine(out, xText(x), " ", yText(y), " ", radiusText(radius), " dotxyr");
}

NumberText OutputDriverPostScript::spellCoordinate(float units) {
    return {toPoints(units), Notation::TwoDecimals};
}

NumberText OutputDriverPostScript::spellRadius(float units) {
    return {toPoints(units), Notation::OneDecimal};
}

} // namespace stipplex
