#pragma once

#include <QScrollArea>

// A column of controls that scrolls up and down only, as wide as its contents ask: a box is never cut at
// the right edge nor reached by scrolling sideways, whatever the language or the model shown. The
// column asks for more room when its contents grow (another model, another language), and the layout
// around it gives it.
class ColumnScrollArea : public QScrollArea {
    Q_OBJECT
public:
    explicit ColumnScrollArea(QWidget* contents, QWidget* parent = nullptr);

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The width beside the contents: the frame and the bar that appears when the column is taller.
    int besideContents() const;
};
