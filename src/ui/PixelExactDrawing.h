#pragma once

class QImage;
class QPainter;

// Draws a picture of the program's exact pixels at the painter's origin, one picture pixel per logical
// pixel, so that it stays readable on a scaled screen. At a whole device pixel ratio every pixel becomes
// a sharp block (nearest neighbour, no smoothing), so a 2x screen shows the same pattern twice as large.
// At a fractional ratio nearest neighbour would draw alternate lines one and two device pixels wide;
// there each pixel is first blown up to the next whole block and then shrunk smoothly to the screen:
// edges soften by at most one device pixel, and every line keeps its weight.
void drawPixelExact(QPainter& painter, const QImage& image);
