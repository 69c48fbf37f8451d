#include "analysis/AutocorrelationTime.h"

#include "platform/FftwFunctions.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <stdexcept>
#include <string>

namespace {

// One forward and one inverse real transform of a fixed length on FFTW's aligned arrays, planned once and
// used for every walker and parameter of a chain.
class AutocorrelationTransform {
public:
    explicit AutocorrelationTransform(int length) : length_(length) {
        const numerics::FftwFunctions& fftw = numerics::fftw();
        series_ = static_cast<double*>(fftw.Malloc(sizeof(double) * std::size_t(length)));
        spectrum_ =
            static_cast<fftw_complex*>(fftw.Malloc(sizeof(fftw_complex) * std::size_t(length / 2 + 1)));
        if (!series_ || !spectrum_) {
            release();
            throw std::bad_alloc();
        }
        forward_ = fftw.PlanRealToComplex1d(length, series_, spectrum_, FFTW_ESTIMATE);
        inverse_ = fftw.PlanComplexToReal1d(length, spectrum_, series_, FFTW_ESTIMATE);
        if (!forward_ || !inverse_) {
            release();
            throw std::runtime_error("FFTW could not plan a transform of length " + std::to_string(length));
        }
    }
    ~AutocorrelationTransform() { release(); }
    AutocorrelationTransform(const AutocorrelationTransform&) = delete;
    AutocorrelationTransform& operator=(const AutocorrelationTransform&) = delete;

    // Adds the normalised autocorrelation of series (at lags 0 to size - 1) to sum. The series is padded
    // with zeros to the transform's length, at least twice its own, so the circular correlation the
    // transforms compute equals the linear one at every lag that is kept.
    void addAutocorrelation(const double* series, int size, std::ptrdiff_t stride, std::vector<double>& sum) {
        double mean = 0.0;
        for (int t = 0; t < size; ++t)
            mean += series[t * stride];
        mean /= size;
        for (int t = 0; t < size; ++t)
            series_[t] = series[t * stride] - mean;
        for (int t = size; t < length_; ++t)
            series_[t] = 0.0;
        const numerics::FftwFunctions& fftw = numerics::fftw();
        fftw.Execute(forward_);
        for (int k = 0; k <= length_ / 2; ++k) {
            const double re = spectrum_[k][0], im = spectrum_[k][1];
            spectrum_[k][0] = re * re + im * im;
            spectrum_[k][1] = 0.0;
        }
        // The inverse transform is unnormalised; dividing by lag 0 removes its factor with the variance.
        fftw.Execute(inverse_);
        const double zeroLag = series_[0];
        for (int t = 0; t < size; ++t)
            sum[std::size_t(t)] += series_[t] / zeroLag;
    }

private:
    void release() {
        const numerics::FftwFunctions& fftw = numerics::fftw();
        if (forward_)
            fftw.DestroyPlan(forward_);
        if (inverse_)
            fftw.DestroyPlan(inverse_);
        if (series_)
            fftw.Free(series_);
        if (spectrum_)
            fftw.Free(spectrum_);
        forward_ = inverse_ = nullptr;
        series_ = nullptr;
        spectrum_ = nullptr;
    }

    int length_;
    double* series_ = nullptr;
    fftw_complex* spectrum_ = nullptr;
    fftw_plan forward_ = nullptr;
    fftw_plan inverse_ = nullptr;
};

int nextPowerOfTwo(int n) {
    int power = 1;
    while (power < n)
        power <<= 1;
    return power;
}

} // namespace

AutocorrelationTimes integratedAutocorrelationTime(const SampledChain& chain, int discard,
                                                   double windowFactor, double tolerance) {
    if (discard < 0 || discard >= chain.Steps)
        throw std::invalid_argument("integratedAutocorrelationTime: discarding " + std::to_string(discard) +
                                    " of " + std::to_string(chain.Steps) + " steps leaves none");
    if (!(windowFactor > 0.0) || !(tolerance > 0.0))
        throw std::invalid_argument(
            "integratedAutocorrelationTime: the window factor and the tolerance must be "
            "positive");
    const int steps = chain.Steps - discard;
    AutocorrelationTimes result;
    result.Steps = steps;
    result.Tolerance = tolerance;
    result.Tau.resize(std::size_t(chain.Dimensions));
    result.Windows.resize(std::size_t(chain.Dimensions));

    AutocorrelationTransform transform(2 * nextPowerOfTwo(steps));
    const std::ptrdiff_t stride = std::ptrdiff_t(chain.Walkers) * chain.Dimensions;
    std::vector<double> mean(static_cast<std::size_t>(steps));
    bool longEnough = true;
    for (int d = 0; d < chain.Dimensions; ++d) {
        std::fill(mean.begin(), mean.end(), 0.0);
        for (int w = 0; w < chain.Walkers; ++w)
            transform.addAutocorrelation(
                &chain.Points[std::size_t(discard * stride + w * chain.Dimensions + d)], steps, stride, mean);
        // emcee's order: the mean over walkers first, then the running sum, so the sums agree to the last
        // bits.
        double cumulative = 0.0;
        int window = steps - 1;
        double tau = 0.0;
        for (int m = 0; m < steps; ++m) {
            cumulative += mean[std::size_t(m)] / chain.Walkers;
            const double tauAtM = 2.0 * cumulative - 1.0;
            // Written as "not M < c tau" so that a NaN (a parameter that never moved) stops at lag 0, as
            // emcee's test does.
            if (!(double(m) < windowFactor * tauAtM)) {
                window = m;
                tau = tauAtM;
                break;
            }
            tau = tauAtM;
        }
        result.Windows[std::size_t(d)] = window;
        result.Tau[std::size_t(d)] = tau;
        longEnough = longEnough && double(steps) >= tolerance * tau;
    }
    result.LongEnough = longEnough;
    return result;
}
