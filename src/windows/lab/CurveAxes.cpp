#include "windows/lab/CurveAxes.h"

#include <algorithm>
#include <cmath>

namespace {
// Room above the highest point and below the lowest, so that neither touches the frame.
constexpr double TopMargin = 0.08, BottomMargin = 0.1;
// How far above the data a curve still widens the axis.
constexpr double CurveReach = 3.0;
// Outward gas speeds (negative) are shown down to this fraction of the top of the data.
constexpr double DepthReach = 0.3;
} // namespace

SpeedAxis speedAxis(std::span<const double> speed, std::span<const double> error,
                    std::span<const std::span<const double>> shownCurves) {
    double dataTop = 0.0, fastest = 0.0;
    const std::size_t points = std::min(speed.size(), error.size());
    for (std::size_t k = 0; k < points; ++k) {
        dataTop = std::max(dataTop, speed[k] + error[k]);
        fastest = std::max(fastest, speed[k]);
    }
    double curveTop = 0.0, curveBottom = 0.0;
    for (std::span<const double> curve : shownCurves)
        for (double v : curve)
            if (std::isfinite(v)) {
                curveTop = std::max(curveTop, v);
                curveBottom = std::min(curveBottom, v);
            }
    const double reach = points > 0 ? CurveReach * fastest : curveTop;
    dataTop = std::max(dataTop, 10.0);
    const double top = std::max(dataTop, std::min(curveTop, reach));
    const double bottom = std::max(curveBottom, -DepthReach * dataTop);
    return {bottom * (1.0 + BottomMargin), top * (1.0 + TopMargin)};
}

std::vector<EdgeMark> edgeMarks(std::span<const double> radiusKpc, std::span<const double> value, double low,
                                double high) {
    std::vector<EdgeMark> marks;
    const std::size_t n = std::min(radiusKpc.size(), value.size());
    // -1 below, 0 inside, +1 above.
    const auto side = [low, high](double v) { return v > high ? 1 : v < low ? -1 : 0; };
    for (std::size_t k = 0; k < n; ++k) {
        const int here = side(value[k]);
        if (k == 0) {
            if (here != 0)
                marks.push_back({radiusKpc[0], here > 0});
            continue;
        }
        const int before = side(value[k - 1]);
        if (here == before)
            continue;
        // The segment crosses one edge or both (from above straight to below): a mark at each crossing.
        for (const int edge : {1, -1}) {
            if ((before == edge) == (here == edge))
                continue;
            const double level = edge > 0 ? high : low;
            const double t = (level - value[k - 1]) / (value[k] - value[k - 1]);
            marks.push_back({radiusKpc[k - 1] + t * (radiusKpc[k] - radiusKpc[k - 1]), edge > 0});
        }
    }
    return marks;
}
