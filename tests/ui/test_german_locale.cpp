// On a German system the fields write their numbers with a decimal comma, whatever the C library knows,
// and with the point once the interface is English.
#include "model/PseudoIsothermalHalo.h"
#include "support/QtTestRegistry.h"
#include "ui/ModelHaloControls.h"
#include "ui/Unit1.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

class GermanLocaleTest : public QObject {
    Q_OBJECT
private slots:
    void fieldsUseTheComma() {
        TForm1 form;
        QCOMPARE(form.decimalSeparator(), ',');
        QCOMPARE(form.Edit3->text(), QString("2,68"));
        QCOMPARE(form.Edit2->text(), QString("1,04E-19"));
        QVERIFY(form.Edit6->text().contains(','));
    }

    // The halo's fields take the separator of the language, also after a switch; the mass of the densest
    // halo (thousands of billions of solar masses) is its value rounded to the one decimal shown.
    void haloFieldsFollowTheLanguage() {
        TForm1 form;
        form.setMessageSink([](TForm1::MessageKind, const QString& text) { QFAIL(qPrintable(text)); });
        form.ModelHalo->CheckBoxHalo->setChecked(true);
        form.ModelHalo->ScrollBarHaloDensity->setValue(HaloSliders::DensityMax);
        form.ModelHalo->ScrollBarHaloCore->setValue(HaloSliders::CoreRadiusMax);
        form.Button1->click();
        // 1.5e6 solar masses a particle, in billions: count * 15 / 10000, in tenths count * 15 / 1000.
        const std::int64_t count = form.state().Halo.Particles.Count;
        QVERIFY(count > 2'000'000);
        const std::int64_t tenths = (count * 15 + 500) / 1000;
        const QString mass = QString("%1,%2").arg(tenths / 10).arg(tenths % 10);
        QCOMPARE(form.ModelHalo->EditHaloMass->text(), mass);
        QVERIFY(form.ModelHalo->EditHaloDensity->text().contains(','));

        form.setLanguage(Language::English);
        QCOMPARE(form.ModelHalo->EditHaloMass->text(), QString(mass).replace(',', '.'));
        QVERIFY(form.ModelHalo->EditHaloDensity->text().contains('.'));
        QVERIFY(form.ModelHalo->EditHaloCore->text().contains('.'));
        form.setLanguage(Language::German);
        QCOMPARE(form.ModelHalo->EditHaloMass->text(), mass);
    }
};

namespace {

// Qt reads the locale from the environment itself.
void runInGermanLocale() {
    qputenv("LC_ALL", "de_DE.UTF-8");
    qputenv("QT_QPA_PLATFORM", "offscreen");
}

} // namespace

GALAXY_QTEST_PREPARED(GermanLocaleTest, runInGermanLocale);
#include "test_german_locale.moc"
