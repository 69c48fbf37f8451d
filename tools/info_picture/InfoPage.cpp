/*
 * Draws the whole info page in memory and returns it as an image: a title, then two columns filled
 * from top to bottom. Each column keeps a running vertical position, and every heading, paragraph,
 * step, formula panel or note is drawn there and then moves it down, so the order of the calls is
 * the order on the page. Running text goes through a text document fed with HTML, while displayed
 * formulas are built as node trees, measured and then painted. Nothing flows from one column to
 * the other; a column that grows too long only causes a warning on stderr.
 */
#include "InfoPage.h"

#include "Formula.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QPainter>
#include <QStringList>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <cstdio>

// The page's texts are German source texts; with a translator installed the page is typeset in its language.
struct InfoPage {
    // Gives this plain struct a static tr() with the context "InfoPage", which the free functions
    // below call. Translations are looked up by that context, so renaming the struct would detach
    // existing ones.
    Q_DECLARE_TR_FUNCTIONS(InfoPage)
};

namespace {

using namespace formula;

// The comment in the header repeats the page size, so change both together.
constexpr int PageWidth = 968;
constexpr int PageHeight = 670;
constexpr double Margin = 34;
constexpr double Gutter = 44;
// (968 - 68 - 44) / 2 = 428: the left column spans x = 34 to 462, the right one 506 to 934.
constexpr double ColumnWidth = (PageWidth - 2 * Margin - Gutter) / 2;
constexpr double ColumnTop = 76;
// Where a column must end, counting the gap after its last paragraph.
constexpr double ColumnBottom = PageHeight - 12;
// Shared by headings and steps, so that their texts line up whatever the width of the number.
constexpr double HangingIndent = 22;

// A dark page that sits calmly in the window's dark grey; the formulas take up the stars' yellow.
const QColor Background(27, 30, 36);
const QColor BodyText(216, 220, 226);
const QColor Accent(112, 198, 214);
const QColor TitleText(242, 239, 230);
const QColor FormulaText(255, 228, 156);
const QColor FormulaPanel(38, 43, 52);
const QColor Rule(62, 70, 82);

// Only the wanted family is looked up; the fallback is returned unchecked, leaving any further
// substitution to Qt's font matching.
QString installedOr(const QString& wanted, const QString& fallback) {
    return QFontDatabase::families().contains(wanted) ? wanted : fallback;
}

QString mathFamily() {
    return installedOr("C059", "Liberation Serif");
}
QString bodyFamily() {
    return installedOr("Liberation Sans", "DejaVu Sans");
}

// Pixel sizes are whole numbers in QFont, so a fraction is cut off: 14.8 would give 14.
QFont bodyFont(double pixelSize, bool bold = false) {
    QFont font(bodyFamily());
    font.setPixelSize(int(pixelSize));
    font.setBold(bold);
    return font;
}

// Inline mathematics inside running text: italic variables in the formulas' face.
QString m(const QString& variable) {
    // The classes "m" and "mu" are defined by the style sheet in Column::prepare, so these spans
    // take effect only in text laid out there. The argument is inserted as HTML, without escaping.
    return "<span class=\"m\">" + variable + "</span>";
}
QString mu(const QString& text) {
    return "<span class=\"mu\">" + text + "</span>";
}

// Lays out one column from top to bottom: section heads, paragraphs, displayed formulas, a note.
class Column {
public:
    // Keeps a reference to the painter, which must outlive the column.
    Column(QPainter& painter, double left) : painter_(painter), left_(left), y_(ColumnTop) {}

    // Moves the position down by 25 px in all: 2 above, 15 to the baseline, 8 below. With an empty
    // number the text starts at the column's left edge instead of being indented. The text is
    // drawn on a single line and does not wrap.
    void heading(const QString& number, const QString& text) {
        y_ += 2;
        painter_.setFont(bodyFont(16, true));
        painter_.setPen(Accent);
        const double baseline = y_ + 15;
        painter_.drawText(QPointF(left_, baseline), number);
        painter_.drawText(QPointF(number.isEmpty() ? left_ : left_ + HangingIndent, baseline), text);
        y_ = baseline + 8;
    }

    // The gap is added even after the last paragraph of a column, so bottom() includes it.
    void paragraph(const QString& html, double after = 7) {
        y_ += drawText(html, left_, ColumnWidth) + after;
    }

    // A numbered step with its text hanging clear of the number.
    void step(const QString& number, const QString& html, double after = 2) {
        QTextDocument doc;
        prepare(doc, "<span style=\"color:" + Accent.name() + "\"><b>" + number + "</b></span>", ColumnWidth);
        // The number's own height is not added: y_ stays put here, so that the text drawn next
        // starts on the same line, and only the text's height moves the column on.
        paint(doc, left_, y_);
        y_ += drawText(html, left_ + HangingIndent, ColumnWidth - HangingIndent) + after;
    }

    // Formulas set apart on a panel, each line centred.
    void display(const std::vector<NodePtr>& lines) {
        const Style style{mathFamily(), 21, FormulaText};
        const double padding = 7, lineGap = 8;
        // Each line adds its gap below, so one gap is taken off in advance: two lines of 30 and 40
        // px give 14 - 8 + 38 + 48 = 92, which is both paddings, both lines and a single gap.
        double height = 2 * padding - lineGap;
        for (const NodePtr& line : lines) {
            const Extent extent = line->measure(style);
            height += extent.ascent + extent.descent + lineGap;
        }
        // The panel's size must be known before it is painted, and it must be painted before the
        // formulas, which would otherwise be covered. Hence the lines are measured in one pass and
        // drawn in a second.
        painter_.setRenderHint(QPainter::Antialiasing);
        painter_.setPen(Qt::NoPen);
        painter_.setBrush(FormulaPanel);
        painter_.drawRoundedRect(QRectF(left_, y_, ColumnWidth, height), 6, 6);
        painter_.setBrush(Accent);
        // The bar is shortened by the corner radius of 6 at both ends, so it stays on the straight
        // part of the panel's edge.
        painter_.drawRect(QRectF(left_, y_ + 6, 3, height - 12));
        double top = y_ + padding;
        for (const NodePtr& line : lines) {
            const Extent extent = line->measure(style);
            // draw() expects the baseline, not the top edge, so the line's ascent is added to its
            // top.
            line->draw(painter_, {left_ + (ColumnWidth - extent.width) / 2, top + extent.ascent}, style);
            top += extent.ascent + extent.descent + lineGap;
        }
        y_ += height + 10;
    }

    // A framed box for HTML text. The text is laid out first, in 428 - 24 = 404 px, because its
    // height determines the frame; it is painted last, over the filled background.
    void note(const QString& html) {
        const double padding = 12;
        QTextDocument doc;
        prepare(doc, html, ColumnWidth - 2 * padding);
        const double height = doc.size().height() + 2 * padding;
        painter_.setRenderHint(QPainter::Antialiasing);
        painter_.setPen(QPen(Accent, 1.2));
        painter_.setBrush(QColor(31, 46, 52));
        painter_.drawRoundedRect(QRectF(left_ + 0.5, y_ + 0.5, ColumnWidth - 1, height), 6, 6);
        paint(doc, left_ + padding, y_ + padding);
        y_ += height + 10;
    }

    double bottom() const { return y_; }

private:
    // Makes a document ready to be measured and painted; doc.size() is meaningful for the page
    // only after this. The zero margin lets the text begin exactly at the given position.
    void prepare(QTextDocument& doc, const QString& html, double width) const {
        doc.setDocumentMargin(0);
        doc.setDefaultFont(bodyFont(14));
        // Must come before setHtml(), since a default style sheet does not affect content already
        // in the document.
        doc.setDefaultStyleSheet(QString(".m { font-family: '%1'; font-style: italic; font-size: 16px; }"
                                         ".mu { font-family: '%1'; font-size: 16px; }"
                                         "b { color: #ffffff; }")
                                     .arg(mathFamily()));
        doc.setHtml(html);
        doc.setTextWidth(width);
        // Line spacing is a property of the text blocks, so it can be set only once the HTML has
        // created them. Merging changes the line height alone and keeps their other formatting.
        QTextCursor all(&doc);
        all.select(QTextCursor::Document);
        QTextBlockFormat spacing;
        spacing.setLineHeight(114, QTextBlockFormat::ProportionalHeight);
        all.mergeBlockFormat(spacing);
    }

    // The layout draws from its own origin, so the painter is shifted there; save and restore keep
    // the shift from adding up over successive calls. The palette colour applies to text for which
    // the HTML sets none.
    void paint(QTextDocument& doc, double x, double y) {
        painter_.save();
        painter_.translate(x, y);
        QAbstractTextDocumentLayout::PaintContext context;
        context.palette.setColor(QPalette::Text, BodyText);
        doc.documentLayout()->draw(&painter_, context);
        painter_.restore();
    }

    // Draws at the current y_ but leaves it unchanged and returns the height; the caller must
    // advance y_ itself.
    double drawText(const QString& html, double x, double width) {
        QTextDocument doc;
        prepare(doc, html, width);
        paint(doc, x, y_);
        return doc.size().height();
    }

    QPainter& painter_;
    double left_;
    double y_;
};

// At r = a the exponent is -1, which gives the factor 1/e, about 0.37, named in the paragraph
// below the formula.
NodePtr densityLaw() {
    return row({var("ρ"), upright("("), var("r"), upright(")"), op("="), sub(var("ρ"), upright("0")), op("·"),
                sup(upright("e"), row({upright("−"), var("r"), upright("/"), var("a")}))});
}

// Follows from setting the force equal to the centripetal force, F = m v² / r, and solving for v.
// The second argument of tr() is part of the lookup key, so it must match the one in
// curveArgument() for both to share one translation.
NodePtr probeSpeed() {
    return row({var("v"), upright("("), var("r"), upright(")"), op("="),
                root(fraction(row({var("F"), upright("("), var("r"), upright(")"), space(0.12), upright("·"),
                                   space(0.12), var("r")}),
                              var("m"))),
                space(1.2), upright(InfoPage::tr("mit", "in a formula: v(r) = ... with m = 1 kg")),
                space(0.3), var("m"), op("="), upright("1"), space(0.17), upright("kg")});
}

// Leaves y undefined, so it has to be displayed together with curveArgument(). The helper sets one
// Bessel function with its order and argument, such as I₀(y); factors standing side by side are
// multiplied.
NodePtr diskCurve() {
    const auto bessel = [](const QString& kind, const QString& order) {
        return row({sub(var(kind), upright(order)), upright("("), var("y"), upright(")")});
    };
    return row({var("v"), upright("("), var("r"), upright(")"), op("="),
                root(row({upright("4π"), var("G"), space(0.08), sub(var("ρ"), upright("0")), space(0.08),
                          sub(var("a"), upright("D")), space(0.08), sup(var("y"), upright("2")), space(0.1),
                          upright("("), bessel("I", "0"), bessel("K", "0"), op("−"), bessel("I", "1"),
                          bessel("K", "1"), upright(")")}))});
}

// Defines the y of diskCurve(): at r = 2 a_D it is 1.
NodePtr curveArgument() {
    return row({upright(InfoPage::tr("mit", "in a formula: v(r) = ... with m = 1 kg")), space(0.3), var("y"),
                op("="), fraction(var("r"), row({upright("2"), sub(var("a"), upright("D"))}))});
}

void drawTitle(QPainter& painter) {
    QFont title(mathFamily());
    title.setPixelSize(29);
    painter.setFont(title);
    painter.setPen(TitleText);
    painter.drawText(QPointF(Margin, 47),
                     InfoPage::tr("Rotationsgeschwindigkeiten in einer Galaxienscheibe ohne Dunkle Materie"));
    painter.setPen(QPen(Rule, 1));
    painter.drawLine(QPointF(Margin, 66.5), QPointF(PageWidth - Margin, 66.5));
    // A thin divider between the columns.
    painter.drawLine(QPointF(PageWidth / 2.0 - 0.5, ColumnTop + 4),
                     QPointF(PageWidth / 2.0 - 0.5, PageHeight - 26));
}

// Call it after the column's last item. It only reports, which matters mainly for translations
// longer than the German text; the page is still produced.
void warnIfOverfull(const Column& column, const char* name) {
    if (column.bottom() > ColumnBottom)
        std::fprintf(stderr, "warning: the %s column runs %.0f px past its bottom\n", name,
                     column.bottom() - ColumnBottom);
}

} // namespace

// Needs a running QGuiApplication for its fonts, and a translator must be installed beforehand,
// because the texts are looked up during drawing.
QImage renderInfoPage() {
    QImage page(PageWidth, PageHeight, QImage::Format_RGB32);
    page.fill(Background);
    QPainter painter(&page);
    painter.setRenderHint(QPainter::TextAntialiasing);
    drawTitle(painter);

    Column left(painter, Margin);
    left.heading("1", InfoPage::tr("Die Modellgalaxie"));
    left.paragraph(InfoPage::tr("Die Dichte der Materie nimmt vom Zentrum nach außen exponentiell ab:"), 8);
    left.display({densityLaw()});
    // Translations must keep the placeholders. All are replaced in one pass, and %2 is filled in
    // at both places where it occurs.
    left.paragraph(
        InfoPage::tr("Anfangsdichte %1 und Skalenlänge %2 sind mit den Schiebereglern einstellbar; "
                     "im Abstand %2 vom Zentrum ist die Dichte auf %3 ihres Anfangswertes gefallen.")
            .arg(m("ρ") + "<sub>0</sub>", m("a"), mu("1/") + m("e")));
    left.heading("2", InfoPage::tr("Die Modellsterne"));
    left.paragraph(
        InfoPage::tr("Nach der Dichte gewichtet verteilt das Programm mehrere tausend Modellsterne "
                     "zufällig. Sie erscheinen als %1gelbe Punkte%2 mit je 1,5 Millionen "
                     "Sonnenmassen.")
            .arg("<span style=\"color:#ffff00\">", "</span>"));
    left.heading("3", InfoPage::tr("Die Messung mit der Probemasse"));
    left.paragraph(
        InfoPage::tr("Mit dem Cursor setzen Sie eine Probemasse von 1 kg in die Scheibe. Die Kräfte "
                     "aller Modellsterne auf sie werden vektoriell addiert; aus der Kraft %1 folgt "
                     "ihre Umlaufgeschwindigkeit")
            .arg(m("F") + "(" + m("r") + ")"),
        8);
    left.display({probeSpeed()});
    left.paragraph(
        InfoPage::tr("Es zählen nur Modellsterne, die mehr als 400 Parsec von der Probemasse entfernt "
                     "sind; so kann kein einzelner naher Stern das Ergebnis beherrschen."));
    // The numbers are plain text and not counted by the column: the left one holds sections 1, 2,
    // 3 and 6, the right one 4 and 5.
    left.heading("6", InfoPage::tr("Dunkle Materie zuschalten"));
    left.paragraph(
        InfoPage::tr("„Halo aus Dunkler Materie“ (3D-Darstellung) fügt unsichtbare Teilchen hinzu; "
                     "die Kurve bleibt dann außen flach."));
    warnIfOverfull(left, "left");

    // 484 + 22 = 506, half a gutter to the right of the page's middle. This column starts at the
    // top again with a position of its own.
    Column right(painter, PageWidth / 2.0 + Gutter / 2);
    right.heading("4", InfoPage::tr("Die Rotationskurve einer exponentiellen Scheibe"));
    right.paragraph(
        InfoPage::tr("Für eine dünne Scheibe, deren Dichte exponentiell nach außen abfällt, lässt "
                     "sich die Rotationskurve analytisch angeben:"),
        8);
    // Both formulas go into one call, so that they share a panel, each centred on its own line.
    right.display({diskCurve(), curveArgument()});
    right.paragraph(InfoPage::tr("%1, %2, %3 und %4 sind modifizierte Besselfunktionen, %5 ist die "
                                 "Gravitationskonstante, %6 die Skalenlänge der Scheibe.")
                        .arg(m("I") + "<sub>0</sub>", m("I") + "<sub>1</sub>", m("K") + "<sub>0</sub>",
                             m("K") + "<sub>1</sub>", m("G"), m("a") + "<sub>D</sub>"));
    right.heading("5", InfoPage::tr("Die Kurvenanpassung"));
    right.paragraph(
        InfoPage::tr("Mit den Schiebereglern für Anfangsdichte und Skalenlänge lässt sich diese "
                     "Kurve an die gemessenen Werte anpassen, bis sie durch die Messpunkte verläuft."));
    right.heading("", InfoPage::tr("So gehen Sie vor"));
    right.step("1.", InfoPage::tr("Dichte und Skalenlänge wählen, „Galaxie neu berechnen“."));
    right.step("2.", InfoPage::tr("„Gravitationskräfte und Rotationsgeschwindigkeiten …“ wählen und in die "
                                  "Galaxie klicken."));
    right.step("3.", InfoPage::tr("„Kurvenanpassung“ öffnen und die Kurve anpassen."), 10);
    right.note(InfoPage::tr("%1Zu beobachten:%2 Ohne Dunkle Materie fällt die Rotationsgeschwindigkeit außen "
                            "wieder ab; beobachtete Spiralgalaxien zeigen dagegen flache Rotationskurven.")
                   .arg("<b>", "</b>"));
    warnIfOverfull(right, "right");
    return page;
}
