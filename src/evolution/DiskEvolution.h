#pragma once

#include "evolution/DiskParticles.h"
#include "evolution/HaloField.h"
#include "evolution/MeshGravity.h"
#include "model/ModelState.h"
#include "model/PseudoIsothermalHalo.h"
#include "platform/Random.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace evolution {

struct EvolutionSettings {
    double ToomreQ = 1.2;
    std::optional<HaloParameters> Halo; // none: the disk alone
};

// What the evolution reports at a moment.
struct EvolutionDiagnostics {
    double TimeMyr = 0.0;
    double Rotations = 0.0;    // time over the orbital period at 2 scale lengths in the starting field
    double BarAmplitude = 0.0; // A2 of the stars within 2 scale lengths of the centre of mass
    double EnergyError = 0.0;  // (E - E(0)) / |W(0)|, W(0) the disk's own energy of attraction
    double AngularMomentumError = 0.0; // (L - L(0)) / L(0)
};

// The draws of the evolution of galaxy number galaxyNumber of a run started from seed: a stream of its own,
// apart from the disk's draws and the halo's (whose streams are numbered by the galaxy alone), so setting a
// disk in motion moves no other draw and a seed gives the same evolution.
Random evolutionDraws(std::uint64_t seed, std::uint64_t galaxyNumber);

// The model's disk of stars set in motion under its own gravity and a fixed halo.
//
// Particles: every model star, at its lattice cell plus a random offset in the cell. Gravity: MeshGravity on
// 256 x 256 cells over a square reaching from the centre twice the radius that holds 99 % of the stars (the
// few beyond feel the mesh's mass as a point), softened by 1.5 cells. Velocities: circular speed of that
// field (and the halo) with Toomre's Q and the asymmetric drift. Integrator: leapfrog (kick, drift, kick)
// with one fixed step. Its error grows with the step times the fastest angular speed, which the softened
// centre of the starting field has: that orbit takes at least StepsPerInnerOrbit steps (the start disk then
// keeps its energy to better than 0.1 % over ten rotations), and a tenth of a rotation is a whole number of
// steps, so the diagnostics fall on steps.
class DiskEvolution {
public:
    static constexpr int MeshCells = 256;
    static constexpr int StepsPerInnerOrbit = 40;
    // The softening in cells: at one cell the cloud's own smoothing still shows near each star (the mesh's
    // pull then strays about 2 % rms from the direct sum of the same softened stars), at 1.5 below 1 %.
    static constexpr double SofteningInCells = 1.5;

    DiskEvolution(const ModelState& model, const EvolutionSettings& settings, Random draws);
    ~DiskEvolution();

    // One step of the leapfrog.
    void step();
    // The steps of one tenth of a rotation.
    void advanceTenthOfRotation();
    // Time, bar amplitude and the errors of energy and angular momentum for the present positions.
    EvolutionDiagnostics diagnostics();
    // The bar amplitude alone, which costs no transform.
    double barAmplitude() const;

    const DiskParticles& stars() const { return stars_; }
    const MeshGravity& mesh() const { return *mesh_; }
    const HaloField& halo() const { return halo_; }
    double timeStep() const { return timeStep_; }
    int stepsPerTenthOfRotation() const { return stepsPerTenth_; }
    std::int64_t stepCount() const { return steps_; }
    double rotationPeriod() const { return rotationPeriod_; } // simulation time units
    double scaleLength() const { return scaleLength_; }       // grid units
    double rotations() const;
    double timeMyr() const;

    // The energies at the present positions (simulation units): kinetic, the disk's own, and in the halo.
    struct Energies {
        double kinetic, self, halo;
    };
    Energies energies();
    double angularMomentum() const;

private:
    void computeAccelerations();

    DiskParticles stars_;
    std::vector<double> ax_, ay_;
    std::unique_ptr<MeshGravity> mesh_;
    HaloField halo_;
    double scaleLength_ = 0.0;
    double rotationPeriod_ = 0.0;
    double timeStep_ = 0.0;
    int stepsPerTenth_ = 1;
    std::int64_t steps_ = 0;
    double startEnergy_ = 0.0;
    double startSelfEnergy_ = 0.0;
    double startAngularMomentum_ = 0.0;
};

} // namespace evolution
