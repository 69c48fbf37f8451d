#pragma once

#include <QGroupBox>
#include <QPainter>

// A group box that also covers the strip above its frame: the diagram group lies exactly over the
// density group, and the caption of the one beneath must not show through.
class FilledGroupBox : public QGroupBox {
public:
    FilledGroupBox(const QString& title, QColor background, QWidget* parent)
        : QGroupBox(title, parent), background_(background) {}

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter(this).fillRect(rect(), background_);
        QGroupBox::paintEvent(event);
    }

private:
    QColor background_;
};
