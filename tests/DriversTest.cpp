// The bytes that each format's driver writes.

#include "drivers/Ascii85.h"
#include "drivers/OutputDriverPdf.h"
#include "drivers/OutputDriverPostScript.h"
#include "drivers/OutputDriverSvg.h"
#include "tests/support/PdfReader.h"
#include "tests/support/Printout.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <regex>
#include <set>

namespace stipplex {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

// Page numbers start at 1, and the driver learns the page total before anything is drawn. A page
// without dots still gets its beginPage and endPage.
void drawPages(OutputDriver& driver, const std::vector<Dots>& pages) {
    driver.beginDocument(static_cast<int>(pages.size()));
    for (int number = 0; const Dots& page : pages) {
        driver.beginPage(++number);
        for (const auto& [x, y, radius] : page) {
            driver.drawDot(x, y, radius);
        }
        driver.endPage();
    }
    driver.endDocument();
}

// The settings go to the driver's constructor after the stream. A stream that has failed by the
// end fails the test, but the text is still returned, so the caller's comparison runs too.
template <typename Driver>
std::string documentOf(const std::vector<Dots>& pages, auto... settings) {
    std::ostringstream out;
    Driver driver(out, settings...);
    drawPages(driver, pages);
    EXPECT_TRUE(out.good());
    return out.str();
}

// The drivers end their lines with CR LF while raw string literals hold bare newlines, so expected
// documents pass through here first.
std::string withCrLf(const std::string& text) {
    return std::regex_replace(text, std::regex("\n"), "\r\n");
}

// Positions are ten times the numbers written, so 96 comes out as 9.6. 102.54546 is 96 + 72 / 11,
// which shows the rounding of each format; 2 to the power of 31 shows how each one spells a large
// number; the radius of 12 forces a change of line width within a page.
const std::vector<Dots> twoPages = {{{96, 160, 6}, {102.54546F, 160, 6}},
                                    {{96, 172, 6}, {2147483648.0F, 8000, 12}}};

// Each page repeats the flip of the y axis and the color, because showpage resets the graphics
// state. Positions get two decimals and radii one, so 10.254546 becomes 10.25.
TEST(PostScript, Document) {
    EXPECT_EQ(documentOf<OutputDriverPostScript>(twoPages), withCrLf(R"(%!PS-Adobe-2.0
%%Creator: Stipplex
%%Pages: 2
/dotxyr { newpath 0 360 arc fill } def
%%Page: 1 1
0 850 translate 1 -1 scale
0 setgray
9.60 16.00 0.6 dotxyr
10.25 16.00 0.6 dotxyr
showpage
%%Page: 2 2
0 850 translate 1 -1 scale
0 setgray
9.60 17.20 0.6 dotxyr
214748364.80 800.00 1.2 dotxyr
showpage
%%EOF
)"));
}

TEST(PostScript, TheLongestNumbersAreWrittenWhole) {
    constexpr float lowest = std::numeric_limits<float>::lowest();
    // A tenth of the lowest float has 38 digits before the point. The first 16 are compared
    // exactly and the other 22 only counted, so a number cut short by a small buffer would not
    // match.
    const std::string whole = "-3402823466385288[0-9]{22}";
    EXPECT_THAT(documentOf<OutputDriverPostScript>({{{lowest, lowest, lowest}}}),
                testing::ContainsRegex(whole + ".00 " + whole + ".00 " + whole + ".0 dotxyr"));
}

// Numbers have six significant digits here: 10.254546 becomes 10.2545, and 214748364.8 turns into
// an exponent, which SVG allows.
TEST(Svg, Document) {
    EXPECT_EQ(documentOf<OutputDriverSvg>(twoPages), withCrLf(R"(<?xml version="1.0"?>
<svg xmlns="http://www.w3.org/2000/svg" version="1.0">
<circle cx="9.6" cy="16" r="0.6" />
<circle cx="10.2545" cy="16" r="0.6" />
<circle cx="9.6" cy="17.2" r="0.6" />
<circle cx="2.14748e+08" cy="800" r="1.2" />
</svg>
)"));
}

// The offsets in the table count CR LF as two bytes: the header line takes 10, so object 1 starts
// at 10, and its 61 bytes put object 2 at 71. Each table entry is exactly 20 bytes with its line
// end, as PDF requires. The stream's length of 3 leaves out the line end before endstream, and no
// line width is set because the page has no dot.
TEST(Pdf, Document) {
    // Uncompressed, since what deflate makes of a page depends on the build of zlib.
    EXPECT_EQ(documentOf<OutputDriverPdf>({{}}, std::size_t{0}), withCrLf(R"(%PDF-1.3
1 0 obj <</Producer (Stipplex utility by Orvelin)>>
endobj
2 0 obj <</Type /Catalog /Pages 3 0 R>>
endobj
3 0 obj <</Type /Pages /Kids [4 0 R] /Count 1>>
endobj
4 0 obj<</Type /Page /Parent 3 0 R /MediaBox [0 0 595 842] /Contents 5 0 R /Resources<< >> >>
endobj
5 0 obj<</Length 3>>stream
1 J
endstream
endobj
xref
0 6
0000000000 65535 f
0000000010 00000 n
0000000071 00000 n
0000000120 00000 n
0000000177 00000 n
0000000280 00000 n
trailer
<</Size 6 /Root 2 0 R /Info 1 0 R>>
startxref
332
%%EOF
)"));
}

// A page takes two object numbers, one for itself and one for its contents, so the pages are
// objects 4 and 6.
TEST(Pdf, PagesAreCompressedAndEachSetsItsOwnLineWidth) {
    const std::string document = documentOf<OutputDriverPdf>(twoPages);
    EXPECT_THAT(document, HasSubstr("/Kids [4 0 R 6 0 R] /Count 2>>"));
    // "Ga" or "Gb" opens the ASCII85 of 78 9C, the header that zlib writes at its default level.
    EXPECT_THAT(document, testing::ContainsRegex(
                              " /Filter \\[/ASCII85Decode /FlateDecode]>>stream\r\nG[ab]"));
    // A dot is a stroke 0.01 long with round caps, as wide as twice the radius: 6 gives 1.2. The
    // width is written again only when it changes or a new page starts, as a page does not inherit
    // it. PDF has no exponents, so 214748364.8 is rounded to a whole number.
    EXPECT_THAT(readPdf(document).contents,
                ElementsAre("1 J 1.2 w 9.6 826 m 9.6 826.01 l S 10.2545 826 m 10.2545 826.01 l S",
                            "1 J 1.2 w 9.6 824.8 m 9.6 824.81 l S"
                            " 2.4 w 214748365 42 m 214748365 42.01 l S"));
}

TEST(Pdf, APageThatDeflateCannotFinishIsWrittenPlain) {
    // The first page fits the limit but grows beyond it; the second is too long to begin with.
    const Dots many(100, at(0, 0));
    EXPECT_THAT(documentOf<OutputDriverPdf>({{}}, std::size_t{8}),
                HasSubstr("<</Length 3>>stream\r\n1 J\r\n"));
    // The length is 9 for "1 J 1.2 w" plus 100 times 25 for the strokes, 2509 in all.
    EXPECT_THAT(documentOf<OutputDriverPdf>({many}, std::size_t{1000}),
                HasSubstr("<</Length 2509>>stream\r\n1 J 1.2 w" +
                          repeat(" 9.6 826 m 9.6 826.01 l S", 100) + "\r\n"));
}

TEST(Pdf, APositionThatTheTableCannotHoldFailsTheStream) {
    struct StuckBuffer : std::stringbuf {
        // The driver's question for its place in the stream ends up here, so a huge file can be
        // imitated without writing one.
        pos_type seekoff(off_type, std::ios::seekdir, std::ios::openmode) override {
            return position;
        }
        std::int64_t position = 0;
    };
    // The table has ten digits for an offset, so 9,999,999,999 is the last that fits. A position
    // of -1 is how a stream says that it cannot tell. In both failing cases the table must be left
    // out altogether.
    for (const auto& [position, fits] : {std::pair<std::int64_t, bool>{-1, false},
                                         {9'999'999'999, true},
                                         {10'000'000'000, false}}) {
        StuckBuffer buffer;
        buffer.position = position;
        std::ostream out(&buffer);
        OutputDriverPdf driver(out);
        drawPages(driver, {{}});
        EXPECT_EQ(out.good(), fits) << position;
        EXPECT_EQ(buffer.str().find("xref") != std::string::npos, fits) << position;
    }
}

// Page n is object 2n + 2, which for the largest int is 2 to the power of 32, too much even for 32
// unsigned bits. The output stops after the opening of the contents object, since its length is
// not known until the page ends.
TEST(Pdf, ObjectNumbersDoNotOverflow) {
    std::ostringstream out;
    OutputDriverPdf(out).beginPage(std::numeric_limits<int>::max());
    EXPECT_THAT(out.str(), testing::StartsWith("4294967296 0 obj<<"));
    EXPECT_THAT(out.str(), EndsWith("\n4294967297 0 obj<<"));
}

TEST(Pdf, Ascii85WritesItsLastGroupWhole) {
    using Bytes = std::vector<std::uint8_t>;
    // Four zero bytes shrink to "z", but the last group, 0 0 0 85, is the digits 0 0 0 1 0 and is
    // spelled out.
    EXPECT_EQ(encodeAscii85(Bytes{255, 255, 255, 255, 0, 0, 0, 0, 0, 0, 0, 85}), "s8W-!z!!!\"!~>");
    // The usual encoding would cut the group of a single byte to two characters, "/c". Here it is
    // padded with zeros and all five are written, so a decoder gets three extra zero bytes.
    EXPECT_EQ(encodeAscii85(Bytes{'M', 'a', 'n', ' ', '.'}), "9jqo^/cYkO~>");
    // A padded group that is all zeros becomes "z" too.
    EXPECT_EQ(encodeAscii85(Bytes{0, 0, 0, 1, 0}), "!!!!\"z~>");
}

TEST(Drivers, LeaveTheStreamFailedWhenALineIsRefused) {
    // A plain streambuf has no room and refuses every character, which makes the stream bad on the
    // first write.
    struct FullBuffer : std::streambuf {
    } buffer;
    std::ostream out(&buffer);
    OutputDriverSvg(out).drawDot(96, 160, 6);
    EXPECT_TRUE(out.bad());
}

TEST(Drivers, FlushEveryLine) {
    struct FlushCounter : std::stringbuf {
        int sync() override {
            // Only flushes right after a line end count, so one in the middle of a line cannot
            // make up for one that is missing.
            flushes += view().ends_with("\r\n") ? 1 : 0;
            return 0;
        }
        std::ptrdiff_t flushes = 0;
    } buffer;
    std::ostream out(&buffer);
    OutputDriverPostScript postScript(out);
    OutputDriverSvg svg(out);
    OutputDriverPdf pdf(out);
    for (OutputDriver* driver : std::initializer_list<OutputDriver*>{&postScript, &svg, &pdf}) {
        drawPages(*driver, twoPages);
        // The three drivers share the buffer, so both numbers keep growing and stay comparable
        // after each document.
        EXPECT_EQ(buffer.flushes, std::ranges::count(buffer.view(), '\n'));
    }
}

/// Every x that a dot can have on the sheet, and so every y too; then far ones, among them ties.
Dots allCoordinates() {
    // The set drops the many sums that coincide and hands the rest out in ascending order.
    std::set<float> values;
    for (int head = 0; head <= 8420; ++head) {
        for (const float pitch : {42.0F, 60.0F, 72.0F, 84.0F, 120.0F, 144.0F}) {
            for (int column = 0; column <= 9; ++column) {
                values.insert(static_cast<float>(head) + static_cast<float>(column) * (pitch / 11) +
                              96);
            }
        }
    }
    // Steps of about a tenth of a percent reach 2 to the power of 31 quickly. The fractions vanish
    // once a float is too coarse for them, and the set removes the copies.
    for (float far = 8192; far <= 0x1p31F; far = std::ceil(far * 1.001F)) {
        values.insert({far, far + 0.25F, far + 0.75F, far + 1.25F, far + 2.5F, far + 5});
    }
    // A tenth of 9,999,995 is 999999.5, where %g changes to an exponent. 1000000.5 and 1000001.5
    // are ties for %.0f, which rounds them to the even neighbors 1000000 and 1000002.
    values.insert({9'999'994, 9'999'995, 10'000'000, 10'000'005, 10'000'015, 0x1p31F});

    Dots dots;
    for (const float x : values) {
        // The remainder keeps y on the sheet: whole numbers from 96 to 8420 stay, and 8421 to 8516
        // become 0 to 95.
        dots.push_back({x, std::fmod(std::floor(x), 8421.0F), 6});
    }
    return dots;
}

std::string printed(const char* format, auto... values) {
    std::array<char, 128> text{};
    std::snprintf(text.data(), text.size(), format, values...);
    return text.data();
}

/// Expects the document to hold, from where `first` ends, the text of each dot in turn.
void expectDotTexts(std::string_view document, std::string_view first, const Dots& dots,
                    auto textOf) {
    document.remove_prefix(document.find(first) + first.size());
    for (const Dot& dot : dots) {
        const std::string text = textOf(dot.x / 10.0, dot.y / 10.0);
        // The first mismatch ends the comparison, since all later texts would be out of step as
        // well.
        ASSERT_EQ(document.substr(0, text.size()), text);
        document.remove_prefix(text.size());
    }
}

TEST(Drivers, SpellNumbersAsPrintfDoes) {
    const Dots dots = allCoordinates();
    expectDotTexts(documentOf<OutputDriverPostScript>({dots}), "setgray\r\n", dots,
                   [](double x, double y) { return printed("%.2f %.2f 0.6 dotxyr\r\n", x, y); });
    // The quote before the bracket matters: the XML declaration ends in "?>", so the first match
    // is the end of the svg tag.
    expectDotTexts(documentOf<OutputDriverSvg>({dots}), "\">\r\n", dots, [](double x, double y) {
        return printed("<circle cx=\"%g\" cy=\"%g\" r=\"0.6\" />\r\n", x, y);
    });
    expectDotTexts(
        documentOf<OutputDriverPdf>({dots}, std::size_t{0}), "1.2 w", dots, [](double x, double y) {
            // Only x can grow large enough for an exponent; y stays within the sheet and keeps %g.
            const bool exponent = printed("%g", x).find('e') != std::string::npos;
            const char* const point = exponent ? " %.0f %g" : " %g %g";
            return printed(point, x, 842 - y) + " m" + printed(point, x, 842 - y + 0.01) + " l S";
        });
}

} // namespace
} // namespace stipplex
