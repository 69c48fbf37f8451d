// Text. The cell of a text is its advance width by the font's line height (ascent + descent), with the
// baseline at the cell's top plus the ascent. The cell is filled with the brush by hand, exactly; then
// QtGui draws the glyphs into the shared pixel buffer, clipped to the cell so nothing else changes.
// Glyphs are drawn without antialiasing, two colours like the classic raster fonts: a text's pixels
// are either the brush or the font colour, and a picture copied from the screen carries no blends.
#include "platform/Canvas.h"
#include "platform/FontSubstitutes.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <algorithm>

namespace {
QFont canvasFont(const FontSpec& design) {
    QFont font = toQFont(design);
    font.setStyleStrategy(QFont::NoAntialias);
    // Said explicitly, because by default Qt drops hinting whenever the screen is scaled: the pictures'
    // glyphs would then move between a start at 100 % and one at 200 %. Vertical hinting is what the
    // usual desktop setting (hintslight) gives unscaled.
    font.setHintingPreference(QFont::PreferVerticalHinting);
    return font;
}
} // namespace

PixelPoint Canvas::textExtent(const std::string& utf8Text) const {
    const QFontMetrics metrics(canvasFont(font_));
    return {metrics.horizontalAdvance(QString::fromStdString(utf8Text)), metrics.height()};
}

void Canvas::textOut(int x, int y, const std::string& utf8Text) {
    const QFont font = canvasFont(font_);
    const QFontMetrics metrics(font);
    const QString text = QString::fromStdString(utf8Text);
    const long long cellLeft = x, cellTop = y;
    const long long cellRight = cellLeft + metrics.horizontalAdvance(text); // excluded
    const long long cellBottom = cellTop + metrics.height();                // excluded
    const std::uint32_t brush = packPixel(brushColor_);
    for (long long row = std::max(cellTop, 0LL); row < std::min(cellBottom, static_cast<long long>(height_));
         ++row)
        fillSpan(row, cellLeft, cellRight - 1, brush);

    const long long clipLeft = std::max(cellLeft, 0LL), clipTop = std::max(cellTop, 0LL);
    const long long clipRight = std::min(cellRight, static_cast<long long>(width_));
    const long long clipBottom = std::min(cellBottom, static_cast<long long>(height_));
    if (clipLeft >= clipRight || clipTop >= clipBottom)
        return;
    QImage image(reinterpret_cast<uchar*>(pixelData()), width_, height_, width_ * 4, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setClipRect(
        QRect(int(clipLeft), int(clipTop), int(clipRight - clipLeft), int(clipBottom - clipTop)));
    painter.setFont(font);
    painter.setPen(QColor(fontColor_.r, fontColor_.g, fontColor_.b));
    painter.drawText(QPoint(x, y + metrics.ascent()), text);
}
