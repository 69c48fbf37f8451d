#pragma once

#include <span>

class QWidget;
class TForm1;

// What a screen reader reads for one control: its name and, where the name alone leaves the user
// guessing, a description. The control is found by its object name; the texts are source texts of the
// table's translation context, marked for the translation tools with QT_TRANSLATE_NOOP.
struct AccessibleText {
    const char* Control;
    const char* Name;        // null: the name is left as it is (a button is named by its caption)
    const char* Description; // null: the description is left as it is (a slider's carries its value)
};

// Names the controls of a table among root's children (those of root's own window, not of a window
// opened from it), in the language now installed. A name in the table that no control carries is a
// fault of the program and throws.
void nameControls(QWidget& root, const char* context, std::span<const AccessibleText> table);

// Gives every control of the window the name a screen reader reads out: sliders by their quantity,
// read-only fields by what they show, pictures and drawing areas by a short description; those beneath
// the info panel once they are made. One place for all of them, so a translation can take them over
// together.
void nameControlsForScreenReaders(TForm1& form);
