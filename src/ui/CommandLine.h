#pragma once

#include "ui/HeadlessModes.h"
#include "ui/Language.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

// What the command line asks for. Options with two dashes are the program's own; Qt's own options
// (-platform, -style, ...) pass through untouched, because QApplication reads them itself.
struct CommandLine {
    // FitAll, Rar and Evolve run without a window: they compute, write a table to outPath and end.
    enum class Action { Run, ShowHelp, ShowVersion, Refuse, FitAll, Rar, Evolve };

    Action action = Action::Run;
    std::optional<std::uint64_t> seed;
    std::optional<Language> language;
    QString error; // one line, for Refuse

    // --fit-all MODEL [--priors published|none] [--free LIST] [--nu rar|simple|standard] --out FILE
    QString model;                   // iso, nfw, burkert, einasto, none or mond
    bool publishedPriors = false;    // --priors published
    std::optional<QStringList> free; // the parameters --free names
    QString interpolation = "rar";   // --nu, for mond
    // --posterior [--walkers N] [--steps N] (and --seed): each galaxy's posterior sampled after its fit.
    bool posterior = false;
    std::optional<int> walkers; // even, 4 .. 1000
    std::optional<int> steps;   // 100 .. 1000000; unset: until the chain is long enough, capped
    QString outPath;            // --out, for --fit-all, --rar and --evolve

    // --evolve ROTATIONS [--halo RHO,RC] [--toomre-q Q] [--stars start|largest] --out FILE (and --seed)
    double rotations = 0.0;               // 0.1 .. 100
    std::optional<double> haloDensity;    // --halo: solar masses per pc^3, within the halo slider's range
    std::optional<double> haloCoreRadius; // kpc, within the core radius slider's range
    std::optional<double> toomreQ;        // 1.0 .. 2.5, as the window's slider; 1.2 when not given
    std::optional<QString> stars;         // start or largest; start when not given
    // The language of error and of the help: the one --lang names, else the remembered one.
    Language textLanguage = Language::German;
};

// Exit status of a refused command line, as command-line programs use it for a usage error.
constexpr int CommandLineUsageError = 2;

// Whether a model of --fit-all has a parameter of this column name (for --free).
using ParameterCheck = bool (*)(const QString& model, const QString& key);

// arguments[0] is the program's name, as in argv; remembered is the language chosen at an earlier start.
// The parser asks hasParameter about the models' parameters, so it builds without the fits behind them.
CommandLine parseCommandLine(const QStringList& arguments, Language remembered = Language::German,
                             ParameterCheck hasParameter = modelHasParameter);
QString usageText(const QString& programName, Language language = Language::German);
// A text of the context "CommandLine" in a language, read before any translator is installed.
QString commandLineText(Language language, const char* source);
QString versionText();
