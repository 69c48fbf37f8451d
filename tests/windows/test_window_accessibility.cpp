// What a screen reader finds in the windows beside the designed one: every page of the galaxy lab and the
// disk in motion, in German and in English, audited node by node (support/AccessibilityAudit.h); the values
// and results they read kept current as the user works; and the designed window's comparison column, read
// out only while it is shown.
#include "evolution/ModelDisks.h"
#include "support/AccessibilityAudit.h"
#include "support/QtTestRegistry.h"
#include "support/WindowFixture.h"
#include "ui/ComparisonColumn.h"
#include "ui/Translations.h"
#include "ui/Unit1.h"
#include "windows/disk_in_motion/EvolutionWindow.h"
#include "windows/lab/CurvePage.h"
#include "windows/lab/CurvePlot.h"
#include "windows/lab/LabText.h"
#include "windows/lab/LabWindow.h"
#include "windows/lab/ModelPanel.h"
#include "windows/lab/RarPage.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QtTest>
#include <qcustomplot.h>

#include <cmath>
#include <memory>

using namespace accessibility_audit;

namespace {

constexpr std::uint64_t AuditedDiskSeed = 20240611;

const ModelState& auditedDisk() {
    static const std::unique_ptr<ModelState> state = [] {
        auto s = std::make_unique<ModelState>();
        evolution::buildModelDisk(*s, evolution::ModelDisk::Start, AuditedDiskSeed);
        return s;
    }();
    return *state;
}

QString spoken(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Description);
}

// Audits each page of the tab widget shown in turn; every fault is prefixed with the page's title.
QStringList auditEveryPage(QWidget& window, QTabWidget& pages, const AuditLanguage& language) {
    QStringList found;
    for (int page = 0; page < pages.count(); ++page) {
        pages.setCurrentIndex(page);
        QCoreApplication::processEvents();
        for (const QString& fault : faults(window, language))
            found << pages.tabText(page) + " – " + fault;
    }
    pages.setCurrentIndex(0);
    return found;
}

// Each of the model panel's sliders is read as the value beside it shows, unit and all, and so is that value.
QStringList slidersReadOtherwiseThanShown(ModelPanel& panel) {
    QStringList found;
    for (QSlider* slider : panel.findChildren<QSlider*>()) {
        const QString key = slider->objectName().mid(QString("LabSlider_").size());
        auto* value = panel.findChild<QLabel*>("LabValue_" + key);
        const QString expected = value ? value->text() : QString("(no value label)");
        // The unit the slider's caption states, "ρ₀ [M☉/pc³]".
        QString unit;
        for (const QLabel* caption : panel.findChildren<QLabel*>())
            if (caption->buddy() == slider && caption->text().contains('['))
                unit = caption->text().section('[', 1).chopped(1);
        if (!spoken(slider).startsWith(expected) || !spoken(slider).endsWith(unit) ||
            (value && spoken(value) != spoken(slider)))
            found << QString("%1: shown \"%2\", read \"%3\"").arg(key, expected, spoken(slider));
    }
    return found;
}

// The drawn curve's chi^2 per degree of freedom, from the residuals the plot exports, as the lab writes it.
QString drawnReducedChiSquared(const CurvePlot& plot, int freeCount) {
    const QStringList lines = plot.csv().split('\n', Qt::SkipEmptyParts).mid(1);
    double sum = 0.0;
    for (const QString& line : lines)
        sum += std::pow(line.split(',').last().toDouble(), 2);
    return LabText::decimal(sum / (lines.size() - freeCount), 2);
}

int freeCount(const ModelPanel& panel) {
    return int(panel.request().Free.size());
}

// Qt Test cuts a long failure message: every fault goes to the log on a line of its own.
bool noneFound(const QStringList& found) {
    for (const QString& fault : found)
        qWarning().noquote() << fault;
    return found.isEmpty();
}

} // namespace

class WindowAccessibilityTest : public QObject {
    Q_OBJECT
private slots:
    void everyLabPageReadsWellInBothLanguages();
    void theDiskInMotionReadsWellInBothLanguages();
    void theLabsValuesAndPlotFollowEveryChange();
    void theClosedFitPanelsColumnIsNotListed();
};

// The lab as a user leaves it after some work: a galaxy searched for and chosen, a fit made, g† fitted; then
// every page is read, in German and, after a switch, in English.
void WindowAccessibilityTest::everyLabPageReadsWellInBothLanguages() {
    LabWindow lab;
    lab.findChild<QLineEdit*>("LabSearch")->setText("NGC3198"); // the field's clear button shows
    QVERIFY(lab.chooseGalaxy("NGC3198"));
    QVERIFY(lab.curvePage()->panel()->fit());
    lab.rarPage()->fitGDagger();
    lab.show();
    QVERIFY(QTest::qWaitForWindowExposed(&lab));

    QStringList found = auditEveryPage(lab, *lab.pages(), german());
    {
        Translations translations;
        translations.apply(Language::English);
        QCoreApplication::processEvents();
        for (const QString& fault : auditEveryPage(lab, *lab.pages(), english()))
            found << "English: " + fault;
        translations.apply(Language::German);
        QCoreApplication::processEvents();
    }
    QVERIFY2(noneFound(found), qPrintable(QString("%1 faults, listed above").arg(found.size())));
}

void WindowAccessibilityTest::theDiskInMotionReadsWellInBothLanguages() {
    EvolutionWindow window;
    window.setDisk(&auditedDisk(), AuditedDiskSeed, 0);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* pages = window.findChild<QTabWidget*>();
    QVERIFY(pages);

    QStringList found = auditEveryPage(window, *pages, german());
    // What the sliders set and what the diagrams show, read as it changes.
    window.speedSlider()->setValue(7);
    window.toomreSlider()->setValue(15);
    const QString barAtStart = spoken(window.findChildren<QCustomPlot*>().at(0));
    window.advanceTo(0.3);
    window.measureRotationCurve();
    // Q is read as its caption shows it ("Toomre-Q: 1,5"), in the window's number format.
    const QLabel* toomreCaption = nullptr;
    for (const QLabel* label : window.findChildren<QLabel*>())
        if (label->buddy() == window.toomreSlider())
            toomreCaption = label;
    QVERIFY(toomreCaption);
    QVERIFY2(toomreCaption->text().contains('5') &&
                 toomreCaption->text().endsWith(spoken(window.toomreSlider())),
             qPrintable(spoken(window.toomreSlider())));
    QStringList read{spoken(window.speedSlider())};
    found << faults(window, german());
    {
        Translations translations;
        translations.apply(Language::English);
        QCoreApplication::processEvents();
        for (const QString& fault : auditEveryPage(window, *pages, english()))
            found << "English: " + fault;
        read << spoken(window.speedSlider());
        translations.apply(Language::German);
        QCoreApplication::processEvents();
    }
    QVERIFY2(noneFound(found), qPrintable(QString("%1 faults, listed above").arg(found.size())));
    QCOMPARE(read, (QStringList{"7 Schritte je Bild", "7 steps per frame"}));
    QVERIFY(spoken(window.findChildren<QCustomPlot*>().at(0)) != barAtStart);
    QVERIFY2(spoken(window.curvePlot()).contains(window.curvePlot()->graph(1)->name()),
             qPrintable(spoken(window.curvePlot())));
}

// A slider, its value and the plot are read as they stand after each thing a user does: a slider moved, a
// fit, another model, another language.
void WindowAccessibilityTest::theLabsValuesAndPlotFollowEveryChange() {
    LabWindow lab;
    QVERIFY(lab.chooseGalaxy("NGC3198"));
    ModelPanel& panel = *lab.curvePage()->panel();
    CurvePlot& plot = *lab.curvePage()->plot();
    QStringList wrong;
    const auto readAsShown = [&](const char* step) {
        for (const QString& slider : slidersReadOtherwiseThanShown(panel))
            wrong << QString(step) + ": " + slider;
        if (!spoken(&plot).contains("NGC3198") ||
            !spoken(&plot).contains(LabText::modelName(panel.model().Key)) ||
            !spoken(&plot).contains(drawnReducedChiSquared(plot, freeCount(panel))))
            wrong << QString(step) + ": the plot is read as \"" + spoken(&plot) + '"';
    };

    readAsShown("chosen");
    auto* density = panel.findChild<QSlider*>("LabSlider_rho0_msun_pc3");
    QVERIFY(density);
    density->setValue(density->value() + 137);
    readAsShown("slider moved");
    QVERIFY(panel.fit());
    readAsShown("fitted");
    panel.chooseModel("nfw");
    readAsShown("another model");
    auto* gDagger = lab.rarPage()->findChild<QSlider*>("LabRarGDagger");
    lab.rarPage()->setGDagger(1.5e-10);
    QStringList gDaggerRead{spoken(gDagger)};
    // The relation's diagram is read with the g† it draws.
    QVERIFY2(spoken(lab.rarPage()->plot()).contains("g† = 1,50"), qPrintable(spoken(lab.rarPage()->plot())));
    {
        Translations translations;
        translations.apply(Language::English);
        QCoreApplication::processEvents();
        readAsShown("in English");
        for (QSlider* slider : panel.findChildren<QSlider*>())
            if (spoken(slider).contains(','))
                wrong << "in English: " + slider->objectName() + " is read with a decimal comma";
        if (spoken(&plot).contains("Messpunkte"))
            wrong << "in English: the plot is read in German";
        gDaggerRead << spoken(gDagger);
        translations.apply(Language::German);
        QCoreApplication::processEvents();
    }
    readAsShown("back in German");
    QVERIFY2(noneFound(wrong), qPrintable(QString("%1 faults, listed above").arg(wrong.size())));
    QCOMPARE(gDaggerRead, (QStringList{"g† = 1,50 × 10⁻¹⁰ m/s²", "g† = 1.50 × 10⁻¹⁰ m/s²"}));
}

// While the fit panel is closed the comparison column is hidden, and nothing of it is listed; with the panel
// open its controls are.
void WindowAccessibilityTest::theClosedFitPanelsColumnIsNotListed() {
    for (const char* stage : {"start", "3D", "probe", "fit"}) {
        window_test::Messages messages;
        auto form = window_test::makeWindow(messages, 1);
        QVERIFY(window_test::showActive(*form));
        window_test::enter(*form, stage);
        QStringList listed;
        for (QObject* object : listedObjects(*form))
            for (QObject* above = object; above; above = above->parent())
                if (above == form->Comparison) {
                    listed << (object->objectName().isEmpty() ? object->metaObject()->className()
                                                              : object->objectName());
                    break;
                }
        if (QString(stage) == "fit") {
            for (QWidget* control : {static_cast<QWidget*>(form->Comparison->AutoFit),
                                     static_cast<QWidget*>(form->Comparison->HaloDensity),
                                     static_cast<QWidget*>(form->Comparison->Galaxy)})
                QVERIFY2(listed.contains(control->objectName()), qPrintable(control->objectName()));
        } else {
            QVERIFY2(listed.isEmpty(),
                     qPrintable(
                         QString("%1: %2 listed: %3").arg(stage).arg(listed.size()).arg(listed.join(", "))));
        }
        QCOMPARE(messages.all(), QStringList());
    }
}

GALAXY_QTEST(WindowAccessibilityTest);
#include "test_window_accessibility.moc"
