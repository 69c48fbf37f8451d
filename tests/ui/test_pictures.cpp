/*
 * Draws each fixed picture of the interface once into a canvas and checks it pixel by pixel
 * against known coordinates, then does the same kind of check for the embedded JPEG picture. The
 * drawn canvases are kept in a map filled before the first test function runs, and the data-driven
 * tests look them up by name and only read them. Each data function lists coordinates or
 * rectangles as rows, and its partner of the same name runs once per row. The last three tests
 * build their own canvases, views and decoded pictures and do not use the map.
 */
#include "platform/JpegDecoder.h"
#include "support/QtTestRegistry.h"
#include "ui/InfoPicture.h"
#include "ui/InfoPictureView.h"
#include "ui/Pictures.h"

#include <QImage>
#include <QObject>
#include <QTest>

#include <functional>
#include <map>
#include <string>

namespace {

// Expected backgrounds are compared for exact equality, so a change of even one step in a channel
// fails the tests.
constexpr Rgb LightGrey{218, 218, 218};
constexpr Rgb GroupBoxGrey{98, 98, 98};

// What a sampled pixel should be. It travels through the test table as a plain int and is cast
// back in axisPixels, which spares registering the enum with Qt's meta-type system.
enum Ink { Background, Black, Shade };

QString describe(Rgb c) {
    return QString("RGB(%1, %2, %3)").arg(c.r).arg(c.g).arg(c.b);
}

// All three channels must be below 128, so faint edge pixels of smoothed letters do not count. It
// suits only pictures with a light background: GroupBoxGrey at 98 would count as dark everywhere.
bool isDark(Rgb c) {
    return c.r < 128 && c.g < 128 && c.b < 128;
}

} // namespace

// A picture the test draws once, and the colour its background should have.
struct PicturesTestPicture {
    Canvas canvas;
    Rgb background;
};

class PicturesTest : public QObject {
    Q_OBJECT

private:
    // Filled in initTestCase and only read afterwards, so the references handed out by picture()
    // stay valid.
    std::map<QString, PicturesTestPicture> pictures_;

    // An unknown name makes at() throw instead of silently adding an empty picture.
    const PicturesTestPicture& picture(const QString& name) { return pictures_.at(name); }

private slots:
    // Qt Test calls this slot once, before any data function or test.
    void initTestCase() {
        const auto make = [this](const QString& name, int width, int height, Rgb background,
                                 const std::function<void(Canvas&)>& draw) {
            // The start colour matches none of the expected backgrounds, is not black and is not a
            // grey. A background pixel that the drawing function forgets to paint therefore fails
            // its check.
            Canvas canvas(width, height, Rgb{1, 2, 3});
            draw(canvas);
            pictures_.emplace(name, PicturesTestPicture{canvas, background});
        };
        make("x", 324, 252, LightGrey, drawDensityAxesPicture);
        make("Image2", 125, 40, GroupBoxGrey, drawDensityFormulaPicture);
        make("Image3", 345, 242, Colors::White, drawForceDiagramPicture);
        make("Image4", 345, 242, Colors::White, drawSpeedDiagramPicture);
        make("Image5", 600, 450, Colors::White, drawFitDiagramPicture);
    }

    // The axes sit on the exact pixels the plot, the dots and the fit curve are scaled to.
    void axisPixels_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("ink");
        // The name and coordinates form the row's tag, so a failure says which pixel is wrong. The
        // values must be streamed in the order in which the columns were added.
        const auto row = [](const char* name, int x, int y, Ink ink) {
            QTest::addRow("%s (%d, %d)", name, x, y) << QString(name) << x << y << int(ink);
        };
        // x: one black line each, shaded on both sides, crossing at column 23 / row 229.
        for (int y : {40, 120, 227}) {
            // A cut across the vertical axis at one height: background, shade, black, shade,
            // background. Height 227 is the lowest usable one, because row 228 already belongs to
            // the horizontal axis's shading.
            row("x", 21, y, Background);
            row("x", 22, y, Shade);
            row("x", 23, y, Black);
            row("x", 24, y, Shade);
            row("x", 25, y, Background);
        }
        for (int x : {26, 160, 300}) {
            row("x", x, 227, Background);
            row("x", x, 228, Shade);
            row("x", x, 229, Black);
            row("x", x, 230, Shade);
        }
        row("x", 23, 2, Black); // arrow tips
        row("x", 321, 229, Black);
        // Columns 20 and 26 lie three to each side of the axis at 23, where the bare line would
        // leave background. Black there shows that the arrowhead has its width.
        row("x", 20, 9, Black); // arrowheads wider than the axes
        row("x", 26, 9, Black);
        row("x", 314, 226, Black);
        row("x", 314, 232, Black);
        row("x", 200, 100, Background);
        row("x", 323, 0, Background);

        // Image3 and Image4: two pixels wide, in columns 8..9 and rows 233..234.
        for (const char* name : {"Image3", "Image4"}) {
            for (int y : {20, 120, 232}) {
                row(name, 7, y, Background);
                row(name, 8, y, Black);
                row(name, 9, y, Black);
                row(name, 10, y, Background);
            }
            for (int x : {10, 200, 330}) {
                row(name, x, 232, Background);
                row(name, x, 233, Black);
                row(name, x, 234, Black);
                row(name, x, 235, Background);
            }
            row(name, 8, 1, Black); // arrow tips
            row(name, 343, 233, Black);
            // Three pixels beyond each side of the two-pixel line: 8 - 3 = 5 and 9 + 3 = 12. The
            // rows 230 and 237 below follow the same way from 233 and 234.
            row(name, 5, 8, Black); // arrowheads wider than the axes
            row(name, 12, 8, Black);
            row(name, 336, 230, Black);
            row(name, 336, 237, Black);
            row(name, 5, 100, Background);
            row(name, 200, 120, Background);
        }

        // Image5: columns 29..30 and rows 419..420, ticks one pixel thin on the given rows and columns.
        for (int y : {20, 250, 418}) {
            row("Image5", 28, y, Background);
            row("Image5", 29, y, Black);
            row("Image5", 30, y, Black);
            row("Image5", 31, y, Background);
        }
        for (int x : {31, 300, 580}) {
            row("Image5", x, 418, Background);
            row("Image5", x, 419, Black);
            row("Image5", x, 420, Black);
            row("Image5", x, 421, Background);
        }
        // The tick rows are 110 apart, counted up from the axis row 419: 309, 199, 89. Column 26
        // is left of the axis, so only the tick can be black there, and the rows above and below
        // it prove that it is one pixel thin.
        for (int tickRow : {309, 199, 89}) {
            row("Image5", 26, tickRow - 1, Background);
            row("Image5", 26, tickRow, Black);
            row("Image5", 26, tickRow + 1, Background);
        }
        // The tick columns are 125 apart, counted from the axis column 30: 155, 280, 405, 530. Row
        // 423 lies below the axis line, which ends at row 420.
        for (int tickColumn : {155, 280, 405, 530}) {
            row("Image5", tickColumn - 1, 423, Background);
            row("Image5", tickColumn, 423, Black);
            row("Image5", tickColumn + 1, 423, Background);
        }
        row("Image5", 29, 2, Black); // arrow tips
        row("Image5", 597, 419, Black);
        // This arrowhead is sampled four pixels beyond each side of the line: 29 - 4 = 25 and 30 +
        // 4 = 34.
        row("Image5", 25, 11, Black); // arrowheads wider than the axes
        row("Image5", 34, 11, Black);
        row("Image5", 588, 415, Black);
        row("Image5", 588, 424, Black);
        row("Image5", 300, 200, Background);
    }

    void axisPixels() {
        QFETCH(QString, name);
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(int, ink);
        const PicturesTestPicture& p = picture(name);
        const Rgb actual = p.canvas.pixel(x, y);
        switch (Ink(ink)) {
        case Background:
            QVERIFY2(actual == p.background, qPrintable("background expected, found " + describe(actual)));
            break;
        case Black:
            QVERIFY2(actual == Colors::Black, qPrintable("black expected, found " + describe(actual)));
            break;
        case Shade:
            // Once the channels are known to be equal, comparing red alone with the background is
            // enough. For x that allows 1 to 217; pure black and the untouched background both
            // fail.
            QVERIFY2(
                actual.r == actual.g && actual.g == actual.b && actual.r > 0 && actual.r < p.background.r,
                qPrintable("a grey between black and the background expected, found " + describe(actual)));
            break;
        }
    }

    // Where the curve, the dots and the fit marks go in everyday use no label may stand: for the diagrams
    // that is the paint box up to the disk's edge (box column 250), for x everything right of and above
    // the axes but for the arrowheads.
    void drawingAreasAreClear_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("area");
        // Both corner points belong to the rectangle. Row 227 is the last one above the shading of
        // the horizontal axis, and column 311 stops short of the arrowhead sampled at 314.
        QTest::addRow("x") << QString("x") << QRect(QPoint(29, 12), QPoint(311, 227));
        QTest::addRow("Image3") << QString("Image3") << QRect(QPoint(10, 16), QPoint(260, 232));
        QTest::addRow("Image4") << QString("Image4") << QRect(QPoint(10, 16), QPoint(260, 232));
        // Column 480 is the last clear one; the radius title's own area begins at 481.
        QTest::addRow("Image5") << QString("Image5") << QRect(QPoint(31, 24), QPoint(480, 418));
    }

    void drawingAreasAreClear() {
        QFETCH(QString, name);
        QFETCH(QRect, area);
        const PicturesTestPicture& p = picture(name);
        // QRect's bottom() and right() are the last row and column inside the rectangle, hence the
        // <= in both loops. The first foreign pixel ends the row and is reported with its colour.
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (p.canvas.pixel(x, y) != p.background)
                    QFAIL(qPrintable(
                        QString("(%1, %2) is %3").arg(x).arg(y).arg(describe(p.canvas.pixel(x, y)))));
    }

    // Each label and tick number shows up in its own corner of the picture.
    void labelsStandWhereExpected_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("area");
        const auto add = [](const char* what, const char* name, QRect area) {
            QTest::addRow("%s", what) << QString(name) << area;
        };
        // The area ends at column 21, just before the axis's shading at 22, so the axis cannot
        // supply the dark pixels that are meant to come from the label.
        add("x: density, left of the axis", "x", QRect(QPoint(0, 12), QPoint(21, 150)));
        add("x: radius, under the axis", "x", QRect(QPoint(200, 235), QPoint(323, 251)));
        for (const char* name : {"Image3", "Image4"}) {
            add(qPrintable(QString(name) + ": value, above the box"), name,
                QRect(QPoint(16, 0), QPoint(200, 15)));
            add(qPrintable(QString(name) + ": radius, bottom right"), name,
                QRect(QPoint(261, 190), QPoint(336, 232)));
        }
        // Nine rows to each side of the tick at 309. The area ends at column 23, left of the tick
        // pixel sampled at 26.
        add("Image5: 50", "Image5", QRect(QPoint(0, 300), QPoint(23, 318)));
        add("Image5: 100", "Image5", QRect(QPoint(0, 190), QPoint(23, 208)));
        add("Image5: 150", "Image5", QRect(QPoint(0, 80), QPoint(23, 98)));
        for (int column : {155, 280, 405, 530})
            add(qPrintable(QString("Image5: tick %1").arg(column)), "Image5",
                QRect(QPoint(column - 10, 426), QPoint(column + 10, 449)));
        add("Image5: speed title", "Image5", QRect(QPoint(40, 0), QPoint(300, 20)));
        // Ends at column 585, before the arrowhead sampled at 588, and at row 417, above the axis.
        add("Image5: radius title", "Image5", QRect(QPoint(481, 390), QPoint(585, 417)));
    }

    void labelsStandWhereExpected() {
        QFETCH(QString, name);
        QFETCH(QRect, area);
        const PicturesTestPicture& p = picture(name);
        int dark = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                dark += isDark(p.canvas.pixel(x, y));
        // Ten dark pixels show that something is written in the area; the test does not check
        // which text it is.
        QVERIFY2(dark >= 10, qPrintable(QString("only %1 dark pixels").arg(dark)));
    }

    // Light grey letters on the group box's grey, with a margin all round.
    void densityFormulaFitsItsPicture() {
        const PicturesTestPicture& p = picture("Image2");
        int brightest = 0;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 125; ++x) {
                const Rgb c = p.canvas.pixel(x, y);
                brightest = std::max<int>(brightest, c.r);
                // A margin of two pixels on each side: columns 0, 1, 123 and 124, and rows 0, 1,
                // 38 and 39.
                if (x < 2 || x > 122 || y < 2 || y > 37)
                    QVERIFY2(c == GroupBoxGrey,
                             qPrintable(QString("(%1, %2) is %3").arg(x).arg(y).arg(describe(c))));
            }
        // The bare background reaches only 98, so 200 requires light letters. Red stands for all
        // channels because the letters are grey.
        QVERIFY2(brightest >= 200, qPrintable(QString("brightest channel %1").arg(brightest)));
    }

    // Image5's picture is drawn into later: its marks are filled with the canvas' brush, which must
    // still be the white one.
    void drawingLeavesPenBrushAndFontAsFound() {
        const std::function<void(Canvas&)> draws[] = {drawDensityAxesPicture, drawDensityFormulaPicture,
                                                      drawForceDiagramPicture, drawSpeedDiagramPicture,
                                                      drawFitDiagramPicture};
        for (const auto& draw : draws) {
            // Image5's size, the largest of the five, so each picture fits.
            Canvas canvas(600, 450);
            const FontSpec font{"Arial", 17, true};
            // Pen, font and position get unusual values, so a drawing function that changes them
            // without restoring them is noticed. Brush and font colour keep the canvas's initial
            // white and black, which are compared below.
            canvas.setPenColor(Colors::Red);
            canvas.setPenWidth(3);
            canvas.setFont(font);
            canvas.moveTo(5, 6);
            draw(canvas);
            QCOMPARE(canvas.penColor(), Colors::Red);
            QCOMPARE(canvas.penWidth(), 3);
            QCOMPARE(canvas.brushColor(), Colors::White);
            QCOMPARE(canvas.fontColor(), Colors::Black);
            QVERIFY(canvas.font() == font);
            // The extra parentheses keep the comma inside the braces from splitting the macro's
            // arguments.
            QCOMPARE(canvas.penPosition(), (PixelPoint{5, 6}));
        }
    }

    void embeddedInfoPictureDecodes() {
        std::vector<Canvas> pictures;
        for (Language language : {Language::German, Language::English}) {
            const auto jpeg = infoPictureJpeg(language);
            pictures.push_back(decodeJpeg(jpeg.data(), jpeg.size()));
            QCOMPARE(pictures.back().width(), 968);
            QCOMPARE(pictures.back().height(), 670);
        }
        // Catches the same picture being embedded for both languages. A failed size check above
        // returns early, so both entries exist here.
        QVERIFY2(!(pictures[0] == pictures[1]), "each language has a picture of its own");
    }

    void infoPanelShowsThePicturePixelForPixel() {
        // The panel decodes its picture band by band as it paints: what it shows is the whole decoded
        // picture, in either language, also after a switch.
        InfoPictureView view(nullptr);
        // The view gets exactly the picture's size, so that widget pixels and picture pixels
        // correspond one to one.
        view.resize(968, 670);
        // The same view is used for both languages, so the second round also shows that nothing of
        // the first picture remains.
        for (Language language : {Language::English, Language::German}) {
            const auto jpeg = infoPictureJpeg(language);
            view.setPicture(jpeg);
            const Canvas expected = decodeJpeg(jpeg.data(), jpeg.size());
            // grab() paints the widget into a pixmap without a visible window. The size check that
            // follows would also reveal a scaled pixmap.
            const QImage shown = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
            QCOMPARE(shown.size(), QSize(968, 670));
            // Differences are counted over the whole picture, so a failure tells how far off it
            // is. The masks drop the top byte, which carries no colour.
            int differing = 0;
            for (int y = 0; y < shown.height(); ++y)
                for (int x = 0; x < shown.width(); ++x)
                    differing +=
                        (shown.pixel(x, y) & 0xFFFFFFu) != (packPixel(expected.pixel(x, y)) & 0xFFFFFFu);
            QCOMPARE(differing, 0);
        }
    }
};

GALAXY_QTEST(PicturesTest);
#include "test_pictures.moc"
