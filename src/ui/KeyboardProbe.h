#pragma once

#include <QObject>
#include <QPoint>

#include <functional>

class CanvasView;

// Measuring without a mouse: while the disk view has the keyboard focus in probe mode, the arrow keys
// move a crosshair by one pixel (with Shift by ten) and Enter or Space measures at its pixel through
// the same handler a mouse press calls. The crosshair is drawn over the view by its paint event and
// never into its picture, and only while the view has the focus, so a mouse user sees the same pixels.
class KeyboardProbe : public QObject {
public:
    // `measuring` says whether presses measure now (probe mode).
    KeyboardProbe(CanvasView* view, std::function<bool()> measuring);

    QPoint crosshair() const { return crosshair_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void move(int dx, int dy);

    CanvasView* view_;
    std::function<bool()> measuring_;
    QPoint crosshair_;
};
