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
    language_ = language;
    if (language != Language::German) {
        // Compiled from translations/galaxy_rotation_<code>.ts and built in under this path.
        if (program_.load(QStringLiteral(":/i18n/galaxy_rotation_") + languageCode(language)))
            programInstalled_ = QCoreApplication::installTranslator(&program_);
    }
    // A switch back to German: the window is up already, so nothing is gained by waiting.
    if (language == Language::German)
        installQtTexts();
}

void Translations::prepareQtTexts() {
    if (language_ == Language::German && !qtInstalled_)
        installQtTexts();
}

void Translations::installQtTexts() {
    // Qt's own texts are in English without a translator; the German ones come with Qt where installed.
    if (qt_.isEmpty() &&
        !qt_.load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return;
    qtInstalled_ = QCoreApplication::installTranslator(&qt_);
}
