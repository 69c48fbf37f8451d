#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>

class QLineEdit;
class QPushButton;
class QScrollBar;
class QTableWidget;
class QWidget;

// The window's colours, by the names its design gives them.
namespace WindowColors {
inline const QColor DarkGrey{98, 98, 98};
inline const QColor DiagramGrey{93, 93, 93};
inline const QColor PanelGrey{65, 65, 65};
inline const QColor LightGrey{218, 218, 218};
inline const QColor GridWhite{244, 244, 244};
inline const QColor Silver{192, 192, 192};
inline const QColor Aqua{0, 255, 255};
inline const QColor White{255, 255, 255};
inline const QColor Black{0, 0, 0};
} // namespace WindowColors

// Names a control and puts it at its place in its parent.
template <class W> W* place(W* widget, const char* name, int left, int top, int width, int height) {
    widget->setObjectName(name);
    widget->setGeometry(left, top, width, height);
    return widget;
}

// The look every scroll bar of the window shares: a light track with black arrows.
void setScrollBarLook(QScrollBar* bar);

// A read-only field the program writes and the user cannot: black text on white, no keyboard focus.
QLineEdit* readOnlyEdit(QWidget* parent, const char* name, bool bold, int left, int top, int width,
                        int height);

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
