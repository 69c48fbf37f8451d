/*
 * Builds formulas as trees of nodes and paints them with QPainter. The functions at the end make
 * the nodes, and a caller nests them, measures the outermost one and draws it. Measuring gives a
 * width, an ascent above the baseline and a descent below it, worked out from the children
 * upwards. Drawing starts at the left end of the baseline and measures the children again to place
 * them, so both steps need the same style to agree. The nodes store no sizes or positions, which
 * lets one tree be drawn in several styles.
 */
#include "Formula.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <QPen>

#include <algorithm>

namespace formula {
namespace {

// Applied again at each level: an exponent on an exponent gets 0.7 * 0.7 = 0.49 of the base's
// size.
constexpr double ScriptScale = 0.7;

// Fonts take whole pixels, so 9.8 becomes 10, and the lower limit of 1 is there because Qt refuses
// a size of 0. Without hinting the letters keep their proportions from one size to another.
QFont fontOf(const Style& style, bool italic) {
    QFont font(style.family);
    font.setPixelSize(std::max(1, int(style.pixelSize + 0.5)));
    font.setItalic(italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// The height of a minus sign above the baseline, where fraction bars sit.
double mathAxis(const Style& style) {
    // A distance upwards from the baseline, so drawing code has to subtract it from y.
    return QFontMetricsF(fontOf(style, false)).xHeight() * 0.55;
}

double ruleWidth(const Style& style) {
    // At 20 pixels the line is 1.1 thick; below about 18 the lower limit holds it at 1 so that it
    // does not fade.
    return std::max(1.0, style.pixelSize * 0.055);
}

class Text : public Node {
public:
    Text(QString text, bool italic) : text_(std::move(text)), italic_(italic) {}
    Extent measure(const Style& style) const override {
        const QFontMetricsF metrics(fontOf(style, italic_));
        // Ink height, not the font's line height, so roots and scripts hug the letters.
        const QRectF ink = metrics.tightBoundingRect(text_);
        // The least ascent a text reports. Signs with little ink above the baseline, such as a
        // dot, would otherwise pull an exponent or a root's bar down to them.
        const double xHeight = metrics.xHeight();
        // Italic letters lean past their advance; a little room keeps exponents off them.
        const double lean = italic_ ? style.pixelSize * 0.06 : 0.0;
        // The ink rectangle is relative to the baseline with y growing downwards, so its top is
        // negative for ink above: from -9 to 2 gives ascent 9 and descent 2.
        return {metrics.horizontalAdvance(text_) + lean, std::max(-ink.top(), xHeight),
                std::max(ink.bottom(), 0.0)};
    }
    void draw(QPainter& painter, QPointF origin, const Style& style) const override {
        painter.setFont(fontOf(style, italic_));
        painter.setPen(style.color);
        painter.drawText(origin, text_);
    }

private:
    QString text_;
    bool italic_;
};

class Space : public Node {
public:
    explicit Space(double em) : em_(em) {}
    // No height, so a space widens a row without changing its ascent or descent.
    Extent measure(const Style& style) const override { return {em_ * style.pixelSize, 0, 0}; }
    void draw(QPainter&, QPointF, const Style&) const override {}

private:
    double em_;
};

class Row : public Node {
public:
    explicit Row(std::vector<NodePtr> children) : children_(std::move(children)) {}
    // All children stand on one baseline, so ascent and descent take their maximum separately: 10
    // over 0 beside 6 over 4 gives 10 over 4, a row 14 high although neither child is.
    Extent measure(const Style& style) const override {
        Extent total;
        for (const NodePtr& child : children_) {
            const Extent e = child->measure(style);
            total.width += e.width;
            total.ascent = std::max(total.ascent, e.ascent);
            total.descent = std::max(total.descent, e.descent);
        }
        return total;
    }
    void draw(QPainter& painter, QPointF origin, const Style& style) const override {
        for (const NodePtr& child : children_) {
            child->draw(painter, origin, style);
            // The origin is this call's own copy, so moving it along does not disturb the caller.
            origin.rx() += child->measure(style).width;
        }
    }

private:
    std::vector<NodePtr> children_;
};

// An index below or an exponent above the base, in the smaller script size.
class Script : public Node {
public:
    Script(NodePtr base, NodePtr script, bool above)
        : base_(std::move(base)), script_(std::move(script)), above_(above) {}
    // The script's extent is moved by the shift before it is compared with the base. An exponent
    // of ascent 5 and descent 2 raised by 8 reaches 13 above the baseline, and its descent of 2 -
    // 8 = -6 leaves the base's in force. For an index the signs are reversed.
    Extent measure(const Style& style) const override {
        const Extent b = base_->measure(style);
        const Extent s = script_->measure(style.scaled(ScriptScale));
        const double shift = this->shift(style, b);
        if (above_)
            return {b.width + s.width, std::max(b.ascent, shift + s.ascent),
                    std::max(b.descent, s.descent - shift)};
        return {b.width + s.width, std::max(b.ascent, s.ascent - shift),
                std::max(b.descent, shift + s.descent)};
    }
    void draw(QPainter& painter, QPointF origin, const Style& style) const override {
        const Extent b = base_->measure(style);
        base_->draw(painter, origin, style);
        // y grows downwards, so raising an exponent takes a negative step.
        const double dy = above_ ? -shift(style, b) : shift(style, b);
        script_->draw(painter, {origin.x() + b.width, origin.y() + dy}, style.scaled(ScriptScale));
    }

private:
    // An exponent follows the top of a tall base but never sits lower than 0.95 of the x-height.
    // With an x-height of 10, a base of ascent 10 gives 9.5 and one of ascent 30 gives 25.5. An
    // index drops by half the x-height whatever its base.
    double shift(const Style& style, const Extent& base) const {
        const double xHeight = QFontMetricsF(fontOf(style, false)).xHeight();
        return above_ ? std::max(xHeight * 0.95, base.ascent - xHeight * 0.45) : xHeight * 0.5;
    }
    NodePtr base_, script_;
    bool above_;
};

class Root : public Node {
public:
    explicit Root(NodePtr radicand) : radicand_(std::move(radicand)) {}
    // Must leave room for all that draw() paints: the bar's upper edge lies one rule width above
    // the gap, and a second one stays free over it. The bar ends 0.1 of the font size past the
    // radicand's width, inside the 0.12 counted here.
    Extent measure(const Style& style) const override {
        const Extent r = radicand_->measure(style);
        return {signWidth(style) + r.width + style.pixelSize * 0.12,
                r.ascent + gap(style) + ruleWidth(style) * 2, r.descent + ruleWidth(style)};
    }
    void draw(QPainter& painter, QPointF origin, const Style& style) const override {
        const Extent r = radicand_->measure(style);
        const double rule = ruleWidth(style);
        // The middle of the bar, half a rule up, so that its lower edge keeps exactly the gap to
        // the radicand.
        const double top = origin.y() - r.ascent - gap(style) - rule / 2;
        const double bottom = origin.y() + r.descent;
        const double sign = signWidth(style);
        const double height = bottom - top;
        // The hook, the heavy downstroke, the long upstroke and the bar over the radicand.
        QPainterPath path;
        path.moveTo(origin.x() + sign * 0.05, bottom - height * 0.42);
        path.lineTo(origin.x() + sign * 0.25, bottom - height * 0.5);
        path.lineTo(origin.x() + sign * 0.5, bottom);
        path.lineTo(origin.x() + sign * 0.95, top);
        path.lineTo(origin.x() + sign + r.width + style.pixelSize * 0.1, top);
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(style.color, rule, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
        // The downstroke is drawn heavier, as in a typeset root sign.
        painter.setPen(QPen(style.color, rule * 2.2, Qt::SolidLine, Qt::FlatCap));
        // Lies over the thin stroke between hook and foot and stops a little short of both ends,
        // so the thicker line does not stick out at the corners.
        painter.drawLine(QPointF(origin.x() + sign * 0.27, bottom - height * 0.46),
                         QPointF(origin.x() + sign * 0.48, bottom - rule));
        painter.restore();
        // Drawn after restore(), so the root's pen and smoothing do not carry over to the
        // radicand.
        radicand_->draw(painter, {origin.x() + sign + style.pixelSize * 0.04, origin.y()}, style);
    }

private:
    static double signWidth(const Style& style) { return style.pixelSize * 0.62; }
    static double gap(const Style& style) { return style.pixelSize * 0.2; }
    NodePtr radicand_;
};

class Fraction : public Node {
public:
    Fraction(NodePtr numerator, NodePtr denominator)
        : numerator_(std::move(numerator)), denominator_(std::move(denominator)) {}
    // Both parts are stacked from the axis, not from the baseline. With axis 5, rule 1, clearance
    // 3 and parts of ascent 10 and descent 2, the ascent is 5 + 0.5 + 3 + 2 + 10 = 20.5 and the
    // descent 10 + 3 + 0.5 - 5 + 2 = 10.5.
    Extent measure(const Style& style) const override {
        const Extent n = numerator_->measure(style);
        const Extent d = denominator_->measure(style);
        const double axis = mathAxis(style), clearance = gap(style), rule = ruleWidth(style);
        return {std::max(n.width, d.width) + 2 * margin(style),
                axis + rule / 2 + clearance + n.descent + n.ascent,
                d.ascent + clearance + rule / 2 - axis + d.descent};
    }
    void draw(QPainter& painter, QPointF origin, const Style& style) const override {
        const Extent n = numerator_->measure(style);
        const Extent d = denominator_->measure(style);
        const double width = std::max(n.width, d.width) + 2 * margin(style);
        // Here the axis is a y position on the painter, while in measure() it is a height above
        // the baseline.
        const double axis = origin.y() - mathAxis(style), rule = ruleWidth(style), clearance = gap(style);
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(style.color);
        // The bar leaves half a margin free at each end, so neighbouring fractions do not run
        // together, and still reaches past the wider part.
        painter.drawRect(
            QRectF(origin.x() + margin(style) * 0.5, axis - rule / 2, width - margin(style), rule));
        painter.restore();
        // The narrower part is centred over or under the wider. The numerator's baseline is lifted
        // by its descent and the denominator's lowered by its ascent, so both keep the same
        // clearance to the bar.
        numerator_->draw(
            painter, {origin.x() + (width - n.width) / 2, axis - rule / 2 - clearance - n.descent}, style);
        denominator_->draw(
            painter, {origin.x() + (width - d.width) / 2, axis + rule / 2 + clearance + d.ascent}, style);
    }

private:
    static double margin(const Style& style) { return style.pixelSize * 0.12; }
    static double gap(const Style& style) { return style.pixelSize * 0.16; }
    NodePtr numerator_, denominator_;
};

} // namespace

NodePtr var(const QString& text) {
    return std::make_shared<Text>(text, true);
}
NodePtr upright(const QString& text) {
    return std::make_shared<Text>(text, false);
}
// Adds 0.22 of the font size on either side, 4.4 pixels at 20, so callers need no spaces of their
// own around a sign.
NodePtr op(const QString& text) {
    return row({space(0.22), upright(text), space(0.22)});
}
NodePtr space(double em) {
    return std::make_shared<Space>(em);
}
// The children must not be null: rows, scripts, roots and fractions measure and draw theirs
// without asking.
NodePtr row(std::vector<NodePtr> children) {
    return std::make_shared<Row>(std::move(children));
}
// The same node as sup() makes; the last argument alone decides between below and above.
NodePtr sub(NodePtr base, NodePtr index) {
    return std::make_shared<Script>(std::move(base), std::move(index), false);
}
NodePtr sup(NodePtr base, NodePtr exponent) {
    return std::make_shared<Script>(std::move(base), std::move(exponent), true);
}
NodePtr root(NodePtr radicand) {
    return std::make_shared<Root>(std::move(radicand));
}
NodePtr fraction(NodePtr numerator, NodePtr denominator) {
    return std::make_shared<Fraction>(std::move(numerator), std::move(denominator));
}

} // namespace formula
