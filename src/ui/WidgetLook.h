#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>

class QPushButton;
class QTableWidget;
class QWidget;

// A font of the window's design ("MS Sans Serif" unless said otherwise), by character height in
// pixels, mapped to an installed substitute.
QFont windowFont(int pixelSize, bool bold, const char* family = "MS Sans Serif");

// Background and text colour of a widget, through its palette.
void setColors(QWidget* widget, QColor background, QColor text,
               QPalette::ColorRole backgroundRole = QPalette::Window,
               QPalette::ColorRole textRole = QPalette::WindowText);

// A button's caption; with word wrap it is broken at blanks to fit the button's width. The caption as
// designed stays readable in the button's "caption" property.
void setCaption(QPushButton* button, const QString& caption, bool wordWrap);

// The measurement table's look: fixed header row and number column in silver, cells in grid white,
// no editing, no highlighted cell, a vertical scroll bar only.
void setUpGridLook(QTableWidget* grid, QColor cells, QColor fixedCells);
