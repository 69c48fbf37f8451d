#pragma once

#include <QString>

#include <optional>

// The languages of the interface. German is the source text of every string; English is a translation.
enum class Language { German, English };

// Where the choice is remembered between runs: QSettings(SettingsOrganization, SettingsApplication),
// key SettingsLanguageKey, value the language's code.
inline constexpr const char* SettingsOrganization = "GalaxyRotation";
inline constexpr const char* SettingsApplication = "galaxy_rotation";
inline constexpr const char* SettingsLanguageKey = "language";

// "de" or "en".
QString languageCode(Language language);
// The language of a code as the command line or the settings give it; nothing for an unknown code.
std::optional<Language> languageFromCode(const QString& code);

class QSettings;

// The language of this start: the one given (on the command line), which is then remembered, or else
// the remembered one, or else German. A value edited by hand that is no known code counts as German.
Language settleLanguage(std::optional<Language> given, QSettings& settings);

// Remembers the choice for the next start.
void storeLanguage(Language language);
