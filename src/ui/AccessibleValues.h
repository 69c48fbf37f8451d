#pragma once

class QLabel;
class QString;
class QWidget;
class TForm1;

// Lets a screen reader read the values the window shows, in the language of the interface: a slider
// describes itself by the physical value it sets, taken from the field or label that shows it to the eye
// (a bar's raw position means nothing to a listener), and the labels that show values describe
// themselves by their text. Run after every change of what is shown.
void describeShownValues(TForm1& form);

// Sets a control's description; one that stays the same raises no event for the screen reader.
void describe(QWidget* widget, const QString& description);

// What a label shows, as plain text on one line: rich text loses its markup, lines become clauses.
QString shownText(const QLabel* label);
