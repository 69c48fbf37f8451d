/*
 * Turns a message's arguments into text and sets them into its German source, one scan from left
 * to right.
 */
#include "platform/UserMessage.h"

std::string argumentText(const UserMessage::Argument& argument) {
    return argument.IsNumber ? std::to_string(argument.Number) : argument.Text;
}

std::string UserMessage::german() const {
    std::vector<std::string> texts;
    for (const Argument& argument : Arguments)
        texts.push_back(argumentText(argument));
    return fillPlaceholders(Source, texts);
}

std::string fillPlaceholders(std::string_view pattern, const std::vector<std::string>& arguments) {
    std::string filled;
    filled.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // Just one digit is read: with the single argument "a" the pattern "%10" gives "a0", and a
        // % at the very end is copied as it is.
        const bool placeholder =
            pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9';
        const std::size_t index = placeholder ? std::size_t(pattern[i + 1] - '1') : 0;
        if (placeholder && index < arguments.size()) {
            filled += arguments[index];
            ++i;
        } else {
            filled += pattern[i];
        }
    }
    return filled;
}
