#pragma once

#include <functional>
#include <initializer_list>

class QWidget;

// The window's controls keep their places and overlap: the info panel lies over everything, the fit
// panel over the disk view, the diagrams over the density group. Qt's Tab order would still stop at
// a control that lies hidden beneath an overlay; these stop only where a user can see the control.

// Lets Tab reach controls that by default take no keyboard focus (scroll bars); a mouse click still
// does not focus them, so a mouse user sees the window as before.
void letTabReach(std::initializer_list<QWidget*> widgets);

// True if Tab may stop at the widget: it takes focus by Tab, is shown and enabled, and no other
// control lies over its middle.
bool isVisibleTabStop(const QWidget* widget);

// Moves the focus to the next (or previous) visible tab stop of the window after its focus widget that
// also passes `accepts`; false if there is none.
bool focusNextVisibleTabStop(QWidget* window, bool forward,
                             const std::function<bool(const QWidget*)>& accepts);
