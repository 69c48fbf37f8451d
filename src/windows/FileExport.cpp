#include "windows/FileExport.h"

#include "windows/WindowMessages.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSaveFile>
#include <QTemporaryDir>
#include <qcustomplot.h>

namespace fileexport {

namespace {

void reportFailure(QWidget& from, const QString& path, const QString& reason) {
    showWindowError(from, QCoreApplication::translate("FileExport",
                                                      "Die Datei „%1“ konnte nicht geschrieben werden (%2). "
                                                      "Im Fenster geht nichts verloren, und eine dort schon "
                                                      "gespeicherte Datei bleibt, wie sie war.")
                              .arg(path, reason));
}

} // namespace

bool exportFile(QWidget& from, const QString& path, const std::function<Content()>& content) {
    const Content made = content();
    if (!made.Missing.isEmpty()) {
        reportFailure(from, path, made.Missing);
        return false;
    }
    QSaveFile file(path);
    // Flushed before the commit, whose own flush failing (a full disk) would not stop it from putting the
    // short file in the place of the good one.
    bool written =
        file.open(QIODevice::WriteOnly) && file.write(made.Bytes) == made.Bytes.size() && file.flush();
    if (written)
        written = file.commit();
    else
        file.cancelWriting();
    if (!written)
        reportFailure(from, path, file.errorString());
    return written;
}

Content plotPicture(QCustomPlot& plot, const QString& path) {
    const QString unreadable =
        QCoreApplication::translate("FileExport", "das Bild konnte nicht gezeichnet werden");
    if (QFileInfo(path).suffix().compare("pdf", Qt::CaseInsensitive) == 0) {
        // The plotting library writes a PDF only to a named file, and straight into it: it writes into a
        // scratch file of its own, whose bytes go to the target only if they end as a whole PDF does.
        const QTemporaryDir scratch;
        const QString drawn = scratch.filePath("plot.pdf");
        QFile file(drawn);
        if (!scratch.isValid() || !plot.savePdf(drawn) || !file.open(QIODevice::ReadOnly))
            return {{}, unreadable};
        const QByteArray bytes = file.readAll();
        if (!bytes.trimmed().endsWith("%%EOF"))
            return {{}, unreadable};
        return {bytes, {}};
    }
    // The picture savePng draws (its size, 96 dots per inch), encoded in memory: a file written by name
    // reports no failure to flush its last bytes.
    QImage picture = plot.toPixmap().toImage();
    const int dotsPerMeter = int(96 / 0.0254);
    picture.setDotsPerMeterX(dotsPerMeter);
    picture.setDotsPerMeterY(dotsPerMeter);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (picture.isNull() || !buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "PNG"))
        return {{}, unreadable};
    return {bytes, {}};
}

} // namespace fileexport
