/*
 * Feeds a stream from a descriptor in blocks of up to 65536 bytes, counting them as they are
 * fetched so that the position can be worked out from what the stream has not yet taken.
 */
#include "app/InputFile.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace stipplex {
namespace {

bool isRegularFile(int descriptor) {
    struct stat status = {};
    return ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
}

} // namespace

// Without O_NONBLOCK, opening a FIFO would wait for a writer. Reading a regular file ignores it.
InputFile::InputFile(const char* name)
    : descriptor(::open(name, O_RDONLY | O_NONBLOCK | O_NOCTTY)),
      regular(descriptor >= 0 && isRegularFile(descriptor)) {}

InputFile::~InputFile() {
    // The descriptor may be open although `regular` is false, as for a directory, so the
    // descriptor itself is tested.
    if (descriptor >= 0) {
        ::close(descriptor);
    }
}

InputFile::int_type InputFile::underflow() {
    ssize_t count = 0;
    do {
        count = ::read(descriptor, buffer.data(), buffer.size());
    } while (count < 0 && errno == EINTR);

    if (count <= 0) {
        // An earlier error stays recorded even if a later read succeeds.
        readFailed = readFailed || count < 0;
        return traits_type::eof();
    }
    bytesFetched += count;
    setg(buffer.data(), buffer.data(), buffer.data() + count);
    return traits_type::to_int_type(buffer.front());
}

} // namespace stipplex
