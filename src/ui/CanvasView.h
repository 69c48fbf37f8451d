#pragma once

#include <QWidget>

#include <functional>

class Canvas;
class QPainter;

// Shows a retained canvas: the paint event only copies its pixels to the screen, it never computes.
// Paint boxes and picture controls alike are canvas views; a paint box also reports mouse presses.
class CanvasView : public QWidget {
    Q_OBJECT
public:
    using PressHandler = std::function<void(Qt::MouseButton, Qt::KeyboardModifiers, int x, int y)>;

    // Drawn over the canvas, never into it, and only while the view has the keyboard focus.
    using FocusOverlay = std::function<void(QPainter&)>;

    CanvasView(const Canvas& canvas, QWidget* parent);
    void setPressHandler(PressHandler handler) { onPress_ = std::move(handler); }
    const PressHandler& pressHandler() const { return onPress_; }
    void setFocusOverlay(FocusOverlay overlay) { focusOverlay_ = std::move(overlay); }
    const Canvas& canvas() const { return canvas_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    const Canvas& canvas_;
    PressHandler onPress_;
    FocusOverlay focusOverlay_;
};
