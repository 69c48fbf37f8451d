#include "ui/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

Translations::~Translations() {
    removeInstalled();
}

void Translations::removeInstalled() {
    if (programInstalled_)
        QCoreApplication::removeTranslator(&program_);
    if (qtInstalled_)
        QCoreApplication::removeTranslator(&qt_);
    programInstalled_ = qtInstalled_ = false;
}

void Translations::apply(Language language) {
    removeInstalled();
    const QString code = languageCode(language);
    if (language != Language::German) {
        // Compiled from translations/galaxy_rotation_<code>.ts and built in under this path.
        if (program_.load(QStringLiteral(":/i18n/galaxy_rotation_") + code))
            programInstalled_ = QCoreApplication::installTranslator(&program_);
    }
    // Qt's own texts are in English without a translator; the German ones come with Qt where installed.
    if (language == Language::German &&
        qt_.load(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        qtInstalled_ = QCoreApplication::installTranslator(&qt_);
}
