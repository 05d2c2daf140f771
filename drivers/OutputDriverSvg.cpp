/*
 * Writes one circle element for each dot, between the root tag that beginDocument opens and the
 * one that endDocument closes. SVG's y axis already points downwards, so coordinates are converted
 * to points but not flipped.
 */
#include "drivers/OutputDriverSvg.h"

#include "drivers/Line.h"

namespace stipplex {

void OutputDriverSvg::beginDocument(int /*pageCount*/) {
    writeLine(out, R"(<?xml version="1.0"?>)");
    writeLine(out, R"(<svg xmlns="http://www.w3.org/2000/svg" version="1.0">)");
}

void OutputDriverSvg::endDocument() {
    writeLine(out, "</svg>");
}

void OutputDriverSvg::drawDot(float x, float y, float radius) {
    writeLine(out, "<circle cx=\"", xText(x), "\" cy=\"", yText(y), "\" r=\"", radiusText(radius),
              "\" />");
}

NumberText OutputDriverSvg::spell(float units) {
    return {toPoints(units), Notation::SixDigits};
}

} // namespace stipplex
