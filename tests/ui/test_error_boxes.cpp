// The real modal error box, without a message sink: one box at a time, however often a handler fails
// while a box is open, and a scroll bar held down into a failing position lets go when its box opens.
#include "support/QtTestRegistry.h"
#include "support/WindowFixture.h"
#include "ui/CanvasView.h"
#include "ui/Unit1.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

const QString InvalidFloatText = "Ungültige Gleitkommaoperation.";

QList<QMessageBox*> openBoxes() {
    QList<QMessageBox*> boxes;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible())
            boxes << box;
    return boxes;
}

// Watches the boxes from inside their event loop. While a box is open it runs `provoke`, each time
// as an event of its own, until that reports it is done; then it answers every open box with its
// button, as a user would. Should a provocation open a second box, the watch goes on ticking in that
// box's loop and closes both after a few seconds, so a failure cannot hang the test.
class BoxWatch : public QObject {
public:
    explicit BoxWatch(std::function<bool()> provoke) : provoke_(std::move(provoke)) {
        connect(&timer_, &QTimer::timeout, this, &BoxWatch::tick);
        timer_.start(10);
    }

    int mostOpenAtOnce = 0;
    QStringList texts;
    bool provoked = false;

private:
    void tick() {
        const QList<QMessageBox*> boxes = openBoxes();
        mostOpenAtOnce = std::max(mostOpenAtOnce, int(boxes.size()));
        if (boxes.isEmpty())
            return;
        for (QMessageBox* box : boxes)
            if (!seen_.contains(box)) {
                seen_ << box;
                texts << box->text();
            }
        if (!provoked && ++ticks_ < 300) {
            if (!provocationPending_) {
                provocationPending_ = true;
                QTimer::singleShot(0, this, [this] {
                    provoked = provoke_();
                    provocationPending_ = false;
                });
            }
            return;
        }
        for (QMessageBox* box : boxes)
            box->button(QMessageBox::Ok)->click();
    }

    std::function<bool()> provoke_;
    QTimer timer_;
    QList<QMessageBox*> seen_;
    int ticks_ = 0;
    bool provocationPending_ = false;
};

// The window in probe mode with the fit panel open and the fit density at 0 (a flat curve).
std::unique_ptr<TForm1> openFitPanel() {
    auto form = std::make_unique<TForm1>();
    form->setClipboardSink([](const QImage&) { return true; });
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get()))
        return nullptr;
    window_test::enter(*form, "fit");
    form->ScrollBar6->setValue(0);
    return form;
}

// Where a press on the bar steps it down and keeps stepping while held: its left arrow.
QPoint stepDownArrow(QScrollBar* bar) {
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    option.subControls = QStyle::SC_All;
    return bar->style()
        ->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSubLine, bar)
        .center();
}

} // namespace

class ErrorBoxesTest : public QObject {
    Q_OBJECT
private slots:
    void heldSliderArrowIntoNegativeDensityShowsOneBox();
    void closingInfoPanelWithNegativeDensityShowsOneBox();
};

void ErrorBoxesTest::heldSliderArrowIntoNegativeDensityShowsOneBox() {
    auto form = openFitPanel();
    QVERIFY(form);
    QScrollBar* density = form->ScrollBar6;
    // The press steps to -1 and fails. The arrow stays held while the box is open, longer than the
    // auto-repeat waits before it starts: the bar must have let go, or every repeated step would fail again.
    QElapsedTimer held;
    BoxWatch watch([&held] { return held.elapsed() > 1000; });
    held.start();
    QTest::mousePress(density, Qt::LeftButton, Qt::NoModifier, stepDownArrow(density));
    QTest::mouseRelease(density, Qt::LeftButton, Qt::NoModifier, stepDownArrow(density));
    QCOMPARE(watch.mostOpenAtOnce, 1);
    QVERIFY(watch.provoked);
    QCOMPARE(watch.texts, QStringList{InvalidFloatText});
    QCOMPARE(density->value(), -1);
    QVERIFY(openBoxes().isEmpty());
    QVERIFY(form->surfaces().PaintBox5 == form->surfaces().Image5); // wiped, nothing drawn

    // Back at a positive density the curve returns without a box.
    BoxWatch afterwards([] { return true; });
    density->setValue(34);
    QCOMPARE(afterwards.mostOpenAtOnce, 0);
    QVERIFY(!(form->surfaces().PaintBox5 == form->surfaces().Image5));
}

void ErrorBoxesTest::closingInfoPanelWithNegativeDensityShowsOneBox() {
    auto form = openFitPanel();
    QVERIFY(form);
    QScrollBar* density = form->ScrollBar6;
    int setUpErrors = 0;
    form->setMessageSink([&setUpErrors](TForm1::MessageKind, const QString&) { ++setUpErrors; });
    density->setValue(-5);
    form->Button6->click();
    QCOMPARE(setUpErrors, 1);
    form->setMessageSink({}); // from here on the real box

    // Further failures while the box is open, as a slider's auto-repeat would cause them.
    int steps = 0;
    BoxWatch watch([density, &steps] {
        density->triggerAction(QAbstractSlider::SliderSingleStepSub);
        return ++steps == 3;
    });
    QTest::mouseClick(form->Button9, Qt::LeftButton);
    QCOMPARE(watch.mostOpenAtOnce, 1);
    QVERIFY(watch.provoked);
    QCOMPARE(density->value(), -8);
    QCOMPARE(watch.texts, QStringList{InvalidFloatText});
    QVERIFY(openBoxes().isEmpty());
    QVERIFY(form->Panel2->isHidden());
    QVERIFY(!form->Panel4->isHidden());
    QVERIFY(form->surfaces().PaintBox5 == form->surfaces().Image5);
}

GALAXY_QTEST(ErrorBoxesTest);
#include "test_error_boxes.moc"
