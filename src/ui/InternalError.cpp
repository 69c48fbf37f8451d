#include "ui/InternalError.h"

#include "platform/UserMessage.h"
#include "ui/UserMessageText.h"

#include <QCoreApplication>

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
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
    // A guard of the core that should never fire may still say in words what it found.
    const auto* carrier = dynamic_cast<const CarriesUserMessage*>(error);
    const QString detail = carrier ? translatedMessage(carrier->userMessage())
                           : error ? QString::fromUtf8(error->what())
                                   : QCoreApplication::translate("InternalError", "unbekannte Ausnahme");
    return QCoreApplication::translate("InternalError", "Interner Fehler: %1").arg(detail);
}

void reportInternalError(const std::exception* error) {
    const std::string type = describe(error);
    std::fprintf(stderr, "%s: internal error: %s: %s\n", qPrintable(QCoreApplication::applicationName()),
                 type.c_str(), error ? error->what() : "(no message)");
    std::fflush(stderr);
}
