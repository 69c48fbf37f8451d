#include "ui/CommandLine.h"
#include "ui/HeadlessModes.h"
#include "ui/Language.h"
#include "ui/Unit1.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QSettings>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv) {
    // Read before the window system is reached, so --help and --version work without a display.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const QString programName = QFileInfo(arguments.value(0, "galaxy_rotation")).fileName();
    // The remembered language speaks on the command line too, unless --lang names another.
    QSettings settings(SettingsOrganization, SettingsApplication);
    const CommandLine command = parseCommandLine(arguments, settleLanguage(std::nullopt, settings));
    switch (command.action) {
    case CommandLine::Action::ShowHelp:
        std::fputs(qPrintable(usageText(programName, command.textLanguage)), stdout);
        return 0;
    case CommandLine::Action::ShowVersion:
        std::fputs(qPrintable(versionText()), stdout);
        return 0;
    case CommandLine::Action::Refuse:
        std::fprintf(stderr, "%s: %s\n", qPrintable(programName), qPrintable(command.error));
        return CommandLineUsageError;
    case CommandLine::Action::FitAll:
    case CommandLine::Action::Rar:
    case CommandLine::Action::Evolve:
        return runHeadless(command, programName);
    case CommandLine::Action::Run:
        break;
    }

    QCoreApplication::setOrganizationName("galaxy-rotation");
    QCoreApplication::setApplicationName("galaxy-rotation");
    QApplication app(argc, argv);
    // The installed desktop file and icon, so desktops group the window under the program's entry.
    QGuiApplication::setDesktopFileName("galaxy-rotation");
    const Language language = settleLanguage(command.language, settings);
    // The info panel is the first screen: what it covers is made when it closes.
    TForm1 form(command.seed, language, nullptr, TForm1::HiddenWork::WhenFirstNeeded);
    form.showMaximized();
    // Finding the icon walks the icon themes' folders, a tenth of the start-up's work: it is looked up once
    // the window is on its way to the screen, and the window takes it up when it comes.
    QTimer::singleShot(0, [] { QApplication::setWindowIcon(QIcon::fromTheme("galaxy-rotation")); });
    return app.exec();
}
