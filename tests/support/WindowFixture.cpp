/*
 * Sets up the main window for a test and drives it through its own controls. makeWindow redirects
 * messages and the clipboard, showActive is needed before real key input, and enter clicks through
 * the modes in sequence.
 */
#include "support/WindowFixture.h"

#include "ui/CanvasView.h"

#include <QPushButton>
#include <QtTest>

#include <stdexcept>

namespace window_test {

QStringList Messages::all() const {
    return errors + notices;
}

std::unique_ptr<TForm1> makeWindow(Messages& messages, std::optional<std::uint64_t> seed) {
    auto form = std::make_unique<TForm1>(seed);
    // The sink holds a reference, so the Messages object must outlive the form.
    form->setMessageSink([&messages](TForm1::MessageKind kind, const QString& text) {
        (kind == TForm1::MessageKind::Error ? messages.errors : messages.notices) << text;
    });
    form->setClipboardSink([](const QImage&) { return true; });
    return form;
}

bool showActive(TForm1& form) {
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return false;
    form.activateWindow();
    return QTest::qWaitForWindowActive(&form);
}

void enter(TForm1& form, const QString& stage) {
    // An unknown stage throws before any click, leaving the window untouched.
    if (stage != "start" && stage != "3D" && stage != "probe" && stage != "fit")
        throw std::invalid_argument("no stage " + stage.toStdString());
    if (stage == "start")
        return;
    // The clicks add up: "fit" presses Button9, Button4 and Button8 in that order, so the form
    // must still be at its start.
    form.Button9->click();
    if (stage == "3D")
        return;
    form.Button4->click();
    if (stage == "probe")
        return;
    form.Button8->click();
}

void press(TForm1& form, int X, int Y, Qt::MouseButton button) {
    QTest::mouseClick(form.PaintBox1, button, Qt::NoModifier, QPoint(X, Y));
}

QString withSeparator(TForm1& form, QString text) {
    return text.replace('.', QChar(form.decimalSeparator()));
}

int countColor(const Canvas& canvas, Rgb color) {
    int n = 0;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            n += canvas.pixel(x, y) == color;
    return n;
}

} // namespace window_test
