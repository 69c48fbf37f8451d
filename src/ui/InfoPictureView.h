#pragma once

#include "platform/Canvas.h"

#include <QWidget>

#include <functional>
#include <optional>
#include <span>

// The info panel's picture, drawn straight from its JPEG: each paint decodes the rows it needs band by
// band onto the screen's image, so the program never holds the decoded picture (2.6 MB) beside the
// screen's own copy. Qt repaints a widget from its window's backing store, so the picture is decoded
// again only when it changes or the window is resized.
class InfoPictureView : public QWidget {
    Q_OBJECT
public:
    explicit InfoPictureView(QWidget* parent);
    // The bytes must outlive the view (the program's pictures are compiled in).
    void setPicture(std::span<const unsigned char> jpeg);
    // While kept, the picture is decoded once and held until released: for a few paints in a row, such as
    // the first one and the one that follows when the window makes the controls beneath the panel.
    void keepDecoded(bool keep);
    // Called once, when the first paint has put the picture on the screen's image.
    void setAfterFirstPaint(std::function<void()> call) { afterFirstPaint_ = std::move(call); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintPicture(const QRect& area);

    std::span<const unsigned char> jpeg_;
    std::function<void()> afterFirstPaint_;
    std::optional<Canvas> kept_;
    bool keepDecoded_ = false;
};
