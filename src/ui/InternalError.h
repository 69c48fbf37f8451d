#pragma once

#include <QString>

#include <exception>

// An exception that reaches the handler boundary without being one of the program's own failures
// is a fault in the program. The user gets a sentence in the interface's language (the library's own
// English text would say nothing to a pupil); the type and text go to standard error, where a bug report
// can pick them up.
QString internalErrorMessage(const std::exception* error);
void reportInternalError(const std::exception* error);
