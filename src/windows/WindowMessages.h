#pragma once

#include <QString>

#include <functional>

class QWidget;

// How a window beside the main one tells the user of a failure: a box over that window, titled with its
// title. The main window has its own way (TForm1::showMessage); these windows live in their own module and
// cannot reach it, so they share this one.
void showWindowError(QWidget& from, const QString& text);

// Where the messages go instead of a box while it is set: a test collects them rather than wait for a click
// that never comes. Returns the sink it replaces; an empty sink means boxes again.
using WindowMessageSink = std::function<void(QWidget& window, const QString& text)>;
WindowMessageSink setWindowMessageSink(WindowMessageSink sink);
