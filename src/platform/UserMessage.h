#pragma once

#include <QtGlobal>

#include <string>
#include <string_view>
#include <vector>

// A message for the user, built in the core where the fault is found. Its source text is German with
// placeholders %1 … %9 and is marked for the translation tools with QT_TRANSLATE_NOOP in Context; the
// arguments stay apart (numbers as numbers), so the window can translate the source and fill them in
// where the other language's sentence needs them.
struct UserMessage {
    // A number (a line, a count) or a text (a file name, a field as it stands in the file).
    struct Argument {
        Argument(long long number) : IsNumber(true), Number(number) {}
        Argument(std::string text) : Text(std::move(text)) {}
        bool IsNumber = false;
        long long Number = 0;
        std::string Text;
    };

    UserMessage(const char* context, const char* source, std::vector<Argument> arguments = {})
        : Context(context), Source(source), Arguments(std::move(arguments)) {}

    const char* Context;
    const char* Source;
    std::vector<Argument> Arguments;

    // The German text: the source with its arguments filled in.
    std::string german() const;
};

// A number or a text as it is filled into a message.
std::string argumentText(const UserMessage::Argument& argument);

// Replaces each %1 … %9 in the pattern by its argument in one pass, so an argument that itself holds
// "%2" (a file name) stays as it is; a placeholder without an argument stays in the text.
std::string fillPlaceholders(std::string_view pattern, const std::vector<std::string>& arguments);

// Carried by the core's exceptions whose what() is a message for the user.
class CarriesUserMessage {
public:
    explicit CarriesUserMessage(UserMessage message) : message_(std::move(message)) {}
    virtual ~CarriesUserMessage() = default;
    const UserMessage& userMessage() const { return message_; }

private:
    UserMessage message_;
};
