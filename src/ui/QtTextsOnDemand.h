#pragma once

#include <QObject>

class Translations;

// Watches the whole program for the first context menu (the read-only fields' "Kopieren" menu) and
// has Qt's own texts ready in the interface's language before the menu is built; then steps aside.
// A German start thus loads no Qt translation until one is needed.
class QtTextsOnDemand : public QObject {
public:
    QtTextsOnDemand(Translations& translations, QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Translations& translations_;
};
