#pragma once

#include "ui/Language.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

// What the command line asks for. Options with two dashes are the program's own; Qt's own options
// (-platform, -style, ...) pass through untouched, because QApplication reads them itself.
struct CommandLine {
    // FitAll and Rar run without a window: they compute, write a table to outPath and end.
    enum class Action { Run, ShowHelp, ShowVersion, Refuse, FitAll, Rar };

    Action action = Action::Run;
    std::optional<std::uint64_t> seed;
    std::optional<Language> language;
    QString error; // one line, for Refuse

    // --fit-all MODEL [--priors published|none] [--free LIST] [--nu rar|simple|standard] --out FILE
    QString model;                   // iso, nfw, burkert, einasto, none or mond
    bool publishedPriors = false;    // --priors published
    std::optional<QStringList> free; // the parameters --free names
    QString interpolation = "rar";   // --nu, for mond
    QString outPath;                 // --out, for --fit-all and --rar
    // The language of error and of the help: the one --lang names, else the remembered one.
    Language textLanguage = Language::German;
};

// Exit status of a refused command line, as command-line programs use it for a usage error.
constexpr int CommandLineUsageError = 2;

// arguments[0] is the program's name, as in argv; remembered is the language chosen at an earlier start.
CommandLine parseCommandLine(const QStringList& arguments, Language remembered = Language::German);
QString usageText(const QString& programName, Language language = Language::German);
// A text of the context "CommandLine" in a language, read before any translator is installed.
QString commandLineText(Language language, const char* source);
QString versionText();
