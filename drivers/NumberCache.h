#pragma once

#include "drivers/NumberText.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace stipplex {

/// Remembers what a function made of recent numbers. The tens of thousands of dots on a page share
/// a few hundred coordinates, and spelling one costs more than all the rest of the work for a dot.
class NumberCache {
public:
    /// Must depend on nothing but its argument.
    using Speller = NumberText (*)(float);

    explicit NumberCache(Speller speller)
        : spell(speller), slots(std::size_t{1} << indexBits, Slot{0, speller(0)}) {}

    /// The same as the function gives. The reference holds until the next call.
    const NumberText& operator()(float value) {
        const auto bits = std::bit_cast<std::uint32_t>(value);
        Slot& slot = slots[static_cast<std::size_t>((bits * goldenRatio) >> (64 - indexBits))];
        if (slot.bits != bits) {
            slot = {bits, spell(value)};
        }
        return slot.text;
    }

private:
    struct Slot {
        std::uint32_t bits;
        NumberText text;
    };

    static constexpr int indexBits = 12;
    static constexpr std::uint64_t goldenRatio = 0x9e3779b97f4a7c15; // Fibonacci hashing

    Speller spell;
    std::vector<Slot> slots;
};

} // namespace stipplex
