// The English interface: every text in English at once, numbers with the point, a run-time switch that
// keeps every state, the remembered choice, and texts that fit their controls in both languages.
#include "analysis/TheoryCurve.h"
#include "support/QtTestRegistry.h"
#include "support/WindowFixture.h"
#include "ui/CanvasView.h"
#include "ui/ComparisonColumn.h"
#include "ui/InfoPictureView.h"
#include "ui/Language.h"
#include "ui/ModelHaloControls.h"
#include "ui/Translations.h"
#include "ui/Unit1.h"

#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTranslator>
#include <QtTest>

#include <cmath>
#include <memory>

using namespace window_test;

namespace {
// The remembered choice, read as the next start reads it.
Language storedLanguage() {
    QSettings settings(SettingsOrganization, SettingsApplication);
    return settleLanguage(std::nullopt, settings);
}

QString captionOf(QWidget* w) {
    if (auto* b = qobject_cast<QPushButton*>(w))
        return b->property("caption").toString();
    if (auto* g = qobject_cast<QGroupBox*>(w))
        return g->title();
    if (auto* l = qobject_cast<QLabel*>(w))
        return l->text();
    if (auto* c = qobject_cast<QCheckBox*>(w))
        return c->text();
    return {};
}

// Everything a switch of language must keep, read off the window.
struct Snapshot {
    int starCount = 0;
    std::vector<GridPoint> stars;
    int measureCount = 0;
    std::vector<double> radii, speeds;
    QList<int> sliders;
    QStringList cells;
    QList<bool> shown;
    bool cube = false;
    std::vector<Canvas> canvases;
};

Snapshot snapshot(TForm1& form, bool withNumbers = true) {
    Snapshot s;
    s.starCount = form.state().StarCount;
    s.stars.assign(form.state().Stars.begin(), form.state().Stars.begin() + s.starCount);
    s.measureCount = form.state().MeasureCount;
    for (int i = 0; i < s.measureCount; ++i) {
        s.radii.push_back(form.state().Measurements[i].Radius);
        s.speeds.push_back(form.state().Measurements[i].Speed);
    }
    for (QScrollBar* bar : form.findChildren<QScrollBar*>())
        s.sliders << bar->value();
    if (withNumbers) {
        for (QLineEdit* edit : {form.Edit1, form.Edit2, form.Edit3, form.Edit6})
            s.cells << edit->text();
        for (int r = 0; r < form.StringGrid1->rowCount(); ++r)
            for (int c = 0; c < 4; ++c)
                s.cells << (form.StringGrid1->item(r, c) ? form.StringGrid1->item(r, c)->text() : QString());
    }
    for (QWidget* w : {(QWidget*)form.Panel1, (QWidget*)form.GroupBox5, (QWidget*)form.Memo1,
                       (QWidget*)form.Panel4, (QWidget*)form.Panel2, (QWidget*)form.ScrollBar1})
        s.shown << !w->isHidden();
    s.cube = form.CheckBox2->isChecked();
    const Surfaces& f = form.surfaces();
    s.canvases = {f.PaintBox1, f.PaintBox2, f.PaintBox3, f.PaintBox4, f.PaintBox5,
                  f.x,         f.Image3,    f.Image4,    f.Image5,    f.FitBackground};
    return s;
}

// The window in probe mode with three measurements, the fit panel open on a moved curve.
std::unique_ptr<TForm1> measuredForm(Messages& messages) {
    auto form = makeWindow(messages);
    form->Button9->click();
    form->ScrollBar4->setValue(300);
    form->Button4->click();
    for (int X : {360, 420, 470})
        press(*form, X, 330);
    form->Button8->click();
    form->ScrollBar5->setValue(180);
    form->ScrollBar6->setValue(60);
    form->Button6->click();
    return form;
}

// Why a label's text does not fit it; empty when it fits. A word-wrapped label fits when its wrapped
// lines need no more than its height and no word runs past its width; a one-line label by the ink of
// its text, rich text as laid out (its markup takes no room).
QString clippingOf(const QLabel* label) {
    const bool rich = label->textFormat() == Qt::RichText ||
                      (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
    QTextDocument document;
    document.setDefaultFont(label->font());
    document.setDocumentMargin(0);
    if (rich)
        document.setHtml(label->text());
    else
        document.setPlainText(label->text());
    if (label->wordWrap()) {
        const int needed = label->heightForWidth(label->width());
        if (needed > label->height())
            return QString("needs %1 px of height in %2").arg(needed).arg(label->height());
        // As the label wraps: at blanks only, a longer word runs on past the edge.
        QTextOption wrap = document.defaultTextOption();
        wrap.setWrapMode(QTextOption::WordWrap);
        document.setDefaultTextOption(wrap);
        document.setTextWidth(label->width());
        if (document.idealWidth() > label->width() + 1)
            return QString("a word reaches %1 px in %2").arg(document.idealWidth()).arg(label->width());
        return {};
    }
    int right = 0;
    if (rich) {
        right = int(std::ceil(document.idealWidth()));
    } else {
        const QRect ink = QFontMetrics(label->font()).tightBoundingRect(label->text());
        right = label->alignment() & Qt::AlignRight ? ink.width() : ink.x() + ink.width();
    }
    // The substitute fonts of the design let a few German labels reach one antialiased column further.
    if (right > label->width() + 1)
        return QString("reaches %1 px in %2").arg(right).arg(label->width());
    return {};
}

} // namespace

class LanguageTest : public QObject {
    Q_OBJECT
private slots:
    void englishTexts_data();
    void englishTexts();
    void switchKeepsEveryState();
    void englishNumbersTakeThePoint();
    void messagesInEnglish();
    void switchIsRememberedApiCallIsNot();
    void languageCodes();
    void switchSitsInTheFreeStrip();
    void textsFitTheirControls_data();
    void textsFitTheirControls();
    void labelCheckCatchesClipping_data();
    void labelCheckCatchesClipping();
    void comparisonAndHaloInEnglish();
    void featureGroupsRetranslateThemselves();
    void qtDialogsAndTheExportSpeakTheLanguage();
    void qtTextsWaitForTheFirstContextMenu();
};

void LanguageTest::englishTexts_data() {
    QTest::addColumn<QString>("english");
    const auto row = [](const char* control, const char* english) {
        QTest::newRow(control) << QString::fromUtf8(english);
    };
    row("GroupBox1", "Selection");
    row("Button5", "3D view of the disk");
    row("Button4", "Gravitational forces and rotation speeds within the disk");
    row("Button2", "EXIT");
    row("GroupBox2", "3D view");
    row("CheckBox2", "Show cube");
    row("GroupBox4", "Density distribution of matter");
    row("Label7", "Density law:");
    row("Label2", "Initial density");
    row("Label5", "Scale length a of the density law ");
    row("Label4", "Number of model stars");
    row("Label1", "Total mass in billions of M");
    row("Label6", "Sun");
    row("Button1", "Compute a new galaxy");
    row("Button7", "Clear points and table");
    row("GroupBox5", "Diagrams");
    row("Button8", "Curve fitting");
    row("GroupBox3", "Curve fitting");
    row("Label10", "Initial density");
    row("Label11", "Scale length");
    row("Button9", "Close info panel");
}

void LanguageTest::englishTexts() {
    QFETCH(QString, english);
    Messages messages;
    auto form = makeWindow(messages);
    auto* control = form->findChild<QWidget*>(QTest::currentDataTag());
    QVERIFY(control);
    const QString german = captionOf(control);
    form->setLanguage(Language::English);
    QCOMPARE(captionOf(control), english);
    form->setLanguage(Language::German);
    QCOMPARE(captionOf(control), german);
}

void LanguageTest::switchKeepsEveryState() {
    Messages messages;
    auto form = measuredForm(messages);
    const Snapshot german = snapshot(*form);
    QCOMPARE(german.measureCount, 3);
    const QString germanTitle = form->windowTitle();
    const QString germanHint = form->Memo1->toPlainText();

    QTest::mouseClick(form->LanguageEnglish, Qt::LeftButton);
    QCOMPARE(form->language(), Language::English);
    QCOMPARE(form->windowTitle(), QString("Rotation Speeds in a Galaxy Disk      "));
    QCOMPARE(form->StringGrid1->horizontalHeaderItem(1)->text(), QString("Distance r"));
    QCOMPARE(form->StringGrid1->horizontalHeaderItem(2)->text(), QString("Grav. force"));
    QCOMPARE(form->StringGrid1->horizontalHeaderItem(3)->text(), QString("Rot. speed"));
    QCOMPARE(form->Memo1->toPlainText().split('\n').size(), 7);
    QVERIFY(form->Memo1->toPlainText().startsWith("  Note:\n  Click on the galaxy. "));
    QVERIFY(form->LanguageEnglish->isChecked() && !form->LanguageGerman->isChecked());

    // The model, the measurements, the sliders, the modes and every mark drawn stay.
    const Snapshot english = snapshot(*form, false);
    QCOMPARE(english.starCount, german.starCount);
    QVERIFY(english.stars == german.stars);
    QCOMPARE(english.measureCount, german.measureCount);
    QVERIFY(english.radii == german.radii && english.speeds == german.speeds);
    QCOMPARE(english.sliders, german.sliders);
    QCOMPARE(english.shown, german.shown);
    QCOMPARE(english.cube, german.cube);
    const Surfaces& s = form->surfaces();
    QCOMPARE(countColor(s.PaintBox1, Colors::Blue), countColor(german.canvases[0], Colors::Blue));
    QCOMPARE(countColor(s.PaintBox3, Colors::Blue), countColor(german.canvases[2], Colors::Blue));
    QCOMPARE(countColor(s.PaintBox4, Colors::Red), countColor(german.canvases[3], Colors::Red));
    QCOMPARE(countColor(s.Image5, Colors::Red), countColor(german.canvases[8], Colors::Red));
    // The curve stays where it was; the pictures beneath carry English texts.
    QCOMPARE(s.PaintBox5.pixel(300, 420 - 2), german.canvases[4].pixel(300, 420 - 2));
    for (int k : {1, 2, 5, 6, 7, 8, 9})
        QVERIFY2(!(s.PaintBox1 == german.canvases[0]) && !(english.canvases[k] == german.canvases[k]),
                 qPrintable(QString("canvas %1 still shows the German texts").arg(k)));
    // Closing the info panel redraws the curve on the English picture exactly as the sliders ask.
    form->Button9->click();
    auto fresh = std::make_unique<Surfaces>();
    fresh->Image5.draw(0, 0, s.Image5);
    DrawTheoryCurve(*fresh, form->ScrollBar5->value(), form->ScrollBar6->value());
    QVERIFY(fresh->PaintBox5 == s.PaintBox5);

    // Back in German, every pixel and every text is what it was.
    QTest::mouseClick(form->LanguageGerman, Qt::LeftButton);
    form->Button6->click();
    const Snapshot back = snapshot(*form);
    QCOMPARE(back.cells, german.cells);
    QCOMPARE(back.shown, german.shown);
    for (std::size_t k = 0; k < german.canvases.size(); ++k)
        QVERIFY2(back.canvases[k] == german.canvases[k], qPrintable(QString("canvas %1 differs").arg(k)));
    QCOMPARE(form->windowTitle(), germanTitle);
    QCOMPARE(form->Memo1->toPlainText(), germanHint);
    QVERIFY(messages.errors.isEmpty());
}

void LanguageTest::englishNumbersTakeThePoint() {
    Messages messages;
    auto form = measuredForm(messages);
    QCOMPARE(form->decimalSeparator(), ','); // this test runs in a German locale
    QVERIFY(form->Edit3->text().contains(','));
    form->setLanguage(Language::English);
    QCOMPARE(form->Edit3->text(), QString("3.00"));
    QVERIFY(form->Edit2->text().contains('.') && !form->Edit2->text().contains(','));
    for (int r = 0; r < 3; ++r)
        for (int c = 1; c < 4; ++c)
            QVERIFY(!form->StringGrid1->item(r, c)->text().contains(','));
    // A new measurement and a new galaxy write their numbers with the point too.
    form->Button9->click();
    form->Panel4->hide();
    press(*form, 300, 150);
    QVERIFY(form->StringGrid1->item(3, 3)->text().contains('.'));
    form->Button1->click();
    QVERIFY(form->Edit6->text().contains('.'));
    form->setLanguage(Language::German);
    QVERIFY(form->Edit6->text().contains(','));
    QCOMPARE(form->Edit3->text(), QString("3,00"));
}

void LanguageTest::messagesInEnglish() {
    Messages messages;
    auto form = makeWindow(messages);
    form->setLanguage(Language::English);
    form->Button4->click();
    press(*form, 300, 300);
    QCOMPARE(messages.errors, QStringList{"Invalid floating point operation."});
    form->setClipboardSink([](const QImage&) { return false; });
    form->Button8->click();
    form->Button10->click();
    QCOMPARE(messages.errors.last(), QString("Cannot open the clipboard."));
    form->state().MeasureCount = MeasurementCapacity;
    press(*form, 390, 300);
    QCOMPARE(messages.notices.size(), 1);
    QVERIFY(messages.notices[0].contains("500 measurements"));
    // The notice names the button that starts a new series by its caption.
    QVERIFY(messages.notices[0].contains(form->Button7->property("caption").toString()));
}

void LanguageTest::switchIsRememberedApiCallIsNot() {
    QSettings(SettingsOrganization, SettingsApplication).remove(SettingsLanguageKey);
    QCOMPARE(storedLanguage(), Language::German);
    Messages messages;
    auto form = makeWindow(messages);
    form->setLanguage(Language::English);
    QCOMPARE(storedLanguage(), Language::German);
    QTest::mouseClick(form->LanguageEnglish, Qt::LeftButton);
    QCOMPARE(storedLanguage(), Language::English);
    QCOMPARE(QSettings(SettingsOrganization, SettingsApplication).value(SettingsLanguageKey).toString(),
             QString("en"));
    QTest::mouseClick(form->LanguageGerman, Qt::LeftButton);
    QCOMPARE(storedLanguage(), Language::German);
    QSettings(SettingsOrganization, SettingsApplication).setValue(SettingsLanguageKey, "xx");
    QCOMPARE(storedLanguage(), Language::German);
}

void LanguageTest::languageCodes() {
    for (Language language : {Language::German, Language::English})
        QCOMPARE(languageFromCode(languageCode(language)), std::optional<Language>(language));
    QCOMPARE(languageCode(Language::English), QString("en"));
    QCOMPARE(languageFromCode("EN"), std::optional<Language>());
    QCOMPARE(languageFromCode(""), std::optional<Language>());
}

// The switch lies on the info panel below its picture, clear of "Infobox schließen" and of the panel's edge.
void LanguageTest::switchSitsInTheFreeStrip() {
    Messages messages;
    auto form = makeWindow(messages);
    for (QPushButton* choice : {form->LanguageGerman, form->LanguageEnglish}) {
        QCOMPARE(choice->parentWidget(), form->Panel2);
        QVERIFY(!choice->isHidden());
        QVERIFY(!choice->geometry().intersects(form->Image1->geometry()));
        QVERIFY(!choice->geometry().intersects(form->Button9->geometry()));
        QVERIFY(form->Panel2->rect().adjusted(2, 2, -2, -2).contains(choice->geometry()));
        // Nothing lies over it to take its clicks (the seed line beside it reaches under it).
        QCOMPARE(form->Panel2->childAt(choice->geometry().center()), choice);
    }
    QVERIFY(!form->LanguageGerman->geometry().intersects(form->LanguageEnglish->geometry()));
    QVERIFY(form->LanguageGerman->isChecked() && !form->LanguageEnglish->isChecked());
}

void LanguageTest::textsFitTheirControls_data() {
    QTest::addColumn<Language>("language");
    QTest::newRow("German") << Language::German;
    QTest::newRow("English") << Language::English;
}

// Every caption within its control, as the screen shows it: labels by the ink of their text, buttons
// line by line inside their frame, group-box titles inside the box, the hint's lines inside the box.
void LanguageTest::textsFitTheirControls() {
    QFETCH(Language, language);
    Messages messages;
    auto form = makeWindow(messages);
    form->setLanguage(language);
    QStringList clipped;
    for (QLabel* label : form->findChildren<QLabel*>())
        if (const QString why = clippingOf(label); !why.isEmpty())
            clipped << QString("%1 \"%2\": %3").arg(label->objectName(), label->text(), why);
    for (QPushButton* button : form->findChildren<QPushButton*>()) {
        const QFontMetrics metrics(button->font());
        const QStringList lines = button->text().split('\n');
        for (const QString& line : lines)
            if (metrics.horizontalAdvance(line) > button->width() - 4)
                clipped << QString("%1 line \"%2\"").arg(button->objectName(), line);
        if (lines.size() * metrics.lineSpacing() > button->height())
            clipped << QString("%1: %2 lines").arg(button->objectName()).arg(lines.size());
    }
    for (QGroupBox* box : form->findChildren<QGroupBox*>())
        if (QFontMetrics(box->font()).horizontalAdvance(box->title()) > box->width() - 24)
            clipped << box->objectName();
    for (QCheckBox* check : form->findChildren<QCheckBox*>())
        if (QFontMetrics(check->font()).horizontalAdvance(check->text()) + 20 > check->width())
            clipped << check->objectName();
    const QFontMetrics memo(form->Memo1->font());
    for (const QString& line : form->Memo1->toPlainText().split('\n'))
        if (memo.horizontalAdvance(line) > form->Memo1->width() - 8)
            clipped << "Memo1 line \"" + line + "\"";
    if (7 * memo.lineSpacing() > form->Memo1->height() - 4)
        clipped << "Memo1 height";
    const QFontMetrics grid(form->StringGrid1->font());
    for (int c = 1; c < 4; ++c)
        if (grid.horizontalAdvance(form->StringGrid1->horizontalHeaderItem(c)->text()) + 4 >
            form->StringGrid1->columnWidth(c))
            clipped << "StringGrid1 header " + QString::number(c);
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join("; ")));
}

void LanguageTest::labelCheckCatchesClipping_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("wrapped");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("fits");
    const QString sentence = "Sichtbare Materie: Modellscheibe der Schieber";
    QTest::newRow("one line, room enough") << sentence << false << QSize(400, 20) << true;
    QTest::newRow("one line, clipped") << sentence << false << QSize(120, 20) << false;
    QTest::newRow("rich text: markup takes no room")
        << "ρ<sub>h</sub> in kpc" << false << QSize(80, 20) << true;
    QTest::newRow("rich text, clipped")
        << "ρ<sub>h</sub> in M☉/pc³ und mehr" << false << QSize(60, 20) << false;
    QTest::newRow("wrapped into its height") << sentence << true << QSize(120, 80) << true;
    QTest::newRow("wrapped, too low") << sentence << true << QSize(120, 16) << false;
    QTest::newRow("wrapped, a word too wide")
        << "Rotationsgeschwindigkeiten" << true << QSize(40, 200) << false;
}

// The fit check above must see a clipped label; a check that passes everything would hide them.
void LanguageTest::labelCheckCatchesClipping() {
    QFETCH(QString, text);
    QFETCH(bool, wrapped);
    QFETCH(QSize, size);
    QFETCH(bool, fits);
    QLabel label(text);
    label.setWordWrap(wrapped);
    label.resize(size);
    QCOMPARE(clippingOf(&label).isEmpty(), fits);
}

// The column beside the fit panel and the halo controls speak English, their numbers and the last fit's
// quality included, and so do the messages the core builds about a bad file or a refused fit.
void LanguageTest::comparisonAndHaloInEnglish() {
    Messages messages;
    auto form = measuredForm(messages);
    form->Button9->click();
    ComparisonColumn& column = *form->Comparison;
    column.Galaxy->setCurrentIndex(column.Galaxy->findText("NGC 3198"));
    QVERIFY(column.Galaxy->currentIndex() > 0);
    column.AutoFit->click(); // the galaxy's own visible matter and no halo: nothing to fit
    QCOMPARE(messages.notices.size(), 1);
    column.Halo->setChecked(true);
    column.AutoFit->click();
    QVERIFY(column.FitQuality->text().startsWith("Mittlere Abweichung (RMS): "));

    form->setLanguage(Language::English);
    QCOMPARE(column.findChild<QLabel*>("ComparisonTitle")->text(), QString("Comparison with real galaxies"));
    QCOMPARE(column.Halo->text(), QString("Dark-matter halo"));
    QCOMPARE(column.AutoFit->text(), QString("Fit automatically"));
    QCOMPARE(column.LoadData->text(), QString("Load data …"));
    QCOMPARE(column.Galaxy->itemText(0), QString("(none)"));
    QVERIFY(column.findChild<QLabel*>("Legend")->text().contains("Visible matter"));
    QVERIFY2(column.GalaxyInfo->text().contains("Source: "), qPrintable(column.GalaxyInfo->text()));
    QVERIFY(column.HaloCoreValue->text().contains('.'));
    QVERIFY2(column.FitQuality->text().startsWith("RMS deviation: "), qPrintable(column.FitQuality->text()));
    QVERIFY(column.FitQuality->text().contains("free parameters"));
    QCOMPARE(form->ModelHalo->CheckBoxHalo->text(), QString("Dark-matter halo"));
    QCOMPARE(form->ModelHalo->CheckBoxHaloShown->text(), QString("Show halo"));
    QCOMPARE(form->GroupBox2->findChild<QLabel*>("LabelHaloCount")->text(), QString("Halo particles"));

    column.Halo->setChecked(false);
    column.AutoFit->click();
    QCOMPARE(messages.notices.size(), 2);
    QVERIFY2(messages.notices[1].startsWith("There is nothing to fit"), qPrintable(messages.notices[1]));

    QTemporaryDir directory;
    const QString path = directory.filePath("bad.txt");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("1 50\n2 60\n-3 70\n");
    file.close();
    form->setFileChooser([path](TForm1::FileDialogKind) { return path; });
    column.LoadData->click();
    QCOMPARE(messages.errors,
             QStringList{"The file “bad.txt” was not loaded.\nLine 3: The radius must not be negative."});

    // Back in German, the same texts as before.
    form->setLanguage(Language::German);
    QVERIFY(column.FitQuality->text().isEmpty()); // the halo switched off cleared the last fit
    QCOMPARE(column.Halo->text(), QString("Halo aus Dunkler Materie"));
    QCOMPARE(column.Galaxy->itemText(0), QString("(keine)"));
}

// The halo's controls and the comparison column set their own texts when the LanguageChange reaches them,
// with no call from the window: told alone of a translator installed behind the window's back, they speak
// English while the window's own controls are still German; once Qt's event has gone round, all do.
void LanguageTest::featureGroupsRetranslateThemselves() {
    Messages messages;
    auto form = makeWindow(messages);
    ModelHaloControls& halo = *form->ModelHalo;
    ComparisonColumn& column = *form->Comparison;
    const auto texts = [&] {
        return QStringList{halo.CheckBoxHaloShown->text(),
                           halo.ScrollBarHaloDensity->accessibleName(),
                           column.findChild<QLabel*>("ComparisonTitle")->text(),
                           column.Galaxy->accessibleName(),
                           column.Galaxy->itemText(0),
                           form->Button1->property("caption").toString()};
    };
    const auto tellTheGroups = [&] {
        QEvent change(QEvent::LanguageChange);
        for (QWidget* group : {static_cast<QWidget*>(&halo), static_cast<QWidget*>(&column)})
            QCoreApplication::sendEvent(group, &change);
    };
    const QStringList german = texts();
    QCOMPARE(german,
             (QStringList{"Halo zeigen", "Zentraldichte des Modellhalos", "Vergleich mit echten Galaxien",
                          "Beobachtete Galaxie", "(keine)", "Galaxie neu berechnen"}));

    Translations elsewhere;
    elsewhere.apply(Language::English);
    tellTheGroups();
    QCOMPARE(texts(),
             (QStringList{"Show halo", "Central density of the model halo", "Comparison with real galaxies",
                          "Observed galaxy", "(none)", "Galaxie neu berechnen"}));
    QCoreApplication::processEvents();
    QCOMPARE(texts().last(), QString("Compute a new galaxy"));

    elsewhere.apply(Language::German);
    tellTheGroups();
    QCOMPARE(texts().first(), german.first());
    QCoreApplication::processEvents();
    QCOMPARE(texts(), german);
    QCOMPARE(messages.all(), QStringList());
}

namespace {
bool qtGermanInstalled() {
    QTranslator probe;
    return probe.load("qtbase_de", QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

QString qtText(const char* context, const char* source) {
    return QCoreApplication::translate(context, source);
}

} // namespace

// The file dialogs are Qt's: at a German start their labels must be German from the first dialog on, and
// English after a switch. The exported table names its columns in the interface's language too.
void LanguageTest::qtDialogsAndTheExportSpeakTheLanguage() {
    if (!qtGermanInstalled())
        QSKIP("Qt's German translations are not installed (qt6-translations-l10n)");
    Messages messages;
    auto form = measuredForm(messages);
    QTemporaryDir directory;
    const QString path = directory.filePath("table.csv");
    QStringList lookIn;
    form->setFileChooser([&lookIn, path](TForm1::FileDialogKind kind) {
        lookIn << qtText("QFileDialog", "Look in:");
        return kind == TForm1::FileDialogKind::Save ? path : QString(); // loading: cancelled
    });
    const auto header = [&path] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readLine()).trimmed() : QString();
    };

    form->Comparison->Export->click();
    QCOMPARE(lookIn, QStringList{"Suchen in:"});
    QCOMPARE(header(), QString("Nr.;Radius (m);Radius (kpc);Kraft (N);Geschwindigkeit (km/s)"));

    form->setLanguage(Language::English);
    form->Comparison->LoadData->click();
    form->Comparison->Export->click();
    QCOMPARE(lookIn.mid(1), (QStringList{"Look in:", "Look in:"}));
    QCOMPARE(header(), QString("No.,Radius (m),Radius (kpc),Force (N),Speed (km/s)"));

    form->setLanguage(Language::German);
    form->Comparison->Export->click();
    QCOMPARE(lookIn.last(), QString("Suchen in:"));
}

// A German start loads none of Qt's texts (start-up time); the first context menu anywhere, the read-only
// fields' copy menu, finds them German all the same.
void LanguageTest::qtTextsWaitForTheFirstContextMenu() {
    if (!qtGermanInstalled())
        QSKIP("Qt's German translations are not installed (qt6-translations-l10n)");
    Messages messages;
    auto form = makeWindow(messages);
    QCOMPARE(qtText("QLineEdit", "&Copy"), QString("&Copy"));
    QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(5, 5), form->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(form.get(), &menu);
    QCOMPARE(qtText("QLineEdit", "&Copy"), QString("&Kopieren"));
}

namespace {

void runInGermanLocaleWithOwnSettings() {
    // German numbers follow the locale: run in a German one so that a switch must change the separator.
    qputenv("LC_ALL", "de_DE.UTF-8");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The remembered choice goes to a settings file of this run only.
    static QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
}

} // namespace

GALAXY_QTEST_PREPARED(LanguageTest, runInGermanLocaleWithOwnSettings);
#include "test_language.moc"
