#pragma once
// The messages of the windows beside the main one, collected while this lives instead of shown in boxes
// that would wait for a click.

#include "windows/WindowMessages.h"

#include <QList>
#include <QStringList>
#include <QWidget>

#include <utility>

namespace window_test {

struct WindowMessageCollector {
    WindowMessageCollector()
        : previous(setWindowMessageSink([this](QWidget& window, const QString& text) {
              windows.push_back(&window);
              texts.push_back(text);
          })) {}
    ~WindowMessageCollector() { setWindowMessageSink(std::move(previous)); }
    WindowMessageCollector(const WindowMessageCollector&) = delete;
    WindowMessageCollector& operator=(const WindowMessageCollector&) = delete;

    QStringList texts;
    QList<QWidget*> windows; // the window each message was shown over
    WindowMessageSink previous;
};

} // namespace window_test
