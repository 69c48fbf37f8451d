#pragma once

#include <span>

// The info panel's picture (Image1, 968 x 670) as the JPEG bytes built into the program.
std::span<const unsigned char> infoPictureJpeg();
