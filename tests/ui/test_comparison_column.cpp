// The column beside the fit panel, as a user drives it: with nothing chosen the diagram is exactly the
// designed one; a galaxy, the halo, the automatic fit, own data and the export change what they promise
// and, when they fail, say so and lose nothing.
#include "analysis/TheoryCurve.h"
#include "support/FileSizeLimit.h"
#include "support/QtTestRegistry.h"
#include "support/WindowFixture.h"
#include "ui/CanvasView.h"
#include "ui/ComparisonColumn.h"
#include "ui/TabStops.h"
#include "ui/Unit1.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace window_test;

namespace {

// A window in probe mode with the fit panel open over a few measurements along the +x axis.
std::unique_ptr<TForm1> fitPanelWithMeasurements(Messages& messages, int measurements) {
    auto form = makeWindow(messages, std::uint64_t{1234});
    enter(*form, "probe");
    for (int k = 0; k < measurements; ++k)
        press(*form, 320 + 20 * k, 300);
    form->Button8->click();
    return form;
}

bool samePixels(const Canvas& a, const Canvas& b) {
    if (a.width() != b.width() || a.height() != b.height())
        return false;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (!(a.pixel(x, y) == b.pixel(x, y)))
                return false;
    return true;
}

int choiceOf(const TForm1& form, const QString& text) {
    return form.Comparison->Galaxy->findText(text);
}

} // namespace

class ComparisonColumnTest : public QObject {
    Q_OBJECT
private slots:
    void nothingChosenKeepsTheDesignedDiagram();
    void aGalaxyAndTheHaloChangeTheDiagramAndComeBackOff();
    void automaticFitMovesTheSlidersOrExplainsWhyNot();
    void ownDataLoadsOrIsRefusedWithoutLoss();
    void theFitMovesOnlyThePartsSetFree();
    void pointsAboveTheDiagramAreSaidToBeAbove();
    void exportWritesTheTableAndTheDiagramOrSaysItCouldNot();
    void theWidenedWindowKeepsTheColumnOnScreen();
    void onA1024PixelScreenTheColumnIsReachable();
};

void ComparisonColumnTest::nothingChosenKeepsTheDesignedDiagram() {
    Messages messages;
    auto form = fitPanelWithMeasurements(messages, 3);
    QVERIFY(form->Comparison->isVisibleTo(form.get()));
    form->Button7->click(); // the fit panel closes, and the column with it
    QVERIFY(!form->Comparison->isVisibleTo(form.get()));
    form->Button8->click();
    QCOMPARE(form->Comparison->Galaxy->currentIndex(), 0);
    // The diagram on screen is exactly what the designed curve routine draws over the marked picture.
    Surfaces expected;
    expected.Image5 = form->surfaces().Image5;
    DrawTheoryCurve(expected, form->ScrollBar5->value(), form->ScrollBar6->value());
    QVERIFY(samePixels(form->surfaces().PaintBox5, expected.PaintBox5));
    QVERIFY(messages.errors.isEmpty());
}

void ComparisonColumnTest::aGalaxyAndTheHaloChangeTheDiagramAndComeBackOff() {
    Messages messages;
    auto form = fitPanelWithMeasurements(messages, 3);
    const Canvas designed = form->surfaces().PaintBox5;
    form->Comparison->Galaxy->setCurrentIndex(choiceOf(*form, "NGC 3198"));
    QVERIFY(!samePixels(form->surfaces().PaintBox5, designed));
    // The galaxy's own visible matter replaces the model disk: its sliders are out of play.
    QVERIFY(!form->ScrollBar5->isEnabled() && !form->ScrollBar6->isEnabled());
    QVERIFY(form->Comparison->GalaxyInfo->text().contains("NGC 3198"));
    QVERIFY(form->Comparison->GalaxyInfo->text().contains("SPARC"));
    form->Comparison->Halo->setChecked(true);
    const Canvas withHalo = form->surfaces().PaintBox5;
    form->Comparison->HaloDensity->setValue(form->Comparison->HaloDensity->value() + 10);
    QVERIFY(!samePixels(form->surfaces().PaintBox5, withHalo)); // every slider change redraws at once
    form->Comparison->Halo->setChecked(false);
    form->Comparison->Galaxy->setCurrentIndex(0);
    QVERIFY(form->ScrollBar5->isEnabled() && form->ScrollBar6->isEnabled());
    QVERIFY(samePixels(form->surfaces().PaintBox5, designed));
    QVERIFY(messages.errors.isEmpty());
}

void ComparisonColumnTest::automaticFitMovesTheSlidersOrExplainsWhyNot() {
    Messages messages;
    {
        // One measurement cannot fix two disk sliders and two halo sliders: nothing moves.
        auto form = fitPanelWithMeasurements(messages, 1);
        form->Comparison->Halo->setChecked(true);
        const QList<int> before{form->ScrollBar5->value(), form->ScrollBar6->value(),
                                form->Comparison->HaloDensity->value(), form->Comparison->HaloCore->value()};
        form->Comparison->AutoFit->click();
        QCOMPARE(messages.notices.size(), 1);
        QVERIFY(messages.notices.first().contains("Zu wenige"));
        QCOMPARE((QList<int>{form->ScrollBar5->value(), form->ScrollBar6->value(),
                             form->Comparison->HaloDensity->value(), form->Comparison->HaloCore->value()}),
                 before);
    }
    {
        // NGC 3198 with the halo: the same press twice gives the same positions and a quality report.
        auto form = fitPanelWithMeasurements(messages, 0);
        form->Comparison->Galaxy->setCurrentIndex(choiceOf(*form, "NGC 3198"));
        form->Comparison->Halo->setChecked(true);
        form->Comparison->AutoFit->click();
        const QPair<int, int> first{form->Comparison->HaloDensity->value(),
                                    form->Comparison->HaloCore->value()};
        QVERIFY(form->Comparison->FitQuality->text().contains("km/s"));
        QVERIFY(form->Comparison->FitQuality->text().contains("χ²"));
        form->Comparison->HaloDensity->setValue(FitHaloSliders::DensityMax);
        form->Comparison->AutoFit->click();
        QCOMPARE(
            (QPair<int, int>{form->Comparison->HaloDensity->value(), form->Comparison->HaloCore->value()}),
            first);
        QCOMPARE(messages.notices.size(), 1);
    }
}

void ComparisonColumnTest::ownDataLoadsOrIsRefusedWithoutLoss() {
    Messages messages;
    auto form = fitPanelWithMeasurements(messages, 2);
    QTemporaryDir dir;
    const auto write = [&dir](const QString& name, const QByteArray& text) {
        QFile file(dir.filePath(name));
        file.open(QIODevice::WriteOnly);
        file.write(text);
        return file.fileName();
    };
    const QString good = write("meine_kurve.txt", "# r v\n2;80,5;3\n5;120;4\n50;130;5\n");
    const QString bad = write("kaputt.txt", "2 80\n5 -120\n");
    QString next;
    form->setFileChooser([&next](TForm1::FileDialogKind) { return next; });

    next = good;
    form->Comparison->LoadData->click();
    QVERIFY(form->Comparison->Galaxy->currentText().contains("meine_kurve"));
    QCOMPARE(form->Comparison->OutsideNote->text(), QString("1 Punkt liegt außerhalb des Diagramms"));
    const int choices = form->Comparison->Galaxy->count();
    const Canvas shown = form->surfaces().PaintBox5;

    next = bad;
    form->Comparison->LoadData->click();
    QCOMPARE(messages.errors.size(), 1);
    QVERIFY(messages.errors.first().contains("kaputt.txt"));
    QVERIFY(messages.errors.first().contains("Zeile 2"));
    QCOMPARE(form->Comparison->Galaxy->count(), choices);
    QVERIFY(form->Comparison->Galaxy->currentText().contains("meine_kurve"));
    QVERIFY(samePixels(form->surfaces().PaintBox5, shown));

    next.clear(); // the dialog cancelled: nothing happens
    form->Comparison->LoadData->click();
    QCOMPARE(messages.errors.size(), 1);
    QCOMPARE(form->Comparison->Galaxy->count(), choices);
}

void ComparisonColumnTest::theFitMovesOnlyThePartsSetFree() {
    Messages messages;
    auto form = fitPanelWithMeasurements(messages, 8);
    ComparisonColumn& c = *form->Comparison;
    QVERIFY(c.FitDiskFree->isChecked() && c.FitHaloFree->isChecked());
    QVERIFY(!c.FitHaloFree->isEnabled()); // the halo is off: nothing of it to free
    c.Halo->setChecked(true);
    QVERIFY(c.FitHaloFree->isEnabled());
    c.FitDiskFree->setChecked(false);
    form->ScrollBar5->setValue(150);
    form->ScrollBar6->setValue(20);
    const QPair<int, int> halo{c.HaloDensity->value(), c.HaloCore->value()};
    c.AutoFit->click();
    QCOMPARE((QPair<int, int>{form->ScrollBar5->value(), form->ScrollBar6->value()}),
             (QPair<int, int>{150, 20}));
    QVERIFY((QPair<int, int>{c.HaloDensity->value(), c.HaloCore->value()}) != halo);
    QVERIFY(c.FitQuality->text().contains("2 freie Parameter"));

    c.FitHaloFree->setChecked(false);
    c.AutoFit->click();
    QCOMPARE(messages.notices.size(), 1);
    QVERIFY(messages.notices.first().contains("nichts anzupassen"));

    // A galaxy's own visible matter leaves the disk out of the model: its box is out of play.
    c.Galaxy->setCurrentIndex(choiceOf(*form, "NGC 3198"));
    QVERIFY(!c.FitDiskFree->isEnabled());
}

// A massive spiral whose speeds all lie above the diagram: the note says where they are and how many.
void ComparisonColumnTest::pointsAboveTheDiagramAreSaidToBeAbove() {
    Messages messages;
    auto form = fitPanelWithMeasurements(messages, 0);
    QTemporaryDir dir;
    QFile file(dir.filePath("ngc2841.txt"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("10 285 5\n20 290 5\n30 280 6\n");
    file.close();
    form->setFileChooser([&file](TForm1::FileDialogKind) { return file.fileName(); });
    form->Comparison->LoadData->click();
    QCOMPARE(form->Comparison->OutsideNote->text(),
             QString("Alle 3 Punkte liegen über dem Bereich des Diagramms (bis 190 km/s)"));
    QVERIFY(messages.errors.isEmpty());
}

void ComparisonColumnTest::exportWritesTheTableAndTheDiagramOrSaysItCouldNot() {
    Messages messages;
    auto form = fitPanelWithMeasurements(messages, 3);
    QTemporaryDir dir;
    QString next;
    form->setFileChooser([&next](TForm1::FileDialogKind) { return next; });

    next = dir.filePath("tabelle.csv");
    form->Comparison->Export->click();
    QFile csv(next);
    QVERIFY(csv.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = csv.readAll().trimmed().split('\n');
    QCOMPARE(lines.size(), 1 + 3); // a header and one row per measurement
    QVERIFY(lines[1].startsWith("1"));

    next = dir.filePath("diagramm.png");
    form->Comparison->Export->click();
    QImage picture(next);
    QCOMPARE(picture.size(), QSize(604, 458)); // the clipboard copy's picture
    QCOMPARE(picture.pixelColor(2, 2), QColor(Qt::white));

    next = dir.filePath("no/such/folder/tabelle.csv");
    form->Comparison->Export->click();
    QCOMPARE(messages.errors.size(), 1);
    QVERIFY(messages.errors.first().contains("nicht geschrieben"));
    QCOMPARE(form->state().MeasureCount, 3); // the measurements stay

    // The disk full halfway through a new export: the files written before stay as they were.
    for (const QString name : {"tabelle.csv", "diagramm.png"}) {
        next = dir.filePath(name);
        QFile before(next);
        QVERIFY(before.open(QIODevice::ReadOnly));
        const QByteArray good = before.readAll();
        const qsizetype errors = messages.errors.size();
        {
            const FileSizeLimit limit(16);
            form->Comparison->Export->click();
        }
        QCOMPARE(messages.errors.size(), errors + 1);
        QFile after(next);
        QVERIFY(after.open(QIODevice::ReadOnly));
        QVERIFY2(after.readAll() == good, qPrintable(name));
    }
}

// A window placed away from the screen's left edge, with no window manager to maximize it: opening the fit
// panel widens it, and it moves left so that as much of the column as the screen holds is on screen.
void ComparisonColumnTest::theWidenedWindowKeepsTheColumnOnScreen() {
    TForm1 form(std::uint64_t{1234});
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QRect area = form.screen()->availableGeometry();
    form.move(area.left() + 300, area.top());
    form.Button9->click();
    form.Button4->click();
    form.Button8->click();
    QVERIFY(form.Comparison->isVisible());
    const QRect frame = form.frameGeometry();
    QVERIFY2(frame.right() <= area.right() || frame.left() == area.left(),
             qPrintable(QString("window %1..%2, screen %3..%4")
                            .arg(frame.left())
                            .arg(frame.right())
                            .arg(area.left())
                            .arg(area.right())));
}

// A window 1024 pixels wide (a school projector) cannot grow for the column: the column lies within it,
// over none of the fit panel, on top where it lies, every control of it a Tab stop; the info panel still
// covers it, and a wider window takes it back beside the designed area.
void ComparisonColumnTest::onA1024PixelScreenTheColumnIsReachable() {
    TForm1 form(std::uint64_t{1234});
    form.setMessageSink([](TForm1::MessageKind, const QString&) {});
    form.setGeometry(0, 0, 1024, 740);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.Button9->click();
    form.Button4->click();
    form.Button8->click();
    QCOMPARE(form.width(), 1024);

    ComparisonColumn& column = *form.Comparison;
    QVERIFY(column.isVisible());
    QVERIFY2(form.rect().contains(column.geometry()),
             qPrintable(QString("column at %1..%2").arg(column.x()).arg(column.geometry().right())));
    QVERIFY(!column.geometry().intersects(form.Panel4->geometry()));
    for (QWidget* control : std::initializer_list<QWidget*>{
             column.Galaxy, column.Halo, column.HaloDensity, column.HaloCore, column.AutoFit, column.LoadData,
             column.Export, column.OpenLab, column.OpenEvolution}) {
        const QWidget* top = form.childAt(control->mapTo(&form, control->rect().center()));
        QVERIFY2(top == control || control->isAncestorOf(top),
                 qPrintable(control->objectName() + " is covered"));
        QVERIFY2(isVisibleTabStop(control), qPrintable(control->objectName() + " is no Tab stop"));
    }

    form.Button6->click(); // the info panel lies over the column too
    const QWidget* top = form.childAt(column.geometry().center());
    QVERIFY(top == form.Panel2 || form.Panel2->isAncestorOf(top));
    form.Button9->click();

    form.Button7->click(); // the fit panel closes: nothing of the designed window is covered
    QVERIFY(!column.isVisible());
    form.resize(1300, 740);
    form.Button8->click();
    QCOMPARE(column.geometry(), QRect(ComparisonColumn::Left, ComparisonColumn::Top, ComparisonColumn::Width,
                                      ComparisonColumn::Height));
}

GALAXY_QTEST(ComparisonColumnTest);
#include "test_comparison_column.moc"
