#include "analysis/HaloProfile.h"

#include "model/Units.h"

#include <array>
#include <cmath>
#include <numbers>

namespace {

// The critical density of the universe for the fits' H0 in solar masses per cubic kpc: 3 H0^2 / (8 pi G),
// 1.479e-7 per cubic parsec for 73 km/s/Mpc.
double criticalDensity() {
    const double h = units::observed::HubbleConstant;
    return 3.0 * h * h / (8.0 * std::numbers::pi * units::observed::GravitationalConstant);
}

// The flat priors Li, Lelli, McGaugh & Schombert (2020) put on every halo, whatever its shape.
constexpr ProfileParameter PublishedV200{"v200_kms", 10.0, 500.0, 100.0, true};
constexpr ProfileParameter PublishedC200{"c200", 1.0, 1000.0, 10.0, true};

// A cored halo (pseudo-isothermal or Burkert) given, as the published catalogue gives it, by its V200 and
// C200: its radius is r200 / C200 with r200 = V200 / (10 H0), and its central density is the one that
// puts 200 times the critical density on average inside r200,
//   rho = 200 rho_crit C^3 / (3 m(C)),  with M(<r) = 4 pi rho r_s^3 m(r / r_s).
// The density thus depends on C200 alone. The profile's own parameters (density, radius) are computed
// and its speed taken from it, so both parametrizations give one curve.
class VirialHalo final : public HaloProfile {
public:
    using MassShape = double (*)(double);
    VirialHalo(const HaloProfile& shape, MassShape mass, MassShape massSlope)
        : shape_(shape), mass_(mass), massSlope_(massSlope) {}

    std::string_view key() const override { return shape_.key(); }
    std::span<const ProfileParameter> parameters() const override { return list_; }

    double speedSquared(double r, std::span<const double> p) const override {
        const std::array<double, 2> own = ownParameters(p);
        return shape_.speedSquared(r, own);
    }

    void speedSquaredAt(std::span<const double> radii, std::span<const double> p,
                        std::span<double> out) const override {
        const std::array<double, 2> own = ownParameters(p);
        shape_.speedSquaredAt(radii, own, out);
    }

    // The chain rule through the shape's own gradient: the radius scales as V200 / C200, the density
    // as C^3 / m(C).
    double speedSquaredWithGradient(double r, std::span<const double> p,
                                    std::span<double> gradient) const override {
        const std::array<double, 2> own = ownParameters(p);
        std::array<double, 2> inner{};
        const double v2 = shape_.speedSquaredWithGradient(r, own, inner);
        const double c = p[1];
        const double densityPerC = own[0] * (3.0 - c * massSlope_(c) / mass_(c)) / c;
        gradient[0] = inner[1] * own[1] / p[0];
        gradient[1] = inner[0] * densityPerC - inner[1] * own[1] / c;
        return v2;
    }

    // (density in solar masses per cubic parsec, radius in kpc) for (V200, C200).
    std::array<double, 2> ownParameters(std::span<const double> p) const {
        const double c = p[1];
        const double radius = p[0] / (10.0 * units::observed::HubbleConstant * c);
        const double density = 200.0 * criticalDensity() * c * c * c / (3.0 * mass_(c)) /
                               units::observed::CubicParsecsPerCubicKpc;
        return {density, radius};
    }

private:
    const HaloProfile& shape_;
    MassShape mass_, massSlope_;
    static constexpr std::array<ProfileParameter, 2> list_{PublishedV200, PublishedC200};
};

// The pseudo-isothermal sphere: m(x) = x - arctan x, m'(x) = x^2 / (1 + x^2).
double isothermalMass(double x) {
    return x - std::atan(x);
}
double isothermalMassSlope(double x) {
    return x * x / (1.0 + x * x);
}
// Burkert's halo: m(x) = (ln(1 + x) + ln(1 + x^2)/2 - arctan x) / 2, m'(x) = x^2 / ((1 + x)(1 + x^2)).
double burkertMass(double x) {
    return 0.5 * (std::log1p(x) + 0.5 * std::log1p(x * x) - std::atan(x));
}
double burkertMassSlope(double x) {
    return x * x / ((1.0 + x) * (1.0 + x * x));
}

// A halo already given by V200 and C200 (NFW, Einasto), with the published ranges of the two.
class PublishedRanges final : public HaloProfile {
public:
    explicit PublishedRanges(const HaloProfile& halo) : halo_(halo) {
        const auto own = halo.parameters();
        for (std::size_t k = 0; k < own.size() && k < list_.size(); ++k)
            list_[k] = own[k];
        list_[0] = PublishedV200;
        list_[1] = PublishedC200;
        count_ = own.size();
    }
    std::string_view key() const override { return halo_.key(); }
    std::span<const ProfileParameter> parameters() const override { return {list_.data(), count_}; }
    double speedSquared(double r, std::span<const double> p) const override {
        return halo_.speedSquared(r, p);
    }
    double speedSquaredWithGradient(double r, std::span<const double> p,
                                    std::span<double> gradient) const override {
        return halo_.speedSquaredWithGradient(r, p, gradient);
    }
    void speedSquaredAt(std::span<const double> radii, std::span<const double> p,
                        std::span<double> out) const override {
        halo_.speedSquaredAt(radii, p, out);
    }

private:
    const HaloProfile& halo_;
    std::array<ProfileParameter, 3> list_{};
    std::size_t count_ = 0;
};

} // namespace

const HaloProfile* publishedHaloProfile(std::string_view key) {
    static const VirialHalo isothermal(isothermalProfile(), isothermalMass, isothermalMassSlope);
    static const VirialHalo burkert(burkertProfile(), burkertMass, burkertMassSlope);
    static const PublishedRanges nfw(nfwProfile());
    static const PublishedRanges einasto(einastoProfile());
    if (key == "iso")
        return &isothermal;
    if (key == "burkert")
        return &burkert;
    if (key == "nfw")
        return &nfw;
    if (key == "einasto")
        return &einasto;
    return nullptr;
}

std::vector<std::pair<std::string_view, double>> coreOfVirialHalo(std::string_view key,
                                                                  std::span<const double> p) {
    const HaloProfile* halo = publishedHaloProfile(key);
    const auto* virial = dynamic_cast<const VirialHalo*>(halo);
    if (!virial || p.size() < 2)
        return {};
    const std::array<double, 2> own = virial->ownParameters(p);
    const auto shapeKeys = key == "iso" ? std::array<std::string_view, 2>{"rho0_msun_pc3", "rc_kpc"}
                                        : std::array<std::string_view, 2>{"rhos_msun_pc3", "rs_kpc"};
    return {{shapeKeys[0], own[0]}, {shapeKeys[1], own[1]}};
}
