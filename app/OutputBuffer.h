#pragma once

#include <array>
#include <cstdint>
#include <ios>
#include <streambuf>

namespace stipplex {

/// What stands behind standard output: a stream buffer that gathers lines into large writes.
///
/// Flushing the stream writes nothing, because drivers flush after every dot. Bytes reach the
/// descriptor, which is borrowed, when the buffer is full and at `drain`. After a failed write
/// nothing more is written, so the output may be cut short but never has a hole.
///
/// The stream's position is the number of bytes it has been given, whether they go to a new file,
/// the end of an old one, or a pipe.
class OutputBuffer final : public std::streambuf {
public:
    explicit OutputBuffer(int outputDescriptor);
    OutputBuffer(const OutputBuffer&) = delete;
    OutputBuffer& operator=(const OutputBuffer&) = delete;

    /// Hands all that is held to the system. Returns false if this or any earlier write failed.
    bool drain();

private:
    int_type overflow(int_type byte) override;
    pos_type seekoff(off_type offset, std::ios::seekdir origin, std::ios::openmode) override;

    int descriptor;
    bool failed = false;
    std::int64_t bytesDrained = 0;
    std::array<char, 65536> buffer{};
};

} // namespace stipplex
