/*
 * Builds a page of notes for teachers as one HTML text and puts the lab's own fitted g† into its
 * prose. The constructor fits once, keeps the number, creates the browser and then lets
 * retranslate() compose the text. A language change goes through retranslate() again and so reuses
 * the stored fit. retranslate() therefore needs both the browser and the fitted value in place
 * before its first call.
 */
#include "windows/lab/TeacherNotesPage.h"

#include "analysis/RadialAcceleration.h"
#include "analysis/SparcCatalogue.h"
#include "windows/SingleTabStop.h"
#include "windows/lab/LabText.h"

#include <QEvent>
#include <QTextBrowser>
#include <QVBoxLayout>

TeacherNotesPage::TeacherNotesPage(QWidget* parent) : QWidget(parent) {
    setObjectName("LabTeacherNotes");
    // Fitted once, here in the constructor, because the value does not depend on the language. It
    // has to be set before retranslate() runs below, or the notes would quote the initial 0.0.
    fittedGDagger_ = fitRelation(sparcAccelerationPoints(sparcCatalogue())).GDagger;
    browser_ = new QTextBrowser;
    browser_->setObjectName("LabTeacherNotesText");
    // Keeps the browser from loading another document in place of the notes when an anchor is
    // activated.
    browser_->setOpenLinks(false);
    makeSingleTabStop(*browser_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(browser_);
    retranslate();
}

// Takes the text back out of the browser, so it has no tags and is in the language of the last
// retranslate().
QString TeacherNotesPage::text() const {
    return browser_->toPlainText();
}

// Qt sends LanguageChange when a translator is installed or removed. The event goes on to QWidget
// in every case, so the base class still does its own handling.
void TeacherNotesPage::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void TeacherNotesPage::retranslate() {
    // Escapes head and body after translation, so an "&" as in "Dutton & Macciò" shows as itself.
    // It also means that markup inside a translated string would appear as literal characters:
    // bold heads and paragraph breaks have to come from this helper.
    const auto section = [](const QString& head, const QString& body) {
        return "<p><b>" + head.toHtmlEscaped() + "</b><br>" + body.toHtmlEscaped() + "</p>";
    };
    QString html =
        "<h3>" + tr("Hinweise für Lehrkräfte: die radiale Beschleunigungsrelation").toHtmlEscaped() + "</h3>";
    // The counts of points and galaxies in this paragraph are fixed words, not taken from the
    // catalogue, so they have to be edited by hand if the data change.
    html += section(
        tr("Was die Relation zeigt"),
        tr("An jedem gemessenen Radius jeder Scheibengalaxie stehen zwei Beschleunigungen nebeneinander: "
           "g_obs = V²/r aus der gemessenen Rotation und g_bar = V_bar²/r, die die sichtbare Materie (Sterne "
           "und Gas) allein nach Newton bewirken würde. Wo die Beschleunigung groß ist, im Innern großer "
           "Galaxien, liegen die Punkte auf der Einheitslinie: Dort reicht die sichtbare Materie. Unterhalb "
           "von etwa 10⁻¹⁰ m/s² liegen sie darüber, umso weiter, je kleiner g_bar ist. Rund 2700 Punkte aus "
           "fast 150 Galaxien folgen dabei einer einzigen Kurve mit einer einzigen Skala g† und kleiner "
           "Streuung."));
    html += section(
        tr("Warum sie ein Argument ist"),
        tr("Wer die Verteilung der sichtbaren Materie kennt, kann mit der Relation die beobachtete "
           "Beschleunigung vorhersagen, in großen und kleinen, hellen und lichtschwachen, gasreichen und "
           "sternreichen Galaxien. Die modifizierte Newtonsche Dynamik (MOND, Milgrom 1983) hat eine solche "
           "Beziehung mit einer Beschleunigungsskala a0 ≈ 1,2 × 10⁻¹⁰ m/s² vorhergesagt, lange bevor diese "
           "Daten vorlagen. Ein Halo aus Dunkler Materie ist zunächst unabhängig von der sichtbaren Materie; "
           "dass die Abweichung von Newton trotzdem allein von g_bar abhängt, verlangt eine Erklärung."));
    html += section(
        tr("Was Modelle mit Dunkler Materie antworten"),
        tr("Galaxien entstehen im Halo: Gas sammelt sich in ihm, Sterne entstehen, Sternwinde und Supernovae "
           "wirken auf Gas und Halo zurück. Halo und sichtbare Materie wachsen so gemeinsam, und "
           "Simulationen "
           "der Galaxienentstehung ergeben Relationen ähnlicher Form: Die Halos folgen der sichtbaren "
           "Materie. "
           "Offen ist, wie natürlich die kleine beobachtete Streuung und die eine Skala dabei herauskommen. "
           "MOND wiederum hat Schwierigkeiten jenseits der Scheibengalaxien, etwa in Galaxienhaufen und beim "
           "kosmischen Mikrowellenhintergrund. Die Relation entscheidet die Frage nicht allein; sie ist eine "
           "Messlatte, die jedes Modell erreichen muss."));
    // The fit is in m/s² while the sentence already prints "× 10⁻¹⁰", hence the division: 1.05e-10
    // becomes 1.05. The number is filled in before section() escapes the body. The heading and the
    // reasons given are fixed and presume a value below 1.20, so a change to the fit or its data
    // calls for rereading this paragraph.
    html += section(
        tr("Warum die eigene Anpassung ein kleineres g† ergibt"),
        tr("Das Labor passt g† mit kleinsten Quadraten in log g_obs an, jeden Punkt gleich gewichtet, und "
           "erhält %1 × 10⁻¹⁰ m/s². Veröffentlicht sind 1,20 ± 0,02 (stat.) ± 0,24 (syst.) × 10⁻¹⁰ m/s², aus "
           "einer Anpassung, die die Fehler beider Achsen berücksichtigt. Die ungewichtete Anpassung lässt "
           "die vielen unsicheren Punkte kleiner Beschleunigung, meist aus lichtschwachen Zwerggalaxien, so "
           "stark zählen wie die genauen, und sie nimmt g_bar als fehlerfrei, obwohl Υ um 0,1 dex unsicher "
           "ist. Beides verschiebt das Ergebnis etwas nach unten. Der Unterschied ist klein gegen den "
           "systematischen Fehler von 0,24 × 10⁻¹⁰ m/s², der vor allem aus dem Masse-Leuchtkraft-Verhältnis "
           "Υ stammt.")
            .arg(LabText::decimal(fittedGDagger_ / 1e-10, 2)));
    // The constants of both relations are typed into the text and do not follow a change to the
    // code that applies them. To check the first one: at M₂₀₀ = 10¹² h⁻¹ M☉ the logarithm
    // vanishes, so log C₂₀₀ = 0.905 and C₂₀₀ is about 8.
    html += section(
        tr("NFW mit ΛCDM-Vorgaben"),
        tr("Das Modell „NFW mit ΛCDM-Vorgaben“ hält den Halo an das, was kosmologische Simulationen "
           "erwarten, wie bei Li et al. 2020: Die Konzentration folgt der Konzentrations-Masse-Relation von "
           "Dutton & Macciò 2014, log C₂₀₀ = 0,905 − 0,101 log(M₂₀₀ / 10¹² h⁻¹ M☉) mit 0,11 dex Streuung, "
           "und die Sternmasse Υ·L der Sternmasse-Halomasse-Relation von Moster et al. 2013, "
           "M*/M₂₀₀ = 2N [(M₂₀₀/M₁)^−β + (M₂₀₀/M₁)^γ]⁻¹ mit log M₁ = 11,59, N = 0,0351, β = 1,376, "
           "γ = 0,608 und 0,15 dex Streuung; M₂₀₀ = V₂₀₀³/(10 G H₀), beide Relationen umgerechnet auf "
           "H₀ = 73 km/s/Mpc. Wie weit χ² gegenüber dem freien NFW-Halo steigt, zeigt, wie weit eine Galaxie "
           "von den Halos der Simulationen entfernt liegt; bei vielen Zwerggalaxien ist das weit."));
    html += section(
        tr("Im Unterricht"),
        tr("Die Sonde des Modells misst eine Beschleunigung: die Kraft auf 1 kg. Das Labor trägt jede "
           "Messung mit dem Anteil der Sterne (g_bar) und der gesamten Kraft (g_obs) in das Diagramm ein. "
           "Ohne Halo liegen die Punkte auf der Einheitslinie, mit Halo darüber. Ob sie dann der Relation "
           "folgen, hängt davon ab, wie Halo und Scheibe zueinander passen: eine gute Frage für die "
           "Klasse."));
    // Replaces the whole document, so retranslate() can run any number of times without piling up
    // sections.
    browser_->setHtml(html);
    browser_->setAccessibleName(tr("Hinweise für Lehrkräfte"));
}
