/*
 * Collects bytes in a fixed array and writes them to a descriptor in large pieces. When the array
 * is full, `overflow` drains it and then stores the byte that did not fit. The position is the sum
 * of the bytes drained and those still held, so draining does not change it.
 */
#include "app/OutputBuffer.h"

#include <cerrno>
#include <cstddef>
#include <string_view>

#include <poll.h>
#include <unistd.h>

namespace stipplex {
namespace {

/// After a failed write: whether it is worth trying again.
bool mayRetry(int descriptor) {
    if (errno == EAGAIN) { // A full pipe that whoever shares it has made non-blocking.
        pollfd request{descriptor, POLLOUT, 0};
        // Waits without a time limit until the descriptor takes bytes again.
        return ::poll(&request, 1, -1) >= 0 || errno == EINTR;
    }
    return errno == EINTR;
}

bool writeAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = ::write(descriptor, bytes.data(), bytes.size());
        if (count > 0) {
            // A write may take only part of the bytes; the loop goes on with the rest.
            bytes.remove_prefix(static_cast<std::size_t>(count));
        } else if (count == 0 || !mayRetry(descriptor)) {
            return false;
        }
    }
    return true;
}

} // namespace

OutputBuffer::OutputBuffer(int outputDescriptor) : descriptor(outputDescriptor) {
    setp(buffer.data(), buffer.data() + buffer.size());
}

bool OutputBuffer::drain() {
    failed = failed || !writeAll(descriptor, {pbase(), pptr()});
    // Counted and emptied after a failure too, so `overflow` must check the result before storing
    // its byte.
    bytesDrained += pptr() - pbase();
    setp(pbase(), epptr());
    return !failed;
}

OutputBuffer::int_type OutputBuffer::overflow(int_type byte) {
    if (!drain()) {
        return traits_type::eof();
    }
    return byte == traits_type::eof() ? traits_type::not_eof(byte)
                                      : sputc(traits_type::to_char_type(byte));
}

OutputBuffer::pos_type OutputBuffer::seekoff(off_type offset, std::ios::seekdir origin,
                                             std::ios::openmode) {
    // `tellp` arrives here as a move by zero from the current position.
    const bool onlyAsking = offset == 0 && origin == std::ios::cur;
    return onlyAsking ? bytesDrained + (pptr() - pbase()) : -1;
}

} // namespace stipplex
