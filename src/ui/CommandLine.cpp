#include "ui/CommandLine.h"

#include <QTranslator>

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

// The command line is read before the application exists, so no translator can be installed yet: the
// texts are looked up in the program's translation of the language directly.
QString inLanguage(Language language, const char* source) {
    if (language != Language::German) {
        QTranslator translator;
        if (translator.load(QStringLiteral(":/i18n/galaxy_rotation_") + languageCode(language))) {
            const QString text = translator.translate("CommandLine", source);
            if (!text.isEmpty())
                return text;
        }
    }
    return QString::fromUtf8(source);
}

// The language the last valid --lang names, wherever it stands: "--seed x --lang en" refuses the seed
// in English.
std::optional<Language> languageAsked(const QStringList& arguments) {
    std::optional<Language> asked;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (isQtOptionWithValue(argument)) {
            ++i;
            continue;
        }
        std::optional<Language> named;
        if (argument == "--lang" && i + 1 < arguments.size())
            named = languageFromCode(arguments[++i]);
        else if (argument.startsWith("--lang="))
            named = languageFromCode(argument.mid(7));
        if (named)
            asked = named;
    }
    return asked;
}

} // namespace

CommandLine parseCommandLine(const QStringList& arguments, Language remembered) {
    CommandLine result;
    result.textLanguage = languageAsked(arguments).value_or(remembered);
    const auto refuse = [&result](const char* source, const QString& argument) {
        result.action = CommandLine::Action::Refuse;
        result.error = inLanguage(result.textLanguage, source).arg(argument);
        return result;
    };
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
                    return refuse(QT_TRANSLATE_NOOP("CommandLine", "Option %1 braucht einen Wert."), name);
                value = arguments[++i];
            }
            if (name == "--seed") {
                result.seed = parseSeed(*value);
                if (!result.seed)
                    return refuse(QT_TRANSLATE_NOOP("CommandLine",
                                                    "Ungültiger Startwert für --seed: „%1“ (erwartet: ganze "
                                                    "Zahl von 0 bis 18446744073709551615)."),
                                  *value);
            } else {
                result.language = languageFromCode(*value);
                if (!result.language)
                    return refuse(
                        QT_TRANSLATE_NOOP("CommandLine",
                                          "Unbekannte Sprache für --lang: „%1“ (erwartet: de oder en)."),
                        *value);
            }
            continue;
        }
        // Qt's flags without a value (-reverse, -widgetcount, ...) start with one dash.
        if (argument.startsWith('-') && !argument.startsWith("--") && argument.size() > 1)
            continue;
        return refuse(
            QT_TRANSLATE_NOOP("CommandLine", "Unbekannte Option: „%1“ (--help zeigt die möglichen)."),
            argument);
    }
    return result;
}

QString usageText(const QString& programName, Language language) {
    return inLanguage(
               language,
               QT_TRANSLATE_NOOP(
                   "CommandLine",
                   "Aufruf: %1 [--seed N] [--lang de|en]\n"
                   "Rotationsgeschwindigkeiten in einer Nebelrad: ein Lehrprogramm zur Rotation einer "
                   "Galaxienscheibe.\n"
                   "\n"
                   "  --seed N     Startwert des Zufallsgenerators (ganze Zahl von 0 bis "
                   "18446744073709551615);\n"
                   "               derselbe Startwert baut auf jedem Rechner dieselben Galaxien.\n"
                   "               Ohne ihn kommt der Startwert von der Uhr.\n"
                   "  --lang de|en Sprache der Oberfläche; die Wahl gilt auch für die nächsten Starts.\n"
                   "  --help       Diese Hilfe zeigen.\n"
                   "  --version    Programmname und Version zeigen.\n"))
        .arg(programName);
}

QString versionText() {
    return QStringLiteral("galaxy_rotation (Rotationsgeschwindigkeiten in einer Nebelrad) %1\n")
        .arg(QStringLiteral(GALAXY_PROGRAM_VERSION));
}
