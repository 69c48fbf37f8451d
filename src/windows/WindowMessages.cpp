/*
 * Reports a failure to a replaceable sink if one is set, else in a modal box that blocks until it
 * is closed.
 */
#include "windows/WindowMessages.h"

#include <QMessageBox>
#include <QWidget>

#include <utility>

namespace {

// A local static is built on first use, whatever the order of static initialisation.
WindowMessageSink& sink() {
    static WindowMessageSink current;
    return current;
}

} // namespace

void showWindowError(QWidget& from, const QString& text) {
    QWidget& window = *from.window();
    if (sink()) {
        sink()(window, text);
        return;
    }
    QMessageBox box(QMessageBox::Critical, window.windowTitle(), text, QMessageBox::Ok, &window);
    box.exec();
}

WindowMessageSink setWindowMessageSink(WindowMessageSink replacement) {
    return std::exchange(sink(), std::move(replacement));
}
