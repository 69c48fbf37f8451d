#pragma once

#include "platform/Canvas.h"

#include <string>

// Text for the built-in pictures where textOut is not enough: italic letters for formula variables,
// runs placed by their baseline so that indices and exponents line up, and a label that reads upward.
// All of it is drawn antialiased over what the canvas already shows; pen, brush and font stay as they were.
struct PictureFont {
    FontSpec font;
    bool italic = false;
};

// Width the text advances the drawing position by.
int textAdvance(const PictureFont& font, const std::string& utf8Text);

// Draws the text with the left end of its baseline at (x, baseline); returns its advance.
int drawTextOnBaseline(Canvas& canvas, int x, int baseline, const PictureFont& font, Rgb color,
                       const std::string& utf8Text);

// Draws the text turned a quarter to the left, so that it reads upward. (left, bottom) is the lower
// left corner of the turned text cell, whose width is the font's height and whose height is the advance.
void drawUpwardText(Canvas& canvas, int left, int bottom, const PictureFont& font, Rgb color,
                    const std::string& utf8Text);
