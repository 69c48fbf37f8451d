#include "windows/lab/ColumnScrollArea.h"

#include <QEvent>
#include <QScrollBar>

#include <algorithm>

ColumnScrollArea::ColumnScrollArea(QWidget* contents, QWidget* parent) : QScrollArea(parent) {
    setWidget(contents); // watches the contents' events from here on
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

int ColumnScrollArea::besideContents() const {
    return 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
}

QSize ColumnScrollArea::minimumSizeHint() const {
    const QSize area = QScrollArea::minimumSizeHint();
    if (!widget())
        return area;
    return {widget()->minimumSizeHint().width() + besideContents(), area.height()};
}

QSize ColumnScrollArea::sizeHint() const {
    const QSize area = QScrollArea::sizeHint();
    if (!widget())
        return area;
    return {std::max(widget()->sizeHint().width(), widget()->minimumSizeHint().width()) + besideContents(),
            area.height()};
}

bool ColumnScrollArea::eventFilter(QObject* watched, QEvent* event) {
    // The contents laid out anew (rows built for another model, texts in another language) may need
    // another width: the layout around the column asks again.
    if (watched == widget() && event->type() == QEvent::LayoutRequest)
        updateGeometry();
    return QScrollArea::eventFilter(watched, event);
}
