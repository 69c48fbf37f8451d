/*
 * Pins down, pixel by pixel, what Canvas draws: lines, rectangles, ellipses, single pixels, copies
 * and text, with clipping tested up to the int limits. Most tests hand a table of cases to
 * expectPictures, which draws each on a fresh surface, turns the result into rows of characters
 * through art and compares it with the expected rows. The helpers that return closures set the pen
 * and brush themselves, so no case depends on another. The last tests cover the drawing state a
 * surface carries and the pixel buffer it creates late and may share.
 */
#include "platform/Canvas.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {
// Pictures are rows of one character per pixel; a failing comparison prints both pictures.
char symbolOf(Rgb c) {
    if (c == Colors::White)
        return '.';
    if (c == Colors::Black)
        return '#';
    if (c == Colors::Blue)
        return 'B';
    if (c == Colors::Red)
        return 'R';
    if (c == Colors::Yellow)
        return 'Y';
    // Other colours all print alike, so two pictures that differ only in such colours would
    // compare equal; cases should keep to the five colours above.
    return '?';
}

std::string art(const Canvas& canvas) {
    std::string out;
    for (int y = 0; y < canvas.height(); ++y) {
        // The line break comes before each row, not after it, so that a failing comparison starts
        // its picture on a line of its own; picture() has to build its text the same way.
        out += '\n';
        for (int x = 0; x < canvas.width(); ++x)
            out += symbolOf(canvas.pixel(x, y));
    }
    return out;
}

using Rows = std::vector<std::string>;

std::string picture(const Rows& rows) {
    std::string out;
    for (const std::string& row : rows)
        out += "\n" + row;
    return out;
}

// One drawing and the picture it must leave. The expected rows also set the size of the surface,
// so a case carries no separate width and height.
struct DrawingCase {
    const char* name;
    Rgb background;
    std::function<void(Canvas&)> draw;
    Rows expected;
};

void expectPictures(const std::vector<DrawingCase>& cases) {
    for (const DrawingCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The width comes from the first row and the height from the number of rows. A case
        // therefore needs at least one row, and all its rows must be equally long, or the texts
        // cannot match.
        Canvas canvas(int(c.expected.front().size()), int(c.expected.size()), c.background);
        c.draw(canvas);
        EXPECT_EQ(art(canvas), picture(c.expected));
    }
}

// A pen-coloured line from (x0, y0) to (x1, y1) with the given pen width.
std::function<void(Canvas&)> line(int x0, int y0, int x1, int y1, int width = 1) {
    // The coordinates are captured by value, because the closure runs long after this function has
    // returned.
    return [=](Canvas& c) {
        c.setPenColor(Colors::Blue);
        c.setPenWidth(width);
        c.moveTo(x0, y0);
        c.lineTo(x1, y1);
    };
}

// Large enough to be far off any surface here, yet the span from -Far to Far, 2,000,000,000, still
// fits a 32-bit int. The cases that need a span beyond int use INT_MIN and INT_MAX instead.
constexpr int Far = 1'000'000'000;
} // namespace

// The longer axis advances one pixel per step and the other is rounded to the nearest pixel; the
// start is drawn and the target is not. For (0, 1) to (6, 4) the exact rows are 1, 1.5, 2, 2.5, 3,
// 3.5, drawn as 1, 2, 2, 3, 3, 4. Since halves round away from the start, the reversed line takes
// other pixels: at x = 1 it is on row 1 where the forward line is on row 2.
TEST(CanvasLine, WalksBresenhamAndLeavesOutTheTarget) {
    const Rgb W = Colors::White;
    expectPictures({
        {"right",
         W,
         line(1, 3, 5, 3),
         {
             ".......",
             ".......",
             ".......",
             ".BBBB..",
             ".......",
         }},
        {"left",
         W,
         line(5, 3, 1, 3),
         {
             ".......",
             ".......",
             ".......",
             "..BBBB.",
             ".......",
         }},
        {"down",
         W,
         line(2, 0, 2, 4),
         {
             "..B..",
             "..B..",
             "..B..",
             "..B..",
             ".....",
         }},
        {"up",
         W,
         line(2, 4, 2, 0),
         {
             ".....",
             "..B..",
             "..B..",
             "..B..",
             "..B..",
         }},
        {"diagonal down right",
         W,
         line(0, 0, 4, 4),
         {
             "B....",
             ".B...",
             "..B..",
             "...B.",
             ".....",
         }},
        {"diagonal up left",
         W,
         line(4, 4, 0, 0),
         {
             ".....",
             ".B...",
             "..B..",
             "...B.",
             "....B",
         }},
        {"diagonal up right",
         W,
         line(0, 4, 4, 0),
         {
             ".....",
             "...B.",
             "..B..",
             ".B...",
             "B....",
         }},
        // Exact halves (steps 1, 3, 5) step away from the start.
        {"shallow",
         W,
         line(0, 1, 6, 4),
         {
             ".......",
             "B......",
             ".BB....",
             "...BB..",
             ".....B.",
         }},
        {"shallow reversed",
         W,
         line(6, 4, 0, 1),
         {
             ".......",
             ".B.....",
             "..BB...",
             "....BB.",
             "......B",
         }},
        {"steep",
         W,
         line(1, 0, 3, 6),
         {
             ".B..",
             ".B..",
             "..B.",
             "..B.",
             "..B.",
             "...B",
             "....",
         }},
        {"steep reversed",
         W,
         line(3, 6, 1, 0),
         {
             "....",
             ".B..",
             "..B.",
             "..B.",
             "..B.",
             "...B",
             "...B",
         }},
        {"zero length",
         W,
         line(2, 2, 2, 2),
         {
             ".....",
             ".....",
             ".....",
             ".....",
         }},
    });
}

// A clipped line must show exactly the pixels the whole line would have there, so the rounding has
// to count from the true start and not from the point where the line enters the surface. From (2,
// -Far) to (3, Far), row 0 is step 1,000,000,000 of 2,000,000,000: x is exactly 2.5 and becomes 3.
// A wide line may show although its centre runs on the border: width 3 along row 0 covers rows -1
// to 1, of which two are visible.
TEST(CanvasLine, ClipsAtEveryEdgeAndFarAway) {
    const Rgb W = Colors::White;
    expectPictures({
        {"into the left edge",
         W,
         line(-2, 1, 3, 1),
         {
             ".....",
             "BBB..",
             ".....",
             ".....",
         }},
        {"out of the right edge",
         W,
         line(3, 2, 9, 2),
         {
             ".....",
             ".....",
             "...BB",
             ".....",
         }},
        {"from above",
         W,
         line(4, -3, 4, 2),
         {
             "....B",
             "....B",
             ".....",
             ".....",
         }},
        {"out of the bottom",
         W,
         line(1, 2, 1, 9),
         {
             ".....",
             ".....",
             ".B...",
             ".B...",
         }},
        {"a billion either side",
         W,
         line(-Far, 2, Far, 2),
         {
             ".....",
             ".....",
             "BBBBB",
             ".....",
         }},
        {"a billion either side, leftwards",
         W,
         line(Far, 1, -Far, 1),
         {
             ".....",
             "BBBBB",
             ".....",
             ".....",
         }},
        {"far diagonal",
         W,
         line(-Far, -Far, Far, Far),
         {
             "B....",
             ".B...",
             "..B..",
             "...B.",
         }},
        // The half step falls exactly on row 0: 128-bit arithmetic decides it, away from the start.
        {"far steep with its half step on row 0",
         W,
         line(2, -Far, 3, Far),
         {
             "...B.",
             "...B.",
             "...B.",
             "...B.",
         }},
        {"from the int limits",
         W,
         line(INT_MIN, 3, INT_MAX, 3),
         {
             ".....",
             ".....",
             ".....",
             "BBBBB",
         }},
        // Passes x = 0 at y = -0.5000000001, just beyond the half step: exact only in 128 bits.
        {"corner to corner of the int range",
         W,
         line(INT_MIN, INT_MIN, INT_MAX, INT_MAX - 1),
         {
             ".B...",
             "..B..",
             "...B.",
             "....B",
         }},
        {"passing outside",
         W,
         line(-Far, -5, Far, -5),
         {
             ".....",
             ".....",
             ".....",
             ".....",
         }},
        {"wide along the top edge",
         W,
         line(-Far, 0, Far, 0, 3),
         {
             "BBBBB",
             "BBBBB",
             ".....",
             ".....",
         }},
        {"wide along the bottom edge",
         W,
         line(-Far, 3, Far, 3, 2),
         {
             ".....",
             ".....",
             "BBBBB",
             "BBBBB",
         }},
    });
}

// The pen shape is laid around every walked pixel. Width 2 at (x, y) covers x - 1 to x and y - 1
// to y, so the line from (1, 3) to (5, 3), which walks x = 1 to 4, paints columns 0 to 4 on rows 2
// and 3. Width 3 is centred. Width 4 reaches two pixels up and left but one down and right, and
// loses its four corners.
TEST(CanvasLine, WidePensStampAFootprintOnEveryStep) {
    const Rgb W = Colors::White;
    expectPictures({
        // Even widths put the extra row and column above and left of the walked pixel.
        {"width 2 across",
         W,
         line(1, 3, 5, 3, 2),
         {
             ".......",
             ".......",
             "BBBBB..",
             "BBBBB..",
             ".......",
         }},
        {"width 2 down",
         W,
         line(3, 1, 3, 4, 2),
         {
             "..BB..",
             "..BB..",
             "..BB..",
             "..BB..",
             "......",
         }},
        {"width 2 diagonal",
         W,
         line(1, 1, 4, 4, 2),
         {
             "BB....",
             "BBB...",
             ".BBB..",
             "..BB..",
             "......",
         }},
        {"width 3 across",
         W,
         line(1, 3, 5, 3, 3),
         {
             ".......",
             ".......",
             "BBBBBB.",
             "BBBBBB.",
             "BBBBBB.",
         }},
        {"width 4 is a rounded square",
         W,
         line(3, 3, 4, 3, 4),
         {
             ".......",
             "..BB...",
             ".BBBB..",
             ".BBBB..",
             "..BB...",
             ".......",
         }},
        {"width 2 corner joins without a gap",
         W,
         [](Canvas& c) {
             line(1, 5, 4, 2, 2)(c);
             // Continues from (4, 2), the target the first segment left undrawn, with the pen
             // colour and width still set. The second segment draws that pixel as its start, which
             // closes the corner.
             c.lineTo(7, 2);
         },
         {
             "........",
             "...BBBB.",
             "..BBBBB.",
             ".BBB....",
             "BBB.....",
             "BB......",
         }},
    });
}

TEST(CanvasLine, MovesThePenToTheTargetAndChainsSegments) {
    Canvas canvas(6, 6, Colors::White);
    canvas.moveTo(1, 1);
    canvas.lineTo(4, 1);
    EXPECT_EQ(canvas.penPosition(), (PixelPoint{4, 1}));
    canvas.lineTo(4, 4); // starts on the pixel the first segment left out
    EXPECT_EQ(canvas.penPosition(), (PixelPoint{4, 4}));
    canvas.lineTo(-Far, 4);
    // The pen keeps the target as given, even off the surface; a clipped position would bend the
    // next segment of a chain.
    EXPECT_EQ(canvas.penPosition(), (PixelPoint{-Far, 4}));
    EXPECT_EQ(art(canvas), picture({
                               "......",
                               ".####.",
                               "....#.",
                               "....#.",
                               "#####.",
                               "......",
                           }));
}

namespace {
// Pen and brush get different colours so that outline and filling can be told apart in the
// picture.
std::function<void(Canvas&)> rectangle(int l, int t, int r, int b, int penWidth = 1) {
    return [=](Canvas& c) {
        c.setPenColor(Colors::Blue);
        c.setPenWidth(penWidth);
        c.setBrushColor(Colors::Red);
        c.rectangle(l, t, r, b);
    };
}

// The brush is a parameter here because the marker cases need particular fillings, such as black
// on a black surface.
std::function<void(Canvas&)> ellipse(int l, int t, int r, int b, int penWidth, Rgb brush) {
    return [=](Canvas& c) {
        c.setPenColor(Colors::Blue);
        c.setPenWidth(penWidth);
        c.setBrushColor(brush);
        c.ellipse(l, t, r, b);
    };
}
} // namespace

// Right and bottom are excluded: corners (1, 1) and (5, 4) give columns 1 to 4 and rows 1 to 3, in
// either order of the corners. The outline runs on the outermost pixels of that box, and a wider
// pen spreads from there both ways. With width 2 and a box of columns 2 to 6, the left side covers
// columns 1 and 2 and the right side 5 and 6, which leaves columns 3 and 4 to the brush. A box
// without width draws nothing, and one a single column wide is all pen.
TEST(CanvasRectangle, OutlinesWithThePenFillsWithTheBrushLeavingOutRightAndBottom) {
    const Rgb W = Colors::White;
    expectPictures({
        {"width 1",
         W,
         rectangle(1, 1, 5, 4),
         {
             "......",
             ".BBBB.",
             ".BRRB.",
             ".BBBB.",
             "......",
         }},
        {"reversed corners",
         W,
         rectangle(5, 4, 1, 1),
         {
             "......",
             ".BBBB.",
             ".BRRB.",
             ".BBBB.",
             "......",
         }},
        {"one column",
         W,
         rectangle(2, 1, 3, 4),
         {
             ".....",
             "..B..",
             "..B..",
             "..B..",
             ".....",
         }},
        {"empty box",
         W,
         rectangle(2, 1, 2, 4),
         {
             ".....",
             ".....",
             ".....",
             ".....",
             ".....",
         }},
        // Clearing a picture with a box larger than it: only the top row and left column show the pen.
        {"beyond right and bottom", W, rectangle(0, 0, 640, 640), {"BBBBB", "BRRRR", "BRRRR"}},
        {"beyond left and top", W, rectangle(-Far, -Far, 3, 2), {"RRB..", "BBB..", "....."}},
        {"width 3 centred on the ring",
         W,
         rectangle(2, 2, 8, 7, 3),
         {
             "..........",
             ".BBBBBBBB.",
             ".BBBBBBBB.",
             ".BBBBBBBB.",
             ".BBBRRBBB.",
             ".BBBBBBBB.",
             ".BBBBBBBB.",
             ".BBBBBBBB.",
             "..........",
         }},
        {"width 2 reaches up and left",
         W,
         rectangle(2, 2, 7, 6, 2),
         {
             "........",
             ".BBBBBB.",
             ".BBBBBB.",
             ".BBRRBB.",
             ".BBBBBB.",
             ".BBBBBB.",
             "........",
         }},
    });
}

// The yellow surface differs from pen and brush, so the pictures also prove that the box corners
// outside the curve stay untouched. Boxes exclude right and bottom, as for rectangles. A clipped
// ellipse must be a cut-out of the whole one: the box from -2 to 3 shows the lower right 3 x 3
// pixels of the 5 x 5 shape. When the box is far larger than the surface, the outline lies outside
// and only the brush is seen.
TEST(CanvasEllipse, RasterEllipsesInTheirBoxes) {
    const Rgb Y = Colors::Yellow;
    expectPictures({
        {"5 x 5, width 1",
         Y,
         ellipse(1, 1, 6, 6, 1, Colors::White),
         {
             "YYYYYYY",
             "YYBBBYY",
             "YB...BY",
             "YB...BY",
             "YB...BY",
             "YYBBBYY",
             "YYYYYYY",
         }},
        {"6 x 6, width 1",
         Y,
         ellipse(0, 0, 6, 6, 1, Colors::White),
         {
             "YBBBBY",
             "B....B",
             "B....B",
             "B....B",
             "B....B",
             "YBBBBY",
         }},
        {"7 x 5, width 1",
         Y,
         ellipse(0, 0, 7, 5, 1, Colors::White),
         {
             "YBBBBBY",
             "B.....B",
             "B.....B",
             "B.....B",
             "YBBBBBY",
         }},
        {"reversed corners",
         Y,
         ellipse(6, 6, 1, 1, 1, Colors::White),
         {
             "YYYYYYY",
             "YYBBBYY",
             "YB...BY",
             "YB...BY",
             "YB...BY",
             "YYBBBYY",
             "YYYYYYY",
         }},
        {"one row", Y, ellipse(1, 1, 5, 2, 1, Colors::White), {"YYYYYY", "YBBBBY", "YYYYYY"}},
        {"empty box",
         Y,
         ellipse(1, 1, 1, 5, 3, Colors::White),
         {
             "YYY",
             "YYY",
             "YYY",
             "YYY",
             "YYY",
         }},
        // The probe marker: width 3 around a 4 x 4 box (2..5) is a 6 x 6 disc without corners, one
        // pixel beyond the box on every side; the band leaves no room for the brush.
        {"probe marker, width 3 in a 4 x 4 box",
         Colors::Black,
         ellipse(2, 2, 6, 6, 3, Colors::Black),
         {
             "########",
             "##BBBB##",
             "#BBBBBB#",
             "#BBBBBB#",
             "#BBBBBB#",
             "#BBBBBB#",
             "##BBBB##",
             "########",
         }},
        // The fit panel's mark: width 3 around a 5 x 5 box leaves only the centre pixel to the brush.
        {"width 3 in a 5 x 5 box",
         Y,
         ellipse(3, 3, 8, 8, 3, Colors::White),
         {
             "YYYYYYYYYYY",
             "YYYYYYYYYYY",
             "YYYYBBBYYYY",
             "YYYBBBBBYYY",
             "YYBBBBBBBYY",
             "YYBBB.BBBYY",
             "YYBBBBBBBYY",
             "YYYBBBBBYYY",
             "YYYYBBBYYYY",
             "YYYYYYYYYYY",
             "YYYYYYYYYYY",
         }},
        {"clipped at the left and top",
         Y,
         ellipse(-2, -2, 3, 3, 1, Colors::White),
         {"..BYY", "..BYY", "BBYYY"}},
        {"clipped at the right and bottom",
         Y,
         ellipse(2, 1, 7, 6, 1, Colors::White),
         {
             "YYYYY",
             "YYYBB",
             "YYB..",
             "YYB..",
             "YYB..",
         }},
        {"far larger than the surface",
         Y,
         ellipse(-Far, -Far, Far, Far, 1, Colors::White),
         {"...", "...", "..."}},
        {"far beside the surface", Y, ellipse(Far, 0, Far + 9, 3, 1, Colors::White), {"YYY", "YYY"}},
    });
}

// A diagram dot: ellipse, rectangle and centre pixel together make a solid disc five pixels across.
TEST(CanvasEllipse, DiagramDotIsASolidFivePixelDisc) {
    for (const Rgb color : {Colors::Blue, Colors::Red}) {
        Canvas canvas(9, 9, Colors::White); // a fresh diagram: white brush, pen colour set per diagram
        const int x = 4, y = 4;
        canvas.setPenColor(color);
        // The order of the three calls matters, since each shape fills its inside with the white
        // brush. The ellipse sets a ring of 12 pixels around a white 3 x 3 middle, the rectangle
        // colours the 8 border pixels of that middle, and setPixel colours the one left: 21 in
        // all. Drawing the ellipse last would wipe out the other two.
        canvas.ellipse(x - 2, y - 2, x + 3, y + 3);
        canvas.rectangle(x - 1, y - 1, x + 2, y + 2);
        canvas.setPixel(x, y, color);
        Canvas expected(9, 9, Colors::White);
        for (int row = -2; row <= 2; ++row)
            for (int col = -2; col <= 2; ++col)
                if (std::abs(row) != 2 || std::abs(col) != 2)
                    expected.setPixel(x + col, y + row, color);
        EXPECT_EQ(art(canvas), art(expected));
    }
}

TEST(CanvasPixel, SetPixelIgnoresPenAndBrushAndClips) {
    Canvas canvas(3, 2, Colors::White);
    canvas.setPenColor(Colors::Blue);
    canvas.setBrushColor(Colors::Black);
    canvas.setPixel(1, 0, Colors::Red);
    // Valid pixels are x = 0 to 2 and y = 0 to 1, so the first four points lie just past each
    // edge, and the others test that extreme coordinates do not wrap round into the surface.
    for (const PixelPoint outside : std::vector<PixelPoint>{
             {-1, 0}, {3, 0}, {0, -1}, {0, 2}, {INT_MIN, INT_MIN}, {INT_MAX, 1}, {1, INT_MAX}})
        canvas.setPixel(outside.x, outside.y, Colors::Yellow);
    EXPECT_EQ(art(canvas), picture({".R.", "..."}));
}

namespace {
// The picture reads RBB over BB#. Marking two opposite corners differently reveals a shifted,
// mirrored or wrongly cropped copy.
Canvas numbered3x2() { // a small source picture whose pixels can be told apart
    Canvas source(3, 2, Colors::Blue);
    source.setPixel(0, 0, Colors::Red);
    source.setPixel(2, 1, Colors::Black);
    return source;
}

std::function<void(Canvas&)> drawAt(int x, int y) {
    return [=](Canvas& c) { c.draw(x, y, numbered3x2()); };
}

// The first pair is the place on the target, the second the top left of the block in the source,
// and the last its size.
std::function<void(Canvas&)> copyBlock(int x, int y, int sourceLeft, int sourceTop, int width, int height) {
    return [=](Canvas& c) { c.copyRect(x, y, numbered3x2(), sourceLeft, sourceTop, width, height); };
}
} // namespace

// Clipping applies to source and target alike and must not move the rest of the block. With the
// target at (1, 1) and the block starting at (-1, -1), source pixel (0, 0) lands at 1 + 0 - (-1) =
// 2 in both directions. A negative size copies nothing. In the last case the shift from source to
// target is INT_MAX - INT_MIN = 4,294,967,295, which does not fit an int.
TEST(CanvasCopy, DrawAndCopyRectClipAtEveryEdge) {
    const Rgb W = Colors::White;
    expectPictures({
        {"draw inside",
         W,
         drawAt(1, 1),
         {
             ".....",
             ".RBB.",
             ".BB#.",
             ".....",
         }},
        {"draw over the left and top",
         W,
         drawAt(-1, -1),
         {
             "B#...",
             ".....",
             ".....",
             ".....",
         }},
        {"draw over the right and bottom",
         W,
         drawAt(3, 3),
         {
             ".....",
             ".....",
             ".....",
             "...RB",
         }},
        {"draw far away",
         W,
         drawAt(-Far, Far),
         {
             ".....",
             ".....",
             ".....",
             ".....",
         }},
        {"copy a block",
         W,
         copyBlock(0, 1, 1, 0, 2, 2),
         {
             ".....",
             "BB...",
             "B#...",
             ".....",
         }},
        {"copy reaching outside the source",
         W,
         copyBlock(1, 1, -1, -1, 5, 5),
         {
             ".....",
             ".....",
             "..RBB",
             "..BB#",
         }},
        {"copy with negative size",
         W,
         copyBlock(0, 0, 0, 0, -2, 2),
         {
             ".....",
             ".....",
             ".....",
             ".....",
         }},
        {"copy from the int limits",
         W,
         copyBlock(INT_MAX, INT_MAX, INT_MIN, INT_MIN, INT_MAX, INT_MAX),
         {
             ".....",
             ".....",
             ".....",
             ".....",
         }},
    });
}

// The result must be as if the block had been read completely before the first write. Copying
// downwards row by row from the top would read rows already overwritten and repeat the red pixel
// on every row below.
TEST(CanvasCopy, CopyWithinOneSurfaceMayOverlap) {
    Canvas canvas(3, 4, Colors::White);
    canvas.setPixel(0, 0, Colors::Red);
    canvas.setPixel(1, 1, Colors::Blue);
    canvas.copyRect(0, 1, canvas, 0, 0, 3, 3); // one row down
    EXPECT_EQ(art(canvas), picture({
                               "R..",
                               "R..",
                               ".B.",
                               "...",
                           }));
    // Columns 1 and 2 move to 0 and 1. Column 2 is only read, so it keeps its old content, and the
    // red pixels in column 0 are overwritten.
    canvas.copyRect(0, 0, canvas, 1, 0, 2, 4); // one column left
    EXPECT_EQ(art(canvas), picture({
                               "...",
                               "...",
                               "B..",
                               "...",
                           }));
}

TEST(CanvasState, NewSurfaceDefaults) {
    const Canvas canvas(4, 3);
    EXPECT_EQ(canvas.penColor(), Colors::Black);
    EXPECT_EQ(canvas.penWidth(), 1);
    EXPECT_EQ(canvas.brushColor(), Colors::White);
    EXPECT_EQ(canvas.fontColor(), Colors::Black);
    EXPECT_EQ(canvas.font(), (FontSpec{"MS Sans Serif", 11, false}));
    EXPECT_EQ(canvas.penPosition(), (PixelPoint{0, 0}));
    EXPECT_EQ(art(canvas), picture({"....", "....", "...."}));
    EXPECT_EQ(art(Canvas(2, 1, Colors::Yellow)), picture({"YY"}));
    // A negative size is taken as an empty surface instead of failing.
    EXPECT_EQ(Canvas(-3, 5).width(), 0);
}

TEST(CanvasState, PenAndBrushCarryOverUntilSetAgain) {
    Canvas canvas(7, 3, Colors::White);
    canvas.setPenColor(Colors::Red);
    canvas.setBrushColor(Colors::Black);
    canvas.rectangle(0, 0, 3, 3);
    canvas.setPenWidth(0); // a width below 1 draws with width 1
    // No colour is set again before this call: it has to look like the first rectangle, which used
    // the default width.
    canvas.rectangle(4, 0, 7, 3);
    EXPECT_EQ(canvas.penWidth(), 1);
    EXPECT_EQ(art(canvas), picture({"RRR.RRR", "R#R.R#R", "RRR.RRR"}));
}

// Every value set here differs from the default of a new surface, so an operation that resets the
// state is caught as well as one that changes it. Text output also has to leave the pen position
// alone.
TEST(CanvasState, OnlyLineToMovesThePenAndCopiesTouchNoState) {
    Canvas canvas(20, 20, Colors::White);
    const FontSpec font{"Arial", 13, true};
    canvas.setPenColor(Colors::Red);
    canvas.setPenWidth(3);
    canvas.setBrushColor(Colors::Blue);
    canvas.setFontColor(Colors::Yellow);
    canvas.setFont(font);
    canvas.moveTo(5, 6);
    // Captures the canvas by reference, so each call sees the state after the latest operation;
    // the label tells which operation broke it.
    const auto expectStateKept = [&](const char* after) {
        SCOPED_TRACE(after);
        EXPECT_EQ(canvas.penColor(), Colors::Red);
        EXPECT_EQ(canvas.penWidth(), 3);
        EXPECT_EQ(canvas.brushColor(), Colors::Blue);
        EXPECT_EQ(canvas.fontColor(), Colors::Yellow);
        EXPECT_EQ(canvas.font(), font);
        EXPECT_EQ(canvas.penPosition(), (PixelPoint{5, 6}));
    };
    canvas.rectangle(1, 1, 4, 4);
    expectStateKept("rectangle");
    canvas.ellipse(1, 1, 4, 4);
    expectStateKept("ellipse");
    canvas.setPixel(2, 2, Colors::Black);
    expectStateKept("setPixel");
    canvas.textOut(0, 0, "x");
    expectStateKept("textOut");
    canvas.draw(0, 0, Canvas(3, 3, Colors::Black));
    expectStateKept("draw");
    canvas.copyRect(0, 0, Canvas(3, 3, Colors::Black), 0, 0, 2, 2);
    expectStateKept("copyRect");
    canvas.fill(Colors::Black);
    expectStateKept("fill");
    // The fill takes the colour it is handed, not the blue brush, and covers all that was drawn
    // before.
    EXPECT_EQ(art(canvas), art(Canvas(20, 20, Colors::Black)));
}

namespace {
// Half-open on purpose: adding a text extent to the top left corner gives right and bottom
// directly, and the last pixel inside is (right - 1, bottom - 1).
struct Cell {
    int left, top, right, bottom; // right and bottom excluded
    bool contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
};
} // namespace

TEST(CanvasText, FillsTheCellWithTheBrushThenDrawsInTheFontColour) {
    Canvas canvas(80, 30, Colors::Yellow);
    canvas.setBrushColor(Colors::Black);
    canvas.setFontColor(Colors::White);
    canvas.setPenColor(Colors::Red);
    const PixelPoint extent = canvas.textExtent("10 kpc");
    ASSERT_GT(extent.x, 10);
    ASSERT_GE(extent.y, 11); // at least the 11-pixel character height
    // The cell starts at x = 3, so this keeps its right edge below width - 1 and leaves surface
    // visible beside it. The comparison with the surroundings needs that.
    ASSERT_LT(extent.x + 4, canvas.width());
    const Cell cell{3, 2, 3 + extent.x, 2 + extent.y};
    canvas.setPixel(cell.left, cell.top, Colors::Yellow);           // a star under the label
    canvas.setPixel(cell.right - 1, cell.bottom - 1, Colors::Blue); // and one in the far corner
    canvas.textOut(cell.left, cell.top, "10 kpc");

    int fontPixels = 0;
    // Glyph shapes are not compared. Outside the cell each pixel must still be yellow; inside only
    // brush or font colour may occur, so a remaining star, the red pen or a blended edge colour
    // fails.
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x) {
            const Rgb c = canvas.pixel(x, y);
            if (!cell.contains(x, y))
                ASSERT_EQ(c, Colors::Yellow) << "outside the cell at " << x << "," << y << art(canvas);
            else if (c == Colors::White)
                ++fontPixels;
            else
                ASSERT_EQ(c, Colors::Black)
                    << "neither brush nor font colour at " << x << "," << y << art(canvas);
        }
    // Guards against a text that merely fills its cell: without drawn glyphs the loop above would
    // pass as well.
    EXPECT_GT(fontPixels, 20) << art(canvas);
    EXPECT_GT(canvas.textExtent("10 kpc 10 kpc").x, extent.x);
    EXPECT_EQ(canvas.textExtent("").x, 0);
}

TEST(CanvasText, FontSizeAndWeightShapeTheCell) {
    // One pixel is enough, because measuring a text does not depend on the size of the surface.
    Canvas canvas(1, 1);
    const PixelPoint regular = canvas.textExtent("Abstand");
    canvas.setFont({"MS Sans Serif", 22, false});
    const PixelPoint large = canvas.textExtent("Abstand");
    // Doubling the character height must enlarge the cell clearly, but exact sizes are left open.
    // For bold text the test only demands that it is not narrower.
    EXPECT_GT(large.y, regular.y + 8);
    EXPECT_GT(large.x, regular.x + 10);
    canvas.setFont({"MS Sans Serif", 11, true});
    EXPECT_GE(canvas.textExtent("Abstand").x, regular.x);
}

TEST(CanvasText, ClipsAtTheEdges) {
    Canvas canvas(6, 5, Colors::Yellow);
    // With brush and font in the same colour the cell becomes a solid block, so the expected
    // picture does not depend on the glyphs.
    canvas.setBrushColor(Colors::Blue);
    canvas.setFontColor(Colors::Blue);
    const PixelPoint extent = canvas.textExtent("Wg");
    canvas.textOut(4, 3, "Wg"); // reaches over the right and bottom edges
    canvas.textOut(-Far, -Far, "Wg");
    // Adding the extent to this position would exceed the int range; nothing of the cell may
    // appear on the surface.
    canvas.textOut(INT_MAX, INT_MAX, "Wg");
    // The cell ends before column 2 and row 2, so only its last two columns and rows reach the
    // surface, as a 2 x 2 block in the corner.
    canvas.textOut(2 - extent.x, 2 - extent.y, "Wg"); // its last cell pixel is (1, 1)
    EXPECT_EQ(art(canvas), picture({
                               "BBYYYY",
                               "BBYYYY",
                               "YYYYYY",
                               "YYYYBB",
                               "YYYYBB",
                           }));
}

// A surface gets its pixel buffer only when its pixels are first written or handed out; until then it
// is its fill colour throughout, to every reader.
TEST(CanvasLazyPixels, AnUnwrittenSurfaceIsItsFillColourToReadsCopiesAndComparisons) {
    Canvas plain(4, 3, Colors::Blue);
    EXPECT_FALSE(plain.allocated());
    // art() takes the surface as const and only reads it, which must not create the buffer; the
    // checks of allocated() further down rely on that.
    EXPECT_EQ(art(plain), picture({"BBBB", "BBBB", "BBBB"}));
    plain.fill(Colors::Red);
    EXPECT_FALSE(plain.allocated()) << "a fill needs no buffer";
    EXPECT_EQ(art(plain), picture({"RRRR", "RRRR", "RRRR"}));

    Canvas target(5, 4, Colors::White);
    // The block would cover columns 3 to 6 and rows -1 to 1; columns 3 and 4 on rows 0 and 1
    // remain.
    target.copyRect(3, -1, plain, 0, 0, 4, 3); // clipped at the top and the right
    EXPECT_EQ(art(target), picture({"...RR", "...RR", ".....", "....."}));
    EXPECT_FALSE(plain.allocated()) << "reading a surface makes no buffer for it";

    Canvas whole(4, 3, Colors::White);
    whole.draw(0, 0, plain);
    EXPECT_FALSE(whole.allocated()) << "covering a whole surface with one colour keeps it without a buffer";
    EXPECT_EQ(art(whole), art(plain));
    EXPECT_TRUE(whole == plain);

    Canvas written(4, 3, Colors::White);
    written.fill(Colors::Red);
    // The colour written equals the fill colour, so the picture stays the same while the buffer
    // appears. This sets up the comparison of a surface with a buffer and one without, which has
    // to go by colour and in both directions.
    written.setPixel(2, 1, Colors::Red); // the first write makes the buffer, in the fill colour
    EXPECT_TRUE(written.allocated());
    EXPECT_TRUE(written == plain && plain == written);
    written.setPixel(0, 2, Colors::Black);
    EXPECT_EQ(art(written), picture({"RRRR", "RRRR", "#RRR"}));
    EXPECT_FALSE(written == plain || plain == written);

    // A whole picture laid onto a surface without a buffer of its own is shared until either is written.
    Canvas source(3, 2, Colors::White);
    source.setPixel(0, 0, Colors::Red);
    Canvas box(3, 2, Colors::Black), otherBox(3, 2, Colors::Black);
    box.draw(0, 0, source);
    otherBox.draw(0, 0, source);
    // Equal pointers prove that both surfaces use one buffer. The pixels are asked for through
    // const surfaces, since a request for writable pixels would count as a write and could end the
    // sharing.
    EXPECT_EQ(std::as_const(box).bits(), std::as_const(source).bits()) << "no copy yet";
    // Source and box are each written after the sharing began. Each must get its own pixels first,
    // so neither change shows up in the other, and otherBox still holds the picture as it was when
    // drawn.
    source.setPixel(2, 1, Colors::Blue);
    box.setPixel(1, 0, Colors::Yellow);
    EXPECT_EQ(art(source), picture({"R..", "..B"}));
    EXPECT_EQ(art(box), picture({"RY.", "..."}));
    EXPECT_EQ(art(otherBox), picture({"R..", "..."}));
    otherBox.draw(0, 0, source); // a box with a buffer keeps it and copies into it
    EXPECT_EQ(art(otherBox), picture({"R..", "..B"}));
    // Filling one surface must not reach the picture it was drawn from.
    otherBox.fill(Colors::Black);
    EXPECT_EQ(art(source), picture({"R..", "..B"}));

    // Binding the temporary to a const reference keeps it alive to the end of the test, so the
    // pointer from bits() stays valid.
    const Canvas& shown = Canvas(2, 1, Colors::Yellow);
    EXPECT_EQ(shown.bits()[1], packPixel(Colors::Yellow)) << "handing out the pixels makes them";
    // Neither surface has been written here, so the comparison has to tell them apart by their
    // fill colours.
    EXPECT_FALSE(Canvas(2, 1, Colors::Yellow) == Canvas(2, 1, Colors::Red));
}
