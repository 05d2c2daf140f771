#pragma once

#include "app/OutputBuffer.h"

#include <ostream>

namespace stipplex {

/// The two outputs of a run: the document, and the messages for the person who started it.
///
/// Whatever the document holds back is handed over before each message, so where both go to one
/// place they arrive in the order written. Nothing here allocates: it still works without memory.
class Console {
public:
    Console(int documentDescriptor, std::ostream& messageStream)
        : buffer(documentDescriptor), messages(messageStream) {}

    std::ostream& document() { return documentStream; }

    /// Hands the document so far to the system. Returns false if any of it could not be written.
    bool deliverDocument() { return buffer.drain() && documentStream.good(); }

    /// Prints a message on a line of its own.
    template <typename... Pieces>
    void printLine(const Pieces&... pieces) {
        endProgress();
        print(pieces..., '\n');
    }

    /// Adds to the progress line, which stays open until `endProgress` or the next message.
    template <typename... Pieces>
    void printProgress(const Pieces&... pieces) {
        print(pieces...);
        progressOpen = true;
    }

    void endProgress() {
        if (progressOpen) {
            print('\n');
            progressOpen = false;
        }
    }

private:
    template <typename... Pieces>
    void print(const Pieces&... pieces) {
        buffer.drain();
        (messages << ... << pieces) << std::flush;
    }

    OutputBuffer buffer;
    std::ostream documentStream{&buffer};
    std::ostream& messages;
    bool progressOpen = false;
};

} // namespace stipplex
