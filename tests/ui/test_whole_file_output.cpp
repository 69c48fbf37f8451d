// The headless modes' output file: refused at once where it cannot be written, and put in place only
// whole, so the file that stood there survives a run that ends without a table.
#include "support/FileSizeLimit.h"
#include "support/QtTestRegistry.h"
#include "ui/WholeFileOutput.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QByteArray outputContents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

void writeFile(const QString& path, const QByteArray& text) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(text), text.size());
}

} // namespace

class WholeFileOutputTest : public QObject {
    Q_OBJECT
private slots:
    void refusesWhatCannotBeWritten_data();
    void refusesWhatCannotBeWritten();
    void keepsTheEarlierFileUntilTheNewOneIsWhole();
    void aDiskThatFillsUpKeepsTheEarlierFile();
};

void WholeFileOutputTest::refusesWhatCannotBeWritten_data() {
    QTest::addColumn<QString>("path"); // relative to a fresh folder, or absolute
    QTest::newRow("missing folder") << "no/such/folder/x.csv";
    QTest::newRow("a folder") << "folder";
    QTest::newRow("a file system without files") << "/proc/x.csv";
}

void WholeFileOutputTest::refusesWhatCannotBeWritten() {
    QFETCH(QString, path);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkdir("folder"));
    const QString target = QDir(dir.path()).absoluteFilePath(path);
    WholeFileOutput out(target);
    QVERIFY(!out.isOpen());
    QVERIFY(!out.commit("t_myr\n"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{"folder"});
}

void WholeFileOutputTest::keepsTheEarlierFileUntilTheNewOneIsWhole() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("table.csv");
    writeFile(path, "a good table\n");
    {
        // Opened, then the run ends without a table: the old file stands, and nothing is left beside it.
        WholeFileOutput out(path);
        QVERIFY(out.isOpen());
        QCOMPARE(outputContents(path), QByteArray("a good table\n"));
    }
    QCOMPARE(outputContents(path), QByteArray("a good table\n"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{"table.csv"});

    WholeFileOutput out(path);
    QVERIFY(out.isOpen());
    QVERIFY(out.commit("the new table\n"));
    QCOMPARE(outputContents(path), QByteArray("the new table\n"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{"table.csv"});
}

void WholeFileOutputTest::aDiskThatFillsUpKeepsTheEarlierFile() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("table.csv");
    writeFile(path, "a good table\n");
    // Small enough to sit in the file's buffer until the commit flushes it, where the disk is full.
    bool committed = true;
    {
        WholeFileOutput out(path);
        QVERIFY(out.isOpen());
        const window_test::FileSizeLimit full(8);
        committed = out.commit("a table longer than the disk has room for\n");
    }
    QVERIFY(!committed);
    QCOMPARE(outputContents(path), QByteArray("a good table\n"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{"table.csv"});
}

GALAXY_QTEST(WholeFileOutputTest);
#include "test_whole_file_output.moc"
