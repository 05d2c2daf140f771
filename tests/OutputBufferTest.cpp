/*
 * Drives OutputBuffer through a std::ostream over real descriptors and compares what arrives at
 * the other end with what was sent. Bytes move on only when drain() is called, and its result is
 * where a failed write shows. The descriptors are a plain file, a device that is full, and a pipe
 * whose reader is slow and sends signals.
 */
#include "app/OutputBuffer.h"
#include "tests/support/Workspace.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <ostream>
#include <thread>

#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

namespace stipplex {
namespace {

TEST(OutputBuffer, HoldsFlushedLinesUntilDrainedAndCountsThem) {
    const Workspace workspace;
    const int file = workspace.create("out");
    OutputBuffer buffer(file);
    std::ostream out(&buffer);

    out << "one" << std::endl;
    EXPECT_EQ(workspace.read("out"), "");
    EXPECT_TRUE(buffer.drain());
    out << "two" << std::endl;
    EXPECT_EQ(workspace.read("out"), "one\n");
    // Four bytes already drained and four still held make 8, so the position counts both.
    EXPECT_EQ(out.tellp(), 8);

    EXPECT_TRUE(buffer.drain());
    out << '3'; // a write of a single byte
    EXPECT_TRUE(buffer.drain());
    EXPECT_EQ(workspace.read("out"), "one\ntwo\n3");
    ::close(file);
}

TEST(OutputBuffer, WritesNothingAfterAFailure) {
    const Workspace workspace;
    const int file = workspace.create("out");
    const int descriptor = ::open("/dev/full", O_WRONLY);
    OutputBuffer buffer(descriptor);
    std::ostream out(&buffer);

    out << "lost";
    EXPECT_FALSE(buffer.drain());
    ::dup2(file, descriptor); // There is room on the disk again.
    // The same descriptor number now leads to a writable file, so only a remembered failure keeps
    // this text out of it.
    out << "after the hole";
    EXPECT_FALSE(buffer.drain());
    EXPECT_EQ(workspace.read("out"), "");
    ::close(descriptor);
    ::close(file);
}

/// Empties the pipe slowly. Of the two signals before each read, the first cuts a blocked write
/// short, and the second interrupts the retry before it has written anything.
std::string readAndPester(int pipe, pthread_t writer) {
    std::string received;
    std::array<char, 8192> chunk{};
    for (ssize_t count = 1; count > 0;) {
        for (int signals = 0; signals < 2; ++signals) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            ::pthread_kill(writer, SIGUSR1);
        }
        count = ::read(pipe, chunk.data(), chunk.size());
        received.append(chunk.data(), count > 0 ? static_cast<std::size_t>(count) : 0);
    }
    return received;
}

TEST(OutputBuffer, CopesWithShortInterruptedAndRefusedWrites) {
    struct sigaction interrupt = {};
    // The handler does nothing but must exist, since SIGUSR1 would otherwise end the process.
    // Without SA_RESTART a blocked write returns early instead of resuming by itself.
    interrupt.sa_handler = [](int) {};
    ::sigaction(SIGUSR1, &interrupt, nullptr);

    std::string sent;
    // This makes 238,890 bytes, more than a Linux pipe holds by default (64 KiB), so the writer
    // has to wait for the reader.
    for (int number = 0; number < 50'000; ++number) {
        sent += std::to_string(number);
    }
    // With 0 a full pipe blocks the writer; with O_NONBLOCK it refuses the write with EAGAIN.
    for (const int flags : {0, O_NONBLOCK}) {
        std::array<int, 2> ends{};
        ASSERT_EQ(::pipe(ends.data()), 0);
        ::fcntl(ends[1], F_SETFL, flags);
        std::string received;
        std::thread reader(
            [&, writer = ::pthread_self()] { received = readAndPester(ends[0], writer); });

        OutputBuffer buffer(ends[1]);
        std::ostream(&buffer) << sent;
        EXPECT_TRUE(buffer.drain());
        ::close(ends[1]);
        // The reader stops at end of file, which comes only once the write end is closed; joining
        // before that would hang.
        reader.join();
        ::close(ends[0]);
        EXPECT_TRUE(received == sent) << "flags " << flags;
    }
}

} // namespace
} // namespace stipplex
