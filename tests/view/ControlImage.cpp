/*
 * Compares a rendered canvas with a stored PNG and reports the outcome as a gtest assertion
 * result. The canvas is first copied into a QImage, so that both pictures are read through the
 * same pixel interface. A control image that cannot be loaded or has another size ends the
 * comparison early; otherwise one pass counts the differing pixels and paints the diff image
 * alongside. Pictures are written only on failure, but the output folder is created on every call.
 */
#include "ControlImage.h"

#include <QColor>
#include <QImage>
#include <QString>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace {

// GALAXY_TEST_DATA stands for the tests folder, since "view/data" is appended to it. Without it
// the folder comes from this source file's own path: tests/view/ControlImage.cpp goes up twice to
// tests.
std::filesystem::path controlImagePath(const std::string& name) {
    const char* testData = std::getenv("GALAXY_TEST_DATA");
    const std::filesystem::path tests = testData
                                            ? std::filesystem::path(testData)
                                            : std::filesystem::path(__FILE__).parent_path().parent_path();
    return tests / "view" / "data" / (name + ".png");
}

// An existing folder is fine for create_directories; a folder that cannot be created throws and so
// fails the calling test.
std::filesystem::path outputDirectory() {
    const char* output = std::getenv("GALAXY_TEST_OUTPUT");
    const std::filesystem::path dir = output ? std::filesystem::path(output)
                                             : std::filesystem::temp_directory_path() / "galaxy-test-output";
    std::filesystem::create_directories(dir);
    return dir;
}

QImage toImage(const Canvas& canvas) {
    QImage image(canvas.width(), canvas.height(), QImage::Format_RGB32);
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x) {
            const Rgb c = canvas.pixel(x, y);
            image.setPixel(x, y, qRgb(c.r, c.g, c.b));
        }
    return image;
}

// The limit is inclusive: with a tolerance of 2, channel values 100 and 102 match and 100 and 103
// differ. With 0, any change counts. Alpha is ignored.
bool channelsDiffer(QRgb a, QRgb b, int tolerance) {
    return std::abs(qRed(a) - qRed(b)) > tolerance || std::abs(qGreen(a) - qGreen(b)) > tolerance ||
           std::abs(qBlue(a) - qBlue(b)) > tolerance;
}

QString pathText(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}

} // namespace

testing::AssertionResult matchesControlImage(const Canvas& canvas, const std::string& name,
                                             int allowedDifferingPixels, int channelTolerance,
                                             const std::vector<PixelRect>& masked) {
    const QImage actual = toImage(canvas);
    const std::filesystem::path controlPath = controlImagePath(name);
    const QImage control(pathText(controlPath));
    const std::filesystem::path out = outputDirectory();
    // QImage is null both when the file is missing and when it cannot be decoded.
    if (control.isNull()) {
        actual.save(pathText(out / (name + ".png")));
        return testing::AssertionFailure()
               << "no control image " << controlPath << "; candidate saved to " << out / (name + ".png");
    }
    // Must come before the pixel loop, which reads the control image at the coordinates of the
    // actual one.
    if (control.size() != actual.size())
        return testing::AssertionFailure()
               << "control image " << controlPath << " is " << control.width() << " x " << control.height()
               << ", the picture " << actual.width() << " x " << actual.height();

    QImage diff(actual.size(), QImage::Format_RGB32);
    int differing = 0;
    for (int y = 0; y < actual.height(); ++y)
        for (int x = 0; x < actual.width(); ++x) {
            const QRgb a = actual.pixel(x, y), c = control.pixel(x, y);
            // The mask is tested before the colours, so a masked pixel never adds to the count,
            // however far off it is.
            const bool isMasked = std::any_of(masked.begin(), masked.end(),
                                              [&](const PixelRect& r) { return r.contains(x, y); });
            if (isMasked)
                diff.setPixel(x, y, qRgb(0, 0, 160));
            else if (channelsDiffer(a, c, channelTolerance)) {
                ++differing;
                diff.setPixel(x, y, qRgb(255, 0, 0));
            } else
                diff.setPixel(x, y, qRgb(qRed(a) / 4, qGreen(a) / 4, qBlue(a) / 4));
        }
    if (differing <= allowedDifferingPixels)
        return testing::AssertionSuccess();
    actual.save(pathText(out / (name + "_actual.png")));
    diff.save(pathText(out / (name + "_diff.png")));
    return testing::AssertionFailure()
           << differing << " pixels differ from " << controlPath << " (at most " << allowedDifferingPixels
           << " allowed); picture and diff saved in " << out;
}
