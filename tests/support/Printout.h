#pragma once

#include "drivers/OutputDriverStub.h"
#include "interpreter/PrinterEmulator.h"

#include <concepts>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

// Building a job, and recording what the printer makes of it.

namespace stipplex {

std::string bytes(std::integral auto... values) {
    return {static_cast<char>(values)...};
}

std::string esc(std::integral auto... values) {
    return bytes(0x1b, values...);
}

inline std::string repeat(const std::string& text, int times) {
    std::string all;
    while (times-- > 0) {
        all += text;
    }
    return all;
}

/// As a driver gets it: in 1/720 inch from the corner of the page.
struct Dot {
    float x;
    float y;
    float radius;

    auto operator<=>(const Dot&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Dot& dot) {
        return out << '(' << dot.x << ", " << dot.y << ", r " << dot.radius << ')';
    }
};
using Dots = std::vector<Dot>;

/// The dot struck at a distance from the print origin.
Dot at(auto x, auto y) {
    return {static_cast<float>(x) + 96, static_cast<float>(y) + 160, 6};
}

inline std::vector<Dots> pagesOf(const std::string& job) {
    struct Recorder : OutputDriverStub {
        using OutputDriverStub::OutputDriverStub;
        void drawDot(float x, float y, float radius) override {
            pages.back().push_back({x, y, radius});
        }
        std::vector<Dots> pages;
    };

    std::stringstream input(job);
    Recorder recorder(input);
    PrinterEmulator printer(input, recorder);
    while (!input.eof()) {
        recorder.pages.emplace_back();
        while (printer.processNext()) {
        }
    }
    return recorder.pages;
}

/// The dots of the job's last page.
inline Dots dotsOf(const std::string& job) {
    return pagesOf(job).back();
}

/// Strikes one dot where the head is.
inline const std::string probe = esc('K', 1, 0, 0x80);

} // namespace stipplex
