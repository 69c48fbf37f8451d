#include "ui/AccessibleValues.h"

#include "analysis/RotationModel.h"
#include "platform/DisplayStyles.h"
#include "ui/ComparisonColumn.h"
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

// What a label shows, as plain text on one line: rich text loses its markup, lines become clauses.
QString shownText(const QLabel* label) {
    QString shown = label->text();
    if (label->textFormat() == Qt::RichText ||
        (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(shown))) {
        QTextDocument document;
        document.setHtml(shown);
        shown = document.toPlainText();
    }
    return shown.split('\n', Qt::SkipEmptyParts).join("; ").simplified();
}

void describe(QWidget* widget, const QString& description) {
    // A description that stays the same raises no event for the screen reader.
    if (widget->accessibleDescription() != description)
        widget->setAccessibleDescription(description);
}

QString withUnit(const QString& value, const char* unit) {
    return valueText(unit).arg(value);
}

} // namespace

void describeShownValues(TForm1& f) {
    const char separator = f.state().DecimalSeparator;
    const auto number = [separator](double value) {
        return QString::fromStdString(formatFixed(value, 15, 2, separator));
    };

    describe(f.ScrollBar1, withUnit(QString::number(f.ScrollBar1->value()),
                                    QT_TRANSLATE_NOOP("AccessibleValues", "%1 Grad")));
    describe(f.ScrollBar2, withUnit(QString::number(f.ScrollBar2->value()),
                                    QT_TRANSLATE_NOOP("AccessibleValues", "%1 Grad")));
    describe(f.ScrollBar3, withUnit(f.Edit2->text(), QT_TRANSLATE_NOOP("AccessibleValues", "%1 kg/m³")));
    describe(f.ScrollBar4, withUnit(f.Edit3->text(), QT_TRANSLATE_NOOP("AccessibleValues", "%1 kpc")));
    // The fit panel shows no value beside its sliders: the reader hears what the curve is drawn for.
    describe(f.ScrollBar6, withUnit(number(diskSurfaceDensity(f.ScrollBar6->value())),
                                    QT_TRANSLATE_NOOP("AccessibleValues", "%1 kg/m²")));
    describe(f.ScrollBar5, withUnit(number(diskScaleLengthKpc(f.ScrollBar5->value())),
                                    QT_TRANSLATE_NOOP("AccessibleValues", "%1 kpc")));

    // The model halo's sliders take effect at the next galaxy; the reader hears that after the value.
    const QString takesEffectLater =
        valueText(QT_TRANSLATE_NOOP("AccessibleValues", "Wirkt bei „Galaxie neu berechnen“"));
    describe(f.ScrollBarHaloDensity,
             withUnit(f.EditHaloDensity->text(), QT_TRANSLATE_NOOP("AccessibleValues", "%1 M☉/pc³")) + ". " +
                 takesEffectLater);
    describe(f.ScrollBarHaloCore,
             withUnit(f.EditHaloCore->text(), QT_TRANSLATE_NOOP("AccessibleValues", "%1 kpc")) + ". " +
                 takesEffectLater);

    // The comparison column: each slider by the label that shows its value, and every label that shows a
    // value or a result by its text.
    const ComparisonColumn& c = *f.Comparison;
    describe(c.HaloDensity, shownText(c.HaloDensityValue));
    describe(c.HaloCore, shownText(c.HaloCoreValue));
    for (QLabel* shown : {c.HaloDensityValue, c.HaloCoreValue, c.GalaxyInfo, c.OutsideNote, c.FitQuality})
        describe(shown, shownText(shown));
}
