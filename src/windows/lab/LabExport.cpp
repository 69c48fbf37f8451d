/*
 * Asks for a path and writes a plot or a CSV text to it, both through fileexport::exportFile,
 * which is handed a callback that makes the content. creditLine gives the CSV header and the plots
 * the same text. savePlot adds no credit itself: addCredit has to be called on the plot
 * beforehand.
 */
#include "windows/lab/LabExport.h"

#include "analysis/SampleFit.h"
#include "windows/FileExport.h"

#include <QFileDialog>
#include <QFileInfo>
#include <qcustomplot.h>

namespace labexport {

QString creditLine() {
    return QString::fromUtf8(SparcCredit.data(), qsizetype(SparcCredit.size()));
}

void addCredit(QCustomPlot& plot) {
    auto* credit = new QCPTextElement(&plot, creditLine(), QFont(plot.font().family(), 7));
    credit->setTextColor(QColor(90, 90, 90));
    credit->setObjectName("Credit");
    // The row count is the index of the first row past the end, so the layout grows by one; a
    // second call would add a second line.
    plot.plotLayout()->addElement(plot.plotLayout()->rowCount(), 0, credit);
}

bool savePlot(QWidget& from, QCustomPlot& plot, const QString& path) {
    return fileexport::exportFile(from, path, [&] { return fileexport::plotPicture(plot, path); });
}

bool saveCsv(QWidget& from, const QString& path, const QString& csv) {
    return fileexport::exportFile(from, path, [&] {
        return fileexport::Content{("# " + creditLine() + "\n" + csv).toUtf8(), {}};
    });
}

QString askPath(QWidget* parent, const QString& suggestedName, Offer offer) {
    const QString csv = QObject::tr("Daten als CSV (*.csv)");
    const QStringList filters =
        offer == Offer::TableOnly
            ? QStringList{csv}
            : QStringList{QObject::tr("PNG-Bild (*.png)"), QObject::tr("PDF-Dokument (*.pdf)"), csv};
    // The filter the suggested name is of, so that the dialog does not list the files of another kind.
    const QString pattern = "*." + QFileInfo(suggestedName).suffix().toLower() + ")";
    // A suggested "NGC3198.csv" gives the pattern "*.csv)", which picks the CSV filter. Translated
    // filters must therefore keep the bracket at their end. Without a match the first one stays.
    QString selected = filters.front();
    for (const QString& filter : filters)
        if (filter.endsWith(pattern))
            selected = filter;
    return QFileDialog::getSaveFileName(parent, QObject::tr("Exportieren"), suggestedName, filters.join(";;"),
                                        &selected);
}

} // namespace labexport
