#include "ui/PictureText.h"

#include "platform/FontSubstitutes.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QString>

namespace {
QFont qtFont(const PictureFont& font) {
    QFont qfont = toQFont(font.font);
    qfont.setItalic(font.italic);
    return qfont;
}

QString qtText(const std::string& utf8Text) {
    return QString::fromUtf8(utf8Text.data(), qsizetype(utf8Text.size()));
}

// A painter over the canvas' own pixels, so whatever it draws lands in the canvas directly.
QImage canvasImage(Canvas& canvas) {
    return QImage(reinterpret_cast<uchar*>(canvas.bits()), canvas.width(), canvas.height(),
                  qsizetype(canvas.width()) * 4, QImage::Format_RGB32);
}
} // namespace

int textAdvance(const PictureFont& font, const std::string& utf8Text) {
    return QFontMetrics(qtFont(font)).horizontalAdvance(qtText(utf8Text));
}

int drawTextOnBaseline(Canvas& canvas, int x, int baseline, const PictureFont& font, Rgb color,
                       const std::string& utf8Text) {
    QImage image = canvasImage(canvas);
    QPainter painter(&image);
    painter.setFont(qtFont(font));
    painter.setPen(QColor(color.r, color.g, color.b));
    painter.drawText(QPoint(x, baseline), qtText(utf8Text));
    return textAdvance(font, utf8Text);
}

void drawUpwardText(Canvas& canvas, int left, int bottom, const PictureFont& font, Rgb color,
                    const std::string& utf8Text) {
    QImage image = canvasImage(canvas);
    QPainter painter(&image);
    const QFont qfont = qtFont(font);
    painter.setFont(qfont);
    painter.setPen(QColor(color.r, color.g, color.b));
    // Turned left, the text's baseline runs upward from the bottom at the cell's ascent from its left edge.
    painter.translate(left + QFontMetrics(qfont).ascent(), bottom);
    painter.rotate(-90.0);
    painter.drawText(QPoint(0, 0), qtText(utf8Text));
}
