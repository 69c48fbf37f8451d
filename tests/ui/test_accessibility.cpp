// Every pupil: names for a screen reader through Qt's accessibility interface, a Tab order through the
// controls a user can see, and measuring with the keyboard alone.
#include "platform/Canvas.h"
#include "ui/CanvasView.h"
#include "ui/Unit1.h"

#include <QAccessible>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QtTest>

#include <memory>
#include <set>

namespace {

constexpr std::uint64_t Seed = 20261216;

std::unique_ptr<TForm1> openWindow(QStringList& errors) {
    auto form = std::make_unique<TForm1>(Seed);
    form->setMessageSink([&errors](TForm1::MessageKind, const QString& text) { errors << text; });
    form->setClipboardSink([](const QImage&) { return true; });
    form->show();
    if (!QTest::qWaitForWindowActive(form.get()))
        return nullptr;
    return form;
}

// Brings the window into a state by clicking buttons, as the mouse would.
void enter(TForm1& form, const QString& state) {
    if (state == "start")
        return;
    form.Button9->click();
    if (state == "3D")
        return;
    form.Button4->click();
    if (state == "probe")
        return;
    form.Button8->click(); // "fit"
}

void collectNames(QAccessibleInterface* node, std::map<QObject*, QString>& names, int depth = 0) {
    if (!node || depth > 30)
        return;
    names[node->object()] = node->text(QAccessible::Name);
    for (int i = 0; i < node->childCount(); ++i)
        collectNames(node->child(i), names, depth + 1);
}

QWidget* focused() {
    return QApplication::focusWidget();
}

void key(int k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(focused(), Qt::Key(k), modifiers);
}

// Presses Tab until the named control has the focus; false if a whole round misses it.
bool tabTo(const QString& name) {
    for (int i = 0; i < 40; ++i) {
        if (focused() && focused()->objectName() == name)
            return true;
        key(Qt::Key_Tab);
    }
    return false;
}

QStringList tableRow(TForm1& form, int row) {
    QStringList cells;
    for (int c = 1; c < 4; ++c)
        cells << (form.StringGrid1->item(row, c) ? form.StringGrid1->item(row, c)->text() : QString());
    return cells;
}

QImage canvasImage(const Canvas& canvas) {
    return QImage(reinterpret_cast<const uchar*>(canvas.bits()), canvas.width(), canvas.height(),
                  canvas.width() * 4, QImage::Format_RGB32)
        .copy();
}

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT
private slots:
    void everyVisibleControlIsNamed_data();
    void everyVisibleControlIsNamed();
    void tabStopsOnlyAtVisibleControls_data();
    void tabStopsOnlyAtVisibleControls();
    void keyboardOnlyRunMeasuresAndOpensTheFitPanel();
    void namesFollowTheInterfaceLanguage();
};

void AccessibilityTest::everyVisibleControlIsNamed_data() {
    QTest::addColumn<QString>("state");
    for (const char* state : {"start", "3D", "probe", "fit"})
        QTest::newRow(state) << QString(state);
}

void AccessibilityTest::everyVisibleControlIsNamed() {
    QFETCH(QString, state);
    QStringList errors;
    auto form = openWindow(errors);
    QVERIFY(form);
    enter(*form, state);

    std::map<QObject*, QString> names;
    collectNames(QAccessible::queryAccessibleInterface(form.get()), names);
    QVERIFY(!names[form.get()].isEmpty());
    int controls = 0;
    for (QWidget* widget : form->findChildren<QWidget*>()) {
        if (widget->objectName().isEmpty() || widget->objectName().startsWith("qt_") || !widget->isVisible())
            continue;
        ++controls;
        const auto found = names.find(widget);
        QVERIFY2(found != names.end(), qPrintable(widget->objectName() + " is not in the accessible tree"));
        QVERIFY2(!found->second.trimmed().isEmpty(), qPrintable(widget->objectName() + " has no name"));
    }
    QVERIFY(controls > 10);

    // Sliders by their quantity, each field by what it shows: no two alike.
    std::set<QString> distinct;
    int counted = 0;
    for (QWidget* widget : form->findChildren<QWidget*>())
        if (widget->isVisible() && (qobject_cast<QScrollBar*>(widget) || qobject_cast<QLineEdit*>(widget) ||
                                    qobject_cast<CanvasView*>(widget))) {
            distinct.insert(names[widget]);
            ++counted;
        }
    QCOMPARE(int(distinct.size()), counted);
    if (state == "3D") {
        QCOMPARE(names[form->ScrollBar1], QString("Neigung"));
        QCOMPARE(names[form->ScrollBar2], QString("Drehung"));
        QCOMPARE(names[form->ScrollBar3], QString("Anfangsdichte"));
        QCOMPARE(names[form->ScrollBar4], QString("Skalenlänge"));
        QCOMPARE(names[form->ScrollBarHaloDensity], QString("Zentraldichte des Modellhalos"));
        QCOMPARE(names[form->ScrollBarHaloCore], QString("Kernradius des Modellhalos"));
    }
    QVERIFY(errors.isEmpty());
}

void AccessibilityTest::tabStopsOnlyAtVisibleControls_data() {
    QTest::addColumn<QString>("state");
    QTest::addColumn<QStringList>("stops");
    QTest::newRow("info panel in front")
        << "start" << QStringList{"LanguageGerman", "LanguageEnglish", "Button9"};
    QTest::newRow("3D mode") << "3D"
                             << QStringList{"ScrollBar1", "ScrollBar2", "Button3", "Button5", "Button4",
                                            "Button2", "Button6", "CheckBox2",
                                            // the model galaxy's dark halo in the same group
                                            "CheckBoxHaloShown", "CheckBoxHalo", "ScrollBarHaloDensity",
                                            "ScrollBarHaloCore", "ScrollBar3", "ScrollBar4", "Button1"};
    QTest::newRow("probe mode") << "probe" << QStringList{"PaintBox1", "Button5", "Button4", "Button2",
                                                          "Button6",   "Button7", "Button8"};
    QTest::newRow("fit panel") << "fit"
                               << QStringList{"Button5", "Button4", "Button2", "Button6", "Button7",
                                              "Button8", "ScrollBar6", "ScrollBar5", "Button10",
                                              // the column beside the fit panel
                                              "GalaxyChoice", "HaloSwitch", "HaloDensity", "HaloCore",
                                              "AutoFit", "LoadData", "Export"};
}

void AccessibilityTest::tabStopsOnlyAtVisibleControls() {
    QFETCH(QString, state);
    QFETCH(QStringList, stops);
    QStringList errors;
    auto form = openWindow(errors);
    QVERIFY(form);
    enter(*form, state);
    // Two rounds forward and one back: every stop is seen, and nothing else.
    std::set<QString> forward, backward;
    for (int i = 0; i < 2 * stops.size() + 2; ++i) {
        key(Qt::Key_Tab);
        QVERIFY(focused());
        forward.insert(focused()->objectName());
    }
    for (int i = 0; i < stops.size() + 1; ++i) {
        key(Qt::Key_Backtab, Qt::ShiftModifier);
        backward.insert(focused()->objectName());
    }
    const std::set<QString> expected(stops.begin(), stops.end());
    QCOMPARE(QStringList(forward.begin(), forward.end()), QStringList(expected.begin(), expected.end()));
    QCOMPARE(QStringList(backward.begin(), backward.end()), QStringList(expected.begin(), expected.end()));
    QVERIFY(errors.isEmpty());
}

// Close the info panel, enter probe mode, measure three points and open the fit panel, all by keys; each
// measurement equals a mouse press on the same pixel, and the crosshair is never part of the picture.
void AccessibilityTest::keyboardOnlyRunMeasuresAndOpensTheFitPanel() {
    QStringList errors;
    auto form = openWindow(errors);
    QVERIFY(form);
    QVERIFY(tabTo("Button9"));
    key(Qt::Key_Space);
    QVERIFY(form->Panel2->isHidden());
    QVERIFY(tabTo("Button4"));
    key(Qt::Key_Space);
    QVERIFY(!form->state().View3D);
    QVERIFY(tabTo("PaintBox1"));

    CanvasView* view = form->PaintBox1;
    const QImage before = canvasImage(form->surfaces().PaintBox1);
    // The crosshair starts at the map's centre: nine steps of ten to the right.
    for (int i = 0; i < 9; ++i)
        key(Qt::Key_Right, Qt::ShiftModifier);
    QVERIFY(canvasImage(form->surfaces().PaintBox1) == before); // moving draws nothing into the picture
    const QImage shown = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QVERIFY(shown != before);                                // but the view shows the crosshair over it
    QCOMPARE(shown.pixel(390, 300), before.pixel(390, 300)); // with the measured pixel left free
    QVERIFY(shown.pixel(385, 300) != before.pixel(385, 300));
    key(Qt::Key_Return);

    for (int i = 0; i < 5; ++i)
        key(Qt::Key_Up, Qt::ShiftModifier);
    for (int i = 0; i < 3; ++i)
        key(Qt::Key_Up);
    key(Qt::Key_Enter);
    for (int i = 0; i < 20; ++i)
        key(Qt::Key_Left, Qt::ShiftModifier);
    key(Qt::Key_Left);
    key(Qt::Key_Space);
    QCOMPARE(form->state().MeasureCount, 3);
    QVERIFY(form->Memo1->isHidden());

    // The same pixels pressed with the mouse in a window with the same galaxy.
    QStringList mouseErrors;
    auto mouse = std::make_unique<TForm1>(Seed);
    mouse->setMessageSink([&mouseErrors](TForm1::MessageKind, const QString& text) { mouseErrors << text; });
    mouse->Button4->click();
    const QList<QPoint> pixels{{390, 300}, {390, 247}, {189, 247}};
    for (const QPoint& p : pixels)
        QTest::mouseClick(mouse->PaintBox1, Qt::LeftButton, Qt::NoModifier, p);
    for (int row = 0; row < 3; ++row)
        QCOMPARE(tableRow(*form, row), tableRow(*mouse, row));
    QVERIFY(form->surfaces().PaintBox1 == mouse->surfaces().PaintBox1); // the same rings, nothing more

    // Away from the view, it shows its picture alone.
    QVERIFY(tabTo("Button8"));
    QCOMPARE(view->grab().toImage().convertToFormat(QImage::Format_RGB32),
             canvasImage(form->surfaces().PaintBox1));
    key(Qt::Key_Space);
    QVERIFY(!form->Panel4->isHidden());
    QVERIFY(form->surfaces().PaintBox5 != form->surfaces().Image5); // marks and curve drawn
    QVERIFY(errors.isEmpty());
    QVERIFY(mouseErrors.isEmpty());
}

// A screen reader reads the names in the language of the interface, and a switch renames every control.
void AccessibilityTest::namesFollowTheInterfaceLanguage() {
    QStringList errors;
    auto form = openWindow(errors);
    QVERIFY(form);
    const auto names = [&form] {
        return QStringList{form->ScrollBar1->accessibleName(), form->Edit1->accessibleName(),
                           form->Button1->accessibleName(), form->PaintBox1->accessibleName(),
                           form->ScrollBarHaloDensity->accessibleName()};
    };
    const QStringList german = names();
    QCOMPARE(german.first(), QString("Neigung"));
    form->setLanguage(Language::English);
    QCOMPARE(names(), (QStringList{"Tilt", "Number of model stars", "Compute a new galaxy", "Disk view",
                                   "Central density of the model halo"}));
    form->setLanguage(Language::German);
    QCOMPARE(names(), german);
    QVERIFY(errors.isEmpty());
}

QTEST_MAIN(AccessibilityTest)
#include "test_accessibility.moc"
