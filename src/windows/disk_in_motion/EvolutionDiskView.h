#pragma once

#include <QImage>
#include <QWidget>

// Shows the latest frame of the moving disk, square and centred; painting only copies the picture.
class EvolutionDiskView : public QWidget {
    Q_OBJECT
public:
    explicit EvolutionDiskView(QWidget* parent = nullptr);

    // The picture to draw the next frame into: as large as the view's square.
    QImage& frame() { return frame_; }
    // Resizes the picture to the view's square if the view changed size; true if it did.
    bool fitFrame();
    QSize sizeHint() const override { return {540, 540}; }

signals:
    // The view has a new size: the next frame should be drawn at it (fitFrame, then draw).
    void resized();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QImage frame_;
};
