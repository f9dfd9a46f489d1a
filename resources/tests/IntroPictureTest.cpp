// SPDX-License-Identifier: GPL-3.0-or-later
// The intro picture compiled into the program, and the decoder that reads
// it: the picture must be what the intro panel expects, and damaged data
// must fail cleanly instead of ending the process.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <random>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <jpeglib.h>

#include "IntroPicture.h"

namespace brovantik {
namespace {

using TBytes = std::vector<uint8_t>;

// Copies the embedded German picture into a vector the test owns, so the helpers below can
// truncate, overwrite or flip its bytes without touching the compiled-in span.
TBytes IntroBytes()
{
    const auto bytes = IntroJpeg();
    return TBytes(bytes.begin(), bytes.end());
}

// One marker segment of a JPEG file before its entropy-coded data.
struct TSegment {
    uint8_t Marker = 0;
    size_t Offset = 0;  // of the segment's payload, after the length field
    size_t Length = 0;  // of the payload
};

// The segments from SOI up to and including SOS. Fails the test on a
// malformed header.
std::vector<TSegment> HeaderSegments(const TBytes& jpeg)
{
    std::vector<TSegment> segments;
    // Four bytes are the least that can hold SOI plus one marker code. Shorter input, or input not
    // starting with SOI, is reported once and yields an empty list, which callers treat as
    // failure.
    if (jpeg.size() < 4 || jpeg[0] != 0xFF || jpeg[1] != 0xD8) {
        ADD_FAILURE() << "no SOI marker";
        return segments;
    }
    // Parsing starts right after the two SOI bytes. Each step needs four bytes: 0xFF, the marker
    // code and a big-endian length.
    size_t at = 2;
    while (at + 4 <= jpeg.size()) {
        if (jpeg[at] != 0xFF) {
            ADD_FAILURE() << "expected a marker at offset " << at;
            return segments;
        }
        const uint8_t marker = jpeg[at + 1];
        // The length counts its own two bytes but not the marker. A length of 16 gives a 14-byte
        // payload at at + 4, and the next marker at at + 18.
        const size_t length = (size_t{jpeg[at + 2]} << 8 | jpeg[at + 3]);
        // A length under 2 would make the payload size wrap below zero. The second check keeps the
        // whole segment inside the buffer.
        if (length < 2 || at + 2 + length > jpeg.size()) {
            ADD_FAILURE() << "bad segment length at offset " << at;
            return segments;
        }
        segments.push_back({marker, at + 4, length - 2});
        if (marker == 0xDA) break;  // SOS: entropy-coded data follows
        at += 2 + length;
    }
    // If the bytes run out before SOS, the list ends without it, so callers look at back().Marker
    // rather than assume it.
    return segments;
}

// The entropy-coded data begins right after the SOS payload. A result of 0 means no SOS was found.
size_t ScanDataOffset(const TBytes& jpeg)
{
    const auto segments = HeaderSegments(jpeg);
    if (segments.empty() || segments.back().Marker != 0xDA) return 0;
    return segments.back().Offset + segments.back().Length;
}

// A JPEG of a horizontal gradient, made with libjpeg itself.
TBytes EncodeGradient(int width, int height, bool gray)
{
    // jpeg_mem_dest allocates and grows the output buffer itself and reports its byte count in
    // size. That buffer outlives jpeg_destroy_compress, so it is copied and then released with
    // std::free.
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    // For gray, each pixel is one byte. Otherwise the loop below writes the same value into all
    // three channels, so the colour picture is grey as well.
    info.input_components = gray ? 1 : 3;
    info.in_color_space = gray ? JCS_GRAYSCALE : JCS_RGB;
    // jpeg_set_defaults reads in_color_space, so it must come after it. Quality 95 keeps the ends
    // of the gradient near 0 and 255, which the grayscale test checks within 16.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 95, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<uint8_t> row(static_cast<size_t>(width) * info.input_components);
    for (int y = 0; y < height; ++y) {
        // With width 32, column 0 gets 0, column 31 gets 255 and column 16 gets 131. A width of 1
        // gets 128 to avoid dividing by zero.
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < info.input_components; ++c)
                row[static_cast<size_t>(x) * info.input_components + c] =
                    static_cast<uint8_t>(width > 1 ? 255 * x / (width - 1) : 128);
        JSAMPROW line = row.data();
        jpeg_write_scanlines(&info, &line, 1);
    }
    // size holds the final byte count only after jpeg_finish_compress.
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    TBytes jpeg(buffer, buffer + size);
    std::free(buffer);
    return jpeg;
}

// The state DecodeJpeg must leave behind on failure. This holds even when out held a picture
// before the call, as in DamagedPicture.
void ExpectEmpty(const TDecodedImage& image)
{
    EXPECT_EQ(image.Width, 0);
    EXPECT_EQ(image.Height, 0);
    EXPECT_TRUE(image.Rgb.empty());
}

// The picture in each language of the interface, and at twice the size.
struct TIntroLanguage {
    const char* Name;
    // Accessors for the picture at the place's size and at twice that size.
    std::span<const uint8_t> (*Picture)();
    std::span<const uint8_t> (*Large)();
};

// Lets googletest print the parameter by its name in failure messages instead of as raw bytes.
void PrintTo(const TIntroLanguage& language, std::ostream* os) { *os << language.Name; }

class IntroPictureOf : public testing::TestWithParam<TIntroLanguage> {};

// The name generator makes the test names end in /german and /english.
INSTANTIATE_TEST_SUITE_P(Languages, IntroPictureOf,
                         testing::Values(TIntroLanguage{"german", IntroJpeg, IntroJpegLarge},
                                         TIntroLanguage{"english", IntroJpegEnglish, IntroJpegEnglishLarge}),
                         [](const testing::TestParamInfo<TIntroLanguage>& info) { return std::string(info.param.Name); });

TEST_P(IntroPictureOf, EmbeddedPictureDecodesAtTheSizeOfItsPlace)
{
    const auto jpeg = GetParam().Picture();
    // Catches an empty or cut-off embedding before decoding is tried.
    ASSERT_GT(jpeg.size(), 1000u);
    TDecodedImage image;
    std::string error;
    ASSERT_TRUE(DecodeJpeg(jpeg.data(), jpeg.size(), image, error)) << error;
    EXPECT_TRUE(error.empty());
    // The place is 997 x 542, so Rgb holds 997 * 542 * 3 = 1,621,122 bytes.
    EXPECT_EQ(image.Width, 997);
    EXPECT_EQ(image.Height, 542);
    EXPECT_EQ(image.Rgb.size(), size_t{997} * 542 * 3);
    // Text on a card under a dark title band: both ends of the grey scale occur.
    const auto [darkest, lightest] = std::minmax_element(image.Rgb.begin(), image.Rgb.end());
    EXPECT_LT(*darkest, 64);
    EXPECT_GT(*lightest, 224);
}

// The large picture is the same one at twice the size: reduced to the
// place's size it is close to the picture drawn for it.
TEST_P(IntroPictureOf, LargePictureIsTheSamePictureAtTwiceTheSize)
{
    TDecodedImage large, small;
    std::string error;
    const auto largeJpeg = GetParam().Large();
    const auto smallJpeg = GetParam().Picture();
    ASSERT_TRUE(DecodeJpeg(largeJpeg.data(), largeJpeg.size(), large, error)) << error;
    ASSERT_TRUE(DecodeJpeg(smallJpeg.data(), smallJpeg.size(), small, error)) << error;
    ASSERT_EQ(large.Width, 2 * 997);
    ASSERT_EQ(large.Height, 2 * 542);
    // Each small pixel is compared with the mean of the 2 x 2 block at twice its coordinates.
    // Small pixel (10, 3) averages large pixels (20..21, 6..7).
    double difference = 0;
    for (int y = 0; y < 542; ++y)
        for (int x = 0; x < 997; ++x)
            for (int c = 0; c < 3; ++c) {
                int sum = 0;
                for (int dy = 0; dy < 2; ++dy)
                    for (int dx = 0; dx < 2; ++dx)
                        sum += large.Rgb[(static_cast<size_t>(2 * y + dy) * large.Width + 2 * x + dx) * 3 + c];
                difference += std::abs(sum / 4.0 - small.Rgb[(static_cast<size_t>(y) * 997 + x) * 3 + c]);
            }
    // The mean absolute difference per component, on the 0..255 scale, must stay under 6.
    EXPECT_LT(difference / (997.0 * 542 * 3), 6.0);
}

TEST_P(IntroPictureOf, EmbeddedPictureIsBaselineWithThreeComponents)
{
    const auto bytes = GetParam().Picture();
    const TBytes jpeg(bytes.begin(), bytes.end());
    const auto segments = HeaderSegments(jpeg);
    ASSERT_FALSE(segments.empty());
    EXPECT_EQ(segments.back().Marker, 0xDA) << "no SOS before the entropy-coded data";
    std::vector<TSegment> frames;
    // Keeps the markers from 0xC0 to 0xCF except the three codes in that range that do not start a
    // frame. The assert then requires exactly one frame header.
    for (const TSegment& s : segments)
        if (s.Marker >= 0xC0 && s.Marker <= 0xCF && s.Marker != 0xC4 && s.Marker != 0xC8 && s.Marker != 0xCC)
            frames.push_back(s);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].Marker, 0xC0) << "expected SOF0 (baseline), found 0xFF" << std::hex << int{frames[0].Marker};
    // SOF0 payload: precision, height, width, component count.
    ASSERT_GE(frames[0].Length, 6u);
    // The payload starts after the length field: byte 0 is the precision, 1–2 the height, 3–4 the
    // width, both big-endian, and 5 the component count.
    const uint8_t* sof = jpeg.data() + frames[0].Offset;
    EXPECT_EQ(sof[0], 8);
    EXPECT_EQ(sof[1] << 8 | sof[2], 542);
    EXPECT_EQ(sof[3] << 8 | sof[4], 997);
    EXPECT_EQ(sof[5], 3);
    // And no progressive frame anywhere in the file.
    const uint8_t progressive[] = {0xFF, 0xC2};
    // Searches every byte of the file, not only the segments before SOS that HeaderSegments
    // parsed.
    EXPECT_EQ(std::search(jpeg.begin(), jpeg.end(), std::begin(progressive), std::end(progressive)), jpeg.end());
}

// The English picture is the German one with other words: the field-line
// picture at the right of the title band is the same, the text is not.
TEST(IntroPicture, EnglishPictureHasTheSameArtworkWithOtherWords)
{
    TDecodedImage german, english;
    std::string error;
    ASSERT_TRUE(DecodeJpeg(IntroJpeg().data(), IntroJpeg().size(), german, error)) << error;
    ASSERT_TRUE(DecodeJpeg(IntroJpegEnglish().data(), IntroJpegEnglish().size(), english, error)) << error;
    ASSERT_EQ(english.Width, german.Width);
    ASSERT_EQ(english.Height, german.Height);
    // Mean difference per component over a rectangle of the picture.
    auto difference = [&](int left, int top, int right, int bottom) {
        double sum = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                for (int c = 0; c < 3; ++c) {
                    const size_t at = (static_cast<size_t>(y) * german.Width + x) * 3 + c;
                    sum += std::abs(int{german.Rgb[at]} - int{english.Rgb[at]});
                }
        return sum / ((right - left) * (bottom - top) * 3.0);
    };
    // Under 1 per component allows for JPEG noise in identical artwork. Over 4 means the words
    // really differ.
    EXPECT_LT(difference(760, 0, 997, 112), 1.0) << "the field-line picture in the title band";
    EXPECT_GT(difference(40, 20, 700, 100), 4.0) << "the title";
    EXPECT_GT(difference(40, 130, 576, 320), 4.0) << "the left column above the formula";
    EXPECT_GT(difference(620, 130, 957, 500), 4.0) << "the right column";
}

TEST(IntroPicture, EmptyInputFails)
{
    const uint8_t byte = 0xFF;
    struct TCase {
        const uint8_t* Data;
        size_t Size;
    };
    // A null pointer, a zero size, or both must all count as empty. A null pointer with size 10 is
    // empty too, so the size alone does not decide.
    for (const TCase c : {TCase{nullptr, 0}, TCase{&byte, 0}, TCase{nullptr, 10}}) {
        TDecodedImage image;
        std::string error;
        EXPECT_FALSE(DecodeJpeg(c.Data, c.Size, image, error));
        EXPECT_EQ(error, "empty input");
        ExpectEmpty(image);
    }
}

// Data that is not a whole, clean JPEG must be refused, with a message, and
// leave nothing half-decoded behind.
struct TDamage {
    const char* Name;
    TBytes (*Make)();
};

TBytes Truncated(size_t keep)
{
    TBytes jpeg = IntroBytes();
    // std::min stops a keep beyond the end from growing the vector, since resize would append zero
    // bytes.
    jpeg.resize(std::min(keep, jpeg.size()));
    return jpeg;
}

TBytes RandomBytes(size_t size, uint32_t seed, bool withSoi)
{
    // A fixed seed makes every damaged input the same on each run. Each 32-bit draw is cut to its
    // low byte.
    std::mt19937 random(seed);
    TBytes bytes(size);
    for (uint8_t& b : bytes) b = static_cast<uint8_t>(random());
    // Writing SOI at the front gets libjpeg past its first check and into parsing random markers.
    if (withSoi && size >= 2) {
        bytes[0] = 0xFF;
        bytes[1] = 0xD8;
    }
    return bytes;
}

TBytes HeaderWithRandomScan()
{
    TBytes jpeg = IntroBytes();
    const size_t scan = ScanDataOffset(jpeg);
    // Everything after the SOS payload, including the trailing EOI, is replaced with noise from
    // seed 7. The header stays intact.
    const TBytes noise = RandomBytes(jpeg.size() - scan, 7, false);
    std::copy(noise.begin(), noise.end(), jpeg.begin() + static_cast<std::ptrdiff_t>(scan));
    return jpeg;
}

TBytes WithFrameWidth(uint16_t width)
{
    TBytes jpeg = IntroBytes();
    for (const TSegment& s : HeaderSegments(jpeg))
        if (s.Marker == 0xC0) {
            // Bytes 3–4 of the SOF0 payload hold the width, big-endian. 9000 exceeds
            // MaxDecodedSide (8192), and 0 gives no picture at all.
            jpeg[s.Offset + 3] = static_cast<uint8_t>(width >> 8);
            jpeg[s.Offset + 4] = static_cast<uint8_t>(width);
        }
    return jpeg;
}

class DamagedPicture : public testing::TestWithParam<TDamage> {};

TEST_P(DamagedPicture, IsRefusedWithAMessage)
{
    const TBytes data = GetParam().Make();
    TDecodedImage image;
    // A filled-in 5 x 5 picture and the "stale" message prove that a failing call clears out and
    // writes a fresh message.
    image.Width = 5;
    image.Height = 5;
    image.Rgb.assign(75, 1);
    std::string error = "stale";
    EXPECT_FALSE(DecodeJpeg(data.data(), data.size(), image, error));
    EXPECT_FALSE(error.empty());
    EXPECT_NE(error, "stale");
    ExpectEmpty(image);
}

// The truncations cut at SOI, inside the header, at the first scan byte, halfway and just before
// EOI. The last two still hold a whole header, so only libjpeg's warnings about missing data make
// them fail.
INSTANTIATE_TEST_SUITE_P(
    IntroPicture, DamagedPicture,
    testing::Values(TDamage{"SoiOnly", [] { return Truncated(2); }},
                    TDamage{"InsideTheHeader", [] { return Truncated(160); }},
                    TDamage{"AfterTheHeader", [] { return Truncated(ScanDataOffset(IntroBytes())); }},
                    TDamage{"HalfTheScan", [] { return Truncated(IntroBytes().size() / 2); }},
                    TDamage{"WithoutEoi", [] { return Truncated(IntroBytes().size() - 2); }},
                    TDamage{"RandomBytes", [] { return RandomBytes(4096, 1, false); }},
                    TDamage{"RandomBytesAfterSoi", [] { return RandomBytes(4096, 2, true); }},
                    TDamage{"ShortRandomBytes", [] { return RandomBytes(3, 3, false); }},
                    TDamage{"RandomScanData", HeaderWithRandomScan},
                    TDamage{"ZeroWidth", [] { return WithFrameWidth(0); }},
                    TDamage{"WiderThanTheData", [] { return WithFrameWidth(9000); }}),
    [](const testing::TestParamInfo<TDamage>& info) { return std::string(info.param.Name); });

// A single flipped bit may still leave a decodable picture (a wrong pixel
// value), or it may not; either way the decoder must come back, and what it
// hands back must be consistent.
TEST(IntroPicture, FlippedBitsNeverEndTheProcess)
{
    const TBytes original = IntroBytes();
    const size_t scan = ScanDataOffset(original);
    ASSERT_GT(scan, 0u);
    // The positions cover early header bytes, the end of the SOS segment, the first scan bytes,
    // the middle and the last bytes.
    const size_t positions[] = {1, 3, 25, 60, 140, scan - 8, scan - 3, scan + 1, scan + 500,
                                original.size() / 2, original.size() - 40, original.size() - 1};
    for (const size_t at : positions) {
        // Each position gets its low, a middle and its high bit flipped: 12 positions × 3 = 36
        // decodes.
        for (const uint8_t mask : {0x01, 0x10, 0x80}) {
            TBytes damaged = original;
            damaged[at] ^= mask;
            TDecodedImage image;
            std::string error;
            const bool decoded = DecodeJpeg(damaged.data(), damaged.size(), image, error);
            SCOPED_TRACE("byte " + std::to_string(at) + " mask " + std::to_string(mask));
            if (decoded) {
                EXPECT_TRUE(error.empty());
                EXPECT_GT(image.Width, 0);
                EXPECT_LE(image.Width, MaxDecodedSide);
                EXPECT_GT(image.Height, 0);
                EXPECT_LE(image.Height, MaxDecodedSide);
                // A successful decode of damaged data must still be as consistent as any other
                // success.
                EXPECT_EQ(image.Rgb.size(), size_t(image.Width) * size_t(image.Height) * 3);
            } else {
                EXPECT_FALSE(error.empty());
                ExpectEmpty(image);
            }
        }
    }
    // The decoder keeps no state between calls: the intact picture still decodes.
    TDecodedImage image;
    std::string error;
    // A decoder that left state behind after the failures could refuse the intact picture here.
    EXPECT_TRUE(DecodeJpeg(original.data(), original.size(), image, error)) << error;
}

TEST(IntroPicture, GrayscaleComesOutAsRgb)
{
    // 32 x 8 gray: column 0 comes out near 0 and column 31 near 255.
    const TBytes jpeg = EncodeGradient(32, 8, true);
    TDecodedImage image;
    std::string error;
    ASSERT_TRUE(DecodeJpeg(jpeg.data(), jpeg.size(), image, error)) << error;
    ASSERT_EQ(image.Width, 32);
    ASSERT_EQ(image.Height, 8);
    ASSERT_EQ(image.Rgb.size(), size_t{32} * 8 * 3);
    // Stepping by three visits each pixel's red byte and compares it with its green and blue
    // bytes.
    for (size_t i = 0; i < image.Rgb.size(); i += 3) {
        EXPECT_EQ(image.Rgb[i], image.Rgb[i + 1]);
        EXPECT_EQ(image.Rgb[i], image.Rgb[i + 2]);
    }
    EXPECT_LT(image.Rgb.front(), 16);     // the gradient's dark end
    // Index 31 * 3 is the red byte of the last pixel in the first row.
    EXPECT_GT(image.Rgb[31 * 3], 239);    // and its light end
}

struct TSideCase {
    int Width;
    int Height;
    bool Accepted;
};

class PictureSide : public testing::TestWithParam<TSideCase> {};

TEST_P(PictureSide, IsLimited)
{
    const TSideCase c = GetParam();
    const TBytes jpeg = EncodeGradient(c.Width, c.Height, false);
    TDecodedImage image;
    std::string error;
    EXPECT_EQ(DecodeJpeg(jpeg.data(), jpeg.size(), image, error), c.Accepted) << error;
    if (c.Accepted) {
        EXPECT_EQ(image.Width, c.Width);
        EXPECT_EQ(image.Height, c.Height);
    } else {
        // A refusal for size must say so in its message; other failures are not accepted here.
        EXPECT_NE(error.find("size"), std::string::npos) << error;
        ExpectEmpty(image);
    }
}

// Each side is tried at exactly 8192, which is accepted, and at 8193, which is refused. The other
// side stays small so encoding stays quick.
INSTANTIATE_TEST_SUITE_P(IntroPicture, PictureSide,
                         testing::Values(TSideCase{1, 1, true}, TSideCase{MaxDecodedSide, 2, true},
                                         TSideCase{2, MaxDecodedSide, true},
                                         TSideCase{MaxDecodedSide + 1, 2, false},
                                         TSideCase{2, MaxDecodedSide + 1, false}),
                         [](const testing::TestParamInfo<TSideCase>& info) {
                             // Names such as 8192x2 and 2x8193.
                             return std::to_string(info.param.Width) + "x" + std::to_string(info.param.Height);
                         });

}  // namespace
}  // namespace brovantik
