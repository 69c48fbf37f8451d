#pragma once

#include <QWidget>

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

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::span<const unsigned char> jpeg_;
};
