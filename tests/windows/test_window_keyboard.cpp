// The windows beside the main one as a keyboard user walks them: Tab and Shift+Tab go round every page and
// come back, a list or table is one stop on the way, and in the lab's galaxy list the arrow keys only look:
// Enter, Space or a click choose the galaxy.
#include "evolution/ModelDisks.h"
#include "support/QtTestRegistry.h"
#include "support/TabWalk.h"
#include "windows/disk_in_motion/EvolutionWindow.h"
#include "windows/lab/ComparisonPage.h"
#include "windows/lab/GalaxyBrowser.h"
#include "windows/lab/LabWindow.h"

#include <QLabel>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QtTest>

#include <memory>

namespace {

bool showActive(QWidget& window) {
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

// Every list and table of the window: each must come once in a round of Tab.
QList<QAbstractItemView*> shownViews(QWidget& window) {
    QList<QAbstractItemView*> views;
    for (QAbstractItemView* view : window.findChildren<QAbstractItemView*>())
        if (view->isVisible() && (view->focusPolicy() & Qt::TabFocus))
            views << view;
    return views;
}

// Walks the window round both ways; every list and table shown is passed with a single press.
void walkBothWays(QWidget& window) {
    for (const bool backwards : {false, true}) {
        const tab_walk::Walk walk = tab_walk::walkTab(window, backwards);
        QVERIFY2(walk.Failure.isEmpty(), qPrintable((backwards ? "Shift+Tab: " : "Tab: ") + walk.Failure));
        for (QAbstractItemView* view : shownViews(window))
            QVERIFY2(
                walk.Stops.count(view) == 1,
                qPrintable(tab_walk::describe(view) + QString(" came %1 times").arg(walk.Stops.count(view))));
    }
}

} // namespace

class WindowKeyboardTest : public QObject {
    Q_OBJECT
private slots:
    void tabGoesRoundEveryPageOfTheLab_data();
    void tabGoesRoundEveryPageOfTheLab();
    void theArrowKeysLookAndEnterSpaceOrAClickChoose();
    void tabGoesRoundTheDiskInMotion();
};

void WindowKeyboardTest::tabGoesRoundEveryPageOfTheLab_data() {
    QTest::addColumn<int>("page");
    LabWindow lab;
    for (int page = 0; page < lab.pages()->count(); ++page)
        QTest::addRow("%s", qPrintable(lab.pages()->tabText(page))) << page;
}

void WindowKeyboardTest::tabGoesRoundEveryPageOfTheLab() {
    QFETCH(int, page);
    LabWindow lab;
    QVERIFY(lab.chooseGalaxy("NGC3198"));
    lab.pages()->setCurrentIndex(page);
    QVERIFY(showActive(lab));
    auto* list = lab.browser()->findChild<QTableView*>("LabGalaxyTable");
    const QModelIndex row = list->currentIndex();
    const int scrolled = list->verticalScrollBar()->value();
    QSignalSpy chosen(lab.browser(), &GalaxyBrowser::galaxyChosen);

    walkBothWays(lab);
    if (QTest::currentTestFailed())
        return;
    // Passing through the list neither chose another galaxy nor moved its names.
    QCOMPARE(chosen.count(), 0);
    QCOMPARE(lab.browser()->current().Name, QString("NGC3198"));
    QCOMPARE(list->currentIndex(), row);
    QCOMPARE(list->verticalScrollBar()->value(), scrolled);
}

void WindowKeyboardTest::theArrowKeysLookAndEnterSpaceOrAClickChoose() {
    LabWindow lab;
    QVERIFY(lab.chooseGalaxy("NGC3198"));
    QVERIFY(showActive(lab));
    GalaxyBrowser& browser = *lab.browser();
    auto* list = browser.findChild<QTableView*>("LabGalaxyTable");
    const auto nameAt = [list](int rowsOn) {
        return list->model()->index(list->currentIndex().row() + rowsOn, 0).data().toString();
    };
    const QString words = browser.findChild<QLabel*>("LabGalaxyWords")->text();
    QSignalSpy chosen(&browser, &GalaxyBrowser::galaxyChosen);
    list->setFocus(Qt::TabFocusReason);

    // Looking down the list changes nothing but the row looked at.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Up);
    QCOMPARE(chosen.count(), 0);
    QCOMPARE(browser.current().Name, QString("NGC3198"));
    QCOMPARE(browser.findChild<QLabel*>("LabGalaxyWords")->text(), words);
    QVERIFY(nameAt(0) != "NGC3198");

    struct Choice {
        const char* how;
        Qt::Key key;
    };
    for (const Choice& choice :
         {Choice{"Space", Qt::Key_Space}, Choice{"Return", Qt::Key_Return}, Choice{"Enter", Qt::Key_Enter}}) {
        QTest::keyClick(list, Qt::Key_Down);
        const QString looked = nameAt(0);
        QTest::keyClick(list, choice.key);
        QVERIFY2(browser.current().Name == looked, choice.how);
        QVERIFY2(browser.findChild<QLabel*>("LabGalaxyWords")->text().startsWith(looked + ": "), choice.how);
    }
    QCOMPARE(chosen.count(), 3);

    // A click chooses the row clicked.
    const QModelIndex below = list->model()->index(list->currentIndex().row() + 2, 0);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualRect(below).center());
    QCOMPARE(browser.current().Name, below.data().toString());
    QCOMPARE(chosen.count(), 4);
    // Choosing the shown galaxy again keeps what the pages hold for it.
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(chosen.count(), 4);
}

void WindowKeyboardTest::tabGoesRoundTheDiskInMotion() {
    ModelState model;
    evolution::buildModelDisk(model, evolution::ModelDisk::Start, 20240611);
    EvolutionWindow window;
    window.setDisk(&model, 20240611, 0);
    QVERIFY(showActive(window));
    auto* tabs = window.findChild<QTabWidget*>();
    QVERIFY(tabs);
    for (int page = 0; page < tabs->count(); ++page) {
        tabs->setCurrentIndex(page);
        walkBothWays(window);
        if (QTest::currentTestFailed())
            return;
    }
}

GALAXY_QTEST(WindowKeyboardTest);
#include "test_window_keyboard.moc"
