// The window's texts and their language: every caption, label, hint and picture text is set here from
// its German source text through Qt's translators, so that a switch of language sets them all at once.
#include "ui/Unit1.h"

#include "platform/BackgroundSwap.h"
#include "probe/DecimalSeparatorChange.h"
#include "ui/AccessibleNames.h"
#include "ui/CanvasView.h"
#include "ui/ComparisonColumn.h"
#include "ui/InfoPicture.h"
#include "ui/InfoPictureView.h"
#include "ui/ModelHaloControls.h"
#include "ui/Pictures.h"
#include "ui/SeedDisplay.h"
#include "ui/WidgetLook.h"
#include "view/FaceOnMap.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

namespace {
// The face-on map as a refresh of PaintBox1 draws it over Shape1's black.
Canvas faceOnMap(const ModelState& state, std::string_view unitName) {
    Canvas map(FaceOnMap::Width, FaceOnMap::Height, Colors::Black);
    DrawFaceOnMap(state, map, unitName);
    return map;
}

// Draws a picture anew and puts it in place of the old one, keeping what was drawn over the old one
// in the layer that lies on it. The picture keeps its pen, brush and font.
template <class Draw> void redrawBeneath(Canvas& picture, Canvas& layer, PixelPoint layerOffset, Draw draw) {
    Canvas fresh(picture.width(), picture.height());
    draw(fresh);
    swapBackground(layer, picture, fresh, layerOffset);
    picture.draw(0, 0, fresh);
}
} // namespace

void TForm1::setLanguage(Language language) {
    language_ = language;
    translations_.apply(language);
    showLanguage();
}

void TForm1::showLanguage() {
    retranslate();
    // The feature groups retranslate themselves when Qt's LanguageChange reaches them after the window;
    // a switch shows at once, so here they hear of it now, after the window has set the numbers' separator.
    QEvent change(QEvent::LanguageChange);
    if (coveredControlsMade_)
        for (QWidget* group : std::initializer_list<QWidget*>{ModelHalo, Comparison})
            QCoreApplication::sendEvent(group, &change);
}

void TForm1::LanguageSwitchClick(Language language) {
    storeLanguage(language);
    setLanguage(language);
}

void TForm1::changeEvent(QEvent* event) {
    // Also when a translator is installed from elsewhere; retranslating twice changes nothing. Qt passes the
    // event on to the children after this, so the feature groups follow with the separator already set.
    if (event->type() == QEvent::LanguageChange && Button9)
        retranslate();
    QWidget::changeEvent(event);
}

void TForm1::retranslate() {
    setWindowTitle(tr("Rotationsgeschwindigkeiten in einer Nebelrad      "));
    if (coveredControlsMade_)
        retranslateCoveredControls();

    setCaption(Button9, tr("Infobox schließen"), false);
    LanguageGerman->setChecked(language_ == Language::German);
    LanguageEnglish->setChecked(language_ == Language::English);

    // German numbers follow the user's locale; English ones always take the point.
    const char separator = language_ == Language::English ? '.' : localeSeparator_;
    changeDecimalSeparator(state_, table_, decimalSeparator_, separator);
    decimalSeparator_ = separator;
    retranslatePictures();
    showStartSeed(seedText, Button1, startSeed_);
    // After the captions: buttons are named by them.
    nameControlsForScreenReaders(*this);
    showState();
}

void TForm1::retranslateCoveredControls() {
    GroupBox1->setTitle(tr("Auswahl"));
    setCaption(Button5, tr("3D-Darstellung der Scheibe"), true);
    setCaption(Button4, tr("Gravitationskräfte und Rotations- geschwindigkeiten innerhalb der Scheibe"),
               true);
    setCaption(Button2, tr("ENDE"), false);
    setCaption(Button6, tr("INFO"), false);

    GroupBox2->setTitle(tr("3D-Darstellung"));
    CheckBox2->setText(tr("Würfel sichtbar"));

    GroupBox4->setTitle(tr("Dichteverteilung der Materie"));
    Label7->setText(tr("Dichtefunktion:"));
    Label2->setText(tr("Anfangsdichte"));
    Label14->setText(tr("( kg/m³ )"));
    Label5->setText(tr("Skalenlänge a der Dichtefunktion "));
    Label15->setText(tr("( kpc )"));
    Label4->setText(tr("Anzahl der Modellsterne"));
    Label1->setText(tr("Gesamtmasse in Milliarden M"));
    // The shorter English text keeps its M next to the subscript of Label6 beside the label.
    Label1->setAlignment((language_ == Language::German ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignTop);
    Label6->setText(tr("Sonne", "subscript of the solar mass M"));
    setCaption(Button1, tr("Galaxie neu berechnen"), false);

    setCaption(Button7, tr("Mess- punkte und Tabelle löschen"), true);
    showTableHeader();

    GroupBox5->setTitle(tr("Diagramme"));
    setCaption(Button8, tr("Kurvenanpassung"), false);

    Memo1->setPlainText(tr("  Hinweis:\n"
                           "  Clicken Sie auf die Galaxie. \n"
                           "  Das Programm  berechnet dann an dieser \n"
                           "  Stelle die  vektorielle Summe aller  Gravitations- \n"
                           "  kräfte auf eine Probemasse  (1 kg). \n"
                           "  Aus der resultierende Gravitationskraft ergibt sich \n"
                           "  die Umlaufgeschwindigkeit dieser Masse.",
                           "seven lines, each with its blanks; no line may be wider than the hint box"));

    GroupBox3->setTitle(tr("Kurvenanpassung"));
    Label10->setText(tr("Anfangsdichte"));
    Label11->setText(tr("Skalenlänge"));
    setCaption(Button10, tr("Clipboard"), false);
}

void TForm1::showTableHeader() {
    QStringList header;
    for (int c = 0; c < MeasurementTableColumns; ++c)
        header << QCoreApplication::translate("MeasurementTable", table_.cell(c, 0).c_str());
    for (int c = 0; c < MeasurementTableColumns; ++c)
        if (!StringGrid1->horizontalHeaderItem(c) ||
            StringGrid1->horizontalHeaderItem(c)->text() != header[c]) {
            StringGrid1->setHorizontalHeaderLabels(header);
            return;
        }
}

void TForm1::retranslatePictures() {
    // The diagrams' pictures carry texts only: drawn once more in the language they already show, they
    // would come out the same, at the cost of a second set of buffers at start-up.
    if (started_ && picturesLanguage_ != language_) {
        redrawBeneath(surfaces_.x, surfaces_.PaintBox2, {0, 0}, drawDensityAxesPicture);
        redrawBeneath(surfaces_.Image3, surfaces_.PaintBox3, ProbeDiagram::OffsetInPicture,
                      drawForceDiagramPicture);
        redrawBeneath(surfaces_.Image4, surfaces_.PaintBox4, ProbeDiagram::OffsetInPicture,
                      drawSpeedDiagramPicture);

        // The fitting diagram: the marks lie in Image5's picture, the curve in PaintBox5 over it.
        Canvas fitPicture(FitDiagram::Width, FitDiagram::Height);
        drawFitDiagramPicture(fitPicture);
        const Canvas markedBefore = surfaces_.Image5;
        swapBackground(surfaces_.Image5, surfaces_.FitBackground, fitPicture);
        swapBackground(surfaces_.PaintBox5, markedBefore, surfaces_.Image5);
        surfaces_.FitBackground.draw(0, 0, fitPicture);
        picturesLanguage_ = language_;
    }

    // The face-on map carries the unit's name; in 3D mode the disk view shows no text.
    const std::string unitName = QCoreApplication::translate("FaceOnMap", FaceOnMap::UnitName).toStdString();
    if (unitName != surfaces_.MapUnitName) {
        if (started_ && !state_.View3D) {
            const Canvas before = faceOnMap(state_, surfaces_.MapUnitName);
            surfaces_.MapUnitName = unitName;
            swapBackground(surfaces_.PaintBox1, before, faceOnMap(state_, surfaces_.MapUnitName));
        }
        surfaces_.MapUnitName = unitName;
    }

    // The info picture is decoded as it is drawn: a new language only hands over its bytes.
    if (image1Language_ != language_) {
        Image1->setPicture(infoPictureJpeg(language_));
        image1Language_ = language_;
    }
    if (coveredControlsMade_)
        for (CanvasView* view : {x, Image3, Image4})
            view->update();
}
