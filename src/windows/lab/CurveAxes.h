#pragma once

#include <span>
#include <vector>

// The rotation-curve plot's speed axis, on plain numbers so that its rule can be checked without a window.
// The axis holds every measured point with its error bar and the curves shown, but a curve counts only up
// to three times the fastest measured speed: a model set far off by hand (or before a fit) stays visible
// without squeezing the data into the bottom. What runs beyond the axis is marked where it leaves.
struct SpeedAxis {
    double Low = 0.0, High = 0.0;
};

// Without data the curves alone set the axis; with neither, 0 to 10 km/s.
SpeedAxis speedAxis(std::span<const double> speed, std::span<const double> error,
                    std::span<const std::span<const double>> shownCurves);

// Where a curve through the points (radius, value) leaves the range [low, high] (or starts outside it):
// the radius at the edge and which edge.
struct EdgeMark {
    double RadiusKpc = 0.0;
    bool Top = true;
};
std::vector<EdgeMark> edgeMarks(std::span<const double> radiusKpc, std::span<const double> value, double low,
                                double high);
