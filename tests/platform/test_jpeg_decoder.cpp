/*
 * Checks the JPEG decoder with pictures that Qt encodes in memory, so no image files are needed.
 * The tests draw a QImage, pass it through encodeJpeg and compare the decoded size and colours
 * with what was drawn. Damaged data must end in a std::runtime_error. The band decoder is measured
 * against the whole-picture decoder, pixel by pixel, for several row limits.
 */
#include "platform/JpegDecoder.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>

namespace {

QByteArray encodeJpeg(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, "JPEG", 95));
    return bytes;
}

Canvas decode(const QByteArray& bytes) {
    // The length is passed along because compressed data may contain zero bytes and has no
    // terminator to rely on.
    return decodeJpeg(reinterpret_cast<const unsigned char*>(bytes.constData()), std::size_t(bytes.size()));
}

// JPEG is lossy: a colour comes back within a few steps per channel away from block edges.
void expectNear(Rgb actual, Rgb expected, int tolerance = 10) {
    EXPECT_LE(std::abs(actual.r - expected.r), tolerance) << int(actual.r) << " vs " << int(expected.r);
    EXPECT_LE(std::abs(actual.g - expected.g), tolerance) << int(actual.g) << " vs " << int(expected.g);
    EXPECT_LE(std::abs(actual.b - expected.b), tolerance) << int(actual.b) << " vs " << int(expected.b);
}

// Two flat halves, each 16 pixels wide so that every 16 x 16 block of the encoder is one colour.
QImage twoColourImage(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(200, 40, 40));
    // A picture at most 16 pixels wide skips the inner loop and stays in the first colour; one 17
    // wide gets a single blue column.
    for (int y = 0; y < height; ++y)
        for (int x = 16; x < width; ++x)
            image.setPixel(x, y, qRgb(30, 60, 220));
    return image;
}

} // namespace

TEST(JpegDecoder, KeepsTheSizeOfThePicture) {
    // Sizes such as 13 x 7 and 17 x 33 do not fill whole encoder blocks, so a decoder that
    // reported the padded block size would fail here.
    const struct { int width, height; } sizes[] = {{32, 16}, {13, 7}, {1, 1}, {17, 33}};
    for (const auto& size : sizes) {
        const Canvas picture = decode(encodeJpeg(twoColourImage(size.width, size.height)));
        EXPECT_EQ(picture.width(), size.width);
        EXPECT_EQ(picture.height(), size.height);
    }
}

TEST(JpegDecoder, GivesBackTheColoursInPlace) {
    const Canvas picture = decode(encodeJpeg(twoColourImage(32, 16)));
    // Both samples lie well away from the colour edge at x = 16. Red dominates in one and blue in
    // the other, so swapped channels would show.
    expectNear(picture.pixel(4, 8), Rgb{200, 40, 40});
    expectNear(picture.pixel(27, 8), Rgb{30, 60, 220});
}

TEST(JpegDecoder, TurnsAGreyscalePictureIntoGreyPixels) {
    QImage image(16, 16, QImage::Format_Grayscale8);
    image.fill(QColor(90, 90, 90));
    const Canvas picture = decode(encodeJpeg(image));
    expectNear(picture.pixel(8, 8), Rgb{90, 90, 90}, 3);
}

TEST(JpegDecoder, RefusesDamagedDataWithAnException) {
    const QByteArray good = encodeJpeg(twoColourImage(32, 16));
    // The copy shares its bytes with good until the first write below, which detaches it, so good
    // stays intact for the other cases.
    QByteArray badScan = good;
    // Restart markers inside the compressed data of a picture that declares no restart interval.
    const qsizetype scanStart = good.indexOf(QByteArray("\xFF\xDA", 2));
    // indexOf gives -1 when the marker is not found, and the loop would then overwrite bytes of
    // the header instead of the scan.
    ASSERT_GT(scanStart, 0);
    // With three colour components the scan header takes 14 bytes including its marker, so the
    // loop starts at the first compressed byte and writes eight markers over 16 bytes.
    for (qsizetype i = scanStart + 14; i < scanStart + 30; i += 2)
        badScan[i] = char(0xFF), badScan[i + 1] = char(0xD1);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    twoColourImage(8, 8).save(&buffer, "PNG");

    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"empty", QByteArray()},
        {"start marker only", good.left(2)},
        {"cut in the header", good.left(good.size() / 8)},
        {"cut in the scan", good.left(good.size() - 40)},
        {"end marker missing", good.left(good.size() - 2)},
        {"damaged scan", badScan},
        {"a PNG", png},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(decode(c.bytes), std::runtime_error);
    }
    EXPECT_THROW(decodeJpeg(nullptr, 0), std::runtime_error);
    // The decoder holds no state across calls: a good picture still decodes after the failures.
    EXPECT_EQ(decode(good).width(), 32);
}

TEST(JpegDecoder, BandsGiveThePictureRowForRowAndStopAtTheLimit) {
    // A picture with a gradient down its height, 37 rows: two whole bands and a short one.
    QImage image(29, 37, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(7 * y, 255 - 5 * x, (x * y) % 256));
    const QByteArray bytes = encodeJpeg(image);
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
    const Canvas whole = decode(bytes);

    // A limit above the height yields all 37 rows, 20 ends inside the second band, and 0 must
    // deliver no rows at all.
    const struct {
        int limit, rowsDecoded;
    } cases[] = {{1000, 37}, {37, 37}, {20, 20}, {16, 16}, {1, 1}, {0, 0}};
    for (const auto& c : cases) {
        int nextRow = 0;
        // nextRow carries over from band to band: each band must start where the last one ended,
        // so gaps, repeats and a wrong order are all noticed.
        decodeJpegBands(data, std::size_t(bytes.size()), c.limit, [&](const JpegBand& band) {
            EXPECT_EQ(band.firstRow, nextRow);
            EXPECT_LE(band.rows, JpegBandRows);
            EXPECT_EQ(band.width, 29);
            // Rows lie one after another with a stride of band.width. A failed ASSERT leaves only
            // this callback, before nextRow advances, so the row checks after it can fail as well.
            for (int r = 0; r < band.rows; ++r)
                for (int x = 0; x < band.width; ++x)
                    ASSERT_EQ(unpackPixel(band.pixels[r * band.width + x]), whole.pixel(x, band.firstRow + r))
                        << "row " << band.firstRow + r << ", column " << x;
            nextRow += band.rows;
        });
        EXPECT_EQ(nextRow, c.rowsDecoded) << "limit " << c.limit;
    }
    EXPECT_THROW(decodeJpegBands(data, 40, 1000, [](const JpegBand&) {}), std::runtime_error);
}
