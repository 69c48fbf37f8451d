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

// Buttons with word wrap show their caption broken into lines; the reader gets it as one sentence.
void nameByCaption(QPushButton* button) {
    button->setAccessibleName(button->property("caption").toString().simplified());
}

} // namespace

// QT_TRANSLATE_NOOP marks every text for the translation tools without translating it here.
#define T(source) QT_TRANSLATE_NOOP("AccessibleNames", source)

void nameControlsForScreenReaders(TForm1& f) {
    f.setAccessibleName(f.windowTitle().trimmed());

    name(f.Shape1, T("Hintergrund der Scheibenansicht"));
    name(f.PaintBox1, T("Scheibenansicht"),
         T("3D-Ansicht der Modellgalaxie. Im Messmodus die Draufsicht: Pfeiltasten bewegen das Fadenkreuz "
           "um ein Pixel, mit Umschalt um zehn; Eingabe oder Leertaste misst dort."));
    name(f.ScrollBar1, T("Neigung"), T("Neigung der Scheibe in Grad"));
    name(f.ScrollBar2, T("Drehung"), T("Drehung der Scheibe in Grad"));
    name(f.Button3, T("Neigung und Drehung auf 0"), T("Zeigt die Scheibe von der Kante"));

    for (QPushButton* button :
         {f.Button5, f.Button4, f.Button2, f.Button6, f.Button1, f.Button7, f.Button8, f.Button10, f.Button9})
        nameByCaption(button);
    f.Button10->setAccessibleDescription(text(T("Kopiert das Anpassungsdiagramm in die Zwischenablage")));

    name(f.Image2, T("Dichtefunktion: Rho von r gleich Rho null mal e hoch minus r durch a"));
    name(f.Label8, T("Rho"));
    name(f.Label9, T("null"));
    name(f.Label6, T("Sonne (Index)"));
    name(f.ScrollBar3, T("Anfangsdichte"));
    name(f.Edit2, T("Anfangsdichte in kg/m³"));
    name(f.ScrollBar4, T("Skalenlänge"));
    name(f.Edit3, T("Skalenlänge in kpc"));
    name(f.Edit1, T("Anzahl der Modellsterne"));
    name(f.Edit6, T("Gesamtmasse in Milliarden Sonnenmassen"));
    name(f.Panel3, T("Rahmen des Dichtediagramms"));
    name(f.Panel3->findChild<QWidget*>("Panel3Client"), T("Dichtediagramm"));
    name(f.x, T("Achsen des Dichtediagramms"));
    name(f.PaintBox2, T("Dichte der Materie über dem Abstand vom Zentrum"));

    name(f.Panel1, T("Messtabelle"));
    name(f.StringGrid1, T("Messwerte: Nummer, Abstand r, Gravitationskraft, Rotationsgeschwindigkeit"));

    name(f.Panel5, T("Kraftdiagramm"));
    name(f.Image3, T("Achsen des Kraftdiagramms"));
    name(f.PaintBox3, T("Gemessene Gravitationskraft über der Entfernung vom Zentrum"));
    name(f.Panel6, T("Geschwindigkeitsdiagramm"));
    name(f.Image4, T("Achsen des Geschwindigkeitsdiagramms"));
    name(f.PaintBox4, T("Gemessene Rotationsgeschwindigkeit über der Entfernung vom Zentrum"));
    name(f.Panel7, T("Rahmen der Kurvenanpassung"));

    name(f.Memo1, T("Hinweis zur Messung"));

    name(f.Panel4, T("Kurvenanpassung"));
    name(f.Image5,
         T("Achsen des Anpassungsdiagramms: Rotationsgeschwindigkeit in km/s über dem Abstand in kpc"));
    name(f.PaintBox5, T("Gemessene Geschwindigkeiten und Rotationskurve einer exponentiellen Scheibe"));
    name(f.ScrollBar6, T("Anfangsdichte der Anpassung"));
    name(f.ScrollBar5, T("Skalenlänge der Anpassung"));
    name(f.Panel8, T("Rahmen der Zwischenablage"));

    // The halo controls in the group "3D-Darstellung": the model galaxy's halo of particles, named apart
    // from the fitted halo of the comparison column.
    name(f.ScrollBarHaloDensity, T("Zentraldichte des Modellhalos"), T("Wirkt bei „Galaxie neu berechnen“"));
    name(f.EditHaloDensity, T("Zentraldichte des Modellhalos in Sonnenmassen pro Kubikparsec"));
    name(f.ScrollBarHaloCore, T("Kernradius des Modellhalos"), T("Wirkt bei „Galaxie neu berechnen“"));
    name(f.EditHaloCore, T("Kernradius des Modellhalos in kpc"));
    name(f.EditHaloCount, T("Anzahl der Halo-Teilchen"));
    name(f.EditHaloMass, T("Masse des Halos in Milliarden Sonnenmassen"));
    name(f.GroupBox2->findChild<QLabel*>("LabelHaloDensity"),
         T("Zentraldichte Rho h in Sonnenmassen pro Kubikparsec"));
    name(f.GroupBox2->findChild<QLabel*>("LabelHaloCore"), T("Kernradius r c in kpc"));
    name(f.GroupBox2->findChild<QLabel*>("LabelHaloCount"), T("Halo-Teilchen"));
    name(f.GroupBox2->findChild<QLabel*>("LabelHaloMass"), T("Milliarden Sonnenmassen"));
    name(f.CheckBoxHalo, T("Halo aus Dunkler Materie"), T("Wirkt bei „Galaxie neu berechnen“"));
    name(f.CheckBoxHaloShown, T("Halo zeigen"), T("Zeigt die Teilchen des Halos in der 3D-Ansicht"));

    name(f.Panel2, T("Infobox"));
    name(f.Image1, T("Erklärung des Programms"),
         T("Die Modellgalaxie, die Modellsterne, die Messung mit der Probemasse, die Rotationskurve einer "
           "exponentiellen Scheibe und die Kurvenanpassung, mit Formeln."));
}
