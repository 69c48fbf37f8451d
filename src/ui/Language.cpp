/*
 * Maps languages to their stored codes and back, and settles a start's language from the given or
 * the remembered one; storeLanguage saves through the same path.
 */
#include "ui/Language.h"

#include <QSettings>

QString languageCode(Language language) {
    return language == Language::English ? QStringLiteral("en") : QStringLiteral("de");
}

std::optional<Language> languageFromCode(const QString& code) {
    if (code == QLatin1String("de"))
        return Language::German;
    if (code == QLatin1String("en"))
        return Language::English;
    return std::nullopt;
}

Language settleLanguage(std::optional<Language> given, QSettings& settings) {
    if (given) {
        settings.setValue(SettingsLanguageKey, languageCode(*given));
        settings.sync();
        return *given;
    }
    // A missing key reads as an empty string, which is no known code, so a first start gets German
    // too.
    return languageFromCode(settings.value(SettingsLanguageKey).toString()).value_or(Language::German);
}

void storeLanguage(Language language) {
    QSettings settings(SettingsOrganization, SettingsApplication);
    settleLanguage(language, settings);
}
