#include "ui/InterfaceLanguage.h"

#include <QSettings>

namespace {
const QString LanguageKey = QStringLiteral("interface/language");
}

QString languageCode(InterfaceLanguage language) {
    return language == InterfaceLanguage::English ? QStringLiteral("en") : QStringLiteral("de");
}

std::optional<InterfaceLanguage> languageFromCode(const QString& code) {
    if (code == QLatin1String("de"))
        return InterfaceLanguage::German;
    if (code == QLatin1String("en"))
        return InterfaceLanguage::English;
    return std::nullopt;
}

InterfaceLanguage settleLanguage(std::optional<InterfaceLanguage> given, QSettings& settings) {
    if (given) {
        settings.setValue(LanguageKey, languageCode(*given));
        settings.sync();
        return *given;
    }
    // A settings file edited by hand may hold anything: what is not a known code counts as German.
    return languageFromCode(settings.value(LanguageKey).toString()).value_or(InterfaceLanguage::German);
}
