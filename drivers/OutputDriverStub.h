#pragma once

#include "drivers/OutputDriver.h"

namespace stipplex {

/// Writes nothing: for running a job only to count its pages.
class OutputDriverStub : public OutputDriver {
public:
    using OutputDriver::OutputDriver;

    void beginDocument(int /*pageCount*/) override {}
    void endDocument() override {}
    void drawDot(float /*x*/, float /*y*/, float /*radius*/) override {}
};

} // namespace stipplex
