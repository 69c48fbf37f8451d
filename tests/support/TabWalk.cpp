/*
 * Walks a window's focus chain by simulated key presses and records where the focus lands. walkTab
 * starts from firstTabStop, sends each key to the widget that holds the focus, and stops on a
 * return to the start, a failure or the press limit. Stops keeps what was passed before a failure.
 */
#include "support/TabWalk.h"

#include <QWidget>
#include <QtTest>

namespace tab_walk {

QWidget* firstTabStop(QWidget& window) {
    // The chain is a ring through the window itself, so meeting it again ends the search. Widgets
    // with a focus proxy are passed over because setFocus would land on the proxy instead.
    for (QWidget* w = window.nextInFocusChain(); w && w != &window; w = w->nextInFocusChain())
        if (w->window() == &window && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) &&
            !w->focusProxy())
            return w;
    return nullptr;
}

QString describe(const QWidget* widget) {
    if (!widget)
        return "nothing";
    QString text = widget->metaObject()->className();
    if (!widget->objectName().isEmpty())
        text += ' ' + widget->objectName();
    if (!widget->accessibleName().isEmpty())
        text += " \"" + widget->accessibleName() + '"';
    return text;
}

Walk walkTab(QWidget& window, bool backwards, int limit) {
    Walk walk;
    QWidget* const start = firstTabStop(window);
    if (!start) {
        walk.Failure = describe(&window) + " has no control to start from";
        return walk;
    }
    start->setFocus(Qt::TabFocusReason);
    // This asks the window for its own focus child, which is set even while the window is
    // inactive; the loop asks the application, so an inactive window fails at the first press.
    QWidget* at = window.focusWidget();
    if (at != start) {
        walk.Failure = describe(start) + " does not take the focus";
        return walk;
    }
    for (int press = 0; press < limit; ++press) {
        // Shift+Tab comes from the keyboard as Backtab with Shift held.
        if (backwards)
            QTest::keyClick(at, Qt::Key_Backtab, Qt::ShiftModifier);
        else
            QTest::keyClick(at, Qt::Key_Tab);
        QWidget* next = QApplication::focusWidget();
        if (!next || next->window() != &window) {
            walk.Failure = "Tab from " + describe(at) + " leaves the window for " + describe(next);
            return walk;
        }
        if (next == at) {
            walk.Failure = describe(at) + " keeps the focus at Tab: it is a trap";
            return walk;
        }
        walk.Stops << next;
        if (next == start)
            return walk;
        at = next;
    }
    walk.Failure =
        QString("the focus has not come back to %1 after %2 presses").arg(describe(start)).arg(limit);
    return walk;
}

} // namespace tab_walk
