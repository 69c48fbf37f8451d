/*
 * Builds each slider's spoken text: a pattern such as "%1 kg/m³" is translated, the number is put
 * in, and describe writes the result only if it differs from the old one. Two sliders give their
 * own position, two the text of a field, and two a number computed by diskSurfaceDensity or
 * diskScaleLengthKpc. shownText works apart from this path and flattens a label's text.
 */
#include "ui/AccessibleValues.h"

#include "analysis/RotationModel.h"
#include "platform/DisplayStyles.h"
#include "ui/Unit1.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTextDocument>

namespace {

QString valueText(const char* source) {
    return QCoreApplication::translate("AccessibleValues", source);
}

QString withUnit(const QString& value, const char* unit) {
    return valueText(unit).arg(value);
}

} // namespace

QString shownText(const QLabel* label) {
    QString shown = label->text();
    if (label->textFormat() == Qt::RichText ||
        (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(shown))) {
        QTextDocument document;
        document.setHtml(shown);
        shown = document.toPlainText();
    }
    // Empty lines drop out before the join, so "a", an empty line and "b" become "a; b" with no
    // doubled separator.
    return shown.split('\n', Qt::SkipEmptyParts).join("; ").simplified();
}

void describe(QWidget* widget, const QString& description) {
    if (widget->accessibleDescription() != description)
        widget->setAccessibleDescription(description);
}

void describeShownValues(TForm1& f) {
    const char separator = f.decimalSeparator();
    const auto number = [separator](double value) {
        return QString::fromStdString(formatFixed(value, 15, 2, separator));
    };

    describe(f.ScrollBar1, withUnit(QString::number(f.ScrollBar1->value()),
                                    QT_TRANSLATE_NOOP("AccessibleValues", "%1 Grad")));
    describe(f.ScrollBar2, withUnit(QString::number(f.ScrollBar2->value()),
                                    QT_TRANSLATE_NOOP("AccessibleValues", "%1 Grad")));
    // The text is taken from the field as it stands, so the field must be up to date before this
    // runs.
    describe(f.ScrollBar3, withUnit(f.Edit2->text(), QT_TRANSLATE_NOOP("AccessibleValues", "%1 kg/m³")));
    describe(f.ScrollBar4, withUnit(f.Edit3->text(), QT_TRANSLATE_NOOP("AccessibleValues", "%1 kpc")));
    // The fit panel shows no value beside its sliders: the reader hears what the curve is drawn for.
    describe(f.ScrollBar6, withUnit(number(diskSurfaceDensity(f.ScrollBar6->value())),
                                    QT_TRANSLATE_NOOP("AccessibleValues", "%1 kg/m²")));
    describe(f.ScrollBar5, withUnit(number(diskScaleLengthKpc(f.ScrollBar5->value())),
                                    QT_TRANSLATE_NOOP("AccessibleValues", "%1 kpc")));
}
