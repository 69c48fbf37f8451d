#include "analysis/ExponentialDisk.h"

#include "model/Units.h"

#include "platform/NumericsModule.h"

#include <vector>

namespace {
// Beyond this y the Bessel functions leave the double range (I0 overflows near y = 710).
constexpr double AsymptoticFrom = 500.0;

// I0 K0 - I1 K1 as the plain difference of ALGLIB products taken with a 64-bit significand: at large y
// cancellation leaves it some 12 correct digits, far more than a pixel needs.
double besselBracket(double i0, double i1, double k0, double k1) {
    return static_cast<double>(static_cast<long double>(k0) * i0 - static_cast<long double>(k1) * i1);
}

double besselBracket(double y) {
    return besselBracket(numerics::besselI0(y), numerics::besselI1(y), numerics::besselK0(y),
                         numerics::besselK1(y));
}

// A fit evaluates the disk at every point some hundred times, and the four Bessel functions cost about
// 0.4 microseconds per point. Between y = 1/4 and 48 (every radius of the diagram for every scale
// length, and then some) a cubic Hermite table of f and f' on steps of 1/128 stands in for them: its
// error, h^4 / 384 max |f''''|, stays below about 1e-8 of f. Elsewhere the functions are evaluated.
class DiskFactorTable {
public:
    static constexpr double Start = 0.25, End = 48.0, Step = 1.0 / 128.0;

    DiskFactorTable() {
        const int nodes = static_cast<int>((End - Start) / Step) + 2;
        values_.reserve(std::size_t(nodes));
        for (int i = 0; i < nodes; ++i)
            values_.push_back(diskFactor(Start + i * Step));
    }

    DiskFactor at(double y) const {
        if (!(y >= Start && y < End))
            return diskFactor(y);
        const double u = (y - Start) / Step;
        const std::size_t i = static_cast<std::size_t>(u);
        const double t = u - static_cast<double>(i);
        const DiskFactor& a = values_[i];
        const DiskFactor& b = values_[i + 1];
        const double t2 = t * t, t3 = t2 * t;
        const double h00 = 2 * t3 - 3 * t2 + 1, h10 = t3 - 2 * t2 + t, h01 = -2 * t3 + 3 * t2, h11 = t3 - t2;
        const double value = h00 * a.Value + h10 * Step * a.Slope + h01 * b.Value + h11 * Step * b.Slope;
        const double d00 = 6 * t2 - 6 * t, d10 = 3 * t2 - 4 * t + 1, d11 = 3 * t2 - 2 * t;
        const double slope = d00 * (a.Value - b.Value) / Step + d10 * a.Slope + d11 * b.Slope;
        return {value, slope};
    }

private:
    std::vector<DiskFactor> values_;
};

DiskFactor tabulatedDiskFactor(double y) {
    static const DiskFactorTable table;
    return table.at(y);
}

// ScrollBar5's one mapping to the scale length, in parsecs with a 64-bit significand: the disk takes
// a_D in metres and in kpc from this one value, each rounded to double once.
long double scaleLengthParsecs(double scrollBar5Position) {
    using namespace DiskSliders;
    return (scrollBar5Position / ScaleLengthPositionsPerUnit + ScaleLengthOffset) * ScaleLengthUnitParsecs;
}

// Its slope: one step of ScrollBar5 lengthens a_D by 2200 / 200 pc.
constexpr double MetresPerScaleLengthStep =
    static_cast<double>(DiskSliders::ScaleLengthUnitParsecs / DiskSliders::ScaleLengthPositionsPerUnit) *
    units::Parsec;
} // namespace

double diskScaleLengthKpc(double scrollBar5Position) {
    return static_cast<double>(scaleLengthParsecs(scrollBar5Position) / units::ParsecsPerKpc);
}

double diskSurfaceDensity(double scrollBar6Position) {
    return static_cast<double>(scrollBar6Position / DiskSliders::DensityPositionsPerKgPerM2);
}

double diskScaleLengthPosition(double scaleLengthKpc) {
    using namespace DiskSliders;
    return static_cast<double>(
        (scaleLengthKpc * units::ParsecsPerKpc / ScaleLengthUnitParsecs - ScaleLengthOffset) *
        ScaleLengthPositionsPerUnit);
}

double diskDensityPosition(double surfaceDensity) {
    return static_cast<double>(surfaceDensity * DiskSliders::DensityPositionsPerKgPerM2);
}

DiskFactor diskFactor(double y) {
    if (!(y > 0.0))
        return {};
    if (y > AsymptoticFrom) {
        const double y2 = y * y;
        return {1.0 / (4.0 * y) + 9.0 / (32.0 * y2 * y), -1.0 / (4.0 * y2) - 27.0 / (32.0 * y2 * y2)};
    }
    const double i0 = numerics::besselI0(y), i1 = numerics::besselI1(y);
    const double k0 = numerics::besselK0(y), k1 = numerics::besselK1(y);
    const double bracket = besselBracket(i0, i1, k0, k1);
    // I0' = I1, K0' = -K1, I1' = I0 - I1/y, K1' = -K0 - K1/y.
    const double bracketSlope = 2.0 * (i1 * k0 - i0 * k1) + 2.0 * i1 * k1 / y;
    return {y * y * bracket, 2.0 * y * bracket + y * y * bracketSlope};
}

ExponentialDisk::ExponentialDisk(double scrollBar5Position, double scrollBar6Position)
    : scaleLength_(static_cast<double>(scaleLengthParsecs(scrollBar5Position) * units::ParsecLong)),
      scaleLengthKpc_(diskScaleLengthKpc(scrollBar5Position)),
      speedScale_((units::FourPiGLong * diskSurfaceDensity(scrollBar6Position)) * scaleLength_),
      amplitude_(static_cast<double>(speedScale_ / units::KmPerSSquared)),
      perDensityStep_(static_cast<double>(units::FourPiGLong * diskSurfaceDensity(1.0) * scaleLength_ /
                                          units::KmPerSSquared)),
      perScaleLengthStep_(amplitude_ / scaleLength_ * MetresPerScaleLengthStep) {}

long double ExponentialDisk::drawnSpeedSquared(double radiusMetres) const {
    const double y = static_cast<double>(radiusMetres / (2.0L * scaleLength_));
    return besselBracket(y) * ((static_cast<long double>(y) * y) * speedScale_);
}

double ExponentialDisk::speedSquared(double radiusKpc) const {
    return amplitude_ * diskFactor(radiusKpc / (2.0 * scaleLengthKpc_)).Value;
}

DiskSpeedSquared ExponentialDisk::speedSquaredWithSlopes(double radiusKpc) const {
    const double y = radiusKpc / (2.0 * scaleLengthKpc_);
    const DiskFactor f = tabulatedDiskFactor(y);
    // v^2 is linear in Sigma0, and d(a f(r / 2a)) / da = f - y f'.
    return {amplitude_ * f.Value, perScaleLengthStep_ * (f.Value - y * f.Slope), perDensityStep_ * f.Value};
}
