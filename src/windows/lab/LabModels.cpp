/*
 * Builds the list of models the lab offers and, for each, its parameters with their ranges and the
 * keys left free in the published fits. The keys tie these together: publishedFreeKeys names a
 * subset of what labParameters lists.
 */
#include "windows/lab/LabModels.h"

#include "windows/lab/LabGalaxy.h"

bool LabGalaxy::hasBulge() const {
    if (!Curve)
        return false;
    // One point with a bulge contribution is enough; a galaxy without a curve has none.
    for (const VisibleComponents& c : Curve->Components)
        if (c.Bulge != 0.0)
            return true;
    return false;
}

std::vector<LabModel> labModels() {
    std::vector<LabModel> models;
    for (const HaloProfile* halo : haloProfiles()) {
        models.push_back({std::string(halo->key()), halo, std::nullopt});
        // NFW once more, held to what cosmological simulations predict for its concentration and stars.
        if (halo == &nfwProfile())
            models.push_back({"nfw-lcdm", halo, std::nullopt, true});
    }
    // MOND gets the profile without a halo rather than a null pointer, as the functions below read
    // Halo unchecked.
    models.push_back({"mond", &noHaloProfile(), Interpolation::Rar});
    return models;
}

std::vector<ProfileParameter> labParameters(const LabModel& model, double distance, double inclination,
                                            std::span<const ProfileParameter> modelDisk) {
    const FitPriors priors;
    // A table distance of 10 Mpc gives the range 2 to 50 Mpc.
    std::vector<ProfileParameter> list{{"ydisk", 0.01, 10.0, priors.DiskMassToLight, true},
                                       {"ybul", 0.01, 10.0, priors.BulgeMassToLight, true},
                                       {"distance_mpc", distance / 5.0, distance * 5.0, distance, false},
                                       {"inclination_deg", 5.0, 90.0, inclination, false}};
    list.insert(list.end(), modelDisk.begin(), modelDisk.end());
    for (const ProfileParameter& p : model.Halo->parameters())
        list.push_back(p);
    if (model.Mond)
        list.push_back({"a0_ms2", 1e-11, 1e-9, MondA0, true});
    return list;
}

std::vector<std::string> publishedFreeKeys(const LabModel& model, bool hasBulge, bool hasRow,
                                           bool hasVisible) {
    std::vector<std::string> keys;
    if (hasVisible)
        keys.emplace_back("ydisk");
    // The bulge ratio also needs visible matter: hasBulge alone adds nothing.
    if (hasVisible && hasBulge)
        keys.emplace_back("ybul");
    if (hasRow) {
        keys.emplace_back("distance_mpc");
        keys.emplace_back("inclination_deg");
    }
    for (const ProfileParameter& p : model.Halo->parameters())
        keys.emplace_back(p.Key);
    return keys;
}
