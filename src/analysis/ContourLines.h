#pragma once

#include <vector>

// The line where a field sampled on a grid crosses a level, as segments between points interpolated on
// the grid's edges (marching squares). x has nx values, y ny, values ny rows of nx.
struct ContourSegment {
    double X1, Y1, X2, Y2;
};

std::vector<ContourSegment> contourSegments(const std::vector<double>& x, const std::vector<double>& y,
                                            const std::vector<double>& values, double level);
