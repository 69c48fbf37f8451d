// Scaled screens: a press measures at the logical pixel under the pointer, and the pictures of exact
// pixels stay sharp blocks at whole scale factors and keep every line's weight at fractional ones.
#include "platform/Canvas.h"
#include "support/QtTestRegistry.h"
#include "ui/CanvasView.h"
#include "ui/PixelExactDrawing.h"
#include "ui/Unit1.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

#include <cmath>

namespace {

// A press at a fractional position of a widget. `local` is the position the widget is told; Qt rounds it
// for a child widget and keeps the fraction only in the position within the window.
void pressAt(QWidget* widget, QPointF position, QPointF local) {
    const QPointF inWindow = position + QPointF(widget->mapTo(widget->window(), QPoint(0, 0)));
    const QPointF global = widget->mapToGlobal(position);
    QMouseEvent press(QEvent::MouseButtonPress, local, inWindow, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, inWindow, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

void pressAt(QWidget* widget, QPointF position) {
    pressAt(widget, position, QPointF(position.toPoint()));
}

// A picture whose every pixel differs from its four neighbours.
Canvas patternCanvas(int width, int height) {
    Canvas canvas(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            canvas.setPixel(x, y,
                            Rgb{std::uint8_t(x * 37 + y * 11), std::uint8_t(x * 5 + y * 53),
                                std::uint8_t((x + y) % 2 ? 255 : 0)});
    return canvas;
}

QImage imageOf(const Canvas& canvas) {
    return QImage(reinterpret_cast<const uchar*>(canvas.bits()), canvas.width(), canvas.height(),
                  canvas.width() * 4, QImage::Format_RGB32);
}

// What a screen of this scale factor receives when the picture is drawn at the origin.
QImage onScreen(const QImage& picture, qreal scale) {
    QImage screen(int(std::ceil(picture.width() * scale)), int(std::ceil(picture.height() * scale)),
                  QImage::Format_RGB32);
    screen.fill(Qt::black);
    screen.setDevicePixelRatio(scale);
    QPainter painter(&screen);
    drawPixelExact(painter, picture);
    return screen;
}

Rgb rgbOf(QRgb p) {
    return Rgb{std::uint8_t(qRed(p)), std::uint8_t(qGreen(p)), std::uint8_t(qBlue(p))};
}

} // namespace

class ScaledScreensTest : public QObject {
    Q_OBJECT
private slots:
    void pressMeansThePixelUnderThePointer_data();
    void pressMeansThePixelUnderThePointer();
    void fractionalPressMeasuresThatPixel();
    void wholeScaleShowsSharpBlocks_data();
    void wholeScaleShowsSharpBlocks();
    void canvasViewDrawsSharpBlocks();
    void fractionalScaleKeepsEveryLine_data();
    void fractionalScaleKeepsEveryLine();
};

void ScaledScreensTest::pressMeansThePixelUnderThePointer_data() {
    QTest::addColumn<QPointF>("position");
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<bool>("roundedByQt"); // the widget is told the rounded position, as Qt does
    QTest::newRow("whole") << QPointF(390, 300) << QPoint(390, 300) << true;
    QTest::newRow("125 %: a quarter in") << QPointF(390.4, 300.8) << QPoint(390, 300) << true;
    QTest::newRow("150 %: halfway") << QPointF(390.5, 300.5) << QPoint(390, 300) << true;
    QTest::newRow("200 %: right half") << QPointF(390.5, 300) << QPoint(390, 300) << true;
    QTest::newRow("just before the next") << QPointF(390.999, 300.999) << QPoint(390, 300) << true;
    QTest::newRow("top left corner") << QPointF(0.6, 0.6) << QPoint(0, 0) << true;
    QTest::newRow("bottom right corner") << QPointF(599.75, 600.75) << QPoint(599, 600) << true;
    QTest::newRow("told exactly: halfway") << QPointF(390.5, 300.5) << QPoint(390, 300) << false;
    QTest::newRow("told exactly: almost next") << QPointF(390.999, 300.999) << QPoint(390, 300) << false;
}

void ScaledScreensTest::pressMeansThePixelUnderThePointer() {
    QFETCH(QPointF, position);
    QFETCH(QPoint, pixel);
    QFETCH(bool, roundedByQt);
    // The view where the disk view lies in the window, off the window's corner.
    QWidget window;
    window.resize(700, 700);
    const Canvas canvas(600, 601);
    CanvasView view(canvas, &window);
    view.setGeometry(8, 8, 600, 601);
    QPoint pressed(-1, -1);
    view.setPressHandler([&pressed](Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
        pressed = {x, y};
    });
    pressAt(&view, position, roundedByQt ? QPointF(position.toPoint()) : position);
    QCOMPARE(pressed, pixel);
}

// Through the whole window: a press in the lower right of a pixel measures exactly what a press on its
// top left corner does, and not what its neighbour does.
void ScaledScreensTest::fractionalPressMeasuresThatPixel() {
    TForm1 form(20261216);
    QStringList errors;
    form.setMessageSink([&errors](TForm1::MessageKind, const QString& text) { errors << text; });
    form.Button4->click();
    auto rowText = [&form](int row) {
        QStringList cells;
        for (int c = 1; c < 4; ++c)
            cells << form.StringGrid1->item(row, c)->text();
        return cells.join(' ');
    };
    pressAt(form.PaintBox1, QPointF(390.75, 260.5));
    const double probeX = form.state().ProbeX;
    const double probeY = form.state().ProbeY;
    pressAt(form.PaintBox1, QPointF(390, 260));
    pressAt(form.PaintBox1, QPointF(391, 261));
    QCOMPARE(form.state().MeasureCount, 3);
    QCOMPARE(rowText(0), rowText(1));
    QVERIFY(rowText(0) != rowText(2));
    pressAt(form.PaintBox1, QPointF(390.75, 260.5));
    QCOMPARE(form.state().ProbeX, probeX);
    QCOMPARE(form.state().ProbeY, probeY);
    QVERIFY(errors.isEmpty());
}

void ScaledScreensTest::wholeScaleShowsSharpBlocks_data() {
    QTest::addColumn<int>("scale");
    QTest::newRow("100 %") << 1;
    QTest::newRow("200 %") << 2;
    QTest::newRow("300 %") << 3;
}

void ScaledScreensTest::wholeScaleShowsSharpBlocks() {
    QFETCH(int, scale);
    const Canvas canvas = patternCanvas(41, 23);
    const QImage screen = onScreen(imageOf(canvas), scale);
    QCOMPARE(screen.size(), QSize(41 * scale, 23 * scale));
    for (int y = 0; y < screen.height(); ++y)
        for (int x = 0; x < screen.width(); ++x)
            if (rgbOf(screen.pixel(x, y)) != canvas.pixel(x / scale, y / scale))
                QFAIL(qPrintable(QString("device pixel (%1, %2) is not picture pixel (%3, %4)")
                                     .arg(x)
                                     .arg(y)
                                     .arg(x / scale)
                                     .arg(y / scale)));
}

// The view's own paint event on a 2x screen.
void ScaledScreensTest::canvasViewDrawsSharpBlocks() {
    const Canvas canvas = patternCanvas(30, 20);
    CanvasView view(canvas, nullptr);
    view.resize(30, 20);
    QImage screen(60, 40, QImage::Format_RGB32);
    screen.setDevicePixelRatio(2);
    view.render(&screen);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 60; ++x)
            if (rgbOf(screen.pixel(x, y)) != canvas.pixel(x / 2, y / 2))
                QFAIL(qPrintable(QString("device pixel (%1, %2) differs").arg(x).arg(y)));
}

void ScaledScreensTest::fractionalScaleKeepsEveryLine_data() {
    QTest::addColumn<qreal>("scale");
    QTest::newRow("125 %") << 1.25;
    QTest::newRow("150 %") << 1.5;
    QTest::newRow("175 %") << 1.75;
}

// One-pixel white lines on black, like the diagrams' axes and ticks: each must stay bright and carry the
// same weight on the screen, where nearest neighbour would draw some one and some two device pixels wide.
void ScaledScreensTest::fractionalScaleKeepsEveryLine() {
    QFETCH(qreal, scale);
    constexpr int Spacing = 5;
    constexpr int Lines = 24;
    Canvas canvas(Spacing * Lines, 8, Colors::Black);
    for (int i = 0; i < Lines; ++i)
        for (int y = 0; y < 8; ++y)
            canvas.setPixel(i * Spacing + 2, y, Colors::White);
    const QImage screen = onScreen(imageOf(canvas), scale);
    const int row = screen.height() / 2;
    for (int i = 0; i < Lines; ++i) {
        // The device pixels that belong to line i's neighbourhood.
        const int from = int(std::floor(i * Spacing * scale));
        const int to = int(std::floor((i + 1) * Spacing * scale));
        int sum = 0;
        int peak = 0;
        for (int x = from; x < to; ++x) {
            const int grey = qGray(screen.pixel(x, row));
            sum += grey;
            peak = std::max(peak, grey);
        }
        const double weight = sum / (255.0 * scale);
        QVERIFY2(weight > 0.85 && weight < 1.15,
                 qPrintable(QString("line %1 carries %2 of its weight").arg(i).arg(weight)));
        QVERIFY2(peak >= 190, qPrintable(QString("line %1 peaks at only %2").arg(i).arg(peak)));
    }
}

GALAXY_QTEST(ScaledScreensTest);
#include "test_scaled_screens.moc"
