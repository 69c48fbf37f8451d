/*
 * Turns the argument list into a CommandLine in two passes: the first settles the language of the
 * messages, the second reads the options from left to right and stops at the first refusal, --help
 * or --version. A value is checked as soon as it is read, while rules between options mostly wait
 * until all arguments are known, so that options may stand before the mode they belong to. The
 * option readers hand a refusal back as an untranslated text with one argument, and
 * parseCommandLine makes the message of it. Help and version texts are built here as well.
 */
#include "ui/CommandLine.h"

#include "model/PseudoIsothermalHalo.h"

#include <QTranslator>

#include <charconv>
#include <string>
#include <utility>

#ifndef GALAXY_PROGRAM_VERSION
#error "GALAXY_PROGRAM_VERSION comes from the project's version in CMake"
#endif

namespace {

// Qt's own options that take the next argument as their value; QApplication removes both.
bool isQtOptionWithValue(const QString& argument) {
    // Both passes skip the value after these names, so in "-title --help" the second word is a
    // title and not a call for help. The match is exact: "-style=x" is not found here and passes
    // later as a one-dash argument.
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
    // The digit test comes first because from_chars alone would stop at the first other character
    // and still report success. Leading zeros are allowed: "007" gives 7.
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    std::uint64_t value = 0;
    // A number that is too large is reported in error and does not wrap: 18446744073709551616, one
    // above the limit, is refused.
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    return value;
}

// The command line is read before the application exists, so no translator can be installed yet: the
// texts are looked up in the program's translation of the language directly.
QString inLanguage(Language language, const char* source) {
    // The source texts are German already, so for German no translation file is loaded.
    if (language != Language::German) {
        QTranslator translator;
        if (translator.load(QStringLiteral(":/i18n/galaxy_rotation_") + languageCode(language))) {
            const QString text = translator.translate("CommandLine", source);
            // An empty result means that the file has no entry for this text. Then, as when the
            // file cannot be loaded, the German source text is returned, so a message is never
            // lost.
            if (!text.isEmpty())
                return text;
        }
    }
    return QString::fromUtf8(source);
}

// The languages that --lang names, wherever it stands: the last known one speaks ("--seed x --lang en"
// refuses the seed in English), and the first unknown one is refused before anything else, --help and
// --version included, so that no answer comes in a language other than the one asked for.
struct LanguagesNamed {
    std::optional<Language> asked;
    // Kept as it was typed, because the refusal quotes it.
    std::optional<QString> unknown;
};

// The second pass reads --lang again and stores the choice; this one only looks ahead. A --lang at
// the very end without a value is passed over here and refused there.
LanguagesNamed languagesNamed(const QStringList& arguments) {
    LanguagesNamed named;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (isQtOptionWithValue(argument)) {
            ++i;
            continue;
        }
        std::optional<QString> code;
        // Both spellings are taken, "--lang en" and "--lang=en"; the 7 is the length of "--lang=".
        if (argument == "--lang" && i + 1 < arguments.size())
            code = arguments[++i];
        else if (argument.startsWith("--lang="))
            code = argument.mid(7);
        if (!code)
            continue;
        // A known code and an unknown one are kept side by side: "--lang xx --lang en" is refused
        // for xx, and the refusal is in English.
        if (const std::optional<Language> language = languageFromCode(*code))
            named.asked = language;
        else if (!named.unknown)
            named.unknown = code;
    }
    return named;
}

const char* const UnknownLanguage =
    QT_TRANSLATE_NOOP("CommandLine", "Unbekannte Sprache für --lang: „%1“ (erwartet: de oder en).");

const char* const ExclusiveModes = QT_TRANSLATE_NOOP(
    "CommandLine",
    "Option %1 schließt die zuvor genannte aus: --fit-all, --rar und --evolve gehen nur einzeln.");

// Whether another headless mode than `mode` was named before.
bool otherModeChosen(const CommandLine& result, CommandLine::Action mode) {
    // Only the three modes count, so the initial Run never conflicts, and naming the same mode
    // twice is allowed.
    const CommandLine::Action a = result.action;
    return a != mode && (a == CommandLine::Action::FitAll || a == CommandLine::Action::Rar ||
                         a == CommandLine::Action::Evolve);
}

// A refusal: the message's source text and the one argument it names.
using Refusal = std::optional<std::pair<const char*, QString>>;

// The comparison with this list is case-sensitive, so "NFW" is refused. The names also stand in
// the refusal of --fit-all and in the help, which have to follow any change here.
const QStringList Models{"iso", "nfw", "nfw-lcdm", "burkert", "einasto", "none", "mond"};

// A decimal number with a point, nothing else, within [low, high].
std::optional<double> numberWithin(const QString& text, double low, double high) {
    bool ok = false;
    const double value = text.trimmed() == text ? text.toDouble(&ok) : 0.0;
    if (!ok || !(value >= low && value <= high))
        return std::nullopt;
    return value;
}

// Takes one value of --evolve's options into the result, or says why it cannot. The limits are those of
// the window's sliders: Toomre's Q 1.0 to 2.5, the particle halo's density and core radius.
Refusal readEvolveOption(const QString& name, const QString& value, CommandLine& result) {
    // Called by readHeadlessOption for the names it does not handle itself. A name unknown here as
    // well returns no refusal and changes nothing.
    if (name == "--evolve") {
        const auto rotations = numberWithin(value, 0.1, 100.0);
        if (!rotations)
            return std::pair{QT_TRANSLATE_NOOP("CommandLine", "Ungültige Zahl der Umläufe für --evolve: „%1“ "
                                                              "(erwartet: 0.1 bis 100)."),
                             value};
        // The mode is set only once the number is valid; up to then the result is untouched.
        result.action = CommandLine::Action::Evolve;
        result.rotations = *rotations;
    } else if (name == "--halo") {
        // "0.05,2" gives two parts. With one part or three, both numbers stay empty and the same
        // refusal follows as for a number out of range; "0.05," fails because its second part is
        // no number.
        const QStringList parts = value.split(',');
        // The limits are slider positions times the size of a step, so they follow the sliders.
        // The refusal below and the help spell the limits out as text and do not follow by
        // themselves.
        const auto density =
            parts.size() == 2 ? numberWithin(parts[0], HaloSliders::DensityMin * HaloSliders::DensityPerStep,
                                             HaloSliders::DensityMax * HaloSliders::DensityPerStep)
                              : std::nullopt;
        const auto core =
            parts.size() == 2
                ? numberWithin(parts[1], HaloSliders::CoreRadiusMin * HaloSliders::CoreRadiusPerStep,
                               HaloSliders::CoreRadiusMax * HaloSliders::CoreRadiusPerStep)
                : std::nullopt;
        if (!density || !core)
            return std::pair{
                QT_TRANSLATE_NOOP("CommandLine",
                                  "Ungültiger Halo für --halo: „%1“ (erwartet: DICHTE,KERNRADIUS "
                                  "mit 0.001 bis 0.15 Sonnenmassen/pc³ und 0.5 bis 7 kpc)."),
                value};
        // Density and core radius are set together or not at all, which is why
        // checkHeadlessCombination needs to look at the density only.
        result.haloDensity = density;
        result.haloCoreRadius = core;
    } else if (name == "--toomre-q") {
        // A bad value leaves the field empty, and the refusal that follows ends the parsing.
        result.toomreQ = numberWithin(value, 1.0, 2.5);
        if (!result.toomreQ)
            return std::pair{
                QT_TRANSLATE_NOOP("CommandLine",
                                  "Ungültiges Toomre-Q für --toomre-q: „%1“ (erwartet: 1.0 bis 2.5)."),
                value};
    } else if (name == "--stars") {
        if (value != "start" && value != "largest")
            return std::pair{
                QT_TRANSLATE_NOOP("CommandLine",
                                  "Unbekannte Scheibe für --stars: „%1“ (erwartet: start oder largest)."),
                value};
        // Stays unset unless the option is given, so that the later check can tell whether --stars
        // was named without --evolve.
        result.stars = value;
    }
    return std::nullopt;
}

// Takes one value of the headless modes' options into the result, or says why it cannot.
Refusal readHeadlessOption(const QString& name, const QString& value, CommandLine& result) {
    if (name == "--fit-all") {
        if (!Models.contains(value))
            return std::pair{QT_TRANSLATE_NOOP("CommandLine",
                                               "Unbekanntes Modell für --fit-all: „%1“ (erwartet: "
                                               "iso, nfw, nfw-lcdm, burkert, einasto, none oder mond)."),
                             value};
        // Whether the other options suit this mode is not asked yet, since some of them may still
        // follow.
        result.action = CommandLine::Action::FitAll;
        result.model = value;
    } else if (name == "--priors") {
        if (value != "published" && value != "none")
            return std::pair{
                QT_TRANSLATE_NOOP("CommandLine",
                                  "Unbekannte Vorgabe für --priors: „%1“ (erwartet: published oder none)."),
                value};
        result.publishedPriors = value == "published";
    } else if (name == "--free") {
        // Empty entries are dropped: "ydisk,,ybul" names two parameters, while "," names none and
        // is refused like a missing value. The names themselves are checked only after the loop,
        // when the model is known.
        result.free = value.split(',', Qt::SkipEmptyParts);
        if (result.free->isEmpty())
            return std::pair{QT_TRANSLATE_NOOP("CommandLine", "Option %1 braucht einen Wert."), name};
    } else if (name == "--nu") {
        if (value != "rar" && value != "simple" && value != "standard")
            return std::pair{QT_TRANSLATE_NOOP("CommandLine",
                                               "Unbekannte Interpolationsfunktion für --nu: „%1“ "
                                               "(erwartet: rar, simple oder standard)."),
                             value};
        result.interpolation = value;
    } else if (name == "--walkers" || name == "--steps") {
        bool ok = false;
        const int number = value.toInt(&ok);
        const bool walkers = name == "--walkers";
        // One branch serves both options, and walkers picks the range, the message and the field.
        // 32 walkers pass, 33 fail as an odd number, and 50 steps fail as too few.
        if (!ok ||
            (walkers ? number < 4 || number > 1000 || number % 2 != 0 : number < 100 || number > 1000000))
            return std::pair{
                walkers ? QT_TRANSLATE_NOOP("CommandLine", "Ungültige Zahl der Walker für --walkers: „%1“ "
                                                           "(erwartet: gerade Zahl von 4 bis 1000).")
                        : QT_TRANSLATE_NOOP("CommandLine", "Ungültige Zahl der Schritte für --steps: „%1“ "
                                                           "(erwartet: 100 bis 1000000)."),
                value};
        (walkers ? result.walkers : result.steps) = number;
    } else if (name == "--out") {
        // "--out=" arrives here as an empty value. It has to be refused, because an empty outPath
        // later means that the option was not given.
        if (value.isEmpty())
            return std::pair{QT_TRANSLATE_NOOP("CommandLine", "Option %1 braucht einen Wert."), name};
        result.outPath = value;
    } else {
        return readEvolveOption(name, value, result);
    }
    return std::nullopt;
}

// The headless modes' options belong to their mode: --out to --fit-all, --rar or --evolve, --halo,
// --toomre-q and --stars to --evolve, the others to --fit-all, --nu to its MOND model; and a mode needs
// its output file.
Refusal checkHeadlessCombination(const CommandLine& result, ParameterCheck hasParameter) {
    // Runs once all arguments are read. The rules are tried in turn and the first one broken gives
    // the message, so the order decides which option a user with several mistakes hears of.
    const bool fitAll = result.action == CommandLine::Action::FitAll;
    const bool rar = result.action == CommandLine::Action::Rar;
    const bool evolve = result.action == CommandLine::Action::Evolve;
    if ((fitAll || rar || evolve) && result.outPath.isEmpty())
        return std::pair{QT_TRANSLATE_NOOP("CommandLine", "%1 braucht --out DATEI."),
                         fitAll ? QStringLiteral("--fit-all")
                                : (rar ? QStringLiteral("--rar") : QStringLiteral("--evolve"))};
    if (!fitAll && !rar && !evolve && !result.outPath.isEmpty())
        return std::pair{
            QT_TRANSLATE_NOOP("CommandLine", "Option %1 gilt nur mit --fit-all, --rar oder --evolve."),
            QStringLiteral("--out")};
    // One message names one option: --halo before --toomre-q, and --toomre-q before --stars.
    if (!evolve && (result.haloDensity || result.toomreQ || result.stars))
        return std::pair{QT_TRANSLATE_NOOP("CommandLine", "Option %1 gilt nur mit --evolve."),
                         result.haloDensity
                             ? QStringLiteral("--halo")
                             : (result.toomreQ ? QStringLiteral("--toomre-q") : QStringLiteral("--stars"))};
    // Priors and interpolation have no unset state and are compared with their defaults, so an
    // explicit "--priors none" or "--nu rar" counts as not given.
    if (!fitAll && (result.publishedPriors || result.free || result.interpolation != "rar"))
        return std::pair{
            QT_TRANSLATE_NOOP("CommandLine", "Option %1 gilt nur mit --fit-all."),
            result.free ? QStringLiteral("--free")
                        : (result.publishedPriors ? QStringLiteral("--priors") : QStringLiteral("--nu"))};
    if (!fitAll && result.posterior)
        return std::pair{QT_TRANSLATE_NOOP("CommandLine", "Option %1 gilt nur mit --fit-all."),
                         QStringLiteral("--posterior")};
    // With --posterior set, the rule above has already made sure of --fit-all, so the mode need
    // not be tested again. "--fit-all nfw --steps 500 --out a.csv" ends here because --posterior
    // is missing.
    if (!result.posterior && (result.walkers || result.steps))
        return std::pair{QT_TRANSLATE_NOOP("CommandLine", "Option %1 gilt nur mit --posterior."),
                         result.walkers ? QStringLiteral("--walkers") : QStringLiteral("--steps")};
    // The default "rar" passes with every model; any other choice needs mond.
    if (fitAll && result.model != "mond" && result.interpolation != "rar")
        return std::pair{QT_TRANSLATE_NOOP("CommandLine", "Option %1 gilt nur mit --fit-all mond."),
                         QStringLiteral("--nu")};
    // Each name is put to the check handed in by the caller, and the first one the model lacks is
    // quoted in the refusal.
    if (fitAll && result.free) {
        for (const QString& key : *result.free)
            if (!hasParameter(result.model, key))
                return std::pair{QT_TRANSLATE_NOOP("CommandLine",
                                                   "Unbekannter Parameter in --free: „%1“ (das Modell "
                                                   "hat ihn nicht)."),
                                 key};
    }
    return std::nullopt;
}

} // namespace

CommandLine parseCommandLine(const QStringList& arguments, Language remembered, ParameterCheck hasParameter) {
    CommandLine result;
    // Has to come before the loop, since every refusal below is worded in textLanguage.
    const LanguagesNamed languages = languagesNamed(arguments);
    result.textLanguage = languages.asked.value_or(remembered);
    // Works on the shared result but returns a copy of it, so callers can return the call
    // directly. Fields read before the refusal keep their values; only action and error count
    // then.
    const auto refuse = [&result](const char* source, const QString& argument) {
        result.action = CommandLine::Action::Refuse;
        result.error = inLanguage(result.textLanguage, source).arg(argument);
        return result;
    };
    if (languages.unknown)
        return refuse(UnknownLanguage, *languages.unknown);
    // Starts at 1 to leave out the program's name.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (isQtOptionWithValue(argument)) {
            ++i;
            continue;
        }
        // Ends the parsing at once: what follows is not checked, and neither are the rules between
        // options. A mistake that stands before --help is still refused first.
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
        // Only the first equals sign separates, so "--out=a=b.csv" gives the path "a=b.csv".
        // Arguments with one dash are not split.
        if (const qsizetype equals = argument.indexOf('='); argument.startsWith("--") && equals > 0) {
            name = argument.left(equals);
            value = argument.mid(equals + 1);
        }
        // The flags without a value are compared as a whole argument. "--posterior=1" therefore
        // matches nothing here and ends as an unknown option.
        if (argument == "--posterior") {
            result.posterior = true;
            continue;
        }
        if (argument == "--rar") {
            if (otherModeChosen(result, CommandLine::Action::Rar))
                return refuse(ExclusiveModes, argument);
            result.action = CommandLine::Action::Rar;
            continue;
        }
        // Comes before the value is read: "--rar --evolve 500" is refused for its two modes and
        // not for the number 500.
        if ((name == "--fit-all" && otherModeChosen(result, CommandLine::Action::FitAll)) ||
            (name == "--evolve" && otherModeChosen(result, CommandLine::Action::Evolve)))
            return refuse(ExclusiveModes, name);
        // This list and the branches of readHeadlessOption and readEvolveOption belong together. A
        // new option missing here is refused as unknown, and one listed here without a branch is
        // accepted without any effect.
        if (name == "--fit-all" || name == "--priors" || name == "--free" || name == "--nu" ||
            name == "--out" || name == "--evolve" || name == "--halo" || name == "--toomre-q" ||
            name == "--stars" || name == "--walkers" || name == "--steps") {
            if (!value) {
                if (i + 1 >= arguments.size())
                    return refuse(QT_TRANSLATE_NOOP("CommandLine", "Option %1 braucht einen Wert."), name);
                // Moving i along keeps the loop from reading the value as an option of its own.
                value = arguments[++i];
            }
            // The pair holds the message's source text first and then the argument to quote, which
            // is usually the value but the option's name where a value is missing.
            if (const auto refused = readHeadlessOption(name, *value, result)) {
                result.action = CommandLine::Action::Refuse;
                result.error = inLanguage(result.textLanguage, refused->first).arg(refused->second);
                return result;
            }
            continue;
        }
        // These two are kept apart from the list above because they are valid with a window as
        // well as without one.
        if (name == "--seed" || name == "--lang") {
            if (!value) {
                if (i + 1 >= arguments.size())
                    return refuse(QT_TRANSLATE_NOOP("CommandLine", "Option %1 braucht einen Wert."), name);
                value = arguments[++i];
            }
            if (name == "--seed") {
                result.seed = parseSeed(*value);
                // Tests whether there is a seed, not what it is, so "--seed 0" is accepted.
                if (!result.seed)
                    return refuse(QT_TRANSLATE_NOOP("CommandLine",
                                                    "Ungültiger Startwert für --seed: „%1“ (erwartet: ganze "
                                                    "Zahl von 0 bis 18446744073709551615)."),
                                  *value);
            } else {
                // Stays empty without --lang, unlike textLanguage, so a choice made now can be
                // told from the remembered one.
                result.language = languageFromCode(*value);
                if (!result.language)
                    return refuse(UnknownLanguage, *value);
            }
            continue;
        }
        // Qt's flags without a value (-reverse, -widgetcount, ...) start with one dash.
        if (argument.startsWith('-') && !argument.startsWith("--") && argument.size() > 1)
            continue;
        // What is left is an unknown option with two dashes, a single "-" or a word without a
        // dash.
        return refuse(
            QT_TRANSLATE_NOOP("CommandLine", "Unbekannte Option: „%1“ (--help zeigt die möglichen)."),
            argument);
    }
    // Only now are the mode, its output file and all options known, in whatever order they were
    // given.
    if (const auto refused = checkHeadlessCombination(result, hasParameter)) {
        result.action = CommandLine::Action::Refuse;
        result.error = inLanguage(result.textLanguage, refused->first).arg(refused->second);
    }
    return result;
}

QString commandLineText(Language language, const char* source) {
    return inLanguage(language, source);
}

// The whole help is one source text and is looked up as such: after any change to it the old
// translation no longer matches and the German text appears. Limits and defaults are written out
// here and must be kept equal to those the option readers use. The one arg call fills in the
// program's name at every %1.
QString usageText(const QString& programName, Language language) {
    return inLanguage(
               language,
               QT_TRANSLATE_NOOP(
                   "CommandLine",
                   "Aufruf: %1 [--seed N] [--lang de|en]\n"
                   "       %1 --fit-all MODELL [--priors published|none] [--free LISTE] --out DATEI.csv\n"
                   "          [--posterior [--walkers N] [--steps N] [--seed N]]\n"
                   "       %1 --rar --out DATEI.csv\n"
                   "       %1 --evolve UMLÄUFE [--seed N] [--halo DICHTE,KERNRADIUS] [--toomre-q Q]\n"
                   "          [--stars start|largest] --out DATEI.csv\n"
                   "Rotationsgeschwindigkeiten in einer Nebelrad: ein Lehrprogramm zur Rotation einer "
                   "Galaxienscheibe.\n"
                   "\n"
                   "  --seed N     Startwert des Zufallsgenerators (ganze Zahl von 0 bis "
                   "18446744073709551615);\n"
                   "               derselbe Startwert baut auf jedem Rechner dieselben Galaxien.\n"
                   "               Ohne ihn kommt der Startwert von der Uhr.\n"
                   "  --lang de|en Sprache der Oberfläche; die Wahl gilt auch für die nächsten Starts.\n"
                   "  --help       Diese Hilfe zeigen.\n"
                   "  --version    Programmname und Version zeigen.\n"
                   "\n"
                   "Ohne Fenster, für vorbereitetes Material (Daten: SPARC, Lelli, McGaugh & Schombert "
                   "2016):\n"
                   "  --fit-all MODELL --out DATEI.csv  ein Modell an alle 175 SPARC-Galaxien anpassen;\n"
                   "               MODELL: iso, nfw, nfw-lcdm, burkert, einasto, none oder mond;\n"
                   "               nfw-lcdm: NFW mit den Vorgaben der Simulationen (Konzentration–Masse\n"
                   "               nach Dutton & Macciò 2014, Sternmasse–Halomasse nach Moster et al. "
                   "2013).\n"
                   "    --priors published|none  die Vorgaben der veröffentlichten Anpassungen (Standard: "
                   "none)\n"
                   "    --free LISTE   freie Parameter, durch Kommas getrennt (ydisk, ybul, distance_mpc,\n"
                   "                   inclination_deg und die des Modells)\n"
                   "    --nu rar|simple|standard  Interpolationsfunktion für mond (Standard: rar)\n"
                   "    --posterior    nach der Anpassung die Posterior jeder Galaxie mit einem Ensemble-"
                   "Sampler\n"
                   "                   (Streckzug wie emcee) abtasten: Mediane, NAME_err = (p84 − p16)/2 "
                   "und\n"
                   "                   nach status NAME_p16, NAME_p84, acceptance, autocorr_steps, "
                   "chain_ok.\n"
                   "                   Verworfen werden die ersten fünf Autokorrelationszeiten (höchstens "
                   "die\n"
                   "                   halbe Kette).\n"
                   "      --walkers N  Zahl der Walker, gerade (Standard: 32)\n"
                   "      --steps N    Schritte je Walker (Standard: bis 50 Autokorrelationszeiten nach "
                   "dem\n"
                   "                   Verwerfen, höchstens 20000; chain_ok = 0, wenn das nicht "
                   "reicht)\n"
                   "      --seed N     Startwert; jede Galaxie zieht aus einem eigenen Strom, dieselbe\n"
                   "                   Zahl gibt dieselbe Datei\n"
                   "  --rar --out DATEI.csv  die Punkte der radialen Beschleunigungsrelation schreiben.\n"
                   "  --evolve UMLÄUFE --out DATEI.csv  die Modellscheibe unter ihrer eigenen Schwerkraft "
                   "bewegen;\n"
                   "               je Zehntel Umlauf eine Zeile: t_myr,rotations,a2,energy_error,\n"
                   "               angular_momentum_error (ein Umlauf: bei zwei Skalenlängen).\n"
                   "    --halo DICHTE,KERNRADIUS  ein fester Halo (0.001 bis 0.15 Sonnenmassen/pc³, 0.5 bis\n"
                   "                   7 kpc); ohne ihn bewegt sich die Scheibe allein\n"
                   "    --toomre-q Q   Toomres Q der Scheibe, 1.0 bis 2.5 (Standard: 1.2)\n"
                   "    --stars start|largest  die Scheibe des Programmstarts (Standard) oder die größte\n"))
        .arg(programName);
}

// The macro must expand to a string literal, since QStringLiteral takes nothing else. This text is
// not translated.
QString versionText() {
    return QStringLiteral("galaxy_rotation (Rotationsgeschwindigkeiten in einer Nebelrad) %1\n")
        .arg(QStringLiteral(GALAXY_PROGRAM_VERSION));
}
