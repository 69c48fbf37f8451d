#pragma once

#include "platform/Canvas.h"

#include <cstddef>

// Decodes a JPEG held in memory into a canvas of the picture's size.
// Throws std::runtime_error if the data is not a complete, readable JPEG; the process never exits.
Canvas decodeJpeg(const unsigned char* data, std::size_t size);
