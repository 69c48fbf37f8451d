#pragma once

#include <QString>

#include <exception>

// An exception that reaches the handler boundary without being one of the program's own failures
// is a fault in the program. The user gets a German message with the library's text after the
// colon; the type and text go to standard error, where a bug report can pick them up.
QString internalErrorMessage(const std::exception* error);
void reportInternalError(const std::exception* error);
