/*
 * Checks a PDF document against the exact bytes expected and extracts the content of its pages.
 * The last startxref gives the position of the cross-reference table, the table gives the offset
 * of each object, and the content streams among those objects are decoded. Scanner carries the
 * state of each step: a mismatch in expect() or number() sticks, so a whole run of steps can be
 * checked once at its end.
 */
#include "tests/support/PdfReader.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <optional>

#define ZLIB_CONST
#include <zlib.h>

namespace stipplex {
namespace {

/// Takes text from the front, and remembers whether all of it was as expected.
class Scanner {
public:
    // substr throws for an offset past the end. Clamping turns such an offset, including npos from
    // a failed search, into empty text, on which the next expectation fails.
    Scanner(std::string_view text, std::size_t offset)
        : rest(text.substr(std::min(offset, text.size()))) {}

    bool ok() const { return matched; }

    // A miss consumes nothing and leaves ok() alone, so callers can use this for optional text.
    bool accept(std::string_view text) {
        const bool there = rest.starts_with(text);
        rest.remove_prefix(there ? text.size() : 0);
        return there;
    }

    void expect(std::string_view text) { matched = accept(text) && matched; }

    // Returns less than asked for when the text runs out; the caller has to notice.
    std::string_view take(std::size_t length) {
        const std::string_view taken = rest.substr(0, length);
        rest.remove_prefix(taken.size());
        return taken;
    }

    /// A number of exactly `digits` digits, or by default of all that are there.
    std::size_t number(std::size_t digits = 0) {
        const std::string_view text = take(rest.find_first_not_of("0123456789"));
        matched = matched && !text.empty() && (digits == 0 || text.size() == digits);
        std::size_t value = 0;
        // A number too large for the type leaves value at 0.
        std::from_chars(text.data(), text.data() + text.size(), value);
        return value;
    }

private:
    std::string_view rest;
    bool matched = true;
};

/// The offsets by object number; empty if the table is not where it should be, or is malformed.
std::vector<std::size_t> readTable(std::string_view document) {
    Scanner end(document, document.rfind("startxref"));
    end.expect("startxref\r\n");
    // A second scanner reads the table, while the first stays behind the number to check the end
    // of the file.
    Scanner table(document, end.number());
    end.expect("\r\n%%EOF\r\n");

    table.expect("xref\r\n0 ");
    const std::size_t size = table.number();
    table.expect("\r\n0000000000 65535 f\r\n");
    std::vector<std::size_t> offsets = {0};
    // The entry for object 0 is already in the list, so a size of 5 reads four more. Stopping at
    // the first mismatch keeps a false, huge size from growing the list.
    while (offsets.size() < size && table.ok()) {
        offsets.push_back(table.number(10));
        table.expect(" 00000 n\r\n");
    }
    table.expect("trailer\r\n<</Size " + std::to_string(size) + " ");
    return end.ok() && table.ok() ? offsets : std::vector<std::size_t>{};
}

std::optional<std::string> decodeAscii85(std::string_view text) {
    std::string bytes;
    for (Scanner groups(text, 0); !groups.accept("~>");) {
        // A single z stands for four zero bytes, the same as five digits of value 0.
        const std::string_view digits = groups.accept("z") ? "!!!!!" : groups.take(5);
        // An incomplete last group is refused as well: "abcd~>" is taken as "abcd~", which leaves
        // ">", too short for a group.
        if (digits.size() != 5) {
            return std::nullopt;
        }
        std::uint32_t value = 0;
        for (const char digit : digits) {
            // The digits count from '!', most significant first: "!!!!#" gives 2, and so the bytes
            // 0, 0, 0, 2.
            value = value * 85 + static_cast<std::uint32_t>(digit - '!');
        }
        for (const int shift : {24, 16, 8, 0}) {
            bytes += static_cast<char>(value >> shift);
        }
    }
    return bytes;
}

std::optional<std::string> inflateAll(std::string_view compressed) {
    z_stream stream{};
    stream.next_in = reinterpret_cast<const Bytef*>(compressed.data());
    stream.avail_in = static_cast<uInt>(compressed.size());
    std::string text;
    int result = inflateInit(&stream);
    // Z_OK means there is more to do, so the loop goes on with an empty chunk. Input that is cut
    // short ends it with Z_BUF_ERROR, and bytes after the end of the compressed data are ignored.
    while (result == Z_OK) {
        std::array<char, 16384> chunk;
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = chunk.size();
        result = inflate(&stream, Z_NO_FLUSH);
        text.append(chunk.data(), chunk.size() - stream.avail_out);
    }
    inflateEnd(&stream);
    return result == Z_STREAM_END ? std::optional(std::move(text)) : std::nullopt;
}

std::optional<std::string> readStream(Scanner& object) {
    object.expect("<</Length ");
    const std::size_t length = object.number();
    const bool encoded = object.accept(" /Filter [/ASCII85Decode /FlateDecode]");
    object.expect(">>stream\r\n");
    const std::string_view data = object.take(length);
    // This also proves the stated length: if it were one too small, a byte of data would stand
    // here instead of the line break.
    object.expect("\r\nendstream\r\nendobj\r\n");
    if (!object.ok()) {
        return std::nullopt;
    }
    // Text that fails to decode becomes empty input, which inflateAll rejects, so the failure
    // still reaches the caller.
    return encoded ? inflateAll(decodeAscii85(data).value_or("")) : std::string(data);
}

} // namespace

PdfPages readPdf(std::string_view document) {
    const std::vector<std::size_t> offsets = readTable(document);
    if (offsets.empty()) {
        return {{}, "no sound cross-reference table"};
    }
    PdfPages pages;
    for (std::size_t number = 1; number < offsets.size(); ++number) {
        const std::string name = std::to_string(number) + " 0 obj";
        // Starting one byte early makes sure that the number begins a line; otherwise an entry for
        // object 2 could point into "12 0 obj". An offset of 0 wraps around to the largest value,
        // which Scanner clamps to the end.
        Scanner object(document, offsets[number] - 1);
        if (!object.accept("\n" + name)) {
            return {{}, "the table does not point at " + name};
        }
        // Content streams are objects 5, 7, 9 and so on, in page order. Of the others only the
        // position is checked.
        if (const bool isContent = number >= 5 && number % 2 == 1; isContent) {
            auto content = readStream(object);
            if (!content) {
                return {{}, "damaged stream in " + name};
            }
            pages.contents.push_back(std::move(*content));
        }
    }
    // The closing brackets keep a count of 1 from matching the start of 12. The contents are still
    // returned along with this problem.
    if (document.find("/Count " + std::to_string(pages.contents.size()) + ">>") == document.npos) {
        pages.problem = "the page tree has another count";
    }
    return pages;
}

} // namespace stipplex
