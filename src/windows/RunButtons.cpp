/*
 * Swaps which button is enabled, moving the focus between the enabling and the disabling.
 */
#include "windows/RunButtons.h"

#include <QPushButton>

void showRunningButtons(QPushButton& start, QPushButton& cancel, bool running) {
    QPushButton& from = running ? start : cancel;
    QPushButton& to = running ? cancel : start;
    const bool hadFocus = from.window()->focusWidget() == &from;
    // A disabled button cannot take the focus.
    to.setEnabled(true);
    if (hadFocus)
        to.setFocus(Qt::OtherFocusReason);
    from.setEnabled(false);
}
