// The lab and the disk in motion beside the main window: ordinary top-level windows, not transient for it,
// so the main window can be raised above them; keys in each bring the other in front; they are one of
// each per main window, close when it closes and go with it.
#include "support/QtTestRegistry.h"
#include "support/WindowFixture.h"
#include "ui/ComparisonColumn.h"
#include "windows/CompanionWindows.h"
#include "windows/WindowsEntry.h"
#include "windows/disk_in_motion/EvolutionWindow.h"
#include "windows/lab/LabWindow.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QWindow>
#include <QtTest>

namespace {

constexpr std::uint64_t CompanionSeed = 77;

struct Opened {
    LabWindow* lab = nullptr;
    EvolutionWindow* motion = nullptr;
};

Opened openBoth(TForm1& form) {
    form.Comparison->OpenLab->click();
    form.Comparison->OpenEvolution->click();
    const CompanionWindows* companions = CompanionWindows::find(form);
    return companions ? Opened{companions->openedLab(), companions->openedEvolution()} : Opened{};
}

// The key as a user presses it in the window that has the keyboard.
void press(QWidget& window, QKeyCombination key) {
    QWidget* target = window.focusWidget() ? window.focusWidget() : &window;
    QTest::keyClick(target, key.key(), key.keyboardModifiers());
}

bool isActive(const QWidget* window) {
    return QApplication::activeWindow() == window;
}

} // namespace

class CompanionWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void theWindowsAreTheirOwnAndCloseWithTheMainWindow();
    void keysBringEachWindowInFrontOfTheOther();
};

void CompanionWindowsTest::theWindowsAreTheirOwnAndCloseWithTheMainWindow() {
    window_test::Messages messages;
    auto form = window_test::makeWindow(messages, CompanionSeed);
    QVERIFY(window_test::showActive(*form));
    window_test::enter(*form, "fit");
    QVERIFY(!CompanionWindows::find(*form)); // nothing made before it is asked for
    const Opened opened = openBoth(*form);
    QVERIFY(opened.lab && opened.motion);
    for (QWidget* window : std::initializer_list<QWidget*>{opened.lab, opened.motion}) {
        QVERIFY(window->isVisible());
        QVERIFY(!window->parentWidget());
        QVERIFY(window->windowHandle());
        QVERIFY2(!window->windowHandle()->transientParent(), window->metaObject()->className());
    }
    // Opened again: the same windows, no second of either.
    opened.lab->close();
    const Opened again = openBoth(*form);
    QCOMPARE(again.lab, opened.lab);
    QCOMPARE(again.motion, opened.motion);
    QVERIFY(opened.lab->isVisible());

    // Minimised, the main window keeps them; closed, it closes them; deleted, it takes them along.
    form->showMinimized();
    QVERIFY(opened.lab->isVisible() && opened.motion->isVisible());
    form->showNormal();
    QPointer<LabWindow> lab = opened.lab;
    QPointer<EvolutionWindow> motion = opened.motion;
    QVERIFY(form->close());
    QVERIFY(!lab->isVisible());
    QVERIFY(!motion->isVisible());
    form.reset();
    QVERIFY(!lab);
    QVERIFY(!motion);
    QVERIFY2(messages.all().isEmpty(), qPrintable(messages.all().join('\n')));
}

void CompanionWindowsTest::keysBringEachWindowInFrontOfTheOther() {
    window_test::Messages messages;
    auto form = window_test::makeWindow(messages, CompanionSeed);
    QVERIFY(window_test::showActive(*form));
    window_test::enter(*form, "fit");
    // Before anything is opened the keys find nothing to raise, and make nothing.
    press(*form, RaiseLabKey);
    press(*form, RaiseEvolutionKey);
    QVERIFY(!CompanionWindows::find(*form));
    QVERIFY(isActive(form.get()));

    const Opened opened = openBoth(*form);
    QTRY_VERIFY(isActive(opened.motion));
    press(*opened.motion, RaiseMainWindowKey);
    QTRY_VERIFY(isActive(form.get()));
    press(*form, RaiseLabKey);
    QTRY_VERIFY(isActive(opened.lab));
    press(*opened.lab, RaiseMainWindowKey);
    QTRY_VERIFY(isActive(form.get()));
    press(*form, RaiseEvolutionKey);
    QTRY_VERIFY(isActive(opened.motion));

    // The main window minimised comes back from the lab's key.
    form->showMinimized();
    opened.lab->activateWindow();
    QTRY_VERIFY(isActive(opened.lab));
    press(*opened.lab, RaiseMainWindowKey);
    QTRY_VERIFY(isActive(form.get()));
    QVERIFY(!(form->windowState() & Qt::WindowMinimized));

    // A window the user closed stays closed.
    opened.motion->close();
    press(*form, RaiseEvolutionKey);
    QTest::qWait(50);
    QVERIFY(!opened.motion->isVisible());
    QVERIFY(isActive(form.get()));

    // The keys are told where the windows open and in the windows themselves, in the interface's language.
    form->setLanguage(Language::English);
    QVERIFY(form->Comparison->OpenLab->toolTip().contains(QKeySequence(RaiseLabKey).toString()));
    QVERIFY(form->Comparison->OpenEvolution->toolTip().contains(QKeySequence(RaiseEvolutionKey).toString()));
    for (const QWidget* button : {form->Comparison->OpenLab, form->Comparison->OpenEvolution})
        QCOMPARE(button->accessibleDescription(), button->toolTip());
    QCoreApplication::processEvents();
    for (const QWidget* window : std::initializer_list<const QWidget*>{opened.lab, opened.motion})
        QVERIFY2(window->accessibleDescription().contains(QKeySequence(RaiseMainWindowKey).toString()),
                 qPrintable(window->accessibleDescription()));
    form->setLanguage(Language::German);
}

GALAXY_QTEST(CompanionWindowsTest);
#include "test_companion_windows.moc"
