#pragma once

#include <QtGlobal>

#include <stdexcept>

// Raised where a computation would be an invalid floating-point operation (0/0, the root of a
// negative number). The computing code detects the condition itself and never relies on traps;
// the window catches this at the handler boundary and shows the message in an error box.
class InvalidFloatOperation : public std::runtime_error {
public:
    // The platform's message; the window shows its translation.
    static constexpr const char* Message =
        QT_TRANSLATE_NOOP("InvalidFloatOperation", "Ungültige Gleitkommaoperation.");

    InvalidFloatOperation() : std::runtime_error(Message) {}
};
