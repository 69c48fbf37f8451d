// The program's own start shows the info panel first: the controls it covers are made once its picture
// is on the screen, the model when the panel closes. Afterwards the window is the one a start doing
// everything at once shows.
#include "support/QtTestRegistry.h"
#include "support/WindowFixture.h"
#include "ui/ComparisonColumn.h"
#include "ui/Unit1.h"

#include <QComboBox>
#include <QPushButton>
#include <QtTest>

#include <memory>

using namespace window_test;

namespace {
constexpr std::uint64_t StartSeed = 20240611;

std::unique_ptr<TForm1> window(TForm1::HiddenWork work, Messages& messages) {
    auto form = std::make_unique<TForm1>(StartSeed, Language::German, nullptr, work);
    form->setMessageSink([&messages](TForm1::MessageKind kind, const QString& text) {
        (kind == TForm1::MessageKind::Error ? messages.errors : messages.notices) << text;
    });
    return form;
}
} // namespace

class DeferredStartTest : public QObject {
    Q_OBJECT
private slots:
    void sameWindowOnceThePanelCloses_data();
    void sameWindowOnceThePanelCloses();
    void aControlBesideThePanelKeepsItsFocus();
};

void DeferredStartTest::sameWindowOnceThePanelCloses_data() {
    QTest::addColumn<bool>("englishFirst");
    QTest::addColumn<bool>("closedBeforeShown");
    QTest::newRow("German") << false << false;
    QTest::newRow("switched to English on the info panel") << true << false;
    // A handler that runs before the panel's first paint makes the covered controls itself.
    QTest::newRow("closed before the window is shown") << false << true;
}

void DeferredStartTest::sameWindowOnceThePanelCloses() {
    QFETCH(bool, englishFirst);
    QFETCH(bool, closedBeforeShown);
    Messages atOnceMessages, laterMessages;
    auto atOnce = window(TForm1::HiddenWork::AtOnce, atOnceMessages);
    auto later = window(TForm1::HiddenWork::WhenFirstNeeded, laterMessages);
    // Before its first paint the window holds the info panel's controls only.
    QVERIFY(!later->coveredControlsMade());
    QVERIFY(!later->Button1 && !later->Comparison && !later->ModelHalo);
    QCOMPARE(later->Button9->text(), atOnce->Button9->text());
    if (closedBeforeShown) {
        atOnce->Button9->click();
        later->Button9->click();
        QVERIFY(later->coveredControlsMade());
        QVERIFY(later->started());
    }
    QVERIFY(showActive(*atOnce));
    QVERIFY(showActive(*later));
    QTRY_VERIFY(later->coveredControlsMade());
    if (closedBeforeShown) {
        QVERIFY(later->Panel2->isHidden());
        QCOMPARE(later->grab().toImage(), atOnce->grab().toImage());
        return;
    }

    // Shown and activated, the model is not made: no galaxy, no 3D picture, no diagram.
    QVERIFY(!later->started());
    QVERIFY(!later->state().Caches.tabulatedThresholds());
    QVERIFY(!later->surfaces().PaintBox1.allocated());
    QVERIFY(!later->surfaces().Image4.allocated());
    QCOMPARE(QApplication::focusWidget(), later->Button9);

    if (englishFirst) {
        atOnce->LanguageEnglish->click();
        later->LanguageEnglish->click();
    }
    atOnce->Button9->click();
    later->Button9->click();
    QVERIFY(later->started());
    QVERIFY2(laterMessages.all().isEmpty(), qPrintable(laterMessages.all().join('\n')));
    QCOMPARE(laterMessages.all(), atOnceMessages.all());

    // The same galaxy (the random sequence ran in the same order), the same texts, the same pixels.
    QCOMPARE(later->state().Texts.Edit1, atOnce->state().Texts.Edit1);
    QCOMPARE(later->ScrollBar3->value(), atOnce->ScrollBar3->value());
    QCOMPARE(later->state().Stars.size(), atOnce->state().Stars.size());
    QVERIFY(later->state().Stars == atOnce->state().Stars);
    const QImage expected = atOnce->grab().toImage();
    const QImage shown = later->grab().toImage();
    QCOMPARE(shown.size(), expected.size());
    QVERIFY(shown == expected);
}

void DeferredStartTest::aControlBesideThePanelKeepsItsFocus() {
    // The comparison column lies beside the panel: a handler of its own makes the model first, and the
    // start values that follow leave the focus where the user put it.
    Messages messages;
    auto later = window(TForm1::HiddenWork::WhenFirstNeeded, messages);
    QVERIFY(showActive(*later));
    QTRY_VERIFY(later->coveredControlsMade());
    QVERIFY(!later->started());
    QComboBox* galaxies = later->Comparison->Galaxy;
    galaxies->setFocus();
    QCOMPARE(QApplication::focusWidget(), galaxies);
    galaxies->setCurrentIndex(1);
    QVERIFY(later->started());
    QVERIFY(later->state().Caches.tabulatedThresholds());
    QCOMPARE(later->ScrollBar3->value(), 117);
    QCOMPARE(QApplication::focusWidget(), galaxies);
    QVERIFY2(messages.all().isEmpty(), qPrintable(messages.all().join('\n')));
}

GALAXY_QTEST(DeferredStartTest);
#include "test_deferred_start.moc"
