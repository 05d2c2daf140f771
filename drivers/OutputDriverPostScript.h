#pragma once

#include "drivers/NumberCache.h"
#include "drivers/OutputDriver.h"

namespace stipplex {

/// PostScript: a page for each printed page, a filled circle for each dot.
class OutputDriverPostScript final : public OutputDriver {
public:
    using OutputDriver::OutputDriver;

    void beginDocument(int pageCount) override;
    void endDocument() override;
    void beginPage(int pageNumber) override;
    void endPage() override;
    void drawDot(float x, float y, float radius) override;

private:
    static NumberText spellCoordinate(float units);
    static NumberText spellRadius(float units);

    NumberCache xText{spellCoordinate};
    NumberCache yText{spellCoordinate};
    NumberCache radiusText{spellRadius};
};

} // namespace stipplex
