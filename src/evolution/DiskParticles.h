#pragma once

#include <cstddef>
#include <vector>

namespace evolution {

// The moving stars, one array per coordinate, in grid units and speed units (simulation units); each star
// weighs one model star. x and y span the disk's plane (the model's x and z).
struct DiskParticles {
    std::vector<double> X, Y, VX, VY;

    std::size_t size() const { return X.size(); }
    void resize(std::size_t count) {
        X.assign(count, 0.0);
        Y.assign(count, 0.0);
        VX.assign(count, 0.0);
        VY.assign(count, 0.0);
    }
};

} // namespace evolution
