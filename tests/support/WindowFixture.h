#pragma once
// The window as the window tests open and drive it, in one place: a test states what it needs (a seed,
// the window on screen, a mode) instead of copying the set-up.

#include "platform/Canvas.h"
#include "ui/Unit1.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>

namespace window_test {

// What the window said, collected instead of shown in a box that would wait for a click.
struct Messages {
    QStringList errors;
    QStringList notices;
    // Every message, errors first: a test that expects none prints them all when it fails.
    QStringList all() const;
};

// A window started from the seed (from the clock without one) whose messages go to `messages` and whose
// clipboard always takes the picture. Not shown: most tests drive it by its controls alone.
std::unique_ptr<TForm1> makeWindow(Messages& messages, std::optional<std::uint64_t> seed = std::nullopt);

// Shows the window and waits until it is active, so that keys reach its focus; false if it never was.
[[nodiscard]] bool showActive(TForm1& form);

// Brings the window from its start into a mode by its buttons, as the mouse would: "start" (the info panel
// in front), "3D" (panel closed), "probe" (the face-on map), "fit" (the fit panel open over no measurement).
void enter(TForm1& form, const QString& stage);

// A press on the disk view's pixel, as the mouse gives it.
void press(TForm1& form, int X, int Y, Qt::MouseButton button = Qt::LeftButton);

// A number as the window writes it: the decimal point in the window's separator.
QString withSeparator(TForm1& form, QString text);

// How many pixels of the canvas have the colour.
int countColor(const Canvas& canvas, Rgb color);

} // namespace window_test
