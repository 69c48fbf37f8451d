/*
 * Derives what a screen reader hears from what the widgets show. showText sets a label's text,
 * then passes it through shownText to describe, so display and description stay in step;
 * nameQtParts instead searches a window for Qt's own buttons and names those it finds.
 */
#include "windows/AccessibleText.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTextDocument>
#include <QToolButton>

namespace accessible {

void describe(QWidget* widget, const QString& description) {
    if (widget->accessibleDescription() != description)
        widget->setAccessibleDescription(description);
}

QString shownText(const QLabel* label) {
    QString shown = label->text();
    // AutoText is settled by the same guess QLabel makes, so markup is stripped only where the
    // label renders it.
    if (label->textFormat() == Qt::RichText ||
        (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(shown))) {
        QTextDocument document;
        document.setHtml(shown);
        shown = document.toPlainText();
    }
    // Empty lines drop out: "a\n\nb" becomes "a; b".
    return shown.split('\n', Qt::SkipEmptyParts).join("; ").simplified();
}

void showText(QLabel* label, const QString& text) {
    label->setText(text);
    // Read back from the label, because its text format decides whether the text counts as markup.
    describe(label, shownText(label));
}

QString withUnit(const QString& number, const QString& unit) {
    if (unit.isEmpty())
        return number;
    // "30" with "°" gives "30°", "8" with "kpc" gives "8 kpc".
    return unit == QStringLiteral("°") ? number + unit : number + ' ' + unit;
}

void nameQtParts(QWidget& window) {
    // Qt's tab bar names its arrows itself, in English, once; its object names are stable.
    for (QTabBar* bar : window.findChildren<QTabBar*>()) {
        if (auto* left = bar->findChild<QToolButton*>("ScrollLeftButton", Qt::FindDirectChildrenOnly))
            left->setAccessibleName(QCoreApplication::translate("AccessibleText", "Nach links blättern"));
        if (auto* right = bar->findChild<QToolButton*>("ScrollRightButton", Qt::FindDirectChildrenOnly))
            right->setAccessibleName(QCoreApplication::translate("AccessibleText", "Nach rechts blättern"));
    }
    // A field's clear button is a tool button that carries Qt's clear action.
    for (QLineEdit* field : window.findChildren<QLineEdit*>()) {
        const QAction* clear = field->findChild<QAction*>("_q_qlineeditclearaction");
        if (!clear)
            continue;
        // Matching by default action leaves the field's other buttons with their names.
        for (QToolButton* button : field->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly))
            if (button->defaultAction() == clear)
                button->setAccessibleName(QCoreApplication::translate("AccessibleText", "Eingabe löschen"));
    }
}

} // namespace accessible
