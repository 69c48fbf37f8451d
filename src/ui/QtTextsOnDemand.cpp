/*
 * An event filter on the application sees events before their receivers do, so the texts are ready
 * first; returning false then lets the menu event through.
 */
#include "ui/QtTextsOnDemand.h"

#include "ui/Translations.h"

#include <QCoreApplication>
#include <QEvent>

QtTextsOnDemand::QtTextsOnDemand(Translations& translations, QObject* parent)
    : QObject(parent), translations_(translations) {
    QCoreApplication::instance()->installEventFilter(this);
}

bool QtTextsOnDemand::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::ContextMenu) {
        translations_.prepareQtTexts();
        QCoreApplication::instance()->removeEventFilter(this);
    }
    return false;
}
