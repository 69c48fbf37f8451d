#pragma once

#include <QString>

struct UserMessage;

// A message built in the core, in the language of the installed translator: its source translated,
// then its arguments filled in.
QString translatedMessage(const UserMessage& message);
