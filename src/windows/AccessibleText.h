#pragma once

#include <QString>

class QLabel;
class QWidget;

// What a screen reader reads in the windows beside the designed one, in the language of the interface: a
// slider describes itself by the physical value its label shows, with the unit (its bare step number means
// nothing to a listener), a label that shows a result describes itself by that result, and Qt's own parts
// of a control (a tab bar's arrows, a field's clear button) get names in the interface's language.
namespace accessible {

// Sets a control's description; one that stays the same raises no event for the screen reader.
void describe(QWidget* widget, const QString& description);

// What a label shows, as plain text on one line: rich text loses its markup, lines become clauses.
QString shownText(const QLabel* label);

// Shows the text and gives the label the same as its description, so that its name ("Ergebnis der
// Anpassung") is followed by what it says. Every change of a result label's text goes through here.
void showText(QLabel* label, const QString& text);

// "0,0501 M☉/pc³"; a degree sign follows the number without a space, a value without a unit stays bare.
QString withUnit(const QString& number, const QString& unit);

// Names Qt's own buttons in the window: the tab bars' arrows (Qt names them in English) and the fields'
// clear buttons (Qt names them not at all). Run again after every change of language.
void nameQtParts(QWidget& window);

} // namespace accessible
