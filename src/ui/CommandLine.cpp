#include "ui/CommandLine.h"

#include <QCoreApplication>

#include <charconv>
#include <string>

#ifndef GALAXY_PROGRAM_VERSION
#error "GALAXY_PROGRAM_VERSION comes from the project's version in CMake"
#endif

namespace {

// Qt's own options that take the next argument as their value; QApplication removes both.
bool isQtOptionWithValue(const QString& argument) {
    static const QStringList withValue{"-platform",      "-platformpluginpath",
                                       "-platformtheme", "-plugin",
                                       "-qmljsdebugger", "-qwindowgeometry",
                                       "-qwindowicon",   "-qwindowtitle",
                                       "-session",       "-style",
                                       "-stylesheet",    "-display",
                                       "-geometry",      "-title",
                                       "-name"};
    return withValue.contains(argument);
}

// A decimal number from 0 to 2^64 - 1, digits only: no sign, no blanks, no other base.
std::optional<std::uint64_t> parseSeed(const QString& text) {
    const std::string digits = text.toStdString();
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    return value;
}

CommandLine refuse(const QString& error) {
    CommandLine result;
    result.action = CommandLine::Action::Refuse;
    result.error = error;
    return result;
}

} // namespace

CommandLine parseCommandLine(const QStringList& arguments) {
    CommandLine result;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (isQtOptionWithValue(argument)) {
            ++i;
            continue;
        }
        if (argument == "--help" || argument == "-h") {
            result.action = CommandLine::Action::ShowHelp;
            return result;
        }
        if (argument == "--version") {
            result.action = CommandLine::Action::ShowVersion;
            return result;
        }
        // "--seed N" and "--seed=N" alike.
        QString name = argument;
        std::optional<QString> value;
        if (const qsizetype equals = argument.indexOf('='); argument.startsWith("--") && equals > 0) {
            name = argument.left(equals);
            value = argument.mid(equals + 1);
        }
        if (name == "--seed" || name == "--lang") {
            if (!value) {
                if (i + 1 >= arguments.size())
                    return refuse(QCoreApplication::translate("CommandLine", "Option %1 braucht einen Wert.")
                                      .arg(name));
                value = arguments[++i];
            }
            if (name == "--seed") {
                result.seed = parseSeed(*value);
                if (!result.seed)
                    return refuse(QCoreApplication::translate(
                                      "CommandLine",
                                      "Ungültiger Startwert für --seed: „%1“ (erwartet: ganze Zahl von 0 bis "
                                      "18446744073709551615).")
                                      .arg(*value));
            } else {
                result.language = languageFromCode(*value);
                if (!result.language)
                    return refuse(
                        QCoreApplication::translate(
                            "CommandLine", "Unbekannte Sprache für --lang: „%1“ (erwartet: de oder en).")
                            .arg(*value));
            }
            continue;
        }
        // Qt's flags without a value (-reverse, -widgetcount, ...) start with one dash.
        if (argument.startsWith('-') && !argument.startsWith("--") && argument.size() > 1)
            continue;
        return refuse(QCoreApplication::translate("CommandLine",
                                                  "Unbekannte Option: „%1“ (--help zeigt die möglichen).")
                          .arg(argument));
    }
    return result;
}

QString usageText(const QString& programName) {
    return QCoreApplication::translate(
               "CommandLine",
               "Aufruf: %1 [--seed N] [--lang de|en]\n"
               "Rotationsgeschwindigkeiten in einer Nebelrad: ein Lehrprogramm zur Rotation einer "
               "Galaxienscheibe.\n"
               "\n"
               "  --seed N     Startwert des Zufallsgenerators (ganze Zahl von 0 bis 18446744073709551615);\n"
               "               derselbe Startwert baut auf jedem Rechner dieselben Galaxien.\n"
               "               Ohne ihn kommt der Startwert von der Uhr.\n"
               "  --lang de|en Sprache der Oberfläche; die Wahl gilt auch für die nächsten Starts.\n"
               "  --help       Diese Hilfe zeigen.\n"
               "  --version    Programmname und Version zeigen.\n")
        .arg(programName);
}

QString versionText() {
    return QStringLiteral("galaxy_rotation (Rotationsgeschwindigkeiten in einer Nebelrad) %1\n")
        .arg(QStringLiteral(GALAXY_PROGRAM_VERSION));
}
