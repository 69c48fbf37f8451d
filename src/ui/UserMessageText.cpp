/*
 * The pattern is looked up with its placeholders still in it, since translations are keyed by the
 * source text and filled-in values would not match.
 */
#include "ui/UserMessageText.h"

#include "platform/UserMessage.h"

#include <QCoreApplication>

QString translatedMessage(const UserMessage& message) {
    const std::string pattern = QCoreApplication::translate(message.Context, message.Source).toStdString();
    std::vector<std::string> arguments;
    for (const UserMessage::Argument& argument : message.Arguments)
        arguments.push_back(argumentText(argument));
    return QString::fromStdString(fillPlaceholders(pattern, arguments));
}
