/*
 * Fits each of the lab's models to one galaxy and sets the results side by side, with every BIC
 * measured against the smallest. A new galaxy or another visible matter empties the rows and sets
 * stale_; the fitting then waits until the page is visible, so a hidden page costs no fits.
 * compare() turns the model panel's current request into one request per model and stores the
 * outcomes in rows_. showRows() and csv() both read rows_, so a change of language or an export
 * needs no new fit.
 */
#include "windows/lab/ComparisonPage.h"

#include "analysis/ModelComparisonCsv.h"
#include "analysis/ModelDisk.h"
#include "windows/AccessibleText.h"
#include "windows/FileExport.h"
#include "windows/SingleTabStop.h"
#include "windows/lab/LabExport.h"
#include "windows/lab/LabModels.h"
#include "windows/lab/LabText.h"
#include "windows/lab/ModelPanel.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>
#include <limits>
#include <sstream>

namespace {
// The order is shared by the header labels in retranslate() and the cells in showRows(); a new
// column must go in at the same place in both. TableColumns stays last, since it serves as the
// column count.
enum TableColumn {
    ModelColumn,
    FreeColumn,
    ChiColumn,
    ReducedColumn,
    BicColumn,
    DeltaBicColumn,
    ValuesColumn,
    TableColumns
};
}

// The widgets are made without a parent and get one from the layout. The panel is kept as a bare
// pointer and asked again at each comparison, so it must outlive the page's use of it.
ComparisonPage::ComparisonPage(ModelPanel* model, QWidget* parent) : QWidget(parent), model_(model) {
    table_ = new QTableWidget(0, TableColumns);
    table_->setObjectName("LabComparisonTable");
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    makeSingleTabStop(*table_);
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->setWordWrap(true);
    compare_ = new QPushButton;
    compare_->setObjectName("LabCompare");
    export_ = new QPushButton;
    export_->setObjectName("LabComparisonExport");
    note_ = new QLabel;
    note_->setObjectName("LabComparisonNote");
    note_->setWordWrap(true);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(compare_);
    buttons->addStretch(1);
    buttons->addWidget(export_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(buttons);
    layout->addWidget(note_);
    layout->addWidget(table_, 1);
    connect(compare_, &QPushButton::clicked, this, &ComparisonPage::compare);
    // Another visible matter is another set of models: the table is made again when next seen.
    connect(model_, &ModelPanel::visibleMatterChanged, this, [this] {
        table_->setRowCount(0);
        rows_.clear();
        // Set before the visibility check: a hidden page keeps the flag for showEvent(), while a
        // visible one clears it at once in compare().
        stale_ = true;
        if (isVisible())
            compare();
    });
    connect(export_, &QPushButton::clicked, this, [this] {
        const QString path =
            labexport::askPath(this, galaxy_.Name + "_modelle.csv", labexport::Offer::TableOnly);
        if (!path.isEmpty())
            exportTo(path);
    });
    retranslate();
}

void ComparisonPage::setGalaxy(const LabGalaxy& galaxy) {
    galaxy_ = galaxy;
    table_->setRowCount(0);
    rows_.clear();
    stale_ = true;
    if (isVisible())
        compare();
}

// Only the first showing after a change fits; compare() clears the flag, so switching back and
// forth between pages keeps the finished table.
void ComparisonPage::showEvent(QShowEvent* event) {
    if (stale_)
        compare();
    QWidget::showEvent(event);
}

void ComparisonPage::compare() {
    stale_ = false;
    rows_.clear();
    // Without error bars there is no chi^2 to weigh the models by. rows_ stays empty here, which
    // exportTo() later reads as "no comparison", and showRows() puts the reason in the note.
    if (!galaxy_.Curve || !galaxy_.Curve->HasErrors) {
        showRows();
        return;
    }
    // The galaxy's free parameters, the visible matter and the priors as on the model page (the model disk
    // free or held at its values there); every halo parameter free, a0 held.
    const GalaxyFitRequest base = model_->request();
    // The panel's free keys also hold those of the halo it shows at the moment. Only galaxy and
    // model disk keys are taken over, because each model below adds the keys of its own halo.
    std::vector<std::string> galaxyFree;
    for (const std::string& key : base.Free) {
        for (int k = 0; k < GalaxyParameterCount; ++k)
            if (galaxyParameterKey(k) == key)
                galaxyFree.push_back(key);
        if (isModelDiskKey(key))
            galaxyFree.push_back(key);
    }
    // Held values are passed on for the model disk alone, so a halo value held by hand on the
    // model page does not bind the fits compared here.
    std::vector<std::pair<std::string, double>> diskHeld;
    for (const auto& entry : base.Held)
        if (isModelDiskKey(entry.first))
            diskHeld.push_back(entry);
    withModelDisk_ = base.WithModelDisk;
    for (const LabModel& m : labModels()) {
        GalaxyFitRequest request{galaxy_.Curve,   galaxy_.Row, m.Halo, galaxyFree,
                                 base.WithPriors, diskHeld,    m.Mond, base.WithModelDisk};
        request.CosmologicalPriors = m.Cosmological;
        // Halo is dereferenced unchecked: every entry of the list needs one, those with Mond set
        // included.
        for (const ProfileParameter& p : m.Halo->parameters())
            request.Free.emplace_back(p.Key);
        ModelComparisonRow row{m.Key, std::nullopt, {}};
        // A model that rejects the request keeps its row, with Fit empty and the reason in
        // Failure, and the remaining models are still fitted. Only std::invalid_argument is
        // handled this way; other exceptions leave compare() before the table is filled.
        try {
            row.Fit = fitGalaxy(request);
        } catch (const std::invalid_argument& error) {
            row.Failure = error.what();
        }
        rows_.push_back(std::move(row));
    }
    showRows();
}

// The table and its note from the fits, in the interface's language (again at a change of language,
// without fitting anew).
void ComparisonPage::showRows() {
    // Dropping all rows first also deletes their items, so a row that fills only two cells shows
    // no numbers left from an earlier comparison.
    table_->setRowCount(0);
    if (!galaxy_.Curve || !galaxy_.Curve->HasErrors) {
        accessible::showText(note_, tr("Ohne Fehlerbalken lassen sich die Modelle nicht vergleichen."));
        return;
    }
    // The smallest BIC has to be known before the first row is written. With fits at 104.2 and
    // 98.0 the ΔBIC cells read 6.2 and 0.0. If no model could be fitted this stays infinite, but
    // then no row gets as far as using it.
    double bestBic = std::numeric_limits<double>::infinity();
    for (const ModelComparisonRow& row : rows_)
        if (row.Fit)
            bestBic = std::min(bestBic, row.Fit->Bic());
    table_->setRowCount(int(rows_.size()));
    const auto cell = [this](int r, int c, const QString& text) {
        auto* item = new QTableWidgetItem(text);
        if (c != ModelColumn && c != ValuesColumn)
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The table takes ownership of the item.
        table_->setItem(r, c, item);
    };
    for (int r = 0; r < int(rows_.size()); ++r) {
        const ModelComparisonRow& row = rows_[std::size_t(r)];
        cell(r, ModelColumn, LabText::modelName(row.Model));
        if (!row.Fit) {
            cell(r, ValuesColumn, tr("nicht anpassbar"));
            continue;
        }
        const GalaxyFitResult& fit = *row.Fit;
        cell(r, FreeColumn, QString::number(fit.FreeCount));
        cell(r, ChiColumn, LabText::decimal(fit.ChiSquaredData + fit.ChiSquaredPrior, 1));
        cell(r, ReducedColumn, LabText::decimal(fit.ReducedChiSquared(), 2));
        cell(r, BicColumn, LabText::decimal(fit.Bic(), 1));
        cell(r, DeltaBicColumn, LabText::decimal(fit.Bic() - bestBic, 1));
        QStringList values;
        // Held parameters are left out, so the cell lists what this fit determined. An error that
        // is not finite appears as "?" beside the value.
        for (const FittedParameter& p : fit.Parameters)
            if (p.Free)
                values << QString("%1 = %2 ± %3%4")
                              .arg(LabText::parameterSymbol(p.Key), LabText::significant(p.Value),
                                   std::isfinite(p.Error) ? LabText::significant(p.Error) : QString("?"),
                                   p.AtBound ? QString(" ⊣") : QString());
        cell(r, ValuesColumn, values.join("; "));
    }
    // Row heights depend on the wrapped text of the cells, so this follows the filling.
    table_->resizeRowsToContents();
    if (rows_.empty()) {
        accessible::showText(note_, QString());
        return;
    }
    accessible::showText(
        note_,
        tr("%1: N = %2 Messpunkte. BIC = χ²_min + k ln N; der kleinste BIC beschreibt die Daten mit den "
           "wenigsten Annahmen am besten, ΔBIC > 6 gilt als starker Unterschied. ⊣ am Rand des Bereichs.")
                .arg(galaxy_.Name)
                .arg(galaxy_.Curve->Points.size()) +
            (withModelDisk_ ? " " + tr("Sichtbare Materie ist die Modellscheibe des Hauptfensters.")
                            : QString()));
}

QString ComparisonPage::csv() const {
    // Numbers for programs, not for reading: one column per value and per error, '.' in every language.
    std::ostringstream text;
    writeModelComparisonCsv(text, rows_);
    return QString::fromStdString(text.str());
}

// Answers with the result of the save. An empty rows_ goes through exportFile() with empty content
// and a reason instead of a table.
bool ComparisonPage::exportTo(const QString& path) {
    // A table of no fits (a galaxy without error bars) would be a header alone, written as if it held one.
    if (rows_.empty())
        return fileexport::exportFile(*this, path, [this] {
            return fileexport::Content{{}, tr("noch kein Vergleich: diese Daten haben keine Fehlerbalken")};
        });
    return labexport::saveCsv(*this, path, csv());
}

void ComparisonPage::retranslate() {
    table_->setHorizontalHeaderLabels({tr("Modell"), tr("k frei"), tr("χ²"), tr("χ²/Freiheitsgrad"),
                                       tr("BIC"), tr("ΔBIC"), tr("Bestwerte ± 1σ")});
    compare_->setText(tr("Alle Modelle anpassen"));
    export_->setText(tr("Als CSV exportieren …"));
    compare_->setAccessibleName(tr("Alle Modelle anpassen"));
    export_->setAccessibleName(tr("Modellvergleich exportieren"));
    table_->setAccessibleName(tr("Modellvergleich"));
    note_->setAccessibleName(tr("Erläuterung des Modellvergleichs"));
    // A stale page has no comparison to word anew. In the constructor, with no curve yet,
    // showRows() would already put the note about missing error bars on the page.
    if (!stale_)
        showRows();
}
