#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPointF>
#include <QString>

#include <memory>
#include <vector>

// A small formula typesetter: boxes measured and drawn on a common baseline, enough for the few
// formulas of the info picture (italic variables, indices and exponents, roots and fractions).
namespace formula {

struct Style {
    QString family;
    double pixelSize;
    QColor color;
    Style scaled(double factor) const { return {family, pixelSize * factor, color}; }
};

struct Extent {
    double width = 0, ascent = 0, descent = 0;
};

class Node {
public:
    virtual ~Node() = default;
    virtual Extent measure(const Style& style) const = 0;
    // Draws the box with the left end of its baseline at origin.
    virtual void draw(QPainter& painter, QPointF origin, const Style& style) const = 0;
};

using NodePtr = std::shared_ptr<const Node>;

NodePtr var(const QString& text);     // italic: a variable
NodePtr upright(const QString& text); // roman: digits, function names, brackets, relations
NodePtr op(const QString& text);      // a binary operator or relation with thin space on both sides
NodePtr space(double em);
NodePtr row(std::vector<NodePtr> children);
NodePtr sub(NodePtr base, NodePtr index);
NodePtr sup(NodePtr base, NodePtr exponent);
NodePtr root(NodePtr radicand);
NodePtr fraction(NodePtr numerator, NodePtr denominator);

} // namespace formula
