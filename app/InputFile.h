#pragma once

#include <array>
#include <cstdint>
#include <streambuf>

namespace stipplex {

/// A stream buffer over a regular file, the only kind that can be read twice. Anything else is not
/// opened, and trying never blocks.
///
/// To the stream, a read error looks like the end of the file; `failed` tells them apart.
class InputFile final : public std::streambuf {
public:
    explicit InputFile(const char* name);
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;
    ~InputFile() override;

    bool isOpen() const { return regular; }
    bool failed() const { return readFailed; }

    /// How many bytes the stream has taken.
    std::int64_t position() const { return bytesFetched - (egptr() - gptr()); }

private:
    int_type underflow() override;

    int descriptor;
    bool regular;
    bool readFailed = false;
    std::int64_t bytesFetched = 0;
    std::array<char, 65536> buffer{};
};

} // namespace stipplex
