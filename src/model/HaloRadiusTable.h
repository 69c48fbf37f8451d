#pragma once

#include <vector>

// The inverse of a pseudo-isothermal halo's enclosed mass, for drawing particle radii by inverse-transform
// sampling. With x = r / r_c, the mass inside x is proportional to m(x) = x - arctan x; radius(u) is the x
// with m(x) = u * m(edge) for a uniform u in [0, 1).
//
// The table holds the exact inverse at Intervals + 1 evenly spaced u with its slope, and interpolates
// between them with cubic Hermite polynomials, accurate to a few parts in 1e9 of x. Near the centre the
// inverse grows like u^(1/3), which no polynomial follows: draws in the first few intervals are marked for
// the exact solve instead (a fraction of 0.2 % of them).
class HaloRadiusTable {
public:
    static constexpr int Intervals = 16384;
    // Intervals below this one are solved exactly; beyond it the interpolation error stays below 3e-9.
    static constexpr int FirstInterpolated = 32;

    // Tabulates the inverse for a halo reaching edgeX = r_edge / r_c (> 0).
    void tabulate(double edgeX);

    double edgeX() const { return edgeX_; }

    // radius(u[i]) into x[i] for i in [0, count), each u in [0, 1): interpolated in one pass that the
    // compiler vectorises, then solved exactly where u lies in the first intervals.
    void radii(const double* u, int count, double* x) const;

    // The x in [0, edgeX] with m(x) = u * m(edgeX), to within a few units in the last place: Newton's
    // method from the interpolated guess, kept inside the interval of u.
    double solveExactly(double u) const;

private:
    // Node k: x at u = k / Intervals, and dx/du there times the interval's width.
    struct Node {
        double x, slope;
    };

    double edgeX_ = 0.0;
    double edgeMass_ = 0.0; // m(edgeX)
    std::vector<Node> nodes_;
};

// m(x) = x - arctan x, accurate also for small x.
double haloMassShape(double x);
