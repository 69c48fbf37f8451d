// The comparison column's controls, texts and place; its handlers are in ComparisonColumnHandlers.cpp.
#include "ui/ComparisonColumn.h"

#include "analysis/BundledGalaxies.h"
#include "analysis/FitOverlay.h"
#include "analysis/RotationModel.h"
#include "model/PseudoIsothermalHalo.h"
#include "ui/AccessibleNames.h"
#include "ui/AccessibleValues.h"
#include "ui/WidgetLook.h"
#include "windows/WindowsEntry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <algorithm>

namespace {
const QColor ColumnGrey = WindowColors::PanelGrey;
const QColor Caption = WindowColors::Aqua;
const QColor Text = WindowColors::White;
const QColor Dim(200, 200, 200);

QLabel* text(QWidget* parent, const char* name, int size, bool bold, QColor color, int left, int top,
             int width, int height) {
    auto* label = place(new QLabel(parent), name, left, top, width, height);
    label->setFont(windowFont(size, bold));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setColors(label, ColumnGrey, color);
    return label;
}

QPushButton* pushButton(QWidget* parent, const char* name, int top) {
    auto* button = place(new QPushButton(parent), name, 12, top, 238, 25);
    button->setFont(windowFont(13, true));
    return button;
}

QScrollBar* slider(QWidget* parent, const char* name, int top, int minimum, int maximum, int start) {
    auto* bar = place(new QScrollBar(Qt::Horizontal, parent), name, 12, top, 238, 14);
    bar->setRange(minimum, maximum);
    bar->setValue(start);
    bar->setSingleStep(1);
    bar->setPageStep(5);
    bar->setFocusPolicy(Qt::StrongFocus);
    // The column's white text colour would draw the arrows white on the light track.
    setScrollBarLook(bar);
    return bar;
}

// The keys that bring the lab and the disk in motion back in front (windows/WindowsEntry.h), told where the
// windows are opened: as the buttons' tooltips and descriptions.
constexpr const char* OpenLabKeys = QT_TRANSLATE_NOOP(
    "ComparisonColumn", "Öffnet das Galaxienlabor (auch Strg+L auf dem Anpassungsfeld). Strg+Umschalt+L holt "
                        "das offene Labor nach vorn, Strg+Umschalt+H von dort wieder dieses Fenster.");
constexpr const char* OpenEvolutionKeys =
    QT_TRANSLATE_NOOP("ComparisonColumn", "Öffnet die Scheibe in Bewegung. Strg+Umschalt+B holt sie nach "
                                          "vorn, solange sie offen ist, Strg+Umschalt+H von dort wieder "
                                          "dieses Fenster.");

// What a screen reader says for each control.
constexpr AccessibleText ColumnNames[] = {
    {"GalaxyChoice", QT_TRANSLATE_NOOP("ComparisonColumn", "Beobachtete Galaxie"), nullptr},
    {"GalaxyInfo", QT_TRANSLATE_NOOP("ComparisonColumn", "Angaben zur gezeigten Galaxie"), nullptr},
    {"OutsideNote", QT_TRANSLATE_NOOP("ComparisonColumn", "Punkte außerhalb des Diagramms"), nullptr},
    {"HaloSwitch", QT_TRANSLATE_NOOP("ComparisonColumn", "Halo aus Dunkler Materie"), nullptr},
    {"HaloDensity", QT_TRANSLATE_NOOP("ComparisonColumn", "Zentraldichte des Halos"), nullptr},
    {"HaloDensityValue", QT_TRANSLATE_NOOP("ComparisonColumn", "Zentraldichte des Halos, Wert"), nullptr},
    {"HaloCore", QT_TRANSLATE_NOOP("ComparisonColumn", "Kernradius des Halos"), nullptr},
    {"HaloCoreValue", QT_TRANSLATE_NOOP("ComparisonColumn", "Kernradius des Halos, Wert"), nullptr},
    {"FitDiskFree", QT_TRANSLATE_NOOP("ComparisonColumn", "Anpassung bewegt die Scheibe"), nullptr},
    {"FitHaloFree", QT_TRANSLATE_NOOP("ComparisonColumn", "Anpassung bewegt den Halo"), nullptr},
    {"AutoFit", QT_TRANSLATE_NOOP("ComparisonColumn", "Automatisch anpassen"), nullptr},
    {"FitQuality", QT_TRANSLATE_NOOP("ComparisonColumn", "Güte der Anpassung"), nullptr},
    {"LoadData", QT_TRANSLATE_NOOP("ComparisonColumn", "Daten laden"), nullptr},
    {"Export", QT_TRANSLATE_NOOP("ComparisonColumn", "Exportieren"), nullptr},
    {"OpenLab", QT_TRANSLATE_NOOP("ComparisonColumn", "Galaxienlabor öffnen"), OpenLabKeys},
    {"OpenEvolution", QT_TRANSLATE_NOOP("ComparisonColumn", "Scheibe in Bewegung öffnen"), OpenEvolutionKeys},
};
} // namespace

ComparisonColumn::ComparisonColumn(QWidget* window, WindowServices& services, ModelState& state,
                                   Surfaces& surfaces)
    : QFrame(window), services_(services), state_(state), surfaces_(surfaces) {
    buildControls();
    Galaxy->addItem(QString()); // "(keine)", in the language of the moment
    for (int i = 0; i < bundledGalaxyCount(); ++i)
        Galaxy->addItem(QString::fromStdString(bundledGalaxyName(i)));
    hide();
    retranslate();
    wire();
    // Whether the halo's sliders are free matters only while the halo is on.
    FitHaloFree->setEnabled(Halo->isChecked());
}

std::vector<ObservedCurve>& ComparisonColumn::curves() const {
    if (galaxyCurves_.empty())
        for (int i = 0; i < bundledGalaxyCount(); ++i)
            galaxyCurves_.push_back(bundledGalaxy(i));
    return galaxyCurves_;
}

void ComparisonColumn::buildControls() {
    setObjectName("ComparisonColumn");
    setGeometry(Left, Top, Width, Height);
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setAutoFillBackground(true);
    setColors(this, ColumnGrey, Text);

    title_ = text(this, "ComparisonTitle", 13, true, Caption, 12, 8, 238, 18);
    galaxyLabel_ = text(this, "GalaxyLabel", 13, true, Text, 12, 34, 238, 16);
    Galaxy = place(new QComboBox(this), "GalaxyChoice", 12, 52, 238, 24);
    Galaxy->setFont(windowFont(13, false));
    GalaxyInfo = text(this, "GalaxyInfo", 11, false, Dim, 12, 82, 238, 58);
    OutsideNote = text(this, "OutsideNote", 11, true, QColor(255, 200, 120), 12, 142, 238, 28);

    haloTitle_ = text(this, "HaloTitle", 13, true, Caption, 12, 172, 238, 18);
    Halo = place(new QCheckBox(this), "HaloSwitch", 12, 194, 238, 20);
    Halo->setFont(windowFont(13, true));
    setColors(Halo, ColumnGrey, Text);
    haloDensityLabel_ = text(this, "HaloDensityLabel", 13, true, Text, 12, 222, 238, 18);
    haloDensityLabel_->setTextFormat(Qt::RichText);
    HaloDensity = slider(this, "HaloDensity", 242, FitHaloSliders::DensityMin, FitHaloSliders::DensityMax,
                         FitHaloSliders::DensityStart);
    HaloDensityValue = text(this, "HaloDensityValue", 11, false, Dim, 12, 258, 238, 30);
    HaloDensityValue->setTextFormat(Qt::RichText);
    haloCoreLabel_ = text(this, "HaloCoreLabel", 13, true, Text, 12, 294, 238, 18);
    haloCoreLabel_->setTextFormat(Qt::RichText);
    HaloCore = slider(this, "HaloCore", 314, FitHaloSliders::CoreRadiusMin, FitHaloSliders::CoreRadiusMax,
                      FitHaloSliders::CoreRadiusStart);
    HaloCoreValue = text(this, "HaloCoreValue", 11, false, Dim, 12, 330, 238, 16);

    fitTitle_ = text(this, "FitTitle", 13, true, Caption, 12, 360, 238, 18);
    // Which parts the fit may move; both start free, as the fit always moved them.
    FitDiskFree = place(new QCheckBox(this), "FitDiskFree", 12, 382, 118, 20);
    FitHaloFree = place(new QCheckBox(this), "FitHaloFree", 132, 382, 118, 20);
    for (QCheckBox* box : {FitDiskFree, FitHaloFree}) {
        box->setFont(windowFont(11, false));
        setColors(box, ColumnGrey, Text);
        box->setChecked(true);
    }
    AutoFit = pushButton(this, "AutoFit", 406);
    FitQuality = text(this, "FitQuality", 11, false, Dim, 12, 436, 238, 76);

    dataTitle_ = text(this, "DataTitle", 13, true, Caption, 12, 516, 238, 18);
    LoadData = pushButton(this, "LoadData", 538);
    Export = pushButton(this, "Export", 570);

    // The further windows open from one row of buttons under the data's, shared by their captions' widths.
    OpenLab = place(new QPushButton(this), "OpenLab", 12, 600, 100, 25);
    OpenLab->setFont(windowFont(11, true));
    OpenEvolution = place(new QPushButton(this), "OpenEvolution", 116, 600, 134, 25);
    OpenEvolution->setFont(windowFont(11, true));

    legend_ = text(this, "Legend", 11, false, Text, 12, 632, 238, 70);
    legend_->setTextFormat(Qt::RichText);
    // A screen reader names each control by the label above it.
    galaxyLabel_->setBuddy(Galaxy);
    connect(Galaxy, &QComboBox::currentIndexChanged, this,
            [this](int index) { Galaxy->setToolTip(Galaxy->itemData(index, Qt::ToolTipRole).toString()); });
    haloDensityLabel_->setBuddy(HaloDensity);
    haloCoreLabel_->setBuddy(HaloCore);
}

void ComparisonColumn::setGalaxyCaption(int index, const QString& caption) {
    QStyleOptionComboBox option;
    option.initFrom(Galaxy);
    const int room = Galaxy->style()
                         ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, Galaxy)
                         .width();
    Galaxy->setItemText(index, Galaxy->fontMetrics().elidedText(caption, Qt::ElideMiddle, room - 4));
    Galaxy->setItemData(index, caption, Qt::ToolTipRole);
    if (index == Galaxy->currentIndex())
        Galaxy->setToolTip(caption);
}

void ComparisonColumn::changeEvent(QEvent* event) {
    // The window sets the numbers' separator for the language before its children hear of the change.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QFrame::changeEvent(event);
}

void ComparisonColumn::retranslate() {
    title_->setText(tr("Vergleich mit echten Galaxien"));
    galaxyLabel_->setText(tr("Beobachtete Galaxie:"));
    haloTitle_->setText(tr("Dunkle Materie"));
    Halo->setText(tr("Halo aus Dunkler Materie"));
    haloDensityLabel_->setText(tr("Zentraldichte ρ<sub>h</sub>"));
    haloCoreLabel_->setText(tr("Kernradius r<sub>c</sub>"));
    fitTitle_->setText(tr("Anpassung"));
    FitDiskFree->setText(tr("Scheibe frei"));
    FitHaloFree->setText(tr("Halo frei"));
    AutoFit->setText(tr("Automatisch anpassen"));
    dataTitle_->setText(tr("Daten"));
    LoadData->setText(tr("Daten laden …"));
    Export->setText(tr("Exportieren …"));
    OpenLab->setText(tr("Galaxienlabor …"));
    OpenEvolution->setText(tr("Scheibe in Bewegung…"));
    OpenLab->setToolTip(tr(OpenLabKeys));
    OpenEvolution->setToolTip(tr(OpenEvolutionKeys));

    // The legend takes its colours from the diagram's drawing, so the two cannot disagree.
    const auto entry = [](Rgb color, const char* sample, const QString& meaning) {
        return QString("<span style='color:%1;background:#ffffff'>&nbsp;%2&nbsp;</span> %3")
            .arg(QColor(color.r, color.g, color.b).name(), sample, meaning.toHtmlEscaped());
    };
    legend_->setText(QStringList{entry(Colors::Black, "━━", tr("Modell (gesamt)")),
                                 entry(FitColors::VisiblePart, "──", tr("sichtbare Materie")),
                                 entry(FitColors::HaloPart, "──", tr("Halo aus Dunkler Materie")),
                                 entry(Colors::Red, "●", tr("Messpunkte des Modells")),
                                 entry(FitColors::ObservedPoints, "┿", tr("beobachtete Galaxie"))}
                         .join("<br>"));

    setAccessibleName(tr("Vergleich mit echten Galaxien"));
    nameControls(*this, "ComparisonColumn", ColumnNames);

    Galaxy->setItemText(NoGalaxyChoice, tr("(keine)"));
    for (int i = bundledGalaxyCount(); i < int(galaxyCurves_.size()); ++i)
        setGalaxyCaption(i + 1, ownDataCaption(galaxyCurves_[std::size_t(i)]));
    showGalaxyInfo();
    showHaloValues();
    showFitQuality();
    showOutsideNote();
}

void ComparisonColumn::attachToFitPanel(QWidget* fitPanel, QScrollBar* scaleLength5, QScrollBar* density6) {
    fitPanel_ = fitPanel;
    scaleLength5_ = scaleLength5;
    density6_ = density6;
    fitPanel->installEventFilter(this);
    parentWidget()->installEventFilter(this); // the window's resizing moves the column
    // The galaxy lab: its button in the column, and Ctrl+L anywhere on the fit panel, which keeps its
    // designed look.
    auto* labKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_L), fitPanel, nullptr, nullptr,
                                 Qt::WidgetWithChildrenShortcut);
    connect(labKey, &QShortcut::activated, this, &ComparisonColumn::openLab);
    // An open lab follows the disk sliders; one not opened yet takes them when it opens (and a slider's
    // move never loads the lab's module).
    for (QScrollBar* slider : {scaleLength5, density6})
        connect(slider, &QScrollBar::valueChanged, this, [this] {
            if (const WindowsFunctions* windows = openedWindowsTable())
                windows->FollowModelDisk(parentWidget(),
                                         LabOpening::DiskSliders{scaleLength5_->value(), density6_->value()});
        });
}

bool ComparisonColumn::eventFilter(QObject* watched, QEvent* event) {
    // The column lives and dies with the fit panel; on a window narrower than the column needs, the window
    // grows as far as the screen allows, so the column is not cut off. (A window that should be maximized
    // may still have its designed width where no window manager maximizes it.)
    // ShowToParent and HideToParent come with every show() and hide(), also while the window itself is
    // not on screen.
    QWidget* form = parentWidget();
    if (watched == fitPanel_ &&
        (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)) {
        const bool shown = event->type() == QEvent::ShowToParent;
        setVisible(shown);
        const int needed = Left + Width + 8;
        if (shown && form->width() < needed && !form->isFullScreen()) {
            const QScreen* where = form->screen();
            const int room = where ? where->availableGeometry().width() : needed;
            form->resize(std::min(needed, std::max(room, form->width())), form->height());
            // A window placed right of the screen's left edge would push the column off its right edge:
            // it moves left as far as that takes, never past the left edge.
            if (where) {
                const QRect area = where->availableGeometry();
                const int overhang = form->frameGeometry().right() - area.right();
                if (overhang > 0)
                    form->move(std::max(area.left(), form->pos().x() - overhang), form->pos().y());
            }
        }
        placeInWindow();
    }
    if (watched == form && event->type() == QEvent::Resize)
        placeInWindow();
    return QFrame::eventFilter(watched, event);
}

void ComparisonColumn::placeInWindow() {
    // Beside the designed area where the window holds it; on a narrower window (a screen 1024 pixels wide)
    // over the right-hand group, so that it is always on screen. It is shown only with the fit panel, so
    // nothing of the designed window is covered while the fit panel is closed.
    const bool beside = parentWidget()->width() >= Left + Width + 8;
    setGeometry(beside ? Left : OverlayLeft, Top, beside ? Width : OverlayWidth, Height);
}
