#include "ui/InternalError.h"

#include "platform/LoadedModule.h"
#include "platform/UserMessage.h"
#include "ui/UserMessageText.h"

#include <QCoreApplication>

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <typeinfo>

namespace {

// What a user or a bug report can name the exception by; null stands for one that is no std::exception.
std::string describe(const std::exception* error) {
    if (!error)
        return "an exception of unknown type";
    const char* mangled = typeid(*error).name();
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
    return status == 0 && readable ? readable.get() : mangled;
}

} // namespace

QString internalErrorMessage(const std::exception* error) {
    // A guard of the core that should never fire may still say in words what it found. Any other
    // library's what() is English and means nothing to a pupil: the box says in the interface's
    // language what happened, and reportInternalError keeps the library's words for a bug report.
    const auto* carrier = dynamic_cast<const CarriesUserMessage*>(error);
    const auto* missingPart = dynamic_cast<const ModuleError*>(error);
    const QString detail =
        carrier ? translatedMessage(carrier->userMessage())
        : missingPart
            ? QCoreApplication::translate("InternalError",
                                          "Ein Teil des Programms fehlt oder ist beschädigt (%1). Bitte "
                                          "installieren Sie das Programm neu. Was bis hierher berechnet "
                                          "wurde, bleibt.")
                  .arg(QString::fromStdString(missingPart->fileName()))
        : dynamic_cast<const std::bad_alloc*>(error)
            ? QCoreApplication::translate("InternalError",
                                          "Der Arbeitsspeicher reicht für diesen Schritt nicht aus. Was bis "
                                          "hierher berechnet wurde, bleibt.")
            : QCoreApplication::translate("InternalError",
                                          "Das Programm ist auf einen Fehler in sich selbst gestoßen; die "
                                          "Einzelheiten stehen in der Fehlerausgabe. Was bis hierher "
                                          "berechnet wurde, bleibt.");
    return QCoreApplication::translate("InternalError", "Interner Fehler: %1").arg(detail);
}

void reportInternalError(const std::exception* error) {
    const std::string type = describe(error);
    std::fprintf(stderr, "%s: internal error: %s: %s\n", qPrintable(QCoreApplication::applicationName()),
                 type.c_str(), error ? error->what() : "(no message)");
    std::fflush(stderr);
}
