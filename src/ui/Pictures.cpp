#include "ui/Pictures.h"

#include "ui/PictureText.h"

#include "view/DiagramGeometry.h"

#include <QCoreApplication>

#include <string>

namespace {

constexpr Rgb PictureGrey{218, 218, 218};
constexpr Rgb GroupBoxGrey{98, 98, 98};
constexpr Rgb AxisShade{140, 140, 140};

const FontSpec LabelFont{"Arial", 12, false};
const FontSpec FitLabelFont{"Arial", 13, false};

// Puts pen, brush, font and pen position back on leaving: Image5's picture is drawn into later and
// its marks rely on the brush still being the white one the canvas was made with.
class KeepCanvasTools {
public:
    explicit KeepCanvasTools(Canvas& canvas)
        : canvas_(canvas), pen_(canvas.penColor()), penWidth_(canvas.penWidth()), brush_(canvas.brushColor()),
          fontColor_(canvas.fontColor()), font_(canvas.font()), position_(canvas.penPosition()) {}
    ~KeepCanvasTools() {
        canvas_.setPenColor(pen_);
        canvas_.setPenWidth(penWidth_);
        canvas_.setBrushColor(brush_);
        canvas_.setFontColor(fontColor_);
        canvas_.setFont(font_);
        canvas_.moveTo(position_.x, position_.y);
    }
    KeepCanvasTools(const KeepCanvasTools&) = delete;
    KeepCanvasTools& operator=(const KeepCanvasTools&) = delete;

private:
    Canvas& canvas_;
    Rgb pen_;
    int penWidth_;
    Rgb brush_;
    Rgb fontColor_;
    FontSpec font_;
    PixelPoint position_;
};

// The pictures' texts in the language of the installed translator, as the canvas takes them.
std::string translated(const char* sourceText) {
    return QCoreApplication::translate("Pictures", sourceText).toStdString();
}

// Every pixel of the block from (left, top) to (right, bottom), both corners included.
void fillBlock(Canvas& canvas, int left, int top, int right, int bottom, Rgb color) {
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            canvas.setPixel(x, y, color);
}

// A solid arrowhead on a vertical axis occupying columns left..right, its tip on row tip. It widens by
// one pixel on each side every second row, which keeps the flanks straight at a 1:2 slope.
void drawUpArrowHead(Canvas& canvas, int left, int right, int tip, int length, Rgb color) {
    for (int k = 0; k < length; ++k)
        fillBlock(canvas, left - k / 2, tip + k, right + k / 2, tip + k, color);
}

// The same for a horizontal axis occupying rows top..bottom, pointing right.
void drawRightArrowHead(Canvas& canvas, int top, int bottom, int tip, int length, Rgb color) {
    for (int k = 0; k < length; ++k)
        fillBlock(canvas, tip - k, top - k / 2, tip - k, bottom + k / 2, color);
}

// A label by the top-left corner of its cell, its cell filled with the picture's background.
void pictureLabel(Canvas& canvas, int x, int y, const FontSpec& font, Rgb background,
                  const std::string& text) {
    canvas.setFont(font);
    canvas.setFontColor(Colors::Black);
    canvas.setBrushColor(background);
    canvas.textOut(x, y, text);
}

void labelEndingAt(Canvas& canvas, int right, int y, const FontSpec& font, Rgb background,
                   const std::string& text) {
    canvas.setFont(font);
    pictureLabel(canvas, right - canvas.textExtent(text).x + 1, y, font, background, text);
}

// Image3 and Image4 share their axes, two pixels wide just outside the paint box of dots.
void drawDiagramPicture(Canvas& canvas, const std::string& valueName) {
    using namespace ProbeDiagram;
    KeepCanvasTools keep(canvas);
    canvas.fill(Colors::White);
    const int axisRight = AxisLeftColumn + 1, axisBottom = AxisTopRow + 1;
    const int arrowTip = PictureWidth - 2;
    fillBlock(canvas, AxisLeftColumn, 1, axisRight, axisBottom, Colors::Black);
    drawUpArrowHead(canvas, AxisLeftColumn, axisRight, 1, 10, Colors::Black);
    fillBlock(canvas, AxisLeftColumn, AxisTopRow, arrowTip, axisBottom, Colors::Black);
    drawRightArrowHead(canvas, AxisTopRow, axisBottom, arrowTip, 10, Colors::Black);

    // The value's name sits above the box, where no dot can reach.
    pictureLabel(canvas, 18, 1, LabelFont, Colors::White, valueName);
    // The radius's name stands in two short lines in the box's bottom right corner: dots land there
    // only for clicks beyond the edge of the disk (about column 250 of the box).
    canvas.setFont(LabelFont);
    const int lineHeight = canvas.textExtent("Ag").y;
    labelEndingAt(canvas, 331, 231 - 2 * lineHeight, LabelFont, Colors::White,
                  translated(QT_TRANSLATE_NOOP("Pictures", "Entfernung")));
    labelEndingAt(canvas, 331, 231 - lineHeight, LabelFont, Colors::White,
                  translated(QT_TRANSLATE_NOOP("Pictures", "vom Zentrum")));
}

// One piece of the density law: its text, whether it is a variable (italic), its size and how far its
// baseline lies above the formula's.
struct FormulaPiece {
    std::string text;
    bool variable;
    bool script;
    int raise;
    int gapBefore;
};

} // namespace

void drawDensityAxesPicture(Canvas& canvas) {
    constexpr int column = DensityPlotGeometry::AxisColumn, row = DensityPlotGeometry::AxisRow;
    KeepCanvasTools keep(canvas);
    canvas.fill(PictureGrey);
    // Each axis is one black pixel wide with a grey pixel line along both sides. The density curve
    // starts on the inner shading, one pixel right of and above the axes.
    fillBlock(canvas, column - 1, 12, column - 1, row + 1, AxisShade);
    fillBlock(canvas, column + 1, 12, column + 1, row - 1, AxisShade);
    fillBlock(canvas, column - 1, row + 1, 311, row + 1, AxisShade);
    fillBlock(canvas, column + 1, row - 1, 311, row - 1, AxisShade);
    fillBlock(canvas, column, 2, column, row, Colors::Black);
    fillBlock(canvas, column, row, 321, row, Colors::Black);
    drawUpArrowHead(canvas, column, column, 2, 10, Colors::Black);
    drawRightArrowHead(canvas, row, row, 321, 10, Colors::Black);

    // The curve stays right of the vertical axis and above the horizontal one, so the labels go
    // outside that quarter.
    const PictureFont font{LabelFont, false};
    const std::string densityName = translated(QT_TRANSLATE_NOOP("Pictures", "Dichte der Materie"));
    drawUpwardText(canvas, 4, 14 + textAdvance(font, densityName), font, Colors::Black, densityName);
    labelEndingAt(canvas, 321, 234, LabelFont, PictureGrey,
                  translated(QT_TRANSLATE_NOOP("Pictures", "Abstand vom Zentrum")));
}

void drawDensityFormulaPicture(Canvas& canvas) {
    KeepCanvasTools keep(canvas);
    canvas.fill(GroupBoxGrey);
    constexpr Rgb ink = PictureGrey;
    const FontSpec body{"Liberation Serif", 19, false};
    const FontSpec script{"Liberation Serif", 13, false};
    // rho(r) = rho_0 . e^(-r/a), with thin gaps around the relation and the product sign.
    const FormulaPiece pieces[] = {
        {"ρ", true, false, 0, 0},  {"(", false, false, 0, 1}, {"r", true, false, 0, 0},
        {")", false, false, 0, 1}, {"=", false, false, 0, 5}, {"ρ", true, false, 0, 5},
        {"0", false, true, -5, 0}, {"·", false, false, 0, 4}, {"e", false, false, 0, 4},
        {"−", false, true, 8, 1},  {"r", true, true, 8, 1},   {"/", false, true, 8, 0},
        {"a", true, true, 8, 0},
    };
    int width = 0;
    for (const FormulaPiece& piece : pieces)
        width += piece.gapBefore + textAdvance({piece.script ? script : body, piece.variable}, piece.text);

    // The baseline lines up with that of the label "Dichtefunktion:" left of the picture.
    constexpr int baseline = 29;
    int x = (canvas.width() - width) / 2;
    for (const FormulaPiece& piece : pieces) {
        x += piece.gapBefore;
        x += drawTextOnBaseline(canvas, x, baseline - piece.raise,
                                {piece.script ? script : body, piece.variable}, ink, piece.text);
    }
}

void drawForceDiagramPicture(Canvas& canvas) {
    drawDiagramPicture(canvas, translated(QT_TRANSLATE_NOOP("Pictures", "Gravitationskraft")));
}

void drawSpeedDiagramPicture(Canvas& canvas) {
    drawDiagramPicture(canvas, translated(QT_TRANSLATE_NOOP("Pictures", "Rotationsgeschwindigkeit")));
}

void drawFitDiagramPicture(Canvas& canvas) {
    using namespace FitDiagram;
    KeepCanvasTools keep(canvas);
    canvas.fill(Colors::White);
    // Both axes are two pixels wide and end on the measured points' origin.
    const int axisLeft = PointZeroColumn - 1, axisTop = ZeroRow - 1;
    const int arrowTip = Width - 3;
    fillBlock(canvas, axisLeft, 2, PointZeroColumn, ZeroRow, Colors::Black);
    drawUpArrowHead(canvas, axisLeft, PointZeroColumn, 2, 12, Colors::Black);
    fillBlock(canvas, axisLeft, axisTop, arrowTip, ZeroRow, Colors::Black);
    drawRightArrowHead(canvas, axisTop, ZeroRow, arrowTip, 12, Colors::Black);

    canvas.setFont(FitLabelFont);
    const int textHeight = canvas.textExtent("0").y;
    // Speed ticks every 50 km/s up to 150, radius ticks every 10 kpc up to 40, on the points' scale.
    for (int speed = SpeedTickKmPerS; speed <= 3 * SpeedTickKmPerS; speed += SpeedTickKmPerS) {
        const int row = speedTickRow(speed);
        fillBlock(canvas, axisLeft - 5, row, axisLeft - 1, row, Colors::Black);
        labelEndingAt(canvas, axisLeft - 8, row - textHeight / 2, FitLabelFont, Colors::White,
                      std::to_string(speed));
    }
    for (int radius = RadiusTickKpc; radius <= 4 * RadiusTickKpc; radius += RadiusTickKpc) {
        const int column = pointColumnKpc(radius);
        const std::string text = std::to_string(radius);
        fillBlock(canvas, column, ZeroRow + 1, column, ZeroRow + 5, Colors::Black);
        pictureLabel(canvas, column - canvas.textExtent(text).x / 2, ZeroRow + 8, FitLabelFont, Colors::White,
                     text);
    }
    pictureLabel(canvas, 42, 3, FitLabelFont, Colors::White,
                 translated(QT_TRANSLATE_NOOP("Pictures", "Rotationsgeschwindigkeit (km/s)")));
    // Measured speeds far out lie well above the axis, so the radius title can stand right on it.
    labelEndingAt(canvas, 580, 415 - textHeight, FitLabelFont, Colors::White,
                  translated(QT_TRANSLATE_NOOP("Pictures", "Abstand (kpc)")));
}
