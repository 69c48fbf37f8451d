// The window as a whole on the offscreen platform: start-up, the two modes with their overlays,
// and the handlers that tie the subsystems together.
#include "analysis/FitObjective.h"
#include "model/GenerateGalaxy.h"
#include "model/ParameterRules.h"
#include "platform/LoadedModule.h"
#include "support/QtTestRegistry.h"
#include "support/WindowFixture.h"
#include "ui/CanvasView.h"
#include "ui/InternalError.h"
#include "ui/Unit1.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryFile>
#include <QtTest>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <new>
#include <optional>
#include <stdexcept>

using namespace window_test;

namespace {} // namespace

// Drives a whole window through its widgets and compares state, texts and canvas pixels with what
// each mode must leave behind. Nearly every test builds its own window with makeWindow, goes from
// the 3D view to probe mode with Button4, presses on the map and then reads state() and
// surfaces(). Errors and notices land in a Messages object, so a test can count them as well as
// compare their text. Button4, Button5 and Button7 set the measurement count back to 0, so a test
// that writes MeasureCount by hand does so after Button4. Map point (300, 300) is the centre,
// where no measurement is possible.
class ModesTest : public QObject {
    Q_OBJECT
private slots:
    void startUpState();
    void seedHandedInBuildsThatGalaxy();
    // Qt Test pairs a function with its table by the suffix _data and runs the function once for
    // each row, so the two names have to change together.
    void visibilityTable_data();
    void visibilityTable();
    void regenerateInProbeModeKeepsNumbering();
    void probeModeTwiceStartsAfresh();
    void zeroButtonAtZeroRendersNothing();
    void cubeCheckBoxInProbeModeChangesNothing();
    void activationRestoresDensityOnlyOnce();
    void centrePressShowsErrorAndRecordsNothing();
    void errorsAtTheBoundary_data();
    void errorsAtTheBoundary();
    void internalErrorBoxSaysWhatHappenedInGerman_data();
    void internalErrorBoxSaysWhatHappenedInGerman();
    void negativeFitDensityShowsErrorAndRecovers();
    void fullStoreRefusesPressWithNotice();
    void clipboardGetsTheDiagram();
    void clipboardFailureIsReported();
    void closingInfoPanelKeepsMarks();
    void anyButtonMeasures();
    void modeSwitchWipesDiscardedDots();
};

void ModesTest::startUpState() {
    // Declared before the form, so it is destroyed after it and is still there while the window
    // closes.
    Messages messages;
    auto form = makeWindow(messages);
    QCOMPARE(form->ScrollBar1->value(), 20);
    QCOMPARE(form->ScrollBar2->value(), 18);
    QCOMPARE(form->Edit2->text(), withSeparator(*form, "1.04E-19"));
    QCOMPARE(form->Edit3->text(), withSeparator(*form, "2.68"));
    QCOMPARE(form->Edit1->text(), QString::number(form->state().StarCount));
    QVERIFY(form->state().StarCount > 20000 && form->state().StarCount < 23000);
    QVERIFY(!form->Edit6->text().isEmpty());
    QVERIFY(!form->Panel2->isHidden());
    QVERIFY(form->state().View3D);
    QVERIFY(form->state().CubeVisible);
    QCOMPARE(form->state().MeasureCount, 0);
    // Rendered twice with the cube: the top row and left column already carry the cube's grey.
    const Canvas& view = form->surfaces().PaintBox1;
    QCOMPARE(view.pixel(0, 0), Colors::CubeGrey);
    QCOMPARE(view.pixel(599, 0), Colors::CubeGrey);
    QCOMPARE(view.pixel(0, 600), Colors::CubeGrey);
    QVERIFY(countColor(view, Colors::Yellow) > 1000);
    QVERIFY(messages.errors.isEmpty());
}

// A seed handed in gives the galaxy the core builds from that seed at the start values, in every window,
// and regenerating goes on along the same sequence.
void ModesTest::seedHandedInBuildsThatGalaxy() {
    constexpr std::uint64_t seed = 20260415;
    // The reference galaxy is made without a window: slider positions 117 and 268 go into the
    // state first, then one galaxy is drawn from a generator with the same seed. The comparison
    // holds only while start-up uses these values and draws nothing else from the sequence
    // beforehand.
    ModelState expected;
    applyDensityRule(expected, 117, '.');
    applyScaleLengthRule(expected, 268, '.');
    Random random(seed);
    GenerateGalaxy(expected, random, '.');

    Messages messages;
    auto first = makeWindow(messages, seed);
    auto second = makeWindow(messages, seed);
    auto other = makeWindow(messages, seed + 1);
    QCOMPARE(first->startSeed(), seed);
    for (TForm1* form : {first.get(), second.get()}) {
        QCOMPARE(form->state().StarCount, expected.StarCount);
        QCOMPARE(form->Edit1->text(), QString::number(expected.StarCount));
        // Only the first StarCount entries belong to the galaxy, so the comparison stops there
        // instead of running over the whole array.
        QVERIFY(std::equal(expected.Stars.begin(), expected.Stars.begin() + expected.StarCount,
                           form->state().Stars.begin()));
        // Compared window with window, because the reference state was built with '.' as its
        // decimal separator, which need not be the one the form uses.
        QCOMPARE(form->Edit6->text(), first->Edit6->text());
    }
    // A single differing star among the first 100 is enough to pass; std::equal is true only if
    // all of them match.
    QVERIFY(!std::equal(expected.Stars.begin(), expected.Stars.begin() + 100, other->state().Stars.begin()));

    // The same generator goes on without a new seed, so this is the second galaxy of the sequence.
    // If Button1 started the sequence again, the window would show the first galaxy once more and
    // the comparison below would fail.
    GenerateGalaxy(expected, random, '.');
    first->Button1->click();
    QCOMPARE(first->state().StarCount, expected.StarCount);
    QVERIFY(std::equal(expected.Stars.begin(), expected.Stars.begin() + expected.StarCount,
                       first->state().Stars.begin()));
    QVERIFY(messages.errors.isEmpty());
}

// Which of the mode-dependent controls are shown after a sequence of handlers from start-up.
void ModesTest::visibilityTable_data() {
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QString>("shown"); // one letter per control below: 1 shown, 0 hidden
    // ScrollBar1 ScrollBar2 Button3 GroupBox2 Panel1 Button7 GroupBox5 Memo1 Panel4 Panel2
    QTest::newRow("start") << QStringList{} << "1111000001";
    QTest::newRow("info closed") << QStringList{"Button9"} << "1111000000";
    QTest::newRow("probe mode") << QStringList{"Button9", "Button4"} << "0000111100";
    QTest::newRow("probe press") << QStringList{"Button9", "Button4", "press"} << "0000111000";
    QTest::newRow("fit panel") << QStringList{"Button9", "Button4", "press", "Button8"} << "0000111010";
    QTest::newRow("clear") << QStringList{"Button9", "Button4", "press", "Button8", "Button7"}
                           << "0000111100";
    // No press comes before Button8 here, so Memo1 is still shown, unlike in the row "fit panel",
    // where the press has hidden it. Button6 then adds Panel2, the last letter.
    QTest::newRow("info over fit") << QStringList{"Button9", "Button4", "Button8", "Button6"} << "0000111111";
    QTest::newRow("back to 3D") << QStringList{"Button9", "Button4", "Button8", "Button5"} << "1111000000";
    QTest::newRow("3D twice") << QStringList{"Button9", "Button5", "Button5"} << "1111000000";
}

// Plays the actions of one row and then spells the visibility of ten controls as a string. For
// "fit panel" the result 0000111010 reads: the four 3D controls hidden, Panel1, Button7 and
// GroupBox5 shown, Memo1 hidden, Panel4 shown, Panel2 hidden.
void ModesTest::visibilityTable() {
    QFETCH(QStringList, actions);
    QFETCH(QString, shown);
    Messages messages;
    auto form = makeWindow(messages);
    for (const QString& action : actions) {
        // "press" is the one action that is not an object name. Any other entry must name an
        // existing QPushButton, since the pointer from findChild is used without a check.
        if (action == "press")
            press(*form, 390, 300);
        else
            form->findChild<QPushButton*>(action)->click();
    }
    // The order must match the letters in the table, or a failure points at the wrong control.
    const QList<QWidget*> controls{form->ScrollBar1, form->ScrollBar2, form->Button3,   form->GroupBox2,
                                   form->Panel1,     form->Button7,    form->GroupBox5, form->Memo1,
                                   form->Panel4,     form->Panel2};
    QString actual;
    // isHidden reports whether the control itself was hidden, while isVisible would also be false
    // whenever a parent is not on screen.
    for (QWidget* w : controls)
        actual += w->isHidden() ? '0' : '1';
    QCOMPARE(actual, shown);
    // The first letter stands for ScrollBar1, which is shown exactly in the 3D view, so it doubles
    // as the expected mode.
    QCOMPARE(form->state().View3D, shown[0] == '1');
}

// A new galaxy empties the table but keeps the count and the dots already in the diagram. After
// three presses and Button1 the next measurement is therefore number 4 and lands in grid row 3,
// below three blank rows.
void ModesTest::regenerateInProbeModeKeepsNumbering() {
    Messages messages;
    auto form = makeWindow(messages);
    form->Button4->click();
    for (int X : {390, 420, 450})
        press(*form, X, 300);
    QCOMPARE(form->state().MeasureCount, 3);
    const int blueBefore = countColor(form->surfaces().PaintBox3, Colors::Blue);
    QVERIFY(blueBefore > 0);
    form->Button1->click();
    QCOMPARE(form->state().MeasureCount, 3);
    QCOMPARE(countColor(form->surfaces().PaintBox3, Colors::Blue), blueBefore);
    QCOMPARE(form->StringGrid1->rowCount(), 1);
    press(*form, 480, 300);
    QCOMPARE(form->state().MeasureCount, 4);
    QCOMPARE(form->StringGrid1->rowCount(), 4);
    // A blank cell may have no item at all or an item with empty text; both count as empty.
    for (int row = 0; row < 3; ++row)
        QVERIFY(!form->StringGrid1->item(row, 0) || form->StringGrid1->item(row, 0)->text().isEmpty());
    QCOMPARE(form->StringGrid1->item(3, 0)->text(), QString("4"));
}

// Entering probe mode while already in it must act as a full reset: count, table, rings on the map
// and dots in the diagram all go, and the mode stays.
void ModesTest::probeModeTwiceStartsAfresh() {
    Messages messages;
    auto form = makeWindow(messages);
    form->Button4->click();
    press(*form, 390, 300);
    press(*form, 300, 100);
    form->Button4->click();
    QVERIFY(!form->state().View3D);
    QCOMPARE(form->state().MeasureCount, 0);
    QCOMPARE(form->StringGrid1->rowCount(), 1);
    QCOMPARE(countColor(form->surfaces().PaintBox1, Colors::Blue), 0);  // no probe ring left
    QCOMPARE(form->surfaces().PaintBox1.pixel(300, 30), Colors::White); // the freshly drawn axes
    QCOMPARE(countColor(form->surfaces().PaintBox3, Colors::Blue), 0);
}

void ModesTest::zeroButtonAtZeroRendersNothing() {
    Messages messages;
    auto form = makeWindow(messages);
    form->Button3->click();
    QCOMPARE(form->ScrollBar1->value(), 0);
    QCOMPARE(form->ScrollBar2->value(), 0);
    QCOMPARE(form->surfaces().PaintBox1.pixel(97, 97), Colors::CubeGrey);
    // A marker only a new render would paint over.
    form->surfaces().SceneBitmap.setPixel(5, 5, Colors::Red);
    // Both sliders already stand at 0, and a QScrollBar set to the value it has emits no
    // valueChanged. The red marker survives only if the button does not render on its own account
    // either.
    form->Button3->click();
    QCOMPARE(form->surfaces().SceneBitmap.pixel(5, 5), Colors::Red);
}

void ModesTest::cubeCheckBoxInProbeModeChangesNothing() {
    Messages messages;
    auto form = makeWindow(messages);
    form->Button4->click();
    // A copy, since a reference would follow the live canvas and compare it with itself.
    const Canvas before = form->surfaces().PaintBox1;
    form->CheckBox2->setChecked(false);
    QVERIFY(form->state().CubeVisible);
    QVERIFY(form->surfaces().PaintBox1 == before);
    form->Button5->click();
    QVERIFY(form->state().CubeVisible); // the box changed only while probe mode ignored it
}

// The first WindowActivate puts ScrollBar3 back to 117, later ones leave it alone. This works only
// if makeWindow has not already delivered an activation; otherwise the first event here would
// leave the slider at 50.
void ModesTest::activationRestoresDensityOnlyOnce() {
    Messages messages;
    auto form = makeWindow(messages);
    // sendEvent delivers at once and does not take ownership, so one event on the stack can be
    // sent twice.
    QEvent activate(QEvent::WindowActivate);
    form->ScrollBar3->setValue(50);
    QApplication::sendEvent(form.get(), &activate);
    QCOMPARE(form->ScrollBar3->value(), 117);
    QCOMPARE(form->Edit2->text(), withSeparator(*form, "1.04E-19"));
    const int stars = form->state().StarCount;
    form->ScrollBar3->setValue(50);
    QApplication::sendEvent(form.get(), &activate);
    QCOMPARE(form->ScrollBar3->value(), 50);
    // The text follows the slider in proportion: 4.46E-20 at position 50 gives about 1.04E-19 at
    // 117.
    QCOMPARE(form->Edit2->text(), withSeparator(*form, "4.46E-20"));
    QCOMPARE(form->state().StarCount, stars); // no new galaxy
}

// At the centre the radius is 0 and the measurement fails partway. The hint is hidden and the ring
// drawn by then, but neither the count nor the diagram has changed, and the next press becomes
// measurement 1.
void ModesTest::centrePressShowsErrorAndRecordsNothing() {
    Messages messages;
    auto form = makeWindow(messages);
    form->Button4->click();
    press(*form, 300, 300);
    QCOMPARE(messages.errors, QStringList{"Ungültige Gleitkommaoperation."});
    QCOMPARE(form->state().MeasureCount, 0);
    QVERIFY(form->Memo1->isHidden());
    QVERIFY(countColor(form->surfaces().PaintBox1, Colors::Blue) > 0); // the ring stays
    QCOMPARE(countColor(form->surfaces().PaintBox3, Colors::Blue), 0);
    press(*form, 390, 300);
    QCOMPARE(form->state().MeasureCount, 1);
    QCOMPARE(form->StringGrid1->item(0, 0)->text(), QString("1"));
    QCOMPARE(messages.errors.size(), 1);
}

// The sentence for failures without a message of their own, shared by both tables below. It is
// compared in full, so any change of wording in the program has to be made here too.
const char* const ProgramFault =
    "Interner Fehler: Das Programm ist auf einen Fehler in sich selbst gestoßen; "
    "die Einzelheiten stehen in der Fehlerausgabe. Was bis hierher berechnet "
    "wurde, bleibt.";

// A defined failure shows its own text and stays off standard error; a broken invariant shows the German
// internal-error sentence and leaves the library's type and English text on standard error only.
void ModesTest::errorsAtTheBoundary_data() {
    QTest::addColumn<int>("measureCount");
    QTest::addColumn<int>("X");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("onStandardError");
    QTest::newRow("centre press") << 0 << 300 << "Ungültige Gleitkommaoperation." << QStringList{};
    // X = 390 is an ordinary point that measures normally, so only the count of -1 can cause the
    // failure.
    QTest::newRow("negative count") << -1 << 390 << QString(ProgramFault)
                                    << QStringList{"internal error", "std::logic_error",
                                                   "negative count of measurements"};
}

void ModesTest::errorsAtTheBoundary() {
    QFETCH(int, measureCount);
    QFETCH(int, X);
    QFETCH(QString, message);
    QFETCH(QStringList, onStandardError);
    Messages messages;
    auto form = makeWindow(messages);
    form->Button4->click();
    // Set after Button4, which would put the count back to 0.
    form->state().MeasureCount = measureCount;

    QTemporaryFile captured;
    QVERIFY(captured.open());
    // Text still in the stdio buffer has to reach the real standard error before the descriptor is
    // redirected, or it would end up in the captured file.
    std::fflush(stderr);
    // Redirecting the descriptor itself catches output from any library, whichever stream it uses.
    // No QVERIFY or QCOMPARE may stand before the descriptor is restored: a failed check returns
    // from the function and would leave standard error pointing at the file.
    const int savedStderr = ::dup(STDERR_FILENO);
    ::dup2(captured.handle(), STDERR_FILENO);
    press(*form, X, 300);
    std::fflush(stderr);
    ::dup2(savedStderr, STDERR_FILENO);
    ::close(savedStderr);
    // The duplicated descriptor shares its file offset with the QTemporaryFile, so after the
    // writes the position is at the end and reading from there would give nothing.
    captured.seek(0);
    const QString written = QString::fromUtf8(captured.readAll());

    QCOMPARE(messages.errors, QStringList{message});
    QCOMPARE(form->state().MeasureCount, measureCount); // nothing recorded
    QVERIFY(form->Memo1->isHidden());                   // the steps before the failure stay
    // A defined failure must write nothing at all; the loop below then has no parts to look for.
    if (onStandardError.isEmpty())
        QVERIFY2(written.isEmpty(), qPrintable(written));
    for (const QString& part : onStandardError)
        QVERIFY2(written.contains(part), qPrintable(written));
    // The window goes on working after either.
    form->state().MeasureCount = 0;
    // With the count back at 0 an ordinary press has to measure again, and the error list stays at
    // one entry.
    press(*form, 420, 300);
    QCOMPARE(form->state().MeasureCount, 1);
    QCOMPARE(messages.errors.size(), 1);
}

// The box never shows a library's English what(): only a guard that carries a message of its own says more.
void ModesTest::internalErrorBoxSaysWhatHappenedInGerman_data() {
    // Qt Test wants a value of exactly the column's type, so each row converts its pointer to
    // shared_ptr of std::exception. Holding a pointer also keeps the derived type, which a copy of
    // the base would lose.
    QTest::addColumn<std::shared_ptr<std::exception>>("error");
    QTest::addColumn<QString>("message");
    QTest::newRow("out of memory") << std::shared_ptr<std::exception>(std::make_shared<std::bad_alloc>())
                                   << "Interner Fehler: Der Arbeitsspeicher reicht für diesen Schritt nicht "
                                      "aus. Was bis hierher berechnet wurde, bleibt.";
    QTest::newRow("library fault") << std::shared_ptr<std::exception>(
                                          std::make_shared<std::logic_error>("vector::_M_range_check"))
                                   << QString(ProgramFault);
    // A null pointer stands for something thrown that is not a std::exception, so
    // internalErrorMessage has to accept null.
    QTest::newRow("not a std::exception") << std::shared_ptr<std::exception>() << QString(ProgramFault);
    // The file name from the ModuleError appears in the text, its English reason does not.
    QTest::newRow("module missing")
        << std::shared_ptr<std::exception>(
               std::make_shared<ModuleError>("libgalaxy_windows.so", "cannot open it: no such file"))
        << "Interner Fehler: Ein Teil des Programms fehlt oder ist beschädigt "
           "(libgalaxy_windows.so). Bitte installieren Sie das Programm neu. Was bis "
           "hierher berechnet wurde, bleibt.";
    // The guard's own sentence follows the prefix directly, without the closing remark about
    // results computed so far.
    QTest::newRow("guard with a message")
        << std::shared_ptr<std::exception>(std::make_shared<FitError>(UserMessage(
               "FitError", "Es gibt nichts anzupassen: Kein Schieber ist zur Anpassung freigegeben.")))
        << "Interner Fehler: Es gibt nichts anzupassen: Kein Schieber ist zur Anpassung freigegeben.";
}

void ModesTest::internalErrorBoxSaysWhatHappenedInGerman() {
    QFETCH(std::shared_ptr<std::exception>, error);
    QFETCH(QString, message);
    QCOMPARE(internalErrorMessage(error.get()), message);
}

// Density 0 is still drawn and -1 is refused. The diagram is wiped before the calculation fails,
// so PaintBox5 then equals Image5. Each later attempt to draw raises the error again until the
// slider is back in range.
void ModesTest::negativeFitDensityShowsErrorAndRecovers() {
    Messages messages;
    auto form = makeWindow(messages);
    form->Button4->click();
    form->Button8->click();
    const Canvas& diagram = form->surfaces().PaintBox5;
    QVERIFY(countColor(diagram, Colors::Black) > countColor(form->surfaces().Image5, Colors::Black));
    form->ScrollBar6->setValue(0);
    QCOMPARE(diagram.pixel(300, 420), Colors::Black);
    form->ScrollBar6->setValue(-1);
    QCOMPARE(messages.errors, QStringList{"Ungültige Gleitkommaoperation."});
    QVERIFY(diagram == form->surfaces().Image5); // wiped, nothing drawn
    form->Button6->click();
    form->Button9->click(); // closing the info panel draws the curve again: the same error
    QCOMPARE(messages.errors.size(), 2);
    form->ScrollBar6->setValue(0);
    QCOMPARE(diagram.pixel(300, 420), Colors::Black);
    QCOMPARE(messages.errors.size(), 2);
}

void ModesTest::fullStoreRefusesPressWithNotice() {
    Messages messages;
    auto form = makeWindow(messages);
    form->Button4->click();
    // Jumps to one below capacity, so the next press fills the store and the one after it must be
    // refused, with a notice and not an error.
    form->state().MeasureCount = MeasurementCapacity - 1;
    press(*form, 390, 300);
    QCOMPARE(form->state().MeasureCount, MeasurementCapacity);
    const Canvas mapBefore = form->surfaces().PaintBox1;
    press(*form, 420, 300);
    QCOMPARE(form->state().MeasureCount, MeasurementCapacity);
    QCOMPARE(messages.notices.size(), 1);
    QVERIFY(messages.notices[0].contains("Mess- punkte und Tabelle löschen"));
    QVERIFY(form->surfaces().PaintBox1 == mapBefore); // no ring for a press that measures nothing
    form->Button7->click();
    press(*form, 420, 300);
    QCOMPARE(form->state().MeasureCount, 1);
}

void ModesTest::clipboardGetsTheDiagram() {
    Messages messages;
    auto form = makeWindow(messages);
    QImage received;
    form->setClipboardSink([&received](const QImage& image) {
        received = image;
        return true;
    });
    form->Button4->click();
    press(*form, 390, 300);
    form->Button8->click();
    form->Button10->click();
    // The diagram sits 4 columns in and 8 rows down, which leaves 600 by 450 pixels for it. The
    // size is checked first because the loops below read every pixel up to it.
    QCOMPARE(received.size(), QSize(604, 458));
    const Canvas& diagram = form->surfaces().PaintBox5;
    for (int y = 0; y < 458; ++y)
        for (int x = 0; x < 604; ++x) {
            const QRgb p = received.pixel(x, y);
            // Clipboard pixel (4, 8) is diagram pixel (0, 0), and (603, 457) is (599, 449). The
            // margin test comes first, so x - 4 and y - 8 are never negative when the diagram is
            // read.
            const Rgb expected = (x < 4 || y < 8) ? Colors::White : diagram.pixel(x - 4, y - 8);
            if (Rgb{uchar(qRed(p)), uchar(qGreen(p)), uchar(qBlue(p))} != expected)
                QFAIL(qPrintable(QString("clipboard pixel (%1, %2) differs").arg(x).arg(y)));
        }
    QVERIFY(messages.errors.isEmpty());
}

void ModesTest::clipboardFailureIsReported() {
    Messages messages;
    auto form = makeWindow(messages);
    // A sink that returns false plays a clipboard that could not be written.
    form->setClipboardSink([](const QImage&) { return false; });
    form->Button4->click();
    form->Button8->click();
    form->Button10->click();
    QCOMPARE(messages.errors, QStringList{"Zwischenablage kann nicht geöffnet werden."});
}

void ModesTest::closingInfoPanelKeepsMarks() {
    Messages messages;
    auto form = makeWindow(messages);
    // The info panel is open from start-up, so it is closed first; opening and closing it later is
    // then the only thing that could disturb the marks.
    form->Button9->click();
    form->Button4->click();
    press(*form, 390, 300);
    const int rings = countColor(form->surfaces().PaintBox1, Colors::Blue);
    const int dots = countColor(form->surfaces().PaintBox4, Colors::Red);
    QVERIFY(rings > 0 && dots > 0);
    form->Button6->click();
    form->Button9->click();
    QCOMPARE(countColor(form->surfaces().PaintBox1, Colors::Blue), rings);
    QCOMPARE(countColor(form->surfaces().PaintBox4, Colors::Red), dots);
}

// Left, right and middle button, with or without modifiers, record the same measurement. Repeating
// a point is not filtered out: three presses at (390, 300) give three rows.
void ModesTest::anyButtonMeasures() {
    Messages messages;
    auto form = makeWindow(messages);
    form->Button4->click();
    press(*form, 390, 300, Qt::LeftButton);
    press(*form, 390, 300, Qt::RightButton);
    QTest::mouseClick(form->PaintBox1, Qt::MiddleButton, Qt::ShiftModifier | Qt::ControlModifier,
                      QPoint(390, 300));
    QCOMPARE(form->state().MeasureCount, 3);
    // Column 0 is the running number and differs from row to row, so only columns 1 to 3 are
    // compared.
    for (int c = 1; c < 4; ++c) {
        QCOMPARE(form->StringGrid1->item(1, c)->text(), form->StringGrid1->item(0, c)->text());
        QCOMPARE(form->StringGrid1->item(2, c)->text(), form->StringGrid1->item(0, c)->text());
    }
    // Nothing measures in 3D mode.
    form->Button5->click();
    press(*form, 390, 300);
    QCOMPARE(form->state().MeasureCount, 0);
}

void ModesTest::modeSwitchWipesDiscardedDots() {
    Messages messages;
    auto form = makeWindow(messages);
    form->Button4->click();
    press(*form, 390, 300);
    // Makes sure there was a dot to wipe, since the zero counts at the end would otherwise prove
    // nothing.
    QVERIFY(countColor(form->surfaces().PaintBox3, Colors::Blue) > 0);
    form->Button5->click();
    form->Button4->click();
    QCOMPARE(form->state().MeasureCount, 0);
    QCOMPARE(countColor(form->surfaces().PaintBox3, Colors::Blue), 0);
    QCOMPARE(countColor(form->surfaces().PaintBox4, Colors::Red), 0);
}

GALAXY_QTEST(ModesTest);
#include "test_modes.moc"
