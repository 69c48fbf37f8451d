// Any bytes as a command line (arguments split at zero bytes, the first the program's name): the parser
// runs a mode only with what the mode needs, refuses with a message, and never reads out of bounds.
#include "ui/CommandLine.h"

#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// The fits' real parameter lists are not linked here; a stand-in that knows one shared and one model's
// own key lets the parser take both ways.
bool knownParameter(const QString& model, const QString& key) {
    return key == "ydisk" || (model == "mond" && key == "a0_ms2");
}

void check(bool holds) {
    if (!holds)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QStringList arguments;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= size; ++i)
        if (i == size || data[i] == 0) {
            arguments << QString::fromUtf8(reinterpret_cast<const char*>(data) + start,
                                           static_cast<qsizetype>(i - start));
            start = i + 1;
        }

    const CommandLine german = parseCommandLine(arguments, Language::German, knownParameter);
    const CommandLine english = parseCommandLine(arguments, Language::English, knownParameter);
    using Action = CommandLine::Action;
    // The remembered language changes only the words of a refusal, never what the command line asks for.
    check(german.action == english.action && german.seed == english.seed &&
          german.outPath == english.outPath);
    for (const CommandLine& c : {german, english}) {
        check((c.action == Action::Refuse) == !c.error.isEmpty());
        if (c.action == Action::FitAll)
            check(!c.outPath.isEmpty() && !c.model.isEmpty() && (!c.free || !c.free->isEmpty()));
        if (c.action == Action::Rar)
            check(!c.outPath.isEmpty());
        if (c.action == Action::Evolve)
            check(!c.outPath.isEmpty() && c.rotations >= 0.1 && c.rotations <= 100.0);
        if (c.action == Action::Run)
            check(c.outPath.isEmpty() && c.model.isEmpty() && !c.free);
    }
    return 0;
}
