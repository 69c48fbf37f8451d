/*
 * Computes a table as text in memory and hands it over for writing, with status and progress going
 * to standard error. Whichever mode runHeadless picks, the order is the same: open the output,
 * turn back if that failed, do the work, then commit through finish. Nothing is written to the
 * target while the work runs, so an early return needs no clean-up. optionsFor and
 * modelHasParameter translate the model's name in the same way and have to stay in step.
 */
#include "ui/HeadlessModes.h"

#include "analysis/GalaxyFit.h"
#include "analysis/RadialAcceleration.h"
#include "analysis/SampleFit.h"
#include "analysis/SparcCatalogue.h"
#include "evolution/DiskEvolution.h"
#include "evolution/EvolutionTable.h"
#include "evolution/ModelDisks.h"
#include "ui/ClockSeed.h"
#include "ui/CommandLine.h"
#include "ui/WholeFileOutput.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <set>
#include <sstream>

namespace {

SampleFitOptions optionsFor(const CommandLine& command) {
    SampleFitOptions options;
    const bool mond = command.model == "mond";
    // nfw-lcdm: NFW with the simulations' priors on its concentration and its stellar mass.
    const bool lcdm = command.model == "nfw-lcdm";
    // MOND gets the empty halo, and "nfw-lcdm" looks up the plain "nfw" profile; what sets it
    // apart is the flag on the next line.
    options.Halo = mond ? &noHaloProfile() : haloProfileByKey(lcdm ? "nfw" : command.model.toStdString());
    options.CosmologicalPriors = lcdm;
    options.WithPriors = command.publishedPriors;
    if (command.free) {
        std::vector<std::string> keys;
        for (const QString& key : *command.free)
            keys.push_back(key.toStdString());
        options.Free = keys;
    }
    // An interpolation key that is not recognised falls back to Rar here, without a message.
    if (mond)
        options.Mond = interpolationByKey(command.interpolation.toStdString()).value_or(Interpolation::Rar);
    return options;
}

// Gives the shortest decimal text that reads back as the same double, with a point whatever the
// locale, so 0.1 stays "0.1". The longest such text has 24 characters and fits the buffer; a
// failed conversion would give an empty cell.
std::string number(double value) {
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : std::string();
}

void say(const CommandLine& command, const QString& programName, const char* source,
         const QString& argument = {}) {
    // The German source text is the key for the lookup, so callers pass it untranslated and only
    // mark it with QT_TRANSLATE_NOOP.
    QString text = commandLineText(command.textLanguage, source);
    // Tests for null, not empty: a call without an argument leaves the text alone, while an empty
    // path still replaces %1.
    if (!argument.isNull())
        text = text.arg(argument);
    std::fprintf(stderr, "%s: %s\n", qPrintable(programName), qPrintable(text));
}

const char* const CannotWrite =
    QT_TRANSLATE_NOOP("CommandLine", "Die Datei „%1“ kann nicht geschrieben werden.");

// The table's file is opened before the work: a path that cannot be written is a bad argument like any
// other, said at once with status 2.
std::optional<int> refuseUnwritable(const WholeFileOutput& out, const CommandLine& command,
                                    const QString& programName) {
    // An empty result means carry on. Callers test whether a status is present, not whether it is
    // zero.
    if (out.isOpen())
        return std::nullopt;
    say(command, programName, CannotWrite, command.outPath);
    return CommandLineUsageError;
}

// Puts the finished table in place; status 1 if that fails at the end (the earlier file then stays).
int finish(WholeFileOutput& out, const std::string& text, const CommandLine& command,
           const QString& programName) {
    if (out.commit(text))
        return 0;
    say(command, programName, CannotWrite, command.outPath);
    return 1;
}

int fitAll(const CommandLine& command, const QString& programName) {
    WholeFileOutput out(command.outPath);
    if (const auto refused = refuseUnwritable(out, command, programName))
        return *refused;
    SampleFitOptions options = optionsFor(command);
    if (command.posterior) {
        PosteriorSettings posterior;
        // Without a given number of walkers the default of PosteriorSettings stays.
        posterior.Walkers = command.walkers.value_or(posterior.Walkers);
        posterior.Steps = command.steps;
        // A seed taken from the clock is printed below; passing it back as the seed repeats the
        // run.
        posterior.Seed = command.seed.value_or(clockSeed());
        if (!command.seed)
            say(command, programName, QT_TRANSLATE_NOOP("CommandLine", "Startwert %1."),
                QString::number(posterior.Seed));
        options.Posterior = posterior;
    }
    const std::vector<SampleFitRow> rows = fitSample(options, [&](int done, int total) {
        // Reports every 25th galaxy and the last one: a total of 60 gives 25/60, 50/60 and 60/60.
        if (done % 25 == 0 || done == total)
            say(command, programName, QT_TRANSLATE_NOOP("CommandLine", "%1 Galaxien angepasst."),
                QStringLiteral("%1/%2").arg(done).arg(total));
    });
    std::ostringstream csv;
    writeSampleFitCsv(csv, command.model.toStdString(), rows, command.posterior);
    return finish(out, csv.str(), command, programName);
}

int radialAcceleration(const CommandLine& command, const QString& programName) {
    WholeFileOutput out(command.outPath);
    if (const auto refused = refuseUnwritable(out, command, programName))
        return *refused;
    const std::vector<AccelerationPoint> points = sparcAccelerationPoints(sparcCatalogue());
    const RelationFit fit = fitRelation(points);
    std::ostringstream csv;
    csv << "# " << SparcCredit << "\n";
    csv << "galaxy,r_kpc,gbar_ms2,gbar_err_ms2,gobs_ms2,gobs_err_ms2\n";
    // A galaxy contributes several points, so the set counts each name once for the summary.
    std::set<std::string> galaxies;
    for (const AccelerationPoint& p : points) {
        galaxies.insert(p.Galaxy);
        csv << p.Galaxy << ',' << number(p.RadiusKpc) << ',' << number(p.Baryonic) << ','
            << number(p.BaryonicError) << ',' << number(p.Observed) << ',' << number(p.ObservedError) << '\n';
    }
    // The summary is printed only once the table is in place, so a failed run leaves no figures on
    // standard output.
    if (const int status = finish(out, csv.str(), command, programName); status != 0)
        return status;
    std::printf("galaxies %zu\npoints %zu\ng_dagger_ms2 %s\ng_dagger_err_ms2 %s\nscatter_dex %s\n",
                galaxies.size(), points.size(), number(fit.GDagger).c_str(), number(fit.GDaggerError).c_str(),
                number(fit.ScatterDex).c_str());
    return 0;
}

// The disk of the first galaxy of the seed set in motion; progress after every rotation. Without --seed
// the clock gives one, which is said so that the run can be repeated.
int evolveDisk(const CommandLine& command, const QString& programName) {
    WholeFileOutput out(command.outPath);
    if (const auto refused = refuseUnwritable(out, command, programName))
        return *refused;
    const std::uint64_t seed = command.seed.value_or(clockSeed());
    if (!command.seed)
        say(command, programName, QT_TRANSLATE_NOOP("CommandLine", "Startwert %1."), QString::number(seed));
    auto model = std::make_unique<ModelState>();
    // Only "largest" selects the largest disk; a missing or different value gives the start disk.
    const bool largest = command.stars.value_or("start") == "largest";
    evolution::buildModelDisk(*model, largest ? evolution::ModelDisk::Largest : evolution::ModelDisk::Start,
                              seed);
    evolution::EvolutionSettings settings;
    settings.ToomreQ = command.toomreQ.value_or(settings.ToomreQ);
    // A halo is set only when both values are given; one alone leaves the halo of the default
    // settings.
    if (command.haloDensity && command.haloCoreRadius)
        settings.Halo = HaloParameters{*command.haloDensity, *command.haloCoreRadius};
    // The same seed builds the disk and feeds these draws, so one number repeats the whole run.
    // The model is declared first and therefore outlives the evolution built on it.
    evolution::DiskEvolution disk(*model, settings, evolution::evolutionDraws(seed, 0));
    const std::string table = evolution::evolutionTable(disk, command.rotations, [&](int done, int total) {
        // Progress is counted in tenths of a rotation: with a total of 25, the messages come at
        // 10, 20 and 25 and read 1/2.5, 2/2.5 and 2.5/2.5.
        if (done % 10 == 0 || done == total)
            say(command, programName, QT_TRANSLATE_NOOP("CommandLine", "%1 Umläufe gerechnet."),
                QStringLiteral("%1/%2").arg(done / 10.0).arg(total / 10.0));
    });
    return finish(out, table, command, programName);
}

} // namespace

// Looks first among the galaxy parameters, which are accepted whatever the model, and then among
// those of the model itself. An unknown model therefore still accepts the galaxy parameters but
// nothing else.
bool modelHasParameter(const QString& model, const QString& key) {
    const std::string name = key.toStdString();
    for (int k = 0; k < GalaxyParameterCount; ++k)
        if (galaxyParameterKey(k) == name)
            return true;
    // MOND is answered before the profile lookup because it has no halo, only its acceleration
    // constant.
    if (model == "mond")
        return name == "a0_ms2";
    const HaloProfile* halo = haloProfileByKey(model == "nfw-lcdm" ? "nfw" : model.toStdString());
    if (!halo)
        return false;
    for (const ProfileParameter& p : halo->parameters())
        if (p.Key == name)
            return true;
    return false;
}

int runHeadless(const CommandLine& command, const QString& programName) {
    if (command.action == CommandLine::Action::Evolve)
        return evolveDisk(command, programName);
    // Any action other than Evolve and Rar ends up in fitAll, so a new mode needs its own branch
    // here.
    return command.action == CommandLine::Action::Rar ? radialAcceleration(command, programName)
                                                      : fitAll(command, programName);
}
