// Every pupil: names for a screen reader through Qt's accessibility interface, a Tab order through the
// controls a user can see, and measuring with the keyboard alone.
#include "platform/Canvas.h"
#include "support/QtTestRegistry.h"
#include "support/WindowFixture.h"
#include "ui/AccessibleNames.h"
#include "ui/CanvasView.h"
#include "ui/ComparisonColumn.h"
#include "ui/CoveredControls.h"
#include "ui/ModelHaloControls.h"
#include "ui/Unit1.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTableWidget>
#include <QTextDocument>
#include <QtTest>

#include <memory>
#include <set>
#include <stdexcept>

using namespace window_test;

namespace {

constexpr std::uint64_t Seed = 20261216;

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

// Where the style draws a scroll bar's thumb, as the user sees it.
QRect thumbOf(const QScrollBar* bar) {
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = bar->orientation();
    if (bar->orientation() == Qt::Horizontal)
        option.state |= QStyle::State_Horizontal;
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    option.upsideDown = bar->invertedAppearance();
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar);
}

QString description(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Description);
}

// A label's text as a listener gets it: without markup, its lines joined.
QString plainText(const QLabel* label) {
    QString text = label->text();
    if (label->textFormat() == Qt::RichText) {
        QTextDocument document;
        document.setHtml(text);
        text = document.toPlainText();
    }
    return text.split('\n', Qt::SkipEmptyParts).join("; ").simplified();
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
    void arrowKeysMoveTheThumbTheirWay_data();
    void arrowKeysMoveTheThumbTheirWay();
    void focusStartsOnTheVisibleInfoPanel();
    void tabFollowsTheVisualOrder_data();
    void tabFollowsTheVisualOrder();
    void coveredControlsAreNotReadOut();
    void valuesAreReadInTheInterfaceLanguage();
    void aNameTableNamesItsOwnWindowsControlsOrFails();
};

void AccessibilityTest::everyVisibleControlIsNamed_data() {
    QTest::addColumn<QString>("state");
    for (const char* state : {"start", "3D", "probe", "fit"})
        QTest::newRow(state) << QString(state);
}

void AccessibilityTest::everyVisibleControlIsNamed() {
    QFETCH(QString, state);
    Messages messages;
    auto form = makeWindow(messages, Seed);
    QVERIFY(showActive(*form));
    enter(*form, state);

    std::map<QObject*, QString> names;
    collectNames(QAccessible::queryAccessibleInterface(form.get()), names);
    QVERIFY(!names[form.get()].isEmpty());
    int controls = 0;
    for (QWidget* widget : form->findChildren<QWidget*>()) {
        if (widget->objectName().isEmpty() || widget->objectName().startsWith("qt_") ||
            !widget->isVisible() || isCoveredByOverlay(widget))
            continue;
        ++controls;
        const auto found = names.find(widget);
        QVERIFY2(found != names.end(), qPrintable(widget->objectName() + " is not in the accessible tree"));
        QVERIFY2(!found->second.trimmed().isEmpty(), qPrintable(widget->objectName() + " has no name"));
    }
    QVERIFY(controls > 3); // at start only the info panel's controls can be seen

    // Sliders by their quantity, each field by what it shows: no two alike.
    std::set<QString> distinct;
    int counted = 0;
    for (QWidget* widget : form->findChildren<QWidget*>())
        if (widget->isVisible() && !isCoveredByOverlay(widget) &&
            (qobject_cast<QScrollBar*>(widget) || qobject_cast<QLineEdit*>(widget) ||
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
        QCOMPARE(names[form->ModelHalo->ScrollBarHaloDensity], QString("Zentraldichte des Modellhalos"));
        QCOMPARE(names[form->ModelHalo->ScrollBarHaloCore], QString("Kernradius des Modellhalos"));
    }
    QCOMPARE(messages.all(), QStringList());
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
    QTest::newRow("probe mode") << "probe" << QStringList{"PaintBox1", "Button5", "Button4",     "Button2",
                                                          "Button6",   "Button8", "StringGrid1", "Button7"};
    QTest::newRow("fit panel") << "fit"
                               << QStringList{
                                      "Button5", "Button4", "Button2", "Button6", "Button7", "Button8",
                                      "StringGrid1", "ScrollBar6", "ScrollBar5", "Button10",
                                      // the column beside the fit panel
                                      "GalaxyChoice", "HaloSwitch", "HaloDensity", "HaloCore", "FitDiskFree",
                                      "AutoFit", "LoadData", "Export", "OpenLab", "OpenEvolution"};
}

void AccessibilityTest::tabStopsOnlyAtVisibleControls() {
    QFETCH(QString, state);
    QFETCH(QStringList, stops);
    Messages messages;
    auto form = makeWindow(messages, Seed);
    QVERIFY(showActive(*form));
    form->resize(1300, form->height()); // room for the comparison column beside the designed area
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
    QCOMPARE(messages.all(), QStringList());
}

// Close the info panel, enter probe mode, measure three points and open the fit panel, all by keys; each
// measurement equals a mouse press on the same pixel, and the crosshair is never part of the picture.
void AccessibilityTest::keyboardOnlyRunMeasuresAndOpensTheFitPanel() {
    Messages messages;
    auto form = makeWindow(messages, Seed);
    QVERIFY(showActive(*form));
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
    Messages mouseMessages;
    auto mouse = makeWindow(mouseMessages, Seed);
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
    QCOMPARE(messages.all(), QStringList());
    QCOMPARE(mouseMessages.all(), QStringList());
}

// A screen reader reads the names in the language of the interface, and a switch renames every control.
void AccessibilityTest::namesFollowTheInterfaceLanguage() {
    Messages messages;
    auto form = makeWindow(messages, Seed);
    QVERIFY(showActive(*form));
    const auto names = [&form] {
        return QStringList{form->ScrollBar1->accessibleName(), form->Edit1->accessibleName(),
                           form->Button1->accessibleName(), form->PaintBox1->accessibleName(),
                           form->ModelHalo->ScrollBarHaloDensity->accessibleName()};
    };
    const QStringList german = names();
    QCOMPARE(german.first(), QString("Neigung"));
    form->setLanguage(Language::English);
    QCOMPARE(names(), (QStringList{"Tilt", "Number of model stars", "Compute a new galaxy", "Disk view",
                                   "Central density of the model halo"}));
    form->setLanguage(Language::German);
    QCOMPARE(names(), german);
    QCOMPARE(messages.all(), QStringList());
}

// Right and Down move the thumb right and down, Left and Up back, on every slider of the window; the value
// follows the thumb.
void AccessibilityTest::arrowKeysMoveTheThumbTheirWay_data() {
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("slider");
    for (const char* name : {"ScrollBar1", "ScrollBar2", "ScrollBar3", "ScrollBar4", "ScrollBarHaloDensity",
                             "ScrollBarHaloCore"})
        QTest::addRow("3D %s", name) << "3D" << QString(name);
    for (const char* name : {"ScrollBar6", "ScrollBar5", "HaloDensity", "HaloCore"})
        QTest::addRow("fit %s", name) << "fit" << QString(name);
}

void AccessibilityTest::arrowKeysMoveTheThumbTheirWay() {
    QFETCH(QString, state);
    QFETCH(QString, slider);
    Messages messages;
    auto form = makeWindow(messages, Seed);
    QVERIFY(showActive(*form));
    enter(*form, state);
    auto* bar = form->findChild<QScrollBar*>(slider);
    QVERIFY(bar);
    bar->setValue((bar->minimum() + bar->maximum()) / 2);
    bar->setFocus();
    const bool horizontal = bar->orientation() == Qt::Horizontal;
    const auto along = [horizontal](QRect thumb) {
        return horizontal ? thumb.center().x() : thumb.center().y();
    };
    const int steps = std::min(20, (bar->maximum() - bar->minimum()) / 4);

    const int value = bar->value();
    const int thumb = along(thumbOf(bar));
    for (int i = 0; i < steps; ++i)
        key(horizontal ? Qt::Key_Right : Qt::Key_Down);
    QCOMPARE(bar->value(), value + steps);
    QVERIFY2(along(thumbOf(bar)) > thumb, "the thumb went against the arrow");
    for (int i = 0; i < 2 * steps; ++i)
        key(horizontal ? Qt::Key_Left : Qt::Key_Up);
    QCOMPARE(bar->value(), value - steps);
    QVERIFY2(along(thumbOf(bar)) < thumb, "the thumb went against the arrow");
    QCOMPARE(messages.all(), QStringList());
}

// The info panel lies over the window at start: the focus is on its close button, so that Space closes
// it and builds no galaxy unseen.
void AccessibilityTest::focusStartsOnTheVisibleInfoPanel() {
    Messages messages;
    auto form = makeWindow(messages, Seed);
    QVERIFY(showActive(*form));
    QVERIFY(focused());
    QCOMPARE(focused()->objectName(), QString("Button9"));
    const int stars = form->state().StarCount;
    const QImage scene = canvasImage(form->surfaces().SceneBitmap);
    key(Qt::Key_Space);
    QVERIFY(form->Panel2->isHidden());
    QCOMPARE(form->state().StarCount, stars);
    QVERIFY(canvasImage(form->surfaces().SceneBitmap) == scene);
    QCOMPARE(messages.all(), QStringList());
}

void AccessibilityTest::tabFollowsTheVisualOrder_data() {
    QTest::addColumn<QString>("state");
    QTest::addColumn<QStringList>("order");
    QTest::newRow("language switch, then close")
        << "start" << QStringList{"LanguageGerman", "LanguageEnglish", "Button9", "LanguageGerman"};
    QTest::newRow("INFO above ENDE") << "3D" << QStringList{"Button5", "Button4", "Button6", "Button2"};
    QTest::newRow("the cube's switch beside the halo's")
        << "3D" << QStringList{"CheckBox2", "CheckBoxHaloShown", "CheckBoxHalo", "ScrollBarHaloDensity"};
    QTest::newRow("the table between the diagrams and its button")
        << "probe" << QStringList{"Button8", "StringGrid1", "Button7"};
}

void AccessibilityTest::tabFollowsTheVisualOrder() {
    QFETCH(QString, state);
    QFETCH(QStringList, order);
    Messages messages;
    auto form = makeWindow(messages, Seed);
    QVERIFY(showActive(*form));
    enter(*form, state);
    form->findChild<QWidget*>(order.first())->setFocus(Qt::TabFocusReason);
    for (int i = 1; i < order.size(); ++i) {
        key(Qt::Key_Tab);
        QCOMPARE(focused()->objectName(), order[i]);
    }
    for (int i = order.size() - 2; i >= 0; --i) {
        key(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(focused()->objectName(), order[i]);
    }
    QCOMPARE(messages.all(), QStringList());
}

// What an overlay hides from the eye is not read out either, and returns when the overlay goes; captions
// broken over lines are read as whole words.
void AccessibilityTest::coveredControlsAreNotReadOut() {
    Messages messages;
    auto form = makeWindow(messages, Seed);
    QVERIFY(showActive(*form));
    const auto namedInTree = [&form] {
        std::map<QObject*, QString> names;
        collectNames(QAccessible::queryAccessibleInterface(form.get()), names);
        return names;
    };
    auto names = namedInTree();
    QVERIFY(names.count(form->Button9) && names.count(form->LanguageGerman));
    for (QWidget* beneath : {static_cast<QWidget*>(form->Button1), static_cast<QWidget*>(form->Button5),
                             static_cast<QWidget*>(form->PaintBox1), static_cast<QWidget*>(form->CheckBox2)})
        QVERIFY2(!names.count(beneath),
                 qPrintable(beneath->objectName() + " is read out beneath the info panel"));

    form->resize(1300, form->height()); // the comparison column beside the designed area
    enter(*form, "fit");
    names = namedInTree();
    QVERIFY(!names.count(form->PaintBox1)); // beneath the fit panel
    for (QWidget* shown : {static_cast<QWidget*>(form->Button5), static_cast<QWidget*>(form->Button10),
                           static_cast<QWidget*>(form->ScrollBar6), static_cast<QWidget*>(form->Button8),
                           static_cast<QWidget*>(form->Comparison->AutoFit)})
        QVERIFY2(names.count(shown), qPrintable(shown->objectName() + " is not read out"));

    QCOMPARE(names[form->Button4],
             QString("Gravitationskräfte und Rotationsgeschwindigkeiten innerhalb der Scheibe"));
    QCOMPARE(names[form->Button7], QString("Messpunkte und Tabelle löschen"));
    QCOMPARE(messages.all(), QStringList());
}

// A slider is read by the physical value it sets, as the window shows it, and every label that shows a
// value or a result is read with its text; both in the language of the interface.
void AccessibilityTest::valuesAreReadInTheInterfaceLanguage() {
    Messages messages;
    auto form = makeWindow(messages, Seed);
    QVERIFY(showActive(*form));
    enter(*form, "fit");
    ComparisonColumn& column = *form->Comparison;
    const QString separator(QChar(form->decimalSeparator()));

    QCOMPARE(description(form->ScrollBar1), QString("20 Grad"));
    QCOMPARE(description(form->ScrollBar3), form->Edit2->text() + " kg/m³");
    QCOMPARE(description(form->ScrollBar6), "0" + separator + "34 kg/m²");
    QCOMPARE(description(form->ScrollBar5), "3" + separator + "52 kpc");
    form->ScrollBar6->setValue(120);
    QCOMPARE(description(form->ScrollBar6), "1" + separator + "20 kg/m²");
    QVERIFY(description(form->ModelHalo->ScrollBarHaloDensity)
                .startsWith(form->ModelHalo->EditHaloDensity->text() + " M☉/pc³"));

    // The galaxy box is labelled by the caption above it; its choice and the halo fit are read with values.
    QAccessibleInterface* choice = QAccessible::queryAccessibleInterface(column.Galaxy);
    QStringList labels;
    for (const auto& relation : choice->relations(QAccessible::Label))
        labels << relation.first->text(QAccessible::Name);
    QCOMPARE(labels, QStringList{"Beobachtete Galaxie:"});
    column.Galaxy->setCurrentIndex(column.Galaxy->findText("NGC 3198"));
    column.Halo->setChecked(true);
    const QString densityBefore = description(column.HaloDensity);
    column.HaloDensity->setValue(column.HaloDensity->value() + 5);
    QVERIFY(description(column.HaloDensity) != densityBefore);
    QCOMPARE(description(column.HaloDensity), plainText(column.HaloDensityValue));
    QVERIFY(description(column.HaloDensity).contains("M☉/pc³"));
    column.AutoFit->click();
    QVERIFY(description(column.FitQuality).contains("RMS"));
    QVERIFY(description(column.GalaxyInfo).contains("NGC 3198"));
    for (QLabel* shown : {column.HaloDensityValue, column.HaloCoreValue, column.GalaxyInfo, column.FitQuality,
                          column.OutsideNote})
        QCOMPARE(description(shown), plainText(shown));

    form->setLanguage(Language::English);
    QCOMPARE(description(form->ScrollBar1), QString("20 degrees"));
    QCOMPARE(description(form->ScrollBar6), QString("1.20 kg/m²"));
    QCOMPARE(description(column.HaloCore), plainText(column.HaloCoreValue));
    for (QLabel* shown : {column.GalaxyInfo, column.FitQuality})
        QCOMPARE(description(shown), plainText(shown));
    QVERIFY(description(column.GalaxyInfo).contains("Source"));
    QCOMPARE(messages.all(), QStringList());
}

// A table of names reaches the controls of its own window only, not those of a window opened from it that
// happen to share a name; a name no control carries is a fault of the program, not a control left silent.
void AccessibilityTest::aNameTableNamesItsOwnWindowsControlsOrFails() {
    QWidget window;
    auto* opened = new QWidget(&window, Qt::Window);
    auto* foreign = new QLabel(opened); // found first: it was made first
    foreign->setObjectName("Label8");
    auto* own = new QLabel(&window);
    own->setObjectName("Label8");
    const AccessibleText table[] = {{"Label8", QT_TRANSLATE_NOOP("AccessibleNames", "Rho"), nullptr}};
    nameControls(window, "AccessibleNames", table);
    QCOMPARE(own->accessibleName(), QString("Rho"));
    QVERIFY(foreign->accessibleName().isEmpty());

    const AccessibleText misspelt[] = {{"Label88", QT_TRANSLATE_NOOP("AccessibleNames", "Rho"), nullptr}};
    QVERIFY_THROWS_EXCEPTION(std::logic_error, nameControls(window, "AccessibleNames", misspelt));
}

GALAXY_QTEST(AccessibilityTest);
#include "test_accessibility.moc"
