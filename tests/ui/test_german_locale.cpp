// On a German system the fields write their numbers with a decimal comma, whatever the C library knows.
#include "ui/Unit1.h"

#include <QLineEdit>
#include <QtTest>

class GermanLocaleTest : public QObject {
    Q_OBJECT
private slots:
    void fieldsUseTheComma() {
        TForm1 form;
        QCOMPARE(form.state().DecimalSeparator, ',');
        QCOMPARE(form.Edit3->text(), QString("2,68"));
        QCOMPARE(form.Edit2->text(), QString("1,04E-19"));
        QVERIFY(form.Edit6->text().contains(','));
    }
};

int main(int argc, char** argv) {
    // Qt reads the locale from the environment itself.
    qputenv("LC_ALL", "de_DE.UTF-8");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    GermanLocaleTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_german_locale.moc"
