// SPDX-License-Identifier: GPL-3.0-or-later
#include "JpegFile.h"

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace brovantik {

namespace {

// The encoder's side of the decoder's TDecodeState (resources/): libjpeg's
// structs differ, the setjmp rule is the same.
struct TEncodeState {
    // Created records whether jpeg_create_compress ran, so the caller destroys the compressor only
    // if it exists, even after an early escape.
    jpeg_compress_struct Info{};
    jpeg_error_mgr Errors{};
    std::jmp_buf Escape{};
    // EscapeOnError fills Message before it jumps. WriteBaselineJpeg then uses it as the error
    // text.
    char Message[JMSG_LENGTH_MAX] = {};
    std::FILE* File = nullptr;
    bool Created = false;
};

// libjpeg's error_exit must not return. This one formats the message into the state and longjmps
// back to the setjmp in RunEncode, which then returns false.
[[noreturn]] void EscapeOnError(j_common_ptr info)
{
    auto& state = *static_cast<TEncodeState*>(info->client_data);
    (*info->err->format_message)(info, state.Message);
    std::longjmp(state.Escape, 1);
}

// Warnings and trace messages are dropped instead of printed to stderr.
void DiscardMessage(j_common_ptr) {}

bool RunEncode(TEncodeState& state, const QImage& rgb, int quality)
{
    state.Info.err = jpeg_std_error(&state.Errors);
    state.Info.client_data = &state;
    state.Errors.error_exit = EscapeOnError;
    state.Errors.output_message = DiscardMessage;
    // Set before any libjpeg call that can fail. A nonzero result means EscapeOnError jumped back
    // here.
    if (setjmp(state.Escape) != 0) return false;

    jpeg_create_compress(&state.Info);
    // Set right after creation, so an error in any later step still leads to
    // jpeg_destroy_compress.
    state.Created = true;
    jpeg_stdio_dest(&state.Info, state.File);
    state.Info.image_width = static_cast<JDIMENSION>(rgb.width());
    state.Info.image_height = static_cast<JDIMENSION>(rgb.height());
    // Three components match the RGB888 rows: three packed bytes per pixel, handed over unchanged.
    state.Info.input_components = 3;
    state.Info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&state.Info);  // sequential Huffman coding: baseline (SOF0)
    jpeg_set_quality(&state.Info, quality, TRUE);
    // Every component gets sampling factors of 1 × 1, which turns off the default chroma
    // subsampling.
    for (int c = 0; c < state.Info.num_components; ++c) {
        state.Info.comp_info[c].h_samp_factor = 1;
        state.Info.comp_info[c].v_samp_factor = 1;
    }
    state.Info.optimize_coding = TRUE;  // smaller Huffman tables, still baseline
    jpeg_start_compress(&state.Info, TRUE);
    while (state.Info.next_scanline < state.Info.image_height) {
        // The const is cast away only to fit JSAMPROW; libjpeg reads the row and does not write
        // it.
        JSAMPROW row = const_cast<uchar*>(rgb.constScanLine(static_cast<int>(state.Info.next_scanline)));
        jpeg_write_scanlines(&state.Info, &row, 1);
    }
    jpeg_finish_compress(&state.Info);
    return true;
}

}  // namespace

bool WriteBaselineJpeg(const QImage& image, const std::string& path, int quality, std::string& error)
{
    // RGB888 gives each scanline the packed R,G,B byte layout the encoder was told to expect. A
    // null image converts to a null image, which is caught below.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    if (rgb.isNull()) {
        error = "empty picture";
        return false;
    }
    TEncodeState state;
    state.File = std::fopen(path.c_str(), "wb");
    if (state.File == nullptr) {
        error = "cannot open " + path + " for writing";
        return false;
    }
    bool written = RunEncode(state, rgb, quality);
    // This runs after a failed encode as well, so the compressor is released on both paths.
    if (state.Created) jpeg_destroy_compress(&state.Info);
    // fclose flushes the buffered data. A failure at that point turns an encode that had succeeded
    // into an error.
    if (std::fclose(state.File) != 0 && written) {
        written = false;
        std::snprintf(state.Message, sizeof state.Message, "error while writing");
    }
    if (!written) {
        error = std::string(state.Message) + " (" + path + ")";
        // The partly written file is removed, so a failed run leaves no broken JPEG behind.
        std::remove(path.c_str());
    }
    return written;
}

}  // namespace brovantik
