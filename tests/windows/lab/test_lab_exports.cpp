// The lab's exports as a user meets them: the model comparison written as numbers a program reads back,
// the same in either language; and the save dialog, opened from the lab of a German main window, in German
// and on the kind of file the page writes; a failed export says so and loses nothing.
#include "analysis/GalaxyFit.h"
#include "analysis/SparcCatalogue.h"
#include "reference/SparcLookup.h"
#include "support/FileSizeLimit.h"
#include "support/QtTestRegistry.h"
#include "support/WindowFixture.h"
#include "support/WindowMessageCollector.h"
#include "ui/ComparisonColumn.h"
#include "ui/Translations.h"
#include "windows/CompanionWindows.h"
#include "windows/lab/ComparisonPage.h"
#include "windows/lab/CurvePage.h"
#include "windows/lab/LabExport.h"
#include "windows/lab/LabWindow.h"
#include "windows/lab/LandscapePage.h"
#include "windows/lab/RarPage.h"
#include "windows/lab/SamplePage.h"

#include <QFile>
#include <QFileDialog>
#include <QLibraryInfo>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

#include <functional>

namespace {

// What a file dialog showed, copied while it was open, since it may be gone once the call returns.
// Seen stays false if no dialog came up. The order of the fields matters: readFileDialog fills
// them by position.
struct DialogSeen {
    bool Seen = false;
    QString Accept, Reject, FileName, LookIn;
    QString SelectedFilter;
    QStringList Filters;
};

// Reads the file dialog that `open` opens, then cancels it.
DialogSeen readFileDialog(const std::function<void()>& open) {
    DialogSeen seen;
    // A modal dialog holds up the caller until it closes, so it can only be read from inside its
    // own event loop, where this timer fires. It repeats because the dialog may not be up at the
    // first tick.
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        // The cast gives null when no modal window is open or when it is not a file dialog; the
        // timer then tries again.
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        poll.stop();
        // The "&" that marks a shortcut letter is taken out, so the labels compare as the user
        // reads them.
        seen = {true,
                dialog->labelText(QFileDialog::Accept).remove('&'),
                dialog->labelText(QFileDialog::Reject).remove('&'),
                dialog->labelText(QFileDialog::FileName).remove('&'),
                dialog->labelText(QFileDialog::LookIn).remove('&'),
                dialog->selectedNameFilter(),
                dialog->nameFilters()};
        // Cancelling ends the dialog's event loop, lets open() return and chooses no file.
        dialog->reject();
    });
    poll.start();
    open();
    return seen;
}

// Reads a field as a program would, with a decimal point whatever the user's language. Anything
// that is not a number, an empty field included, becomes NaN, which fails both the finite test and
// a comparison with a fitted value.
double number(const QString& field) {
    bool ok = false;
    const double value = QLocale::c().toDouble(field, &ok);
    return ok ? value : std::nan("");
}

// A file that cannot be opened gives a text of its own, so a comparison fails and shows the cause
// instead of looking like an empty file.
QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

} // namespace

// Each slot drives real lab windows and looks at what leaves them: the CSV text, the dialog's
// labels and filters, the failure message, and the files on the disk. Slots that switch to English
// go back to German before they compare texts, so a failed comparison there does not leave the
// application in English for the next slot.
class LabExportTest : public QObject {
    Q_OBJECT
private slots:
    void theComparisonIsWrittenAsNumbersInEitherLanguage();
    void theSaveDialogSpeaksGermanAndOpensOnTheKindWritten();
    void aFailedExportSaysWhichFileAndWhy();
    void aFailedExportKeepsTheFileThatStood();
};

void LabExportTest::theComparisonIsWrittenAsNumbersInEitherLanguage() {
    LabWindow lab;
    QVERIFY(lab.chooseGalaxy("NGC3198"));
    ComparisonPage& page = *lab.comparisonPage();
    page.compare();
    // Kept from before the switch. The same comparison is written again in English without a new
    // fit, so any difference comes from the language alone.
    const QString german = page.csv();
    QString english;
    {
        Translations translations;
        translations.apply(Language::English);
        QCoreApplication::processEvents();
        QVERIFY(page.table()->horizontalHeaderItem(0)->text() != "Modell"); // the table did change language
        english = page.csv();
        translations.apply(Language::German);
        QCoreApplication::processEvents();
    }
    // The texts have to agree to the last character, so neither model names, column names nor
    // decimal signs may follow the language.
    QCOMPARE(english, german);

    const QStringList lines = german.split('\n', Qt::SkipEmptyParts);
    const QStringList header = lines.at(0).split(',');
    // One heading line and then one line for each row of the table on screen.
    QCOMPARE(lines.size(), 1 + page.table()->rowCount());
    for (const QString key : {"ydisk", "inclination_deg", "rc_kpc", "v200_kms", "c200", "a0_ms2"}) {
        QVERIFY2(header.contains(key), qPrintable(key));
        // Each error stands directly to the right of its value; the checks further down rely on
        // this when they read column + 1.
        QCOMPARE(header.at(header.indexOf(key) + 1), key + "_err");
    }
    std::map<QString, QStringList> rows;
    for (const QString& line : lines.mid(1)) {
        const QStringList fields = line.split(',');
        QCOMPARE(fields.size(), header.size());
        // The first and last fields are not read as numbers. Between them a field may be empty,
        // but if it holds something, it has to be a finite number.
        for (int c = 1; c < fields.size() - 1; ++c)
            QVERIFY2(fields[c].isEmpty() || std::isfinite(number(fields[c])),
                     qPrintable(header[c] + " = " + fields[c]));
        rows[fields.front()] = fields;
    }
    // The numbers are the fit's own: NFW with the galaxy's parameters and the halo's free, priors on.
    const SparcEntry* entry = findSparcGalaxy("NGC3198");
    // The same fit is run here without the page. Five parameters are named free, which is why k
    // has to read 5 below.
    const GalaxyFitResult nfw = fitGalaxy({&entry->Curve,
                                           entry->Galaxy,
                                           &nfwProfile(),
                                           {"ydisk", "distance_mpc", "inclination_deg", "v200_kms", "c200"},
                                           true,
                                           {},
                                           std::nullopt});
    QVERIFY(rows.contains("nfw"));
    const QStringList& row = rows["nfw"];
    QCOMPARE(row.at(header.indexOf("k")), QString("5"));
    // QCOMPARE allows doubles to differ by about one part in 10^12, so the file has to carry
    // nearly all digits; a value rounded for display would fail.
    QCOMPARE(number(row.at(header.indexOf("bic"))), nfw.Bic());
    for (const FittedParameter& p : nfw.Parameters) {
        const int column = header.indexOf(QString::fromStdString(p.Key));
        // A missing key gives -1, and column 0 holds the model's name, so only a column above 0 is
        // valid.
        QVERIFY2(column > 0, p.Key.c_str());
        QCOMPARE(number(row.at(column)), p.Value);
        if (p.Free)
            QCOMPARE(number(row.at(column + 1)), p.Error);
        else
            QCOMPARE(row.at(column + 1), QString()); // held: no error
    }
}

void LabExportTest::theSaveDialogSpeaksGermanAndOpensOnTheKindWritten() {
    // What Qt's German catalogue says, read here on its own: the dialog must say the same.
    QTranslator german;
    // Without the catalogue there is nothing to compare the dialog with, so the test is skipped,
    // not failed.
    if (!german.load("qtbase_de", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QSKIP("Qt's German translations (qt6-translations-l10n) are not installed");
    // The lookup needs Qt's own context and source text, with the "&" in its place; that sign is
    // removed only from the answer, as in readFileDialog.
    const QString save = german.translate("QFileDialog", "&Save").remove('&');
    const QString fileName = german.translate("QFileDialog", "File &name:").remove('&');
    // The translator gives an empty text for an unknown source. Checking for that here keeps two
    // empty labels from agreeing later on.
    QVERIFY(!save.isEmpty() && save != "Save");
    QVERIFY(!fileName.isEmpty());

    window_test::Messages messages;
    auto form = window_test::makeWindow(messages, 77);
    QVERIFY(window_test::showActive(*form));
    window_test::enter(*form, "fit");
    // The lab is opened by its button in the main window, the user's way, and then fetched from
    // that window's companions.
    form->Comparison->OpenLab->click();
    LabWindow* lab = CompanionWindows::find(*form)->openedLab();
    QVERIFY(lab);

    lab->pages()->setCurrentWidget(lab->comparisonPage());
    // The click returns only after the dialog has closed, so it is passed as a function for
    // readFileDialog to run while its timer watches.
    const DialogSeen comparison =
        readFileDialog([lab] { lab->findChild<QPushButton*>("LabComparisonExport")->click(); });
    QVERIFY(comparison.Seen);
    QCOMPARE(comparison.Accept, save);
    QCOMPARE(comparison.FileName, fileName);
    // The comparison writes a table only: the dialog offers that alone.
    QCOMPARE(comparison.Filters, QStringList{"Daten als CSV (*.csv)"});
    QCOMPARE(comparison.SelectedFilter, QString("Daten als CSV (*.csv)"));

    // A plot's page offers pictures and its numbers, and opens on the picture it suggests.
    lab->pages()->setCurrentWidget(lab->rarPage());
    const DialogSeen relation =
        readFileDialog([lab] { lab->findChild<QPushButton*>("LabRarExport")->click(); });
    QVERIFY(relation.Seen);
    QCOMPARE(relation.Filters.size(), 3);
    QCOMPARE(relation.SelectedFilter, QString("PNG-Bild (*.png)"));
    // Offered all three, a suggested table opens on the table's kind, whatever comes first.
    const DialogSeen table = readFileDialog([lab] { labexport::askPath(lab, "tabelle.csv"); });
    QCOMPARE(table.Filters.size(), 3);
    QCOMPARE(table.SelectedFilter, QString("Daten als CSV (*.csv)"));
    // Cancelling a dialog is not a failure and must bring up no message.
    QVERIFY2(messages.all().isEmpty(), qPrintable(messages.all().join('\n')));
}

void LabExportTest::aFailedExportSaysWhichFileAndWhy() {
    LabWindow lab;
    QVERIFY(lab.chooseGalaxy("DDO154"));
    // The comparison is computed first, so that its export further down can fail only because of
    // the path.
    lab.comparisonPage()->compare();
    QVERIFY(!lab.landscapePage()->map());
    SamplePage sample; // a window of its own: the message goes over it
    // A curve of the user's own without error bars: no model can be compared with it.
    LabWindow ownCurveLab;
    ObservedCurve bare;
    bare.Name = "Ohne Fehler";
    // The third number of each point is its error; zero in all of them means the curve has no
    // error bars.
    bare.Points = {{1.0, 50.0, 0.0}, {2.0, 80.0, 0.0}, {3.0, 95.0, 0.0}};
    ownCurveLab.setOwnCurves({bare});
    QVERIFY(ownCurveLab.chooseGalaxy("Ohne Fehler"));
    ownCurveLab.comparisonPage()->compare();
    QTemporaryDir dir;
    const std::function<bool(const QString&)> curve = [&](const QString& path) {
        return lab.curvePage()->exportTo(path);
    };
    // One way to fail: the export to call, the path, the reason expected in brackets and the
    // window the message has to belong to.
    struct Case {
        const char* what;
        std::function<bool(const QString&)> exportTo;
        QString path;
        QString reason; // empty: the system's, whatever it says
        QWidget* over = nullptr;
    };
    // The first four cases have data but a path that cannot be written: a folder that does not
    // exist, or /proc, where Linux lets no one create files. The last three have a good path but
    // nothing to write, and the page has to give that as the reason.
    const Case cases[] = {
        {"table into a missing folder", curve, dir.filePath("fehlt/kurve.csv"), {}, &lab},
        {"picture where no file can be made", curve, "/proc/galaxy_lab_kurve.png", {}, &lab},
        {"PDF into a missing folder", curve, dir.filePath("fehlt/kurve.pdf"), {}, &lab},
        {"comparison where no file can be made",
         [&](const QString& path) { return lab.comparisonPage()->exportTo(path); },
         "/proc/galaxy_modelle.csv",
         {},
         &lab},
        {"comparison of a curve without error bars",
         [&](const QString& path) { return ownCurveLab.comparisonPage()->exportTo(path); },
         dir.filePath("modelle.csv"), "noch kein Vergleich: diese Daten haben keine Fehlerbalken",
         &ownCurveLab},
        {"map not yet computed", [&](const QString& path) { return lab.landscapePage()->exportTo(path); },
         dir.filePath("karte.csv"), "noch keine Karte: erst „Berechnen“", &lab},
        {"sample not yet fitted", [&](const QString& path) { return sample.exportTo(path); },
         dir.filePath("stichprobe.csv"), "noch keine Werte: erst „Alle anpassen“", &sample},
    };
    for (const Case& c : cases) {
        // A new collector for each case, so that the count of one covers this export alone.
        window_test::WindowMessageCollector messages;
        QVERIFY2(!c.exportTo(c.path), c.what);
        QCOMPARE(messages.texts.size(), 1);
        const QString& text = messages.texts.front();
        QCOMPARE(messages.windows.front(), c.over);
        QVERIFY2(text.startsWith("Die Datei „" + c.path + "“ konnte nicht geschrieben werden ("),
                 qPrintable(text));
        QVERIFY2(!text.contains("werden ()"), qPrintable(text)); // a reason is given
        // The system's wording differs between machines, so the exact reason is checked only where
        // the page itself gives it.
        if (!c.reason.isEmpty())
            QVERIFY2(text.contains("(" + c.reason + ")"), qPrintable(text));
        QVERIFY2(text.contains("Im Fenster geht nichts verloren"), qPrintable(text));
        // A refused export must not leave an empty or half-written file at the path.
        QVERIFY2(!QFileInfo::exists(c.path), c.what);
    }

    // In English the same, in English.
    Translations translations;
    translations.apply(Language::English);
    QCoreApplication::processEvents();
    QString english;
    {
        window_test::WindowMessageCollector messages;
        QVERIFY(!lab.curvePage()->exportTo(dir.filePath("fehlt/kurve.csv")));
        // value(0) gives an empty text if no message came. The wording is checked only after the
        // switch back to German.
        english = messages.texts.value(0);
    }
    translations.apply(Language::German);
    QCoreApplication::processEvents();
    QVERIFY2(english.startsWith("The file “" + dir.filePath("fehlt/kurve.csv") + "” could not be written ("),
             qPrintable(english));
    QVERIFY2(english.contains("Nothing in the window is lost"), qPrintable(english));
}

void LabExportTest::aFailedExportKeepsTheFileThatStood() {
    LabWindow lab;
    QVERIFY(lab.chooseGalaxy("DDO154"));
    QTemporaryDir dir;
    const QByteArray good = "a good file from before\n";
    for (const QString suffix : {"csv", "png", "pdf"}) {
        const QString path = dir.filePath("kurve." + suffix);
        {
            // The block closes the file, so the old content is on the disk before the export
            // begins.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(good);
        }
        window_test::WindowMessageCollector messages;
        // Starts as true, so that only a refusal by exportTo can satisfy the check below.
        bool written = true;
        {
            // The disk fills up after a few bytes of the new file: each kind is far longer than that.
            const window_test::FileSizeLimit limit(good.size() + 16);
            written = lab.curvePage()->exportTo(path);
        }
        QVERIFY2(!written, qPrintable(path));
        // The old file has to be there byte for byte, so an export that cleared it before writing
        // the new one would fail here.
        QCOMPARE(contents(path), good);
        QCOMPARE(messages.texts.size(), 1);
        QVERIFY2(messages.texts.front().contains("„" + path + "“"), qPrintable(messages.texts.front()));
        // Nothing left behind beside it either.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"kurve." + suffix});
        // Each round expects its own file alone in the folder; without this the PNG round would
        // also find kurve.csv.
        QFile::remove(path);
    }
}

// As the class with Q_OBJECT stands in this .cpp file, its moc output has to be included after it.
GALAXY_QTEST(LabExportTest);
#include "test_lab_exports.moc"
