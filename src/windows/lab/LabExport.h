#pragma once

#include <QString>

class QCustomPlot;
class QWidget;

// The lab's exports. Every picture carries the SPARC credit in its bottom line (the plots draw it), every
// CSV starts with it as a comment line.
namespace labexport {

// Both write through fileexport::exportFile (windows/FileExport.h): whole or not at all, a failure told to
// the user over `from`'s window; false then.
// Writes the plot as PNG or PDF by the path's suffix.
bool savePlot(QWidget& from, QCustomPlot& plot, const QString& path);
// Writes "# <credit>" and the CSV text.
bool saveCsv(QWidget& from, const QString& path, const QString& csv);
// What a page can write: a plot as PNG or PDF and its numbers as CSV, or a table's numbers alone.
enum class Offer { PlotOrTable, TableOnly };
// Asks for a file of the kinds offered, the dialog opening on the kind of the suggested name; empty when
// the user cancels.
QString askPath(QWidget* parent, const QString& suggestedName, Offer offer = Offer::PlotOrTable);
// The credit line's text.
QString creditLine();
// Adds the credit as a line of small text below the plot's last row.
void addCredit(QCustomPlot& plot);

} // namespace labexport
