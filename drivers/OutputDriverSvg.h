#pragma once

#include "drivers/NumberCache.h"
#include "drivers/OutputDriver.h"

namespace stipplex {

/// SVG: one picture with a circle for each dot. It has no pages, so they all lie over each other.
class OutputDriverSvg final : public OutputDriver {
public:
    using OutputDriver::OutputDriver;

    void beginDocument(int pageCount) override;
    void endDocument() override;
    void drawDot(float x, float y, float radius) override;

private:
    static NumberText spell(float units);

    NumberCache xText{spell};
    NumberCache yText{spell};
    NumberCache radiusText{spell};
};

} // namespace stipplex
