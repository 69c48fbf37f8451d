/*
 * Gives the window's controls the names and descriptions a screen reader speaks. Fixed texts come
 * from two tables that pair a control's object name with source texts, which are looked up in the
 * window and translated on the way; other buttons take their name from their caption. The controls
 * of the info panel are handled first, and the rest follow once the form reports that they have
 * been made. Captions are applied before the larger table, whose null entries leave such names in
 * place.
 */
#include "ui/AccessibleNames.h"

#include "ui/Unit1.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>

#include <stdexcept>
#include <string>

namespace {

// QT_TRANSLATE_NOOP marks every text for the translation tools without translating it here; nameControls()
// translates it into the language now installed. The window names its controls anew at every switch.
constexpr AccessibleText CoveredControlNames[] = {
    {"Shape1", QT_TRANSLATE_NOOP("AccessibleNames", "Hintergrund der Scheibenansicht"), nullptr},
    {"PaintBox1", QT_TRANSLATE_NOOP("AccessibleNames", "Scheibenansicht"),
     QT_TRANSLATE_NOOP(
         "AccessibleNames",
         "3D-Ansicht der Modellgalaxie. Im Messmodus die Draufsicht: Pfeiltasten bewegen das Fadenkreuz "
         "um ein Pixel, mit Umschalt um zehn; Eingabe oder Leertaste misst dort.")},
    // The sliders' descriptions carry their values (AccessibleValues.cpp).
    {"ScrollBar1", QT_TRANSLATE_NOOP("AccessibleNames", "Neigung"), nullptr},
    {"ScrollBar2", QT_TRANSLATE_NOOP("AccessibleNames", "Drehung"), nullptr},
    {"Button3", QT_TRANSLATE_NOOP("AccessibleNames", "Neigung und Drehung auf 0"),
     QT_TRANSLATE_NOOP("AccessibleNames", "Zeigt die Scheibe von der Kante")},
    // Named by its caption (below), described here.
    {"Button10", nullptr,
     QT_TRANSLATE_NOOP("AccessibleNames", "Kopiert das Anpassungsdiagramm in die Zwischenablage")},

    {"Image2",
     QT_TRANSLATE_NOOP("AccessibleNames",
                       "Dichtefunktion: Rho von r gleich Rho null mal e hoch minus r durch a"),
     nullptr},
    {"Label8", QT_TRANSLATE_NOOP("AccessibleNames", "Rho"), nullptr},
    {"Label9", QT_TRANSLATE_NOOP("AccessibleNames", "null"), nullptr},
    {"Label6", QT_TRANSLATE_NOOP("AccessibleNames", "Sonne (Index)"), nullptr},
    {"ScrollBar3", QT_TRANSLATE_NOOP("AccessibleNames", "Anfangsdichte"), nullptr},
    {"Edit2", QT_TRANSLATE_NOOP("AccessibleNames", "Anfangsdichte in kg/m³"), nullptr},
    {"ScrollBar4", QT_TRANSLATE_NOOP("AccessibleNames", "Skalenlänge"), nullptr},
    {"Edit3", QT_TRANSLATE_NOOP("AccessibleNames", "Skalenlänge in kpc"), nullptr},
    {"Edit1", QT_TRANSLATE_NOOP("AccessibleNames", "Anzahl der Modellsterne"), nullptr},
    {"Edit6", QT_TRANSLATE_NOOP("AccessibleNames", "Gesamtmasse in Milliarden Sonnenmassen"), nullptr},
    {"Panel3", QT_TRANSLATE_NOOP("AccessibleNames", "Rahmen des Dichtediagramms"), nullptr},
    {"Panel3Client", QT_TRANSLATE_NOOP("AccessibleNames", "Dichtediagramm"), nullptr},
    {"x", QT_TRANSLATE_NOOP("AccessibleNames", "Achsen des Dichtediagramms"), nullptr},
    {"PaintBox2", QT_TRANSLATE_NOOP("AccessibleNames", "Dichte der Materie über dem Abstand vom Zentrum"),
     nullptr},

    {"Panel1", QT_TRANSLATE_NOOP("AccessibleNames", "Messtabelle"), nullptr},
    {"StringGrid1",
     QT_TRANSLATE_NOOP("AccessibleNames",
                       "Messwerte: Nummer, Abstand r, Gravitationskraft, Rotationsgeschwindigkeit"),
     nullptr},

    {"Panel5", QT_TRANSLATE_NOOP("AccessibleNames", "Kraftdiagramm"), nullptr},
    {"Image3", QT_TRANSLATE_NOOP("AccessibleNames", "Achsen des Kraftdiagramms"), nullptr},
    {"PaintBox3",
     QT_TRANSLATE_NOOP("AccessibleNames", "Gemessene Gravitationskraft über der Entfernung vom Zentrum"),
     nullptr},
    {"Panel6", QT_TRANSLATE_NOOP("AccessibleNames", "Geschwindigkeitsdiagramm"), nullptr},
    {"Image4", QT_TRANSLATE_NOOP("AccessibleNames", "Achsen des Geschwindigkeitsdiagramms"), nullptr},
    {"PaintBox4",
     QT_TRANSLATE_NOOP("AccessibleNames",
                       "Gemessene Rotationsgeschwindigkeit über der Entfernung vom Zentrum"),
     nullptr},
    {"Panel7", QT_TRANSLATE_NOOP("AccessibleNames", "Rahmen der Kurvenanpassung"), nullptr},

    {"Memo1", QT_TRANSLATE_NOOP("AccessibleNames", "Hinweis zur Messung"), nullptr},

    {"Panel4", QT_TRANSLATE_NOOP("AccessibleNames", "Kurvenanpassung"), nullptr},
    {"Image5",
     QT_TRANSLATE_NOOP(
         "AccessibleNames",
         "Achsen des Anpassungsdiagramms: Rotationsgeschwindigkeit in km/s über dem Abstand in kpc"),
     nullptr},
    {"PaintBox5",
     QT_TRANSLATE_NOOP("AccessibleNames",
                       "Gemessene Geschwindigkeiten und Rotationskurve einer exponentiellen Scheibe"),
     nullptr},
    {"ScrollBar6", QT_TRANSLATE_NOOP("AccessibleNames", "Anfangsdichte der Anpassung"), nullptr},
    {"ScrollBar5", QT_TRANSLATE_NOOP("AccessibleNames", "Skalenlänge der Anpassung"), nullptr},
    {"Panel8", QT_TRANSLATE_NOOP("AccessibleNames", "Rahmen der Zwischenablage"), nullptr},
};

// Kept apart from CoveredControlNames because these entries are applied on every call, even while
// coveredControlsMade() is still false. An entry for a control made later would make
// nameControls() throw at that stage.
constexpr AccessibleText InfoPanelNames[] = {
    {"Panel2", QT_TRANSLATE_NOOP("AccessibleNames", "Infobox"), nullptr},
    {"Image1", QT_TRANSLATE_NOOP("AccessibleNames", "Erklärung des Programms"),
     QT_TRANSLATE_NOOP(
         "AccessibleNames",
         "Die Modellgalaxie, die Modellsterne, die Messung mit der Probemasse, die Rotationskurve einer "
         "exponentiellen Scheibe und die Kurvenanpassung, mit Formeln.")},
};

// Buttons with word wrap show their caption broken into lines; the reader gets it as one sentence, and a
// word the caption breaks with a hyphen ("Rotations- geschwindigkeiten") whole again; "Ein- und Ausgang"
// keeps its hyphen.
void nameByCaption(QPushButton* button) {
    // Matches a word character, a hyphen, one space and a lowercase letter, and keeps just the two
    // letters: "Rotations- geschwindigkeiten" becomes "Rotationsgeschwindigkeiten". The lookahead
    // refuses "und " and "oder " after the space, and a capital letter there does not match
    // either, so those hyphens stay. Being static, the pattern is built once and reused.
    static const QRegularExpression brokenWord("(\\w)- (?!und |oder )(\\p{Ll})");
    // simplified() has to come first: it turns a line break or a run of blanks into the single
    // space the pattern expects. A button without the caption property would get an empty name.
    button->setAccessibleName(
        button->property("caption").toString().simplified().replace(brokenWord, "\\1\\2"));
}

} // namespace

// The context must be the one the table's texts were marked with, here "AccessibleNames", or the
// translation lookup finds nothing and returns the source text. Entries are applied in table
// order, so when one throws, those before it have already taken effect.
void nameControls(QWidget& root, const char* context, std::span<const AccessibleText> table) {
    const QWidget* window = root.window();
    for (const AccessibleText& entry : table) {
        QWidget* control = nullptr;
        // findChildren() searches all levels below root, which includes dialogs that are children
        // of the window. The comparison of windows passes over a control of the same name in such
        // a dialog, and the first match in root's own window is taken.
        for (QWidget* candidate : root.findChildren<QWidget*>(QString::fromLatin1(entry.Control)))
            if (candidate->window() == window) {
                control = candidate;
                break;
            }
        // A table entry that no longer fits the window, for example after a control is renamed,
        // stops here instead of leaving a control silently unnamed.
        if (!control)
            throw std::logic_error(std::string("no control named ").append(entry.Control));
        // A null name leaves the present one alone: Button10 keeps the name taken from its caption
        // and gets just its description here.
        if (entry.Name)
            control->setAccessibleName(QCoreApplication::translate(context, entry.Name));
        // A null description likewise keeps what is set, so the sliders' value descriptions
        // survive another pass through the table.
        if (entry.Description)
            control->setAccessibleDescription(QCoreApplication::translate(context, entry.Description));
    }
}

// Can be called again at any time, since each step overwrites what an earlier call set. A call
// made before the covered controls exist does the first part and returns; another call is needed
// once they have been made.
void nameControlsForScreenReaders(TForm1& f) {
    f.setAccessibleName(f.windowTitle().trimmed());
    nameByCaption(f.Button9);
    nameControls(f, "AccessibleNames", InfoPanelNames);
    if (!f.coveredControlsMade())
        return;
    // Each slider is labelled by the caption beside it, as a screen reader relates them.
    f.Label2->setBuddy(f.ScrollBar3);
    f.Label5->setBuddy(f.ScrollBar4);
    // The numbers run crosswise here: ScrollBar6 is the fit's initial density and ScrollBar5 its
    // scale length, as CoveredControlNames has them.
    f.Label10->setBuddy(f.ScrollBar6);
    f.Label11->setBuddy(f.ScrollBar5);
    // The buttons a screen reader names by the caption the eye reads.
    for (QPushButton* button :
         {f.Button5, f.Button4, f.Button2, f.Button6, f.Button1, f.Button7, f.Button8, f.Button10})
        nameByCaption(button);
    // Reached only when coveredControlsMade() is true, because a control that does not exist yet
    // would make nameControls() throw.
    nameControls(f, "AccessibleNames", CoveredControlNames);
}
