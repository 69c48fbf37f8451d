/*
 * Lists the catalogue's galaxies and the user's own curves in one source model, shown through a
 * sorting and filtering proxy, and reports the one chosen. Each cell pairs its displayed text with
 * a sort key that does not depend on the language, so labelRow can rewrite the words without
 * touching the order. The name cell also holds a signed index that says whether a row belongs to
 * the catalogue or to own_. A click, Enter, Space or choose() ends in chooseRow, which sets
 * current_, writes the words below the table and emits galaxyChosen. current_ points into the
 * catalogue or own_, so replacing own_ must first drop an own choice.
 */
#include "windows/lab/GalaxyBrowser.h"

#include "analysis/SparcCatalogue.h"
#include "windows/AccessibleText.h"
#include "windows/SingleTabStop.h"
#include "windows/lab/LabText.h"

#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace {
enum BrowserColumn {
    NameColumn,
    TypeColumn,
    DistanceColumn,
    FlatSpeedColumn,
    LuminosityColumn,
    QualityColumn,
    BrowserColumns
};
// Sorting reads this role instead of the text: compared as text, "10,0" would come before "9,0".
constexpr int SortRole = Qt::UserRole + 1;
// The sign alone tells the kind: 0 and up is a catalogue entry, own curve 0 is stored as -1 and
// own curve 2 as -3. A plain -k could not tell own curve 0 from catalogue entry 0.
constexpr int SparcIndexRole = Qt::UserRole + 2; // index into the catalogue, or -1 - own curve's index
constexpr int TypeCodeRole = Qt::UserRole + 3;

// Columns as wide as their widest entry: the rows the header samples and every own row, which sits at the
// end of the list, past the sample.
void fitColumns(QTableView& table) {
    table.resizeColumnsToContents();
    // This is the proxy, so rows hidden by the filter do not count towards the widths.
    const QAbstractItemModel& rows = *table.model();
    for (int c = 0; c < rows.columnCount(); ++c) {
        int width = table.columnWidth(c);
        for (int r = 0; r < rows.rowCount(); ++r)
            if (rows.index(r, NameColumn).data(SparcIndexRole).toInt() < 0)
                width =
                    std::max(width, table.sizeHintForIndex(rows.index(r, c)).width() + int(table.showGrid()));
        table.setColumnWidth(c, width);
    }
}
} // namespace

// The search, type and quality filters in one place; own curves pass the type and quality filters.
class GalaxyFilter : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;
    QString Text;
    int Type = -1, Quality = -1; // -1: all
    // Has to follow a change to the fields above: they are plain members, and the proxy does not
    // notice when they are set.
    void refresh() { invalidateFilter(); }

protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override {
        const QModelIndex name = sourceModel()->index(row, NameColumn, parent);
        // Spaces are dropped on both sides and case is ignored, so "ngc 31" finds "NGC3198". The
        // match may sit anywhere in the name.
        if (!Text.isEmpty() &&
            !name.data().toString().remove(' ').contains(QString(Text).remove(' '), Qt::CaseInsensitive))
            return false;
        const bool own = name.data(SparcIndexRole).toInt() < 0;
        // Own rows carry no TypeCodeRole, and a missing value reads as 0, which is the code of S0.
        // The test on own keeps them from turning up there; picking any type hides them.
        if (Type >= 0 && (own || name.data(TypeCodeRole).toInt() != Type))
            return false;
        // Compares the catalogue's number from the sort key, not the translated word. Own rows
        // drop out here too once a quality is picked.
        if (Quality >= 0 &&
            (own || sourceModel()->index(row, QualityColumn, parent).data(SortRole).toInt() != Quality))
            return false;
        return true;
    }
};

GalaxyBrowser::GalaxyBrowser(QWidget* parent) : QWidget(parent) {
    search_ = new QLineEdit(this);
    search_->setObjectName("LabSearch");
    search_->setClearButtonEnabled(true);
    type_ = new QComboBox(this);
    type_->setObjectName("LabTypeFilter");
    quality_ = new QComboBox(this);
    quality_->setObjectName("LabQualityFilter");
    model_ = new QStandardItemModel(0, BrowserColumns, this);
    filter_ = new GalaxyFilter(this);
    filter_->setSourceModel(model_);
    filter_->setSortRole(SortRole);
    table_ = new QTableView(this);
    table_->setObjectName("LabGalaxyTable");
    table_->setModel(filter_);
    table_->setSortingEnabled(true);
    // Set before fill(): the proxy keeps its order as rows arrive, so the catalogue and own curves
    // added later fall into place by name.
    table_->sortByColumn(NameColumn, Qt::AscendingOrder);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    makeSingleTabStop(*table_);
    table_->verticalHeader()->hide();
    table_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    // Widths from a sample of rows once, not from all 175 at every layout: the window opens faster.
    table_->horizontalHeader()->setResizeContentsPrecision(20);
    words_ = new QLabel(this);
    words_->setObjectName("LabGalaxyWords");
    words_->setWordWrap(true);
    words_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* filters = new QHBoxLayout;
    filters->addWidget(type_);
    filters->addWidget(quality_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(search_);
    layout->addLayout(filters);
    layout->addWidget(table_, 1);
    layout->addWidget(words_);

    // Both run before the connections below, so filling the combo boxes does not filter the table
    // again at each change of their index.
    fill();
    retranslate();

    connect(search_, &QLineEdit::textChanged, this, [this](const QString& text) {
        filter_->Text = text.trimmed();
        filter_->refresh();
    });
    connect(type_, &QComboBox::currentIndexChanged, this, [this](int index) {
        // Entry 0 is "all types", so entry 1 is code 0 (S0) and entry 12 is code 11 (BCD). When
        // retranslate() clears the box, the index -1 gives -2, which still filters nothing.
        filter_->Type = index - 1;
        filter_->refresh();
    });
    connect(quality_, &QComboBox::currentIndexChanged, this, [this](int index) {
        // Quality codes start at 1, so entry and code agree without a shift. Entry 0 and the -1 of
        // an emptied box both mean "all".
        filter_->Quality = index <= 0 ? -1 : index;
        filter_->refresh();
    });
    // The arrow keys only move through the names; Enter, Space or a click choose. Looking down the list
    // thus neither refits the pages at every row nor loses the galaxy they show.
    table_->installEventFilter(this);
    connect(table_, &QAbstractItemView::clicked, this, &GalaxyBrowser::chooseIndex);
}

bool GalaxyBrowser::eventFilter(QObject* watched, QEvent* event) {
    if (watched == table_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) &&
            table_->currentIndex().isValid()) {
            chooseIndex(table_->currentIndex());
            // The key ends here; passed on, the table would handle it as well.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// The table's indexes belong to the proxy, whose row 0 may be row 40 of the source model once
// sorted or filtered. chooseRow reads the source model, hence the mapping.
void GalaxyBrowser::chooseIndex(const QModelIndex& shownIndex) {
    if (shownIndex.isValid())
        chooseRow(filter_->mapToSource(shownIndex).row());
}

void GalaxyBrowser::fill() {
    const std::vector<SparcEntry>& catalogue = sparcCatalogue();
    const auto item = [](const QVariant& sortKey) {
        auto* cell = new QStandardItem;
        cell->setData(sortKey, SortRole);
        return cell;
    };
    for (std::size_t k = 0; k < catalogue.size(); ++k) {
        const SparcGalaxy& g = catalogue[k].Galaxy;
        const QString name = QString::fromStdString(g.Name);
        // In the order of BrowserColumn, because the cells are reached by column number
        // afterwards. The name's key is in lower case so that sorting ignores case.
        QList<QStandardItem*> row{item(name.toLower()), item(g.HubbleType), item(g.DistanceMpc),
                                  item(g.FlatSpeed),    item(g.Luminosity), item(g.Quality)};
        row[NameColumn]->setText(name);
        row[NameColumn]->setData(int(k), SparcIndexRole);
        row[NameColumn]->setData(g.HubbleType, TypeCodeRole);
        for (int c = DistanceColumn; c < BrowserColumns; ++c)
            row[c]->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        model_->appendRow(row);
        // labelRow finds the cells through the model, so the row has to be appended first.
        labelRow(model_->rowCount() - 1);
    }
}

// A row's words and numbers in the interface's language (written again when the language changes).
void GalaxyBrowser::labelRow(int row) {
    const int index = model_->index(row, NameColumn).data(SparcIndexRole).toInt();
    const auto set = [&](int column, const QString& text) { model_->item(row, column)->setText(text); };
    if (index >= 0) {
        const SparcGalaxy& g = sparcCatalogue().at(std::size_t(index)).Galaxy;
        set(TypeColumn, LabText::hubbleType(g.HubbleType));
        set(DistanceColumn, LabText::decimal(g.DistanceMpc, 1));
        set(FlatSpeedColumn, g.FlatSpeed > 0 ? LabText::decimal(g.FlatSpeed, 0) : QString("–"));
        set(LuminosityColumn, LabText::significant(g.Luminosity));
        set(QualityColumn, LabText::quality(g.Quality));
    } else {
        // Undoes the stored -1 - k: -3 gives own_[2]. The columns not set here keep the dashes
        // from setOwnCurves.
        const ObservedCurve& curve = own_.at(std::size_t(-1 - index));
        set(TypeColumn, tr("eigene Daten"));
        set(DistanceColumn, curve.DistanceMpc > 0 ? LabText::decimal(curve.DistanceMpc, 1) : QString("–"));
    }
}

void GalaxyBrowser::setOwnCurves(const std::vector<ObservedCurve>& curves) {
    // The SPARC rows stay; the own rows are replaced (the current choice is kept when it is a SPARC galaxy).
    const int sparcRows = int(sparcCatalogue().size());
    // A choice without a Row is an own curve and points into own_, which is overwritten below.
    // Left in place, it could match a new curve at the same address, and chooseRow would ignore
    // that one as already chosen.
    if (current_.Curve && !current_.Row)
        current_ = {};
    // Own rows follow the catalogue's in the source model, however the table is sorted. They go
    // before own_ changes because their indexes refer to the old curves; on the first call there
    // are none.
    model_->removeRows(sparcRows, model_->rowCount() - sparcRows);
    own_.assign(curves.begin(), curves.end());
    for (std::size_t k = 0; k < own_.size(); ++k) {
        const QString name = QString::fromStdString(own_[k].Name);
        auto* first = new QStandardItem(name);
        first->setData(name.toLower(), SortRole);
        first->setData(-1 - int(k), SparcIndexRole);
        QList<QStandardItem*> row{first, new QStandardItem};
        // Above the Hubble codes 0 to 11, so that own curves follow the typed galaxies in
        // ascending order.
        row.back()->setData(99, SortRole);
        for (int c = DistanceColumn; c < BrowserColumns; ++c) {
            row.push_back(new QStandardItem(QString("–")));
            row.back()->setData(c == DistanceColumn ? own_[k].DistanceMpc : 0.0, SortRole);
        }
        model_->appendRow(row);
        labelRow(model_->rowCount() - 1);
    }
    fitColumns(*table_);
}

bool GalaxyBrowser::choose(const QString& name) {
    // Searches the rows as shown: a galaxy filtered out is not found, and of two with the same
    // name the upper one wins.
    for (int row = 0; row < filter_->rowCount(); ++row) {
        const QModelIndex index = filter_->index(row, NameColumn);
        // "NGC 3198" as the comparison column writes it is the table's "NGC3198".
        if (index.data().toString().remove(' ').compare(QString(name).remove(' '), Qt::CaseInsensitive) ==
            0) {
            table_->setCurrentIndex(index);
            table_->scrollTo(index);
            // Moving the current row chooses nothing by itself, so this call is needed. The result
            // is true even if the galaxy was chosen already and no signal goes out.
            chooseIndex(index);
            return true;
        }
    }
    return false;
}

int GalaxyBrowser::shownCount() const {
    return filter_->rowCount();
}

void GalaxyBrowser::chooseRow(int sourceRow) {
    const int index = model_->index(sourceRow, NameColumn).data(SparcIndexRole).toInt();
    // The curve's address serves as its identity, so an own curve named like a catalogue galaxy
    // still counts as a different choice.
    const ObservedCurve* chosen =
        index >= 0 ? &sparcCatalogue().at(std::size_t(index)).Curve : &own_.at(std::size_t(-1 - index));
    // The galaxy chosen again (a second Enter, the lab opened again on it) keeps the fits made on it.
    if (chosen == current_.Curve)
        return;
    LabGalaxy galaxy;
    if (index >= 0) {
        const SparcEntry& entry = sparcCatalogue().at(std::size_t(index));
        galaxy = {&entry.Curve, entry.Galaxy, QString::fromStdString(entry.Galaxy.Name)};
        accessible::showText(words_, galaxy.Name + ": " + LabText::galaxyInWords(entry.Galaxy));
    } else {
        const ObservedCurve& curve = own_.at(std::size_t(-1 - index));
        // The empty Row marks an own curve; setOwnCurves and retranslate tell the two kinds apart
        // by it.
        galaxy = {&curve, std::nullopt, QString::fromStdString(curve.Name)};
        QString text =
            tr("%1: eigene Daten, %n Messpunkte", nullptr, int(curve.Points.size())).arg(galaxy.Name);
        if (curve.DistanceMpc > 0)
            text += tr(", %1 Mpc").arg(LabText::decimal(curve.DistanceMpc, 1));
        if (!curve.HasErrors)
            text += tr(" – ohne Fehlerbalken: keine Anpassung möglich");
        accessible::showText(words_, text);
    }
    // Stored before the signal, so that a receiver calling current() already gets the new galaxy.
    current_ = galaxy;
    emit galaxyChosen(current_);
}

void GalaxyBrowser::retranslate() {
    search_->setPlaceholderText(tr("Galaxie suchen …"));
    // Read before clear(), which resets the index to -1. The filters open for a moment and close
    // again when the old entries are restored below; on the first call both values are -1 and
    // become 0.
    const int type = type_->currentIndex(), quality = quality_->currentIndex();
    type_->clear();
    type_->addItem(tr("alle Typen"));
    // Added in the order of the codes LabText::hubbleType knows, because the type filter takes an
    // entry's position minus one as the code.
    for (int code = 0; code < 12; ++code)
        type_->addItem(LabText::hubbleType(code));
    quality_->clear();
    quality_->addItems(
        {tr("jede Qualität"), tr("Qualität hoch"), tr("Qualität mittel"), tr("Qualität niedrig")});
    type_->setCurrentIndex(std::max(type, 0));
    quality_->setCurrentIndex(std::max(quality, 0));
    model_->setHorizontalHeaderLabels({tr("Galaxie"), tr("Typ"), tr("D [Mpc]"), tr("V_flach [km/s]"),
                                       tr("L[3,6 µm] [10⁹ L☉]"), tr("Qualität")});
    search_->setAccessibleName(tr("Galaxie suchen"));
    type_->setAccessibleName(tr("Nach Hubble-Typ filtern"));
    quality_->setAccessibleName(tr("Nach Qualität filtern"));
    table_->setAccessibleName(tr("Galaxienliste"));
    words_->setAccessibleName(tr("Angaben zur gewählten Galaxie"));
    for (int row = 0; row < model_->rowCount(); ++row)
        labelRow(row);
    // The words and numbers of the other language have other widths.
    fitColumns(*table_);
    if (current_.Row)
        accessible::showText(words_, current_.Name + ": " + LabText::galaxyInWords(*current_.Row));
}
