#pragma once

#include <fftw3.h>

#include <cstddef>
#include <span>

namespace evolution {

// The pull of the disk's stars on each other, computed on a mesh in the disk's plane (particle-mesh).
//
// Each star (one model star's mass) is shared among the four nearest cell centres (cloud-in-cell). The
// potential is the convolution of that mass with the softened point-mass kernel -G / sqrt(r^2 + eps^2)
// (the potential of stars in a plane, not the plane's own logarithmic one), done with FFTs on a mesh of
// twice the size in each direction whose empty half keeps the periodic images of the disk from pulling on
// it. The accelerations come from kernels of their own (the kernel's derivatives), so the force is that of
// the softened stars and no star pulls on itself.
//
// A star whose cloud would reach past the mesh is not deposited; it feels the mesh's whole mass as one
// softened point at the mesh's centre of mass. Nothing is ever read outside the mesh.
//
// The transforms are planned with FFTW_ESTIMATE (the plan never depends on a timing) and the stars are
// deposited one after the other in index order: the same stars give the same forces bit for bit.
class MeshGravity {
public:
    // A square mesh of cells x cells spanning [-halfWidth, halfWidth) in both axes, centred on the origin.
    MeshGravity(int cells, double halfWidth, double softening);
    ~MeshGravity();
    MeshGravity(const MeshGravity&) = delete;
    MeshGravity& operator=(const MeshGravity&) = delete;

    int cells() const { return cells_; }
    double halfWidth() const { return halfWidth_; }
    double cellSize() const { return cellSize_; }
    double softening() const { return softening_; }

    // Whether a star at (x, y) is deposited: its cloud's four cells all lie on the mesh.
    bool covers(double x, double y) const;

    // Deposits the stars and writes the accelerations of their mutual pull into ax, ay (all spans the same
    // length). Keeps the mesh's transform for fieldAt and potentialEnergy.
    void solve(std::span<const double> x, std::span<const double> y, std::span<double> ax,
               std::span<double> ay);

    // The acceleration at a point the mesh covers, from the stars of the last solve.
    void fieldAt(double x, double y, double& ax, double& ay) const;

    // The stars' energy of their mutual pull for the positions of the last solve: half the mesh
    // potential summed over the deposited stars (each without its own cloud's share), and each other star
    // in the pull of the mesh's mass.
    double potentialEnergy(std::span<const double> x, std::span<const double> y);

private:
    struct Cloud {
        std::ptrdiff_t cell; // index of the lower-left cell in the padded mesh
        double wx, wy;       // weights of the upper neighbours
    };
    Cloud cloudOf(double x, double y) const;
    double interpolate(const double* mesh, const Cloud& c) const;
    void transformField(const fftw_complex* kernel, fftw_plan inverse);
    void monopolePull(double x, double y, double& ax, double& ay) const;

    int cells_;
    int padded_;
    double halfWidth_;
    double cellSize_;
    double softening_;

    double* density_ = nullptr;          // padded x padded, the star masses per cell
    fftw_complex* densityHat_ = nullptr; // its transform
    fftw_complex* product_ = nullptr;    // the transform times a kernel's; the inverse transform destroys it
    fftw_complex* kernelX_ = nullptr;    // transforms of the three kernels, divided by the mesh's size
    fftw_complex* kernelY_ = nullptr;
    fftw_complex* kernelPotential_ = nullptr;
    double* fieldX_ = nullptr; // padded x padded, accelerations on the cell centres
    double* fieldY_ = nullptr;
    double* potential_ = nullptr;  // padded x padded, filled on demand by potentialEnergy
    fftw_plan forward_ = nullptr;  // density_ -> densityHat_
    fftw_plan inverseX_ = nullptr; // product_ -> fieldX_, fieldY_, potential_
    fftw_plan inverseY_ = nullptr;
    fftw_plan inversePotential_ = nullptr;

    double meshMass_ = 0.0; // stars deposited in the last solve
    double massCentreX_ = 0.0, massCentreY_ = 0.0;
};

} // namespace evolution
