/*
 * Walks the window's focus chain and hit-tests each candidate at its centre, so that Tab passes
 * over controls an overlay covers.
 */
#include "ui/TabStops.h"

#include <QWidget>

void letTabReach(std::initializer_list<QWidget*> widgets) {
    for (QWidget* widget : widgets)
        widget->setFocusPolicy(Qt::TabFocus);
}

bool isVisibleTabStop(const QWidget* widget) {
    if (!(widget->focusPolicy() & Qt::TabFocus) || !widget->isVisible() || !widget->isEnabled() ||
        widget->focusProxy())
        return false;
    const QWidget* window = widget->window();
    const QWidget* top = window->childAt(widget->mapTo(window, widget->rect().center()));
    // The hit may be a child lying inside the widget, which still counts as the widget; null means
    // no visible child there.
    return top == widget || (top && widget->isAncestorOf(top));
}

bool focusNextVisibleTabStop(QWidget* window, bool forward,
                             const std::function<bool(const QWidget*)>& accepts) {
    QWidget* const start = window->focusWidget() ? window->focusWidget() : window;
    QWidget* candidate = start;
    // The focus chain is a ring through every widget of the window.
    do {
        candidate = forward ? candidate->nextInFocusChain() : candidate->previousInFocusChain();
        // The start widget is tested last, once the ring closes: if it alone qualifies, it gets
        // the focus again and the result is true.
        if (candidate->window() == window && isVisibleTabStop(candidate) && accepts(candidate)) {
            candidate->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    } while (candidate != start);
    return false;
}
