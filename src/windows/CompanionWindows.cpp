/*
 * Creates the side windows on demand and ties their life to the main window. of() finds or makes
 * the one holder among the form's direct children; lab() and evolution() build a window once and
 * pass it through adopt(). Hiding the form closes them, destroying the holder deletes them.
 */
#include "windows/CompanionWindows.h"

#include "windows/WindowsEntry.h"
#include "windows/disk_in_motion/EvolutionWindow.h"
#include "windows/lab/LabWindow.h"

#include <QEvent>
#include <QShortcut>

CompanionWindows& CompanionWindows::of(QWidget& form) {
    if (CompanionWindows* found = find(form))
        return *found;
    // The constructor makes the form the parent, which deletes this object and lets find() meet it
    // next time.
    return *new CompanionWindows(form);
}

CompanionWindows* CompanionWindows::find(const QWidget& form) {
    return form.findChild<CompanionWindows*>(QString(), Qt::FindDirectChildrenOnly);
}

CompanionWindows::CompanionWindows(QWidget& form) : QObject(&form), form_(form) {
    form.installEventFilter(this);
}

CompanionWindows::~CompanionWindows() {
    // No parent deletes these windows; a QPointer whose window is already gone is null, and
    // deleting null does nothing.
    delete lab_;
    delete evolution_;
}

LabWindow& CompanionWindows::lab() {
    if (!lab_) {
        lab_ = new LabWindow;
        adopt(*lab_);
    }
    return *lab_;
}

EvolutionWindow& CompanionWindows::evolution() {
    if (!evolution_) {
        evolution_ = new EvolutionWindow;
        adopt(*evolution_);
    }
    return *evolution_;
}

void CompanionWindows::adopt(QWidget& window) {
    // The program ends with the main window, whatever is still open beside it.
    window.setAttribute(Qt::WA_QuitOnClose, false);
    auto* back = new QShortcut(QKeySequence(RaiseMainWindowKey), &window);
    connect(back, &QShortcut::activated, this, [this] { bringToFront(form_); });
}

bool CompanionWindows::eventFilter(QObject* watched, QEvent* event) {
    // The main window hidden, not minimised: it was closed, and its companions close with it.
    if (watched == &form_ && event->type() == QEvent::Hide && form_.isHidden()) {
        if (lab_)
            lab_->close();
        if (evolution_)
            evolution_->close();
    }
    return QObject::eventFilter(watched, event);
}

void bringToFront(QWidget& window) {
    // Clears the minimised bit alone, so a maximised window comes back maximised.
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
    window.raise();
    window.activateWindow();
}
