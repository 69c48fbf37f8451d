/*
 * Turns catalogue galaxies into pairs of flat speed and baryonic mass, then fits a straight line
 * to their base-10 logarithms. The fit goes over the points three times: for the means, for the
 * sums about them, and for the residuals about the finished line.
 */
#include "analysis/TullyFisher.h"

#include <cmath>

namespace {
constexpr double StellarRatio = 0.5, HeliumFactor = 1.33;
constexpr double TableUnit = 1e9; // luminosities and HI masses are given in 1e9 solar units
} // namespace

std::vector<TullyFisherPoint> tullyFisherPoints(const std::vector<SparcEntry>& sample) {
    std::vector<TullyFisherPoint> points;
    for (const SparcEntry& entry : sample) {
        const SparcGalaxy& g = entry.Galaxy;
        if (g.FlatSpeed <= 0.0)
            continue;
        // A luminosity of 10 and an HI mass of 5 give (5 + 6.65) * 1e9 = 1.165e10 solar masses.
        points.push_back({g.Name, g.FlatSpeed, g.FlatSpeedError,
                          (StellarRatio * g.Luminosity + HeliumFactor * g.HiMass) * TableUnit});
    }
    return points;
}

TullyFisherFit fitTullyFisher(const std::vector<TullyFisherPoint>& points) {
    TullyFisherFit fit;
    const int n = static_cast<int>(points.size());
    fit.Points = n;
    // Two points would leave n - 2 = 0 as a divisor in the slope's error; a fit returned here has
    // zeros in all but Points.
    if (n < 3)
        return fit;
    double meanX = 0.0, meanY = 0.0;
    for (const TullyFisherPoint& p : points) {
        meanX += std::log10(p.FlatSpeed) / n;
        meanY += std::log10(p.BaryonicMass) / n;
    }
    double sxx = 0.0, sxy = 0.0;
    for (const TullyFisherPoint& p : points) {
        const double dx = std::log10(p.FlatSpeed) - meanX;
        sxx += dx * dx;
        sxy += dx * (std::log10(p.BaryonicMass) - meanY);
    }
    fit.Slope = sxy / sxx;
    fit.Intercept = meanY - fit.Slope * meanX;
    double squares = 0.0;
    for (const TullyFisherPoint& p : points) {
        const double d = std::log10(p.BaryonicMass) - (fit.Slope * std::log10(p.FlatSpeed) + fit.Intercept);
        squares += d * d;
    }
    fit.ScatterDex = std::sqrt(squares / n);
    // Slope and intercept use up two degrees of freedom, hence n - 2 here but n in the scatter.
    fit.SlopeError = std::sqrt(squares / (n - 2) / sxx);
    return fit;
}
