#pragma once

#include <stdexcept>

// Raised where a computation would be an invalid floating-point operation (0/0, the root of a
// negative number). The computing code detects the condition itself and never relies on traps;
// the window catches this at the handler boundary and shows the message in an error box.
class InvalidFloatOperation : public std::runtime_error {
public:
    InvalidFloatOperation() : std::runtime_error("Ungültige Gleitkommaoperation.") {}
};
