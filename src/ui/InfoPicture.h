#pragma once

#include "ui/Language.h"

#include <span>

// The info panel's picture (Image1, 968 x 670) in a language, as the JPEG bytes built into the program.
std::span<const unsigned char> infoPictureJpeg(Language language);
