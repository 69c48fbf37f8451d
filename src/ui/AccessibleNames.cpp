#include "ui/AccessibleNames.h"

#include "ui/CanvasView.h"
#include "ui/Unit1.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTableWidget>

namespace {

QString text(const char* source) {
    return QCoreApplication::translate("AccessibleNames", source);
}

void name(QWidget* widget, const char* accessibleName, const char* description = nullptr) {
    widget->setAccessibleName(text(accessibleName));
    if (description)
        widget->setAccessibleDescription(text(description));
}

// Buttons with word wrap show their caption broken into lines; the reader gets it as one sentence, and a
// word the caption breaks with a hyphen ("Rotations- geschwindigkeiten") whole again; "Ein- und Ausgang"
// keeps its hyphen.
void nameByCaption(QPushButton* button) {
    static const QRegularExpression brokenWord("(\\w)- (?!und |oder )(\\p{Ll})");
    button->setAccessibleName(
        button->property("caption").toString().simplified().replace(brokenWord, "\\1\\2"));
}

} // namespace

// QT_TRANSLATE_NOOP marks every text for the translation tools without translating it here; name()
// translates it into the language now installed. The window names its controls anew at every switch.

void nameControlsForScreenReaders(TForm1& f) {
    f.setAccessibleName(f.windowTitle().trimmed());
    // Each slider is labelled by the caption beside it, as a screen reader relates them.
    f.Label2->setBuddy(f.ScrollBar3);
    f.Label5->setBuddy(f.ScrollBar4);
    f.Label10->setBuddy(f.ScrollBar6);
    f.Label11->setBuddy(f.ScrollBar5);

    name(f.Shape1, QT_TRANSLATE_NOOP("AccessibleNames", "Hintergrund der Scheibenansicht"));
    name(f.PaintBox1, QT_TRANSLATE_NOOP("AccessibleNames", "Scheibenansicht"),
         QT_TRANSLATE_NOOP(
             "AccessibleNames",
             "3D-Ansicht der Modellgalaxie. Im Messmodus die Draufsicht: Pfeiltasten bewegen das Fadenkreuz "
             "um ein Pixel, mit Umschalt um zehn; Eingabe oder Leertaste misst dort."));
    // The sliders' descriptions carry their values (AccessibleValues.cpp).
    name(f.ScrollBar1, QT_TRANSLATE_NOOP("AccessibleNames", "Neigung"));
    name(f.ScrollBar2, QT_TRANSLATE_NOOP("AccessibleNames", "Drehung"));
    name(f.Button3, QT_TRANSLATE_NOOP("AccessibleNames", "Neigung und Drehung auf 0"),
         QT_TRANSLATE_NOOP("AccessibleNames", "Zeigt die Scheibe von der Kante"));

    for (QPushButton* button :
         {f.Button5, f.Button4, f.Button2, f.Button6, f.Button1, f.Button7, f.Button8, f.Button10, f.Button9})
        nameByCaption(button);
    f.Button10->setAccessibleDescription(
        text(QT_TRANSLATE_NOOP("AccessibleNames", "Kopiert das Anpassungsdiagramm in die Zwischenablage")));

    name(f.Image2, QT_TRANSLATE_NOOP("AccessibleNames",
                                     "Dichtefunktion: Rho von r gleich Rho null mal e hoch minus r durch a"));
    name(f.Label8, QT_TRANSLATE_NOOP("AccessibleNames", "Rho"));
    name(f.Label9, QT_TRANSLATE_NOOP("AccessibleNames", "null"));
    name(f.Label6, QT_TRANSLATE_NOOP("AccessibleNames", "Sonne (Index)"));
    name(f.ScrollBar3, QT_TRANSLATE_NOOP("AccessibleNames", "Anfangsdichte"));
    name(f.Edit2, QT_TRANSLATE_NOOP("AccessibleNames", "Anfangsdichte in kg/m³"));
    name(f.ScrollBar4, QT_TRANSLATE_NOOP("AccessibleNames", "Skalenlänge"));
    name(f.Edit3, QT_TRANSLATE_NOOP("AccessibleNames", "Skalenlänge in kpc"));
    name(f.Edit1, QT_TRANSLATE_NOOP("AccessibleNames", "Anzahl der Modellsterne"));
    name(f.Edit6, QT_TRANSLATE_NOOP("AccessibleNames", "Gesamtmasse in Milliarden Sonnenmassen"));
    name(f.Panel3, QT_TRANSLATE_NOOP("AccessibleNames", "Rahmen des Dichtediagramms"));
    name(f.Panel3->findChild<QWidget*>("Panel3Client"),
         QT_TRANSLATE_NOOP("AccessibleNames", "Dichtediagramm"));
    name(f.x, QT_TRANSLATE_NOOP("AccessibleNames", "Achsen des Dichtediagramms"));
    name(f.PaintBox2,
         QT_TRANSLATE_NOOP("AccessibleNames", "Dichte der Materie über dem Abstand vom Zentrum"));

    name(f.Panel1, QT_TRANSLATE_NOOP("AccessibleNames", "Messtabelle"));
    name(f.StringGrid1,
         QT_TRANSLATE_NOOP("AccessibleNames",
                           "Messwerte: Nummer, Abstand r, Gravitationskraft, Rotationsgeschwindigkeit"));

    name(f.Panel5, QT_TRANSLATE_NOOP("AccessibleNames", "Kraftdiagramm"));
    name(f.Image3, QT_TRANSLATE_NOOP("AccessibleNames", "Achsen des Kraftdiagramms"));
    name(f.PaintBox3,
         QT_TRANSLATE_NOOP("AccessibleNames", "Gemessene Gravitationskraft über der Entfernung vom Zentrum"));
    name(f.Panel6, QT_TRANSLATE_NOOP("AccessibleNames", "Geschwindigkeitsdiagramm"));
    name(f.Image4, QT_TRANSLATE_NOOP("AccessibleNames", "Achsen des Geschwindigkeitsdiagramms"));
    name(f.PaintBox4,
         QT_TRANSLATE_NOOP("AccessibleNames",
                           "Gemessene Rotationsgeschwindigkeit über der Entfernung vom Zentrum"));
    name(f.Panel7, QT_TRANSLATE_NOOP("AccessibleNames", "Rahmen der Kurvenanpassung"));

    name(f.Memo1, QT_TRANSLATE_NOOP("AccessibleNames", "Hinweis zur Messung"));

    name(f.Panel4, QT_TRANSLATE_NOOP("AccessibleNames", "Kurvenanpassung"));
    name(f.Image5,
         QT_TRANSLATE_NOOP(
             "AccessibleNames",
             "Achsen des Anpassungsdiagramms: Rotationsgeschwindigkeit in km/s über dem Abstand in kpc"));
    name(f.PaintBox5,
         QT_TRANSLATE_NOOP("AccessibleNames",
                           "Gemessene Geschwindigkeiten und Rotationskurve einer exponentiellen Scheibe"));
    name(f.ScrollBar6, QT_TRANSLATE_NOOP("AccessibleNames", "Anfangsdichte der Anpassung"));
    name(f.ScrollBar5, QT_TRANSLATE_NOOP("AccessibleNames", "Skalenlänge der Anpassung"));
    name(f.Panel8, QT_TRANSLATE_NOOP("AccessibleNames", "Rahmen der Zwischenablage"));

    // The halo controls in the group "3D-Darstellung": the model galaxy's halo of particles, named apart
    // from the fitted halo of the comparison column.
    name(f.ScrollBarHaloDensity, QT_TRANSLATE_NOOP("AccessibleNames", "Zentraldichte des Modellhalos"));
    name(f.EditHaloDensity,
         QT_TRANSLATE_NOOP("AccessibleNames",
                           "Zentraldichte des Modellhalos in Sonnenmassen pro Kubikparsec"));
    name(f.ScrollBarHaloCore, QT_TRANSLATE_NOOP("AccessibleNames", "Kernradius des Modellhalos"));
    name(f.EditHaloCore, QT_TRANSLATE_NOOP("AccessibleNames", "Kernradius des Modellhalos in kpc"));
    name(f.EditHaloCount, QT_TRANSLATE_NOOP("AccessibleNames", "Anzahl der Halo-Teilchen"));
    name(f.EditHaloMass, QT_TRANSLATE_NOOP("AccessibleNames", "Masse des Halos in Milliarden Sonnenmassen"));
    name(f.GroupBox2->findChild<QLabel*>("LabelHaloDensity"),
         QT_TRANSLATE_NOOP("AccessibleNames", "Zentraldichte Rho h in Sonnenmassen pro Kubikparsec"));
    name(f.GroupBox2->findChild<QLabel*>("LabelHaloCore"),
         QT_TRANSLATE_NOOP("AccessibleNames", "Kernradius r c in kpc"));
    name(f.GroupBox2->findChild<QLabel*>("LabelHaloCount"),
         QT_TRANSLATE_NOOP("AccessibleNames", "Halo-Teilchen"));
    name(f.GroupBox2->findChild<QLabel*>("LabelHaloMass"),
         QT_TRANSLATE_NOOP("AccessibleNames", "Milliarden Sonnenmassen"));
    name(f.CheckBoxHalo, QT_TRANSLATE_NOOP("AccessibleNames", "Halo aus Dunkler Materie"),
         QT_TRANSLATE_NOOP("AccessibleNames", "Wirkt bei „Galaxie neu berechnen“"));
    name(f.CheckBoxHaloShown, QT_TRANSLATE_NOOP("AccessibleNames", "Halo zeigen"),
         QT_TRANSLATE_NOOP("AccessibleNames", "Zeigt die Teilchen des Halos in der 3D-Ansicht"));

    name(f.Panel2, QT_TRANSLATE_NOOP("AccessibleNames", "Infobox"));
    name(f.Image1, QT_TRANSLATE_NOOP("AccessibleNames", "Erklärung des Programms"),
         QT_TRANSLATE_NOOP(
             "AccessibleNames",
             "Die Modellgalaxie, die Modellsterne, die Messung mit der Probemasse, die Rotationskurve einer "
             "exponentiellen Scheibe und die Kurvenanpassung, mit Formeln."));
}
