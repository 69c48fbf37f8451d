#pragma once

#include <QString>

class QCustomPlot;
class QWidget;

// The lab's exports. Every picture carries the SPARC credit in its bottom line (the plots draw it), every
// CSV starts with it as a comment line.
namespace labexport {

// Writes the plot as PNG or PDF by the path's suffix; false when the file cannot be written.
bool savePlot(QCustomPlot& plot, const QString& path);
// Writes "# <credit>" and the CSV text whole, or nothing.
bool saveCsv(const QString& path, const QString& csv);
// Asks for a file: PNG, PDF or CSV; empty when the user cancels.
QString askPath(QWidget* parent, const QString& suggestedName);
// The credit line's text.
QString creditLine();
// Adds the credit as a line of small text below the plot's last row.
void addCredit(QCustomPlot& plot);

} // namespace labexport
