#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QCustomPlot;
class QWidget;

// The one way the windows beside the main one write a file the user asked for (a picture, a table): whole
// or not at all, and a failure told to the user over the window it came from.
namespace fileexport {

// What a file holds: its bytes, or, when there is nothing to write, why not (in the interface language,
// a few words that fit into the failure message: "noch keine Karte"); nothing is written then.
struct Content {
    QByteArray Bytes;
    QString Missing;
};

// Writes the content to the path through a temporary file that replaces the target only when every byte
// is written, so a failed export leaves a file that stood there as it was. On failure shows the user over
// `from`'s window which file failed and why, and that nothing else is lost; false then.
bool exportFile(QWidget& from, const QString& path, const std::function<Content()>& content);

// The plot as PNG or, for a path ending in .pdf, as PDF: the plotting library's own rendering.
Content plotPicture(QCustomPlot& plot, const QString& path);

} // namespace fileexport
