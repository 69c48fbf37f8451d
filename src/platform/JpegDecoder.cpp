#include "platform/JpegDecoder.h"

// jpeglib.h needs size_t and FILE declared before it.
#include <cstdio>

#include <jpeglib.h>

#include <bit>
#include <csetjmp>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// libjpeg reports a fatal error by calling error_exit, which by default ends the process. Ours jumps
// back to the decoding step that was running, which then returns false and lets C++ code throw.
struct JumpingErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

void jumpOut(j_common_ptr info) {
    auto* errors = reinterpret_cast<JumpingErrorManager*>(info->err);
    errors->base.format_message(info, errors->message);
    std::longjmp(errors->jump, 1);
}

// A truncated or damaged file only raises warnings in libjpeg, which then pads the picture with grey.
// A half-decoded picture is no use here, so every warning counts as an error.
void jumpOutOnWarning(j_common_ptr info, int level) {
    if (level < 0)
        jumpOut(info);
}

struct Decompressor {
    jpeg_decompress_struct info{};
    JumpingErrorManager errors{};

    Decompressor() {
        info.err = jpeg_std_error(&errors.base);
        errors.base.error_exit = jumpOut;
        errors.base.emit_message = jumpOutOnWarning;
        jpeg_create_decompress(&info);
    }
    ~Decompressor() { jpeg_destroy_decompress(&info); }
    Decompressor(const Decompressor&) = delete;
    Decompressor& operator=(const Decompressor&) = delete;
};

// Each step below holds only trivially destructible locals between setjmp and any libjpeg call,
// so the jump back skips no destructor.
bool startDecoding(Decompressor& d, const unsigned char* data, std::size_t size) {
    if (setjmp(d.errors.jump))
        return false;
    jpeg_mem_src(&d.info, data, static_cast<unsigned long>(size));
    jpeg_read_header(&d.info, TRUE);
    // On a little-endian machine the canvas' pixels 0xFFRRGGBB lie in memory as B, G, R, 255: libjpeg-turbo
    // writes that layout itself, so each row is decoded straight into the picture.
    d.info.out_color_space = std::endian::native == std::endian::little ? JCS_EXT_BGRA : JCS_RGB;
    jpeg_start_decompress(&d.info);
    return true;
}

bool decodeRows(Decompressor& d, unsigned char* row, std::uint32_t* pixels) {
    if (setjmp(d.errors.jump))
        return false;
    const JDIMENSION width = d.info.output_width;
    while (d.info.output_scanline < d.info.output_height) {
        std::uint32_t* out = pixels + std::size_t(d.info.output_scanline) * width;
        if constexpr (std::endian::native == std::endian::little) {
            JSAMPROW rows[1] = {reinterpret_cast<JSAMPLE*>(out)};
            jpeg_read_scanlines(&d.info, rows, 1);
        } else {
            JSAMPROW rows[1] = {row};
            jpeg_read_scanlines(&d.info, rows, 1);
            for (JDIMENSION x = 0; x < width; ++x)
                out[x] = packPixel(Rgb{row[3 * x], row[3 * x + 1], row[3 * x + 2]});
        }
    }
    jpeg_finish_decompress(&d.info);
    return true;
}

[[noreturn]] void refuseJpeg(const char* reason) {
    throw std::runtime_error(std::string("JPEG cannot be decoded: ") + reason);
}

} // namespace

Canvas decodeJpeg(const unsigned char* data, std::size_t size) {
    Decompressor d;
    if (!startDecoding(d, data, size))
        refuseJpeg(d.errors.message);
    // A damaged header can claim any size up to 65500 x 65500; refuse what no picture here comes near.
    constexpr std::size_t maxPixels = std::size_t(1) << 26;
    const std::size_t pixelCount = std::size_t(d.info.output_width) * d.info.output_height;
    const int components = std::endian::native == std::endian::little ? 4 : 3;
    if (d.info.output_components != components || pixelCount == 0 || pixelCount > maxPixels)
        refuseJpeg("unsupported picture size or colour layout");

    Canvas picture(int(d.info.output_width), int(d.info.output_height));
    std::vector<unsigned char> row(
        std::endian::native == std::endian::little ? 0 : std::size_t(d.info.output_width) * 3);
    if (!decodeRows(d, row.data(), picture.bits()))
        refuseJpeg(d.errors.message);
    return picture;
}
