#pragma once

#include <QString>

#include <optional>

class QSettings;

// The language of the window's texts. German is the program's own; English is chosen on the command
// line and remembered for later starts.
enum class InterfaceLanguage { German, English };

// "de" and "en", as on the command line and in the settings.
QString languageCode(InterfaceLanguage language);
std::optional<InterfaceLanguage> languageFromCode(const QString& code);

// The language of this start: the one given on the command line, which is then remembered, or else the
// remembered one, or else German.
InterfaceLanguage settleLanguage(std::optional<InterfaceLanguage> given, QSettings& settings);
