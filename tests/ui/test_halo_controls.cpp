// The dark-halo controls of the 3D group: their start state, that only "Galaxie neu berechnen" builds a
// halo from them, that "Halo zeigen" redraws at once, and that switching the halo off gives its memory back.
#include "model/GenerateDarkHalo.h"
#include "model/PseudoIsothermalHalo.h"
#include "support/QtTestRegistry.h"
#include "support/WindowFixture.h"
#include "ui/ModelHaloControls.h"
#include "ui/Unit1.h"
#include "view/HaloScene.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

using namespace window_test;

namespace {} // namespace

// Drives a real window through its buttons, check boxes and sliders, then reads the outcome from
// the model state, the read-only fields and the pixels of PaintBox1. Each test makes its own
// window and its own Messages, so nothing carries over between tests. The order of calls matters:
// check box and sliders set what is wanted, a click on Button1 builds it, and the show box decides
// whether violet pixels appear. Each test ends by requiring that the window reported no message.
class HaloControlsTest : public QObject {
    Q_OBJECT
private slots:
    void startsSwitchedOffInTheCubeGroup();
    void onlyTheGalaxyButtonBuildsTheHalo();
    void showingRedrawsTheViewAtOnce();
    void switchingOffReturnsTheMemory();
    void theFaceOnMapNeverShowsTheHalo();
    void aSeedGivesTheSameGalaxiesWhateverTheHaloDid();
};

void HaloControlsTest::startsSwitchedOffInTheCubeGroup() {
    Messages messages;
    auto form = makeWindow(messages);
    // The casts give the initializer list one element type, since the controls are of different
    // widget classes.
    for (QWidget* control : {static_cast<QWidget*>(form->ModelHalo->CheckBoxHalo),
                             static_cast<QWidget*>(form->ModelHalo->CheckBoxHaloShown),
                             static_cast<QWidget*>(form->ModelHalo->ScrollBarHaloDensity),
                             static_cast<QWidget*>(form->ModelHalo->ScrollBarHaloCore),
                             static_cast<QWidget*>(form->ModelHalo->EditHaloCount),
                             static_cast<QWidget*>(form->ModelHalo->EditHaloMass)}) {
        QVERIFY(form->GroupBox2->isAncestorOf(control));
        // Below "Würfel sichtbar" or beside it, inside the group.
        const QRect inGroup(control->mapTo(form->GroupBox2, QPoint(0, 0)), control->size());
        // mapTo turned the position into the group's coordinates, which also holds for controls
        // nested deeper. QRect::bottom() is top + height - 1, so a control at 120 with height 25
        // ends at 144 and passes, while height 26 fails.
        QVERIFY2(inGroup.top() >= 64 && inGroup.bottom() < 145, qPrintable(control->objectName()));
        QVERIFY2(inGroup.right() < 377, qPrintable(control->objectName()));
    }
    QVERIFY(!form->ModelHalo->CheckBoxHalo->isChecked());
    QVERIFY(!form->ModelHalo->CheckBoxHaloShown->isChecked());
    QCOMPARE(form->ModelHalo->ScrollBarHaloDensity->minimum(), HaloSliders::DensityMin);
    QCOMPARE(form->ModelHalo->ScrollBarHaloDensity->maximum(), HaloSliders::DensityMax);
    QCOMPARE(form->ModelHalo->ScrollBarHaloDensity->value(), HaloSliders::DensityStart);
    QCOMPARE(form->ModelHalo->ScrollBarHaloCore->minimum(), HaloSliders::CoreRadiusMin);
    QCOMPARE(form->ModelHalo->ScrollBarHaloCore->maximum(), HaloSliders::CoreRadiusMax);
    QCOMPARE(form->ModelHalo->ScrollBarHaloCore->value(), HaloSliders::CoreRadiusStart);
    // Expected numbers are written with a point and converted to the window's separator, so the
    // test holds in any locale.
    QCOMPARE(form->ModelHalo->EditHaloDensity->text(), withSeparator(*form, "0.040"));
    QCOMPARE(form->ModelHalo->EditHaloCore->text(), withSeparator(*form, "3.0"));
    QCOMPARE(form->ModelHalo->EditHaloCount->text(), QString("0"));
    QCOMPARE(form->ModelHalo->EditHaloMass->text(), withSeparator(*form, "0.0"));
    QCOMPARE(form->state().Halo.Particles.Count, 0);
    QCOMPARE(messages.all(), QStringList());
}

void HaloControlsTest::onlyTheGalaxyButtonBuildsTheHalo() {
    Messages messages;
    auto form = makeWindow(messages);
    // A copy, not a reference: the later comparison needs the star as it was before the controls
    // moved.
    const GridPoint firstStar = form->state().Stars[0];
    // The generator's position counts as state too: a draw made while a slider moves would change
    // the galaxy built next from the same seed.
    const std::uint64_t drawn = form->random().position();
    form->ModelHalo->CheckBoxHalo->setChecked(true);
    // The density slider counts in thousandths and the core slider in tenths: 25 reads 0.025, 42
    // reads 4.2.
    form->ModelHalo->ScrollBarHaloDensity->setValue(25);
    form->ModelHalo->ScrollBarHaloCore->setValue(42);
    QCOMPARE(form->ModelHalo->EditHaloDensity->text(), withSeparator(*form, "0.025"));
    QCOMPARE(form->ModelHalo->EditHaloCore->text(), withSeparator(*form, "4.2"));
    // Nothing is built yet, the galaxy and the generator stay as they were.
    QCOMPARE(form->state().Halo.Particles.Count, 0);
    QCOMPARE(form->ModelHalo->EditHaloCount->text(), QString("0"));
    QCOMPARE(form->state().Stars[0], firstStar);
    QCOMPARE(form->random().position(), drawn);

    form->Button1->click();
    // The expected count comes from the same two slider positions, so the test fails if the button
    // reads other values than the sliders show.
    const auto expected = haloParticleCount(HaloSliders::parameters(25, 42));
    QCOMPARE(std::int64_t(form->state().Halo.Particles.Count), expected);
    QCOMPARE(form->ModelHalo->EditHaloCount->text(), QString::number(expected));
    // A particle stands for 1.5e6 solar masses and the field shows billions with one decimal:
    // 1,000,000 particles would read 1500.0.
    QCOMPARE(form->ModelHalo->EditHaloMass->text(),
             withSeparator(*form, QString::number(expected * 1.5e6 / 1e9, 'f', 1)));
    QCOMPARE(messages.all(), QStringList());
}

void HaloControlsTest::showingRedrawsTheViewAtOnce() {
    Messages messages;
    auto form = makeWindow(messages);
    form->ModelHalo->CheckBoxHalo->setChecked(true);
    form->Button1->click();
    // The halo exists by now but its show box is still off, so no violet pixel may appear.
    QCOMPARE(countColor(form->surfaces().PaintBox1, HaloViolet), 0);
    form->ModelHalo->CheckBoxHaloShown->setChecked(true);
    QVERIFY(countColor(form->surfaces().PaintBox1, HaloViolet) > 10000);
    // The stars must stay visible with the halo drawn, not vanish behind it.
    QVERIFY(countColor(form->surfaces().PaintBox1, Colors::Yellow) > 1000);
    // No click on Button1 comes between the two changes, so the check box alone must trigger the
    // repaint.
    form->ModelHalo->CheckBoxHaloShown->setChecked(false);
    QCOMPARE(countColor(form->surfaces().PaintBox1, HaloViolet), 0);
    QCOMPARE(messages.all(), QStringList());
}

void HaloControlsTest::switchingOffReturnsTheMemory() {
    Messages messages;
    auto form = makeWindow(messages);
    form->ModelHalo->CheckBoxHalo->setChecked(true);
    form->Button1->click();
    // Capacity is tested rather than size, because clearing a std::vector keeps its allocation.
    // Without this check before switching off, the zero below would prove nothing.
    QVERIFY(form->state().Halo.Particles.X.capacity() > 0);
    form->ModelHalo->CheckBoxHalo->setChecked(false);
    QVERIFY(form->state().Halo.Particles.Count > 0); // until the next galaxy
    form->Button1->click();
    QCOMPARE(form->state().Halo.Particles.Count, 0);
    QCOMPARE(form->state().Halo.Particles.X.capacity(), std::size_t(0));
    QCOMPARE(form->state().Halo.Particles.View.capacity(), std::size_t(0));
    QCOMPARE(form->ModelHalo->EditHaloCount->text(), QString("0"));
    QCOMPARE(messages.all(), QStringList());
}

void HaloControlsTest::theFaceOnMapNeverShowsTheHalo() {
    Messages messages;
    auto form = makeWindow(messages);
    form->ModelHalo->CheckBoxHalo->setChecked(true);
    form->ModelHalo->CheckBoxHaloShown->setChecked(true);
    form->Button1->click();
    form->Button4->click();
    QCOMPARE(countColor(form->surfaces().PaintBox1, HaloViolet), 0);
    // The map is checked on both paths: entering it with a halo already built, and building a new
    // galaxy while it is open.
    form->Button1->click(); // a new galaxy with its halo, in probe mode
    QCOMPARE(countColor(form->surfaces().PaintBox1, HaloViolet), 0);
    // Guards against an empty pass: no violet would also be seen if no halo had been built.
    QVERIFY(form->state().Halo.Particles.Count > 0);
    QCOMPARE(messages.all(), QStringList());
}

// A class works on one seed: the n-th galaxy, and its halo, must not depend on whether a pupil had the
// halo switched on for the galaxies before it.
void HaloControlsTest::aSeedGivesTheSameGalaxiesWhateverTheHaloDid() {
    constexpr std::uint64_t seed = 1;
    Messages messages;
    auto plain = makeWindow(messages, seed);
    auto haloFirst = makeWindow(messages, seed);
    QCOMPARE(plain->state().StarCount, haloFirst->state().StarCount);
    // The first galaxy is built at start without a halo; the next one with it in one window only.
    haloFirst->ModelHalo->CheckBoxHalo->setChecked(true);
    // Both windows now build their second galaxy, plain without a halo and haloFirst with one. If
    // building the halo used up draws of the star sequence, the third galaxy would differ.
    plain->Button1->click();
    haloFirst->Button1->click();
    QVERIFY(haloFirst->state().Halo.Particles.Count > 0);
    // In haloFirst the box is already checked, so this changes nothing there.
    for (TForm1* form : {plain.get(), haloFirst.get()})
        form->ModelHalo->CheckBoxHalo->setChecked(true);
    // Numbering starts with the galaxy built at start, the click above made the second, so this
    // loop checks the third and fourth.
    for (int galaxy = 3; galaxy <= 4; ++galaxy) {
        plain->Button1->click();
        haloFirst->Button1->click();
        const ModelState& a = plain->state();
        const ModelState& b = haloFirst->state();
        // Must come before std::equal, which takes its length from the first range alone and would
        // otherwise compare beyond the stars of b. A failing QCOMPARE leaves the test function.
        QCOMPARE(b.StarCount, a.StarCount);
        QVERIFY2(std::equal(a.Stars.begin(), a.Stars.begin() + a.StarCount, b.Stars.begin()),
                 qPrintable(QString("galaxy %1").arg(galaxy)));
        QCOMPARE(b.Halo.Particles.Count, a.Halo.Particles.Count);
        QVERIFY2(std::equal(a.Halo.Particles.X.begin(), a.Halo.Particles.X.begin() + a.Halo.Particles.Count,
                            b.Halo.Particles.X.begin()),
                 qPrintable(QString("halo of galaxy %1").arg(galaxy)));
    }
    // Each galaxy has a halo of its own, not the same particles again.
    const HaloParticles& last = plain->state().Halo.Particles;
    // The values are copied because last refers to the window's live state, which the next click
    // rebuilds. The halo must hold at least 100 particles for this range.
    const std::vector<float> lastX(last.X.begin(), last.X.begin() + 100);
    plain->Button1->click();
    QVERIFY(!std::equal(lastX.begin(), lastX.end(), plain->state().Halo.Particles.X.begin()));
    QCOMPARE(messages.all(), QStringList());
}

GALAXY_QTEST(HaloControlsTest);
#include "test_halo_controls.moc"
