/*
 * Computes the stars' mutual pull by FFT convolution on a zero-padded mesh. The constructor
 * transforms the three kernels once; solve deposits the stars, transforms the density and brings
 * back the two acceleration meshes. fieldAt and potentialEnergy reuse what the last solve left
 * behind: the field meshes, the density's transform, and the deposited mass with its centre. They
 * therefore need a solve first, and potentialEnergy needs the same positions. Points the mesh does
 * not cover get the pull of that mass as a single softened point.
 */
#include "evolution/MeshGravity.h"

#include "platform/FftwFunctions.h"

#include <cmath>
#include <cstring>
#include <mutex>
#include <new>
#include <stdexcept>

namespace evolution {

namespace {

// FFTW's planner is not thread-safe: a window may build a solver on a worker thread while another exists.
std::mutex plannerMutex;

// The caller owns the array and must release it with FFTW's own Free, as the destructor does.
double* realArray(std::size_t count) {
    auto* p = static_cast<double*>(numerics::fftw().Malloc(sizeof(double) * count));
    if (!p)
        throw std::bad_alloc();
    std::memset(p, 0, sizeof(double) * count);
    return p;
}

fftw_complex* complexArray(std::size_t count) {
    auto* p = static_cast<fftw_complex*>(numerics::fftw().Malloc(sizeof(fftw_complex) * count));
    if (!p)
        throw std::bad_alloc();
    std::memset(p, 0, sizeof(fftw_complex) * count);
    return p;
}

} // namespace

MeshGravity::MeshGravity(int cells, double halfWidth, double softening)
    : cells_(cells), padded_(2 * cells), halfWidth_(halfWidth), cellSize_(2.0 * halfWidth / cells),
      softening_(softening) {
    if (cells < 4 || !(halfWidth > 0.0) || !(softening > 0.0))
        throw std::invalid_argument("MeshGravity: a mesh needs at least 4 cells, a size and a softening");
    const std::size_t real = std::size_t(padded_) * padded_;
    // The spectrum of real input is conjugate-symmetric, so FFTW stores only half of the last
    // axis: 4 cells give 8 x 8 reals and 8 x 5 complex values.
    const std::size_t spectral = std::size_t(padded_) * (padded_ / 2 + 1);
    density_ = realArray(real);
    fieldX_ = realArray(real);
    fieldY_ = realArray(real);
    potential_ = realArray(real);
    densityHat_ = complexArray(spectral);
    product_ = complexArray(spectral);
    kernelX_ = complexArray(spectral);
    kernelY_ = complexArray(spectral);
    kernelPotential_ = complexArray(spectral);

    {
        const std::lock_guard lock(plannerMutex);
        // Planning with FFTW_ESTIMATE leaves the arrays' contents alone. The plans are bound to
        // these arrays, so the pointers must stay the same for the solver's lifetime.
        forward_ =
            numerics::fftw().PlanRealToComplex2d(padded_, padded_, density_, densityHat_, FFTW_ESTIMATE);
        inverseX_ = numerics::fftw().PlanComplexToReal2d(padded_, padded_, product_, fieldX_, FFTW_ESTIMATE);
        inverseY_ = numerics::fftw().PlanComplexToReal2d(padded_, padded_, product_, fieldY_, FFTW_ESTIMATE);
        inversePotential_ =
            numerics::fftw().PlanComplexToReal2d(padded_, padded_, product_, potential_, FFTW_ESTIMATE);
    }

    // The kernels at every separation the padded mesh can express: index i stands for i cells ahead for
    // i < cells and for (i - padded) cells behind beyond, so the convolution wraps onto the empty half.
    // The inverse transform is unnormalised; the kernels carry the 1/size.
    const double norm = 1.0 / double(real);
    const double eps2 = softening_ * softening_;
    const auto fillKernel = [&](auto value, fftw_complex* out) {
        for (int i = 0; i < padded_; ++i) {
            // With 4 cells, padded to 8, index 3 means 3 cells ahead and index 5 means 3 cells
            // behind.
            const double dx = (i < cells_ ? i : i - padded_) * cellSize_;
            for (int j = 0; j < padded_; ++j) {
                const double dy = (j < cells_ ? j : j - padded_) * cellSize_;
                // The separation of exactly `cells` could be ahead or behind alike, which leaves
                // the odd force kernels no sign. Two cells of the star quadrant are at most cells
                // - 1 apart, so the zero there never reaches a star.
                density_[std::size_t(i) * padded_ + j] =
                    i == cells_ || j == cells_ ? 0.0 : value(dx, dy) * norm;
            }
        }
        numerics::fftw().ExecuteRealToComplex(forward_, density_, out);
    };
    fillKernel([eps2](double dx, double dy) { return -1.0 / std::sqrt(dx * dx + dy * dy + eps2); },
               kernelPotential_);
    // The minus sign points the pull back at the star: a cell ahead of it in x is accelerated
    // towards smaller x.
    fillKernel(
        [eps2](double dx, double dy) {
            const double s = dx * dx + dy * dy + eps2;
            return -dx / (s * std::sqrt(s));
        },
        kernelX_);
    fillKernel(
        [eps2](double dx, double dy) {
            const double s = dx * dx + dy * dy + eps2;
            return -dy / (s * std::sqrt(s));
        },
        kernelY_);
    // density_ served as scratch space for the kernels. Since solve clears only the star quadrant,
    // kernel values left in the padding would act as mass in every later solve.
    std::memset(density_, 0, sizeof(double) * real);
}

MeshGravity::~MeshGravity() {
    {
        const std::lock_guard lock(plannerMutex);
        // Destroying plans touches the planner's shared state too, hence the same lock as for
        // making them.
        for (fftw_plan plan : {forward_, inverseX_, inverseY_, inversePotential_})
            if (plan)
                numerics::fftw().DestroyPlan(plan);
    }
    for (void* p :
         {static_cast<void*>(density_), static_cast<void*>(fieldX_), static_cast<void*>(fieldY_),
          static_cast<void*>(potential_), static_cast<void*>(densityHat_), static_cast<void*>(product_),
          static_cast<void*>(kernelX_), static_cast<void*>(kernelY_), static_cast<void*>(kernelPotential_)})
        numerics::fftw().Free(p);
}

bool MeshGravity::covers(double x, double y) const {
    // Cell centres sit at (i + 1/2) * cell - halfWidth; the cloud reaches from the centre below to the one
    // above, so both must exist.
    const double u = (x + halfWidth_) / cellSize_ - 0.5;
    const double v = (y + halfWidth_) / cellSize_ - 0.5;
    // The upper bound is strict because the cloud also needs cell floor(u) + 1. With 4 cells and a
    // half width of 2, x may run from -1.5 up to but not including 1.5.
    return u >= 0.0 && v >= 0.0 && u < double(cells_ - 1) && v < double(cells_ - 1);
}

// Expects a point that covers() accepts; otherwise the index can leave the star quadrant. With 4
// cells and a half width of 2, x = 0.2 gives u = 1.7: cell 1 with wx = 0.7, so 0.3 of the star
// goes to the centre at -0.5 and 0.7 to the one at 0.5.
MeshGravity::Cloud MeshGravity::cloudOf(double x, double y) const {
    const double u = (x + halfWidth_) / cellSize_ - 0.5;
    const double v = (y + halfWidth_) / cellSize_ - 0.5;
    const double i = std::floor(u);
    const double j = std::floor(v);
    return {std::ptrdiff_t(i) * padded_ + std::ptrdiff_t(j), u - i, v - j};
}

// Reads with the same weights the deposit uses. Together with the odd force kernels this makes the
// pulls of two covered stars on each other equal and opposite, up to rounding.
double MeshGravity::interpolate(const double* mesh, const Cloud& c) const {
    const double* row = mesh + c.cell;
    return (1.0 - c.wx) * ((1.0 - c.wy) * row[0] + c.wy * row[1]) +
           c.wx * ((1.0 - c.wy) * row[padded_] + c.wy * row[padded_ + 1]);
}

// A product of spectra is a convolution on the mesh. product_ is rebuilt on each call because the
// inverse destroys it, while densityHat_ survives for the next kernel.
void MeshGravity::transformField(const fftw_complex* kernel, fftw_plan inverse) {
    const std::size_t spectral = std::size_t(padded_) * (padded_ / 2 + 1);
    for (std::size_t n = 0; n < spectral; ++n) {
        const double re = densityHat_[n][0] * kernel[n][0] - densityHat_[n][1] * kernel[n][1];
        const double im = densityHat_[n][0] * kernel[n][1] + densityHat_[n][1] * kernel[n][0];
        product_[n][0] = re;
        product_[n][1] = im;
    }
    numerics::fftw().Execute(inverse);
}

// meshMass_ holds deposited stars only, so a star outside the mesh does not pull on itself here.
// With nothing deposited the pull is zero.
void MeshGravity::monopolePull(double x, double y, double& ax, double& ay) const {
    const double dx = x - massCentreX_;
    const double dy = y - massCentreY_;
    const double s = dx * dx + dy * dy + softening_ * softening_;
    const double f = meshMass_ / (s * std::sqrt(s));
    ax = -f * dx;
    ay = -f * dy;
}

void MeshGravity::solve(std::span<const double> x, std::span<const double> y, std::span<double> ax,
                        std::span<double> ay) {
    // Only the star quadrant can hold mass; the padding stays zero from the start.
    for (int i = 0; i < cells_; ++i)
        std::memset(density_ + std::size_t(i) * padded_, 0, sizeof(double) * cells_);
    double mass = 0.0, sumX = 0.0, sumY = 0.0;
    for (std::size_t n = 0; n < x.size(); ++n) {
        // A star left out here pulls on no other star, though it still receives a pull below.
        if (!covers(x[n], y[n]))
            continue;
        const Cloud c = cloudOf(x[n], y[n]);
        double* row = density_ + c.cell;
        row[0] += (1.0 - c.wx) * (1.0 - c.wy);
        row[1] += (1.0 - c.wx) * c.wy;
        row[padded_] += c.wx * (1.0 - c.wy);
        row[padded_ + 1] += c.wx * c.wy;
        mass += 1.0;
        sumX += x[n];
        sumY += y[n];
    }
    meshMass_ = mass;
    massCentreX_ = mass > 0.0 ? sumX / mass : 0.0;
    massCentreY_ = mass > 0.0 ? sumY / mass : 0.0;

    numerics::fftw().Execute(forward_);
    transformField(kernelX_, inverseX_);
    transformField(kernelY_, inverseY_);

    for (std::size_t n = 0; n < x.size(); ++n) {
        if (covers(x[n], y[n])) {
            const Cloud c = cloudOf(x[n], y[n]);
            ax[n] = interpolate(fieldX_, c);
            ay[n] = interpolate(fieldY_, c);
        } else {
            monopolePull(x[n], y[n], ax[n], ay[n]);
        }
    }
}

void MeshGravity::fieldAt(double x, double y, double& ax, double& ay) const {
    if (!covers(x, y)) {
        monopolePull(x, y, ax, ay);
        return;
    }
    const Cloud c = cloudOf(x, y);
    ax = interpolate(fieldX_, c);
    ay = interpolate(fieldY_, c);
}

// Overwrites product_ and potential_ but leaves the accelerations of the last solve intact.
double MeshGravity::potentialEnergy(std::span<const double> x, std::span<const double> y) {
    transformField(kernelPotential_, inversePotential_);
    // A star's cloud also sits in the potential its own cloud makes; that share depends on where in its cell
    // the star is, so left in it would make the energy jitter as stars cross cells. It is taken out exactly:
    // the cloud's four weights against the kernel at the separations 0, one cell, and one diagonal.
    const double eps2 = softening_ * softening_;
    const double atZero = -1.0 / softening_;
    const double oneCell = -1.0 / std::sqrt(cellSize_ * cellSize_ + eps2);
    const double diagonal = -1.0 / std::sqrt(2.0 * cellSize_ * cellSize_ + eps2);
    double onMesh = 0.0, offMesh = 0.0;
    for (std::size_t n = 0; n < x.size(); ++n) {
        if (covers(x[n], y[n])) {
            const Cloud c = cloudOf(x[n], y[n]);
            // The chance-like weights that two parts of one cloud share a column or lie one apart;
            // they sum to 1. wx = 0 gives 1 and 0, wx = 0.5 gives 0.5 and 0.5.
            const double sameX = (1.0 - c.wx) * (1.0 - c.wx) + c.wx * c.wx,
                         acrossX = 2.0 * (1.0 - c.wx) * c.wx;
            const double sameY = (1.0 - c.wy) * (1.0 - c.wy) + c.wy * c.wy,
                         acrossY = 2.0 * (1.0 - c.wy) * c.wy;
            const double own = sameX * sameY * atZero + (acrossX * sameY + sameX * acrossY) * oneCell +
                               acrossX * acrossY * diagonal;
            onMesh += interpolate(potential_, c) - own;
        } else {
            const double dx = x[n] - massCentreX_, dy = y[n] - massCentreY_;
            offMesh -= meshMass_ / std::sqrt(dx * dx + dy * dy + softening_ * softening_);
        }
    }
    // The sum over deposited stars meets each pair twice, hence the half. A star off the mesh
    // meets the mesh's mass only once, from its own side, so its term counts in full.
    return 0.5 * onMesh + offMesh;
}

} // namespace evolution
