#include "analysis/HaloProfile.h"

namespace {

// Visible matter alone: the model a halo has to improve on.
class NoHalo final : public HaloProfile {
public:
    std::string_view key() const override { return "none"; }
    std::span<const ProfileParameter> parameters() const override { return {}; }
    double speedSquared(double, std::span<const double>) const override { return 0.0; }
    double speedSquaredWithGradient(double, std::span<const double>, std::span<double>) const override {
        return 0.0;
    }
};

} // namespace

const HaloProfile& noHaloProfile() {
    static const NoHalo profile;
    return profile;
}
