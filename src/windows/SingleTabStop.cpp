/*
 * Makes item views and text fields let Tab pass on to the next control.
 */
#include "windows/SingleTabStop.h"

#include <QAbstractItemView>
#include <QTextEdit>

void makeSingleTabStop(QAbstractItemView& view) {
    view.setTabKeyNavigation(false);
    view.setFocusPolicy(Qt::StrongFocus);
}

void makeSingleTabStop(QTextEdit& text) {
    text.setTabChangesFocus(true);
}
