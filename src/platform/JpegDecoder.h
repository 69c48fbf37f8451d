#pragma once

#include "platform/Canvas.h"

#include <cstddef>
#include <cstdint>
#include <functional>

// Decodes a JPEG held in memory into a canvas of the picture's size.
// Throws std::runtime_error if the data is not a complete, readable JPEG; the process never exits.
Canvas decodeJpeg(const unsigned char* data, std::size_t size);

// Rows of a picture as they are decoded: `rows` rows from `firstRow` on, `width` pixels 0xFFRRGGBB each.
struct JpegBand {
    int firstRow;
    int rows;
    int width;
    const std::uint32_t* pixels; // valid only during the call that hands the band over
};
inline constexpr int JpegBandRows = 16;

// Decodes a JPEG held in memory band by band (JpegBandRows rows at a time) without ever holding the whole
// picture: each band is handed to `draw` and its buffer is then reused. Rows from `rowLimit` on are left
// undecoded. Throws std::runtime_error as decodeJpeg does.
void decodeJpegBands(const unsigned char* data, std::size_t size, int rowLimit,
                     const std::function<void(const JpegBand&)>& draw);
