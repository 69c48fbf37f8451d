#pragma once

#include "ui/Language.h"

#include <QTranslator>

// The translators of one language: the program's own texts, built into the program, and Qt's texts
// (file dialogs, dialog buttons, edit-field menus) from the system's Qt translations where they are
// installed. German needs no translator of its own: it is the source language.
class Translations {
public:
    Translations() = default;
    ~Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    // Installs the translators of the language and removes those of the one before; Qt then sends
    // every widget a LanguageChange event.
    void apply(Language language);

    // Qt's own German texts, loaded at the first need rather than at start: a German start installs no
    // translator at all, and Qt speaks English without one. Call before a dialog or a context menu of
    // Qt's opens; at once when they are there, and for English, which needs none.
    void prepareQtTexts();

private:
    void removeInstalled();
    void installQtTexts();

    Language language_ = Language::German;

    QTranslator program_;
    QTranslator qt_;
    bool programInstalled_ = false;
    bool qtInstalled_ = false;
};
