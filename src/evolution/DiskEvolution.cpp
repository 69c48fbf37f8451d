/*
 * Places a model's stars, gives them starting velocities and moves them by leapfrog under the
 * mesh's gravity plus a fixed halo, measuring the drift of conserved quantities against the start.
 * The constructor depends on its order: the positions size the mesh, the mesh's field sets the
 * velocities, and the same field fixes the rotation period and the time step. Between steps ax_
 * and ay_ hold the accelerations at the present positions, so code that moves stars has to refresh
 * them.
 */
#include "evolution/DiskEvolution.h"

#include "evolution/BarAmplitude.h"
#include "evolution/InitialConditions.h"
#include "evolution/SimulationUnits.h"
#include "evolution/StartingField.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace evolution {

namespace {

// Stream numbers of the halo are galaxy numbers, far below 2^63; the evolution's carry the top bit.
constexpr std::uint64_t EvolutionStreamBit = std::uint64_t{1} << 63;

// The radius holding 99 % of the stars: the disk's size for the mesh, which a few far stars would inflate.
double radiusHoldingMostStars(const DiskParticles& stars) {
    std::vector<double> r2(stars.size());
    for (std::size_t n = 0; n < stars.size(); ++n)
        r2[n] = stars.X[n] * stars.X[n] + stars.Y[n] * stars.Y[n];
    // For 1000 stars k is 990. With no stars the subtraction would wrap around, so the caller must
    // first make sure that the disk holds some.
    const auto k = std::min(r2.size() - 1, std::size_t(0.99 * double(r2.size())));
    std::nth_element(r2.begin(), r2.begin() + std::ptrdiff_t(k), r2.end());
    return std::sqrt(r2[k]);
}

} // namespace

Random evolutionDraws(std::uint64_t seed, std::uint64_t galaxyNumber) {
    // The top bit keeps this stream's number apart from the plain galaxy number: galaxy 5 becomes
    // 2^63 + 5.
    return Random(Random::streamSeed(seed, galaxyNumber | EvolutionStreamBit));
}

DiskEvolution::DiskEvolution(const ModelState& model, const EvolutionSettings& settings, Random draws)
    : halo_(settings.Halo ? HaloField(*settings.Halo) : HaloField()),
      scaleLength_(double(units::GridUnitsPerKpc) * model.ScaleLength) {
    // Written as a negation so that NaN is refused along with zero and negative values.
    if (!(settings.ToomreQ > 0.0))
        throw std::invalid_argument("DiskEvolution: Toomre's Q must be positive");
    placeStars(model, draws, stars_);
    if (stars_.size() < 2)
        throw std::invalid_argument("DiskEvolution: the model has no disk to set in motion");
    ax_.assign(stars_.size(), 0.0);
    ay_.assign(stars_.size(), 0.0);

    // The mesh reaches twice the disk's radius.
    const double halfWidth = std::max(2.0 * radiusHoldingMostStars(stars_), 4.0 * scaleLength_);
    const double cell = 2.0 * halfWidth / MeshCells;
    // The mesh is built once, so its width and softening stay those of the starting disk however
    // far the stars spread later.
    mesh_ = std::make_unique<MeshGravity>(MeshCells, halfWidth, SofteningInCells * cell);
    // StartingField is built on this mesh, so the solve comes first. The accelerations hold the
    // disk's pull alone until computeAccelerations adds the halo's further down.
    mesh_->solve(stars_.X, stars_.Y, ax_, ay_);

    const StartingField field(*mesh_, halo_);
    setVelocities(model, field, settings.ToomreQ, draws, stars_);

    const double twoScaleLengths = 2.0 * scaleLength_;
    rotationPeriod_ =
        2.0 * std::numbers::pi * twoScaleLengths / std::sqrt(field.circularSpeedSquared(twoScaleLengths));
    const double longestStep = 2.0 * std::numbers::pi / field.largestAngularSpeed() / StepsPerInnerOrbit;
    // Rounding up can only shorten the step: a period of 100 and a longest step of 0.3 give
    // ceil(33.3) = 34 steps of 10 / 34 = 0.294. The lower bound of 1 keeps the division below
    // defined.
    stepsPerTenth_ = std::max(1, int(std::ceil(0.1 * rotationPeriod_ / longestStep)));
    timeStep_ = 0.1 * rotationPeriod_ / stepsPerTenth_;

    computeAccelerations();
    const Energies e = energies();
    startSelfEnergy_ = e.self;
    startEnergy_ = e.kinetic + e.self + e.halo;
    startAngularMomentum_ = angularMomentum();
}

DiskEvolution::~DiskEvolution() = default;

void DiskEvolution::computeAccelerations() {
    mesh_->solve(stars_.X, stars_.Y, ax_, ay_);
    // The halo's pull is added onto what the mesh has just written, so this loop has to follow the
    // solve.
    if (halo_.present())
        for (std::size_t n = 0; n < stars_.size(); ++n)
            halo_.addAcceleration(stars_.X[n], stars_.Y[n], ax_[n], ay_[n]);
}

void DiskEvolution::step() {
    const double half = 0.5 * timeStep_;
    const std::size_t count = stars_.size();
    double* x = stars_.X.data();
    double* y = stars_.Y.data();
    double* vx = stars_.VX.data();
    double* vy = stars_.VY.data();
    for (std::size_t n = 0; n < count; ++n) {
        vx[n] += half * ax_[n];
        vy[n] += half * ay_[n];
        x[n] += timeStep_ * vx[n];
        y[n] += timeStep_ * vy[n];
    }
    // The closing kick needs the pull at the new positions. It stays stored for the opening kick
    // of the next step, so each step costs one mesh solve.
    computeAccelerations();
    for (std::size_t n = 0; n < count; ++n) {
        vx[n] += half * ax_[n];
        vy[n] += half * ay_[n];
    }
    ++steps_;
}

void DiskEvolution::advanceTenthOfRotation() {
    for (int s = 0; s < stepsPerTenth_; ++s)
        step();
}

double DiskEvolution::rotations() const {
    // Time comes from the whole step count instead of a running sum, so rounding does not build up
    // over a long run: with 34 steps to the tenth, 34 steps give 0.1.
    return double(steps_) * timeStep_ / rotationPeriod_;
}

double DiskEvolution::timeMyr() const {
    return double(steps_) * timeStep_ * megayearsPerTimeUnit();
}

DiskEvolution::Energies DiskEvolution::energies() {
    double kinetic = 0.0, inHalo = 0.0;
    for (std::size_t n = 0; n < stars_.size(); ++n) {
        kinetic += 0.5 * (stars_.VX[n] * stars_.VX[n] + stars_.VY[n] * stars_.VY[n]);
        inHalo += halo_.potential(stars_.X[n], stars_.Y[n]);
    }
    return {kinetic, mesh_->potentialEnergy(stars_.X, stars_.Y), inHalo};
}

// Taken about the origin, where the halo is centred: a pull towards that point exerts no torque
// about it, so the fixed halo leaves this sum unchanged.
double DiskEvolution::angularMomentum() const {
    double sum = 0.0;
    for (std::size_t n = 0; n < stars_.size(); ++n)
        sum += stars_.X[n] * stars_.VY[n] - stars_.Y[n] * stars_.VX[n];
    return sum;
}

double DiskEvolution::barAmplitude() const {
    return evolution::barAmplitude(stars_.X, stars_.Y, 2.0 * scaleLength_);
}

EvolutionDiagnostics DiskEvolution::diagnostics() {
    const Energies e = energies();
    EvolutionDiagnostics d;
    d.TimeMyr = timeMyr();
    d.Rotations = rotations();
    d.BarAmplitude = barAmplitude();
    d.EnergyError = (e.kinetic + e.self + e.halo - startEnergy_) / std::fabs(startSelfEnergy_);
    d.AngularMomentumError = (angularMomentum() - startAngularMomentum_) / startAngularMomentum_;
    return d;
}

} // namespace evolution
