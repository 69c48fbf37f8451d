// The command line as a function, the remembered language, and the seed where a teacher can read it.
#include "support/QtTestRegistry.h"
#include "ui/CanvasView.h"
#include "ui/CommandLine.h"
#include "ui/InfoPictureView.h"
#include "ui/Language.h"
#include "ui/Unit1.h"

#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

// The action travels through the data table as a QVariant, so addColumn and QFETCH need the enum
// declared as a metatype. The declaration has to stand outside any namespace.
Q_DECLARE_METATYPE(CommandLine::Action)

namespace {
// Stands for an empty optional in the tables' int column, so it must differ from the int value of
// both languages.
constexpr int NoLanguage = -1;
}

// Qt Test runs each slot that has a _data partner once per row of that partner's table, and the
// others once. The first two tests call the parser as a plain function without a window; the third
// works on a settings file, and only the last builds windows.
class CommandLineTest : public QObject {
    Q_OBJECT
private slots:
    void parse_data();
    void parse();
    void speaksTheLanguageAskedForOrRemembered_data();
    void speaksTheLanguageAskedForOrRemembered();
    void languageIsRemembered();
    void seedIsShownOnTheInfoPanelAndTheButton();
};

// Each row gives the arguments without the program name and what parse expects of them. The values
// must follow the order and the types of the columns. Seed and language are compared only for Run
// and errorMentions only for Refuse, so in the other rows these cells are just placeholders.
void CommandLineTest::parse_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<CommandLine::Action>("action");
    QTest::addColumn<QString>("seed"); // empty: none
    QTest::addColumn<int>("language"); // NoLanguage or an Language
    QTest::addColumn<QString>("errorMentions");
    using A = CommandLine::Action;
    const int de = int(Language::German);
    const int en = int(Language::English);
    QTest::newRow("nothing") << QStringList{} << A::Run << "" << NoLanguage << "";
    QTest::newRow("seed") << QStringList{"--seed", "42"} << A::Run << "42" << NoLanguage << "";
    QTest::newRow("seed=") << QStringList{"--seed=0"} << A::Run << "0" << NoLanguage << "";
    // This is 2^64 - 1, the largest value of an unsigned 64-bit integer. The row "seed 2^64" asks
    // for one more, which has to be refused and not wrapped round to 0.
    QTest::newRow("largest seed") << QStringList{"--seed", "18446744073709551615"} << A::Run
                                  << "18446744073709551615" << NoLanguage << "";
    QTest::newRow("seed and lang") << QStringList{"--lang", "en", "--seed", "7"} << A::Run << "7" << en << "";
    QTest::newRow("lang de") << QStringList{"--lang=de"} << A::Run << "" << de << "";
    // Both kinds of foreign option occur here: -platform with a value of its own and -reverse
    // without one. Neither the options nor the word "offscreen" may be taken for a stray word, and
    // the seed behind them must still be found.
    QTest::newRow("Qt's own options pass") << QStringList{"-platform", "offscreen", "-reverse", "--seed", "3"}
                                           << A::Run << "3" << NoLanguage << "";
    // Help wins although a good seed stands before it. The seed cell stays empty because parse
    // does not look at the seed for ShowHelp.
    QTest::newRow("help") << QStringList{"--seed", "5", "--help"} << A::ShowHelp << "" << NoLanguage << "";
    QTest::newRow("-h") << QStringList{"-h"} << A::ShowHelp << "" << NoLanguage << "";
    QTest::newRow("version") << QStringList{"--version"} << A::ShowVersion << "" << NoLanguage << "";
    QTest::newRow("seed abc") << QStringList{"--seed", "abc"} << A::Refuse << "" << NoLanguage << "abc";
    QTest::newRow("seed -1") << QStringList{"--seed", "-1"} << A::Refuse << "" << NoLanguage << "-1";
    QTest::newRow("seed +1") << QStringList{"--seed", "+1"} << A::Refuse << "" << NoLanguage << "+1";
    QTest::newRow("seed 2^64") << QStringList{"--seed", "18446744073709551616"} << A::Refuse << ""
                               << NoLanguage << "18446744073709551616";
    QTest::newRow("seed 1e3") << QStringList{"--seed", "1e3"} << A::Refuse << "" << NoLanguage << "1e3";
    QTest::newRow("seed empty") << QStringList{"--seed="} << A::Refuse << "" << NoLanguage << "--seed";
    QTest::newRow("seed without value") << QStringList{"--seed"} << A::Refuse << "" << NoLanguage << "--seed";
    QTest::newRow("lang xx") << QStringList{"--lang", "xx"} << A::Refuse << "" << NoLanguage << "xx";
    QTest::newRow("lang without value") << QStringList{"--lang"} << A::Refuse << "" << NoLanguage << "--lang";
    // An unknown language is refused wherever it stands, before --help or --version could answer.
    QTest::newRow("help, then lang fr")
        << QStringList{"--help", "--lang", "fr"} << A::Refuse << "" << NoLanguage << "„fr“";
    QTest::newRow("version, then lang=fr")
        << QStringList{"--version", "--lang=fr"} << A::Refuse << "" << NoLanguage << "„fr“";
    // A good --lang earlier on the line does not excuse a bad one later: every occurrence counts,
    // not just the first.
    QTest::newRow("lang fr after a good one") << QStringList{"--lang", "de", "--seed", "1", "--lang", "fr"}
                                              << A::Refuse << "" << NoLanguage << "„fr“";
    QTest::newRow("unknown option") << QStringList{"--colour"} << A::Refuse << "" << NoLanguage << "--colour";
    QTest::newRow("stray word") << QStringList{"42"} << A::Refuse << "" << NoLanguage << "42";
    // The modes without a window, and their options where they do not belong.
    QTest::newRow("fit-all") << QStringList{"--fit-all", "nfw", "--out", "a.csv"} << A::FitAll << ""
                             << NoLanguage << "";
    QTest::newRow("fit-all in full") << QStringList{"--fit-all=mond", "--priors", "published", "--free",
                                                    "ydisk,a0_ms2",   "--nu",     "simple",    "--out=b.csv"}
                                     << A::FitAll << "" << NoLanguage << "";
    QTest::newRow("rar") << QStringList{"--rar", "--out", "c.csv"} << A::Rar << "" << NoLanguage << "";
    QTest::newRow("unknown model") << QStringList{"--fit-all", "wimp", "--out", "a.csv"} << A::Refuse << ""
                                   << NoLanguage << "wimp";
    QTest::newRow("fit-all without --out")
        << QStringList{"--fit-all", "iso"} << A::Refuse << "" << NoLanguage << "--out";
    QTest::newRow("rar without --out") << QStringList{"--rar"} << A::Refuse << "" << NoLanguage << "--out";
    // With both modes given, the error has to mention the one that comes second: --fit-all here,
    // --rar in the next row with the order turned round.
    QTest::newRow("both modes") << QStringList{"--rar", "--fit-all", "iso", "--out", "a"} << A::Refuse << ""
                                << NoLanguage << "--fit-all";
    QTest::newRow("both modes, other order")
        << QStringList{"--fit-all", "iso", "--rar", "--out", "a"} << A::Refuse << "" << NoLanguage << "--rar";
    QTest::newRow("--out alone") << QStringList{"--out", "a.csv"} << A::Refuse << "" << NoLanguage << "--out";
    QTest::newRow("--priors without fit-all") << QStringList{"--rar", "--priors", "published", "--out", "a"}
                                              << A::Refuse << "" << NoLanguage << "--priors";
    QTest::newRow("bad priors") << QStringList{"--fit-all", "iso", "--priors", "some", "--out", "a"}
                                << A::Refuse << "" << NoLanguage << "some";
    // The first name in the list is one the model has, so the error must mention the second,
    // v200_kms, and the check cannot stop after the first name.
    QTest::newRow("parameter the model lacks")
        << QStringList{"--fit-all", "iso", "--free", "rho0_msun_pc3,v200_kms", "--out", "a"} << A::Refuse
        << "" << NoLanguage << "v200_kms";
    // A lone comma is a value, but it names no parameter; it is refused like an empty list.
    QTest::newRow("empty --free") << QStringList{"--fit-all", "iso", "--free", ",", "--out", "a"} << A::Refuse
                                  << "" << NoLanguage << "--free";
    QTest::newRow("--nu for a halo") << QStringList{"--fit-all", "iso", "--nu", "simple", "--out", "a"}
                                     << A::Refuse << "" << NoLanguage << "--nu";
    QTest::newRow("bad --nu") << QStringList{"--fit-all", "mond", "--nu", "deep", "--out", "a"} << A::Refuse
                              << "" << NoLanguage << "deep";
    // The disk in motion: its options within the window's slider ranges, and only with --evolve.
    QTest::newRow("evolve") << QStringList{"--evolve",   "10",  "--seed",  "3",       "--halo", "0.15,3.0",
                                           "--toomre-q", "1.2", "--stars", "largest", "--out",  "e.csv"}
                            << A::Evolve << "" << NoLanguage << "";
    // Each pair is a whole command line and a text its error must contain. Several values lie just
    // past a limit: a halo density of 0.151 is refused while the "evolve" row passes with 0.15.
    // Others have the wrong form, lack a value or belong to another mode.
    const char* const badEvolve[][2] = {
        {"--evolve 0 --out e", "0"},
        {"--evolve -2 --out e", "-2"},
        {"--evolve 101 --out e", "101"},
        {"--evolve ten --out e", "ten"},
        {"--evolve 1", "--out"},
        {"--evolve 1 --halo 0.151,3 --out e", "0.151,3"},
        {"--evolve 1 --halo 0.1,7.5 --out e", "0.1,7.5"},
        {"--evolve 1 --halo 0.1 --out e", "0.1"},
        {"--evolve 1 --halo 0.1,3,1 --out e", "0.1,3,1"},
        {"--evolve 1 --halo 0,1;3 --out e", "0,1;3"},
        {"--evolve 1 --toomre-q 0.99 --out e", "0.99"},
        {"--evolve 1 --toomre-q 2.6 --out e", "2.6"},
        {"--evolve 1 --toomre-q 1,5 --out e", "1,5"},
        {"--evolve 1 --stars all --out e", "all"},
        {"--evolve 1 --halo", "--halo"},
        {"--halo 0.1,3", "--halo"},
        {"--toomre-q 1.5", "--toomre-q"},
        {"--rar --stars start --out e", "--stars"},
        {"--rar --evolve 1 --out e", "--evolve"},
        {"--evolve 1 --fit-all iso --out e", "--fit-all"},
        {"--evolve 1 --rar --out e", "--rar"},
    };
    // The line serves as the row's name and, split at single spaces, as its arguments: "--evolve 1
    // --out" would give three. A value in badEvolve can therefore contain no space. The name goes
    // through "%s" because addRow takes a printf format.
    for (const auto& [line, mentions] : badEvolve)
        QTest::addRow("%s", line) << QString(line).split(' ') << A::Refuse << "" << NoLanguage
                                  << QString(mentions);
}

// Parses one row's arguments and compares only the fields that matter for the expected action. Two
// rows, picked by their names, also have their mode's options checked value by value.
void CommandLineTest::parse() {
    QFETCH(QStringList, arguments);
    QFETCH(CommandLine::Action, action);
    QFETCH(QString, seed);
    QFETCH(int, language);
    QFETCH(QString, errorMentions);
    // The parser expects the program name in front, as in the list QCoreApplication::arguments()
    // returns.
    arguments.prepend("galaxy_rotation");
    const CommandLine command = parseCommandLine(arguments);
    QCOMPARE(command.action, action);
    if (action == CommandLine::Action::Run) {
        // Presence is compared before the value, so that seed 0 and no seed stay distinct:
        // "--seed=0" expects "0" and a filled optional, while an empty cell expects none. The
        // value is compared as text, which holds the full unsigned 64-bit range.
        QCOMPARE(command.seed.has_value(), !seed.isEmpty());
        if (command.seed)
            QCOMPARE(QString::number(*command.seed), seed);
        QCOMPARE(command.language ? int(*command.language) : NoLanguage, language);
    }
    // These checks hang on the row's name. If the row is renamed in parse_data alone, they are
    // skipped without a failure.
    if (QTest::currentDataTag() == QLatin1String("fit-all in full")) {
        QCOMPARE(command.model, QString("mond"));
        QVERIFY(command.publishedPriors);
        // value_or turns a missing list into an empty one, so that the comparison fails with a
        // message and no empty optional is read.
        QCOMPARE(command.free.value_or(QStringList{}), (QStringList{"ydisk", "a0_ms2"}));
        QCOMPARE(command.interpolation, QString("simple"));
        QCOMPARE(command.outPath, QString("b.csv"));
    }
    // Also tied to the row's name. The fallbacks 0 and "" differ from every value expected here,
    // so an option that was not stored shows up as a failed comparison.
    if (QTest::currentDataTag() == QLatin1String("evolve")) {
        QCOMPARE(command.rotations, 10.0);
        QCOMPARE(command.seed.value_or(0), std::uint64_t{3});
        QCOMPARE(command.haloDensity.value_or(0), 0.15);
        QCOMPARE(command.haloCoreRadius.value_or(0), 3.0);
        QCOMPARE(command.toomreQ.value_or(0), 1.2);
        QCOMPARE(command.stars.value_or(""), QString("largest"));
        QCOMPARE(command.outPath, QString("e.csv"));
    }
    // A refusal must name what was wrong and stay on one line; any other action must leave the
    // error empty.
    if (action == CommandLine::Action::Refuse) {
        QVERIFY2(command.error.contains(errorMentions), qPrintable(command.error));
        QVERIFY(!command.error.contains('\n'));
    } else {
        QVERIFY(command.error.isEmpty());
    }
}

// Each row pairs a command line with the language remembered from before, and expects the language
// in which the program then answers. The errors are compared from their first word on, so a change
// of wording in either language has to be made here too.
void CommandLineTest::speaksTheLanguageAskedForOrRemembered_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("remembered");
    QTest::addColumn<QString>("errorStart"); // empty: the command line is good
    QTest::addColumn<int>("textLanguage");
    const int de = int(Language::German);
    const int en = int(Language::English);
    QTest::newRow("German by default") << QStringList{"--seed", "x"} << de << "Ungültiger Startwert" << de;
    // The bad seed comes first, yet the message is in English: the language has to be settled from
    // the whole line before the error is put into words.
    QTest::newRow("--lang en after the fault")
        << QStringList{"--seed", "x", "--lang=en"} << de << "Invalid seed" << en;
    QTest::newRow("English remembered") << QStringList{"--colour"} << en << "Unknown option" << en;
    QTest::newRow("a bad --lang leaves the remembered")
        << QStringList{"--lang", "xx"} << en << "Unknown language for --lang" << en;
    QTest::newRow("--lang fr says which languages there are")
        << QStringList{"--help", "--lang", "fr"} << de
        << "Unbekannte Sprache für --lang: „fr“ (erwartet: de oder en)." << de;
    QTest::newRow("--lang fr, English remembered")
        << QStringList{"--version", "--lang=fr"} << en
        << "Unknown language for --lang: “fr” (expected: de or en)." << en;
    // The unknown "fr" is still the error, but the later "en" decides the language it is told in,
    // although German is remembered.
    QTest::newRow("--lang fr, English named")
        << QStringList{"--lang", "fr", "--help", "--lang", "en"} << de
        << "Unknown language for --lang: “fr” (expected: de or en)." << en;
    QTest::newRow("--lang de over English remembered")
        << QStringList{"--lang", "de", "--seed"} << en << "Option --seed braucht" << de;
    QTest::newRow("help in English") << QStringList{"--lang", "en", "--help"} << de << "" << en;
}

void CommandLineTest::speaksTheLanguageAskedForOrRemembered() {
    QFETCH(QStringList, arguments);
    QFETCH(int, remembered);
    QFETCH(QString, errorStart);
    QFETCH(int, textLanguage);
    arguments.prepend("galaxy_rotation");
    const CommandLine command = parseCommandLine(arguments, Language(remembered));
    // Every string starts with an empty one, so a good command line needs its own check that there
    // is no error at all.
    QVERIFY2(errorStart.isEmpty() ? command.error.isEmpty() : command.error.startsWith(errorStart),
             qPrintable(command.error));
    QCOMPARE(int(command.textLanguage), textLanguage);
    // The usage text is checked for every row, refused ones included, since it must follow the
    // same language as the error.
    const QString usage = usageText("galaxy_rotation", command.textLanguage);
    QVERIFY2(usage.startsWith(textLanguage == int(Language::English) ? "Usage: galaxy_rotation [--seed N]"
                                                                     : "Aufruf: galaxy_rotation [--seed N]"),
             qPrintable(usage));
}

// Walks through the order of precedence: a language asked for wins and is stored, otherwise the
// stored one holds, and with nothing stored it is German. The file lies in a temporary directory,
// so the user's own settings stay untouched.
void CommandLineTest::languageIsRemembered() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath("settings.ini");
    {
        QSettings settings(file, QSettings::IniFormat);
        QCOMPARE(settleLanguage(std::nullopt, settings), Language::German); // nothing stored yet
        QCOMPARE(settleLanguage(Language::English, settings), Language::English);
    }
    {
        QSettings settings(file, QSettings::IniFormat); // the next start
        // No language is asked for this time, so English can only come from what the first block
        // stored. That block's QSettings writes its changes out when it is destroyed, which is why
        // each start has its own scope.
        QCOMPARE(settleLanguage(std::nullopt, settings), Language::English);
        QCOMPARE(settleLanguage(Language::German, settings), Language::German);
        QCOMPARE(settleLanguage(std::nullopt, settings), Language::German);
        settings.setValue("interface/language", "fr"); // edited by hand
        QCOMPARE(settleLanguage(std::nullopt, settings), Language::German);
    }
}

// Checks the seed's wording in both languages, then its place on the info panel. The seed is 2^64
// - 1, whose 20 digits are the most an unsigned 64-bit number can have, so a label with room for
// it has room for every seed.
void CommandLineTest::seedIsShownOnTheInfoPanelAndTheButton() {
    {
        // In English from the start, and back in German after a switch.
        TForm1 english(18446744073709551615ULL, Language::English);
        QCOMPARE(english.language(), Language::English);
        QCOMPARE(english.seedText->text(), QString("Seed of the random generator: 18446744073709551615"));
        english.setLanguage(Language::German);
        QCOMPARE(english.seedText->text(), QString("Startwert des Zufallsgenerators: 18446744073709551615"));
    }
    // Built without a language, this window is expected to show the German text.
    TForm1 form(18446744073709551615ULL);
    form.setMessageSink([](TForm1::MessageKind, const QString&) {});
    const QString expected = "Startwert des Zufallsgenerators: 18446744073709551615";
    QVERIFY2(form.Button1->toolTip().contains(expected), qPrintable(form.Button1->toolTip()));
    QVERIFY(form.seedText);
    QCOMPARE(form.seedText->text(), expected);
    QCOMPARE(form.seedText->parentWidget(), form.Panel2);
    // isHidden asks only whether the label itself was hidden. isVisible would also depend on the
    // window being shown, which this test does not do.
    QVERIFY(!form.seedText->isHidden());
    // Readable in full, beside the close button and below the picture, not over either.
    QVERIFY(form.seedText->fontMetrics().horizontalAdvance(expected) <= form.seedText->width());
    // geometry() is relative to a widget's parent, so these comparisons mean something only
    // between children of the same panel. That the label is a child of Panel2 was checked above.
    QVERIFY(!form.seedText->geometry().intersects(form.Image1->geometry()));
    QVERIFY(!form.seedText->geometry().intersects(form.Button9->geometry()));
    QVERIFY(!form.seedText->geometry().intersects(form.LanguageGerman->geometry()));
    QVERIFY(!form.seedText->geometry().intersects(form.LanguageEnglish->geometry()));
    // The panel's contentsRect is in the panel's own coordinates, the same ones its child's
    // geometry uses, so no mapping is needed.
    QVERIFY(form.Panel2->contentsRect().contains(form.seedText->geometry()));
}

GALAXY_QTEST(CommandLineTest);
#include "test_command_line.moc"
