// SPDX-License-Identifier: GPL-3.0-or-later
#include "IntroPicture.h"

#include <csetjmp>
#include <cstdio>
#include <new>

#include <jpeglib.h>

namespace brovantik {

namespace embedded {
// Defined in the source that the build generates from intro.jpg.
extern const uint8_t IntroJpegData[];
extern const size_t IntroJpegSize;
extern const uint8_t IntroJpegLargeData[];
extern const size_t IntroJpegLargeSize;
extern const uint8_t IntroJpegEnglishData[];
extern const size_t IntroJpegEnglishSize;
extern const uint8_t IntroJpegEnglishLargeData[];
extern const size_t IntroJpegEnglishLargeSize;
}  // namespace embedded

namespace {

// Everything a decode touches lives here, in the caller's frame, so nothing
// local to the function that calls setjmp changes between setjmp and
// longjmp.
struct TDecodeState {
    jpeg_decompress_struct Info{};
    jpeg_error_mgr Errors{};
    std::jmp_buf Escape{};
    char Message[JMSG_LENGTH_MAX] = {};
    bool Created = false;
    bool Warned = false;
};

TDecodeState& StateOf(j_common_ptr info)
{
    return *static_cast<TDecodeState*>(info->client_data);
}

// libjpeg's own error_exit prints the message and calls exit().
[[noreturn]] void EscapeOnError(j_common_ptr info)
{
    TDecodeState& state = StateOf(info);
    (*info->err->format_message)(info, state.Message);
    std::longjmp(state.Escape, 1);
}

// Level -1 is a warning about corrupt data; libjpeg then carries on with
// made-up data (grey rows after a premature end, for example). Such a
// picture counts as undecodable. Trace messages (level >= 0) are ignored.
void NoteMessage(j_common_ptr info, int level)
{
    TDecodeState& state = StateOf(info);
    if (level < 0 && !state.Warned) {
        state.Warned = true;
        (*info->err->format_message)(info, state.Message);
    }
}

// libjpeg prints messages on stderr; a library stays quiet.
void DiscardMessage(j_common_ptr) {}

// True when the whole picture was decoded cleanly. False for a picture
// rejected here or by libjpeg; Message says why. The caller destroys the
// decompressor whenever Created is set, whichever way this returns.
bool RunDecode(TDecodeState& state, const uint8_t* data, size_t size, TDecodedImage& out)
{
    state.Info.err = jpeg_std_error(&state.Errors);
    state.Info.client_data = &state;
    state.Errors.error_exit = EscapeOnError;
    state.Errors.emit_message = NoteMessage;
    state.Errors.output_message = DiscardMessage;
    if (setjmp(state.Escape) != 0) return false;

    jpeg_create_decompress(&state.Info);
    state.Created = true;
    jpeg_mem_src(&state.Info, data, static_cast<unsigned long>(size));
    if (jpeg_read_header(&state.Info, TRUE) != JPEG_HEADER_OK) {
        std::snprintf(state.Message, sizeof state.Message, "no picture, only tables");
        return false;
    }
    if (state.Info.image_width == 0 || state.Info.image_height == 0 ||
        state.Info.image_width > static_cast<JDIMENSION>(MaxDecodedSide) ||
        state.Info.image_height > static_cast<JDIMENSION>(MaxDecodedSide)) {
        std::snprintf(state.Message, sizeof state.Message, "picture size %ux%u is outside 1 to %d on a side",
                      static_cast<unsigned>(state.Info.image_width), static_cast<unsigned>(state.Info.image_height),
                      MaxDecodedSide);
        return false;
    }
    state.Info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&state.Info);
    if (state.Info.output_components != 3) {
        std::snprintf(state.Message, sizeof state.Message, "decoder gives %d components instead of 3",
                      state.Info.output_components);
        return false;
    }

    const size_t stride = static_cast<size_t>(state.Info.output_width) * 3;
    out.Width = static_cast<int>(state.Info.output_width);
    out.Height = static_cast<int>(state.Info.output_height);
    out.Rgb.assign(stride * state.Info.output_height, 0);
    while (state.Info.output_scanline < state.Info.output_height) {
        JSAMPROW row = out.Rgb.data() + stride * state.Info.output_scanline;
        jpeg_read_scanlines(&state.Info, &row, 1);
        if (state.Warned) return false;
    }
    jpeg_finish_decompress(&state.Info);
    return !state.Warned;
}

}  // namespace

bool DecodeJpeg(const uint8_t* data, size_t size, TDecodedImage& out, std::string& error)
{
    out = TDecodedImage{};
    error.clear();
    if (data == nullptr || size == 0) {
        error = "empty input";
        return false;
    }
    if constexpr (sizeof(size_t) > sizeof(unsigned long)) {
        if (size > static_cast<unsigned long>(-1)) {
            error = "input too large";
            return false;
        }
    }

    TDecodeState state;
    bool decoded = false;
    try {
        decoded = RunDecode(state, data, size, out);
    } catch (const std::bad_alloc&) {
        std::snprintf(state.Message, sizeof state.Message, "out of memory");
    }
    if (state.Created) jpeg_destroy_decompress(&state.Info);
    if (!decoded) {
        out = TDecodedImage{};
        error = state.Message[0] != '\0' ? state.Message : "cannot decode picture";
    }
    return decoded;
}

std::span<const uint8_t> IntroJpeg()
{
    return {embedded::IntroJpegData, embedded::IntroJpegSize};
}

std::span<const uint8_t> IntroJpegLarge()
{
    return {embedded::IntroJpegLargeData, embedded::IntroJpegLargeSize};
}

std::span<const uint8_t> IntroJpegEnglish()
{
    return {embedded::IntroJpegEnglishData, embedded::IntroJpegEnglishSize};
}

std::span<const uint8_t> IntroJpegEnglishLarge()
{
    return {embedded::IntroJpegEnglishLargeData, embedded::IntroJpegEnglishLargeSize};
}

}  // namespace brovantik
