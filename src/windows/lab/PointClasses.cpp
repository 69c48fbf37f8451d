/*
 * Gives each acceleration point a class index, returned in the order of the input so that the two
 * lists pair up by position.
 */
#include "windows/lab/PointClasses.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>

std::vector<int> densityClasses(const std::vector<AccelerationPoint>& points, int classCount,
                                double cellDex) {
    const auto cellOf = [cellDex](const AccelerationPoint& p) {
        return std::pair{int(std::floor(std::log10(p.Baryonic) / cellDex)),
                         int(std::floor(std::log10(p.Observed) / cellDex))};
    };
    std::map<std::pair<int, int>, int> counts;
    for (const AccelerationPoint& p : points)
        ++counts[cellOf(p)];
    int most = 1;
    for (const auto& entry : counts)
        most = std::max(most, entry.second);

    std::vector<int> classes;
    classes.reserve(points.size());
    const double top = std::log(double(most));
    for (const AccelerationPoint& p : points) {
        // If the fullest cell holds ten points and classCount is 5, a lone point gets class 0, a
        // cell of three gives 0.477 and class 2, and the fullest gives 5, clamped to 4. When no
        // cell holds two points, top is 0 and every point gets class 0.
        const double share = top > 0 ? std::log(double(counts[cellOf(p)])) / top : 0.0;
        classes.push_back(std::clamp(int(share * classCount), 0, classCount - 1));
    }
    return classes;
}

std::vector<int> galaxyClasses(const std::vector<AccelerationPoint>& points, int classCount) {
    std::map<std::string, int> seen;
    std::vector<int> classes;
    classes.reserve(points.size());
    for (const AccelerationPoint& p : points) {
        // A galaxy already seen keeps its number, since try_emplace leaves an existing entry
        // alone.
        const auto [place, added] = seen.try_emplace(p.Galaxy, int(seen.size()));
        classes.push_back(place->second % classCount);
    }
    return classes;
}
