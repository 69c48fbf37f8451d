#pragma once

#include "analysis/RotationCurveSum.h"
#include "analysis/RotationModel.h"
#include "platform/UserMessage.h"

#include <array>
#include <optional>
#include <stdexcept>
#include <vector>

// The points to fit, as plain numbers: radii in kpc, speeds and errors in km/s.
struct FitData {
    std::vector<double> RadiusKpc, Speed;
    std::vector<double> Error;               // empty or all 0: every point weighs the same
                                             // (a single 0 among errors: see FitObjective)
    std::vector<double> VisibleSpeedSquared; // V_bar^2 in (km/s)^2; empty: the model disk is the visible part
};

// A fit that cannot be made; what() is a German message for the user, userMessage() the same message
// for translating (context "FitError").
class FitError : public std::runtime_error, public CarriesUserMessage {
public:
    explicit FitError(UserMessage message)
        : std::runtime_error(message.german()), CarriesUserMessage(std::move(message)) {}
};

// The weighted deviations of the model from the data, r_i = (v_model(r_i) - v_i) / sigma_i, as functions
// of the free slider positions (continuous). The model speed is the root of the fit panel's sum
// (RotationCurveSum): v_vis^2 from the model disk or the data's V_bar^2, v_h^2 from the halo when it is
// on; a negative sum (gas pulling outward near the centre) gives speed 0.
// The errors count as the data give them, so that chi^2 compares with published fits. Only an error of 0
// among points with errors needs a rule (it would give its point infinite weight): it counts as the
// smallest error the data give, as if the point were measured as well as the best of the others.
// The parameter vector holds, in this order, ScrollBar5 and ScrollBar6 when the disk is free (only when
// the model disk is the visible part), then the halo density and core positions when the halo is free.
class FitObjective {
public:
    // fitHalo: the halo is on and free; haloFixed: the halo is on at the positions of `fixed` (only
    // without fitHalo). Throws FitError for data of unequal lengths or with values that are not finite or
    // negative.
    FitObjective(const FitData& data, bool fitDisk, bool fitHalo, const FitSliders& fixed,
                 bool haloFixed = false);

    int pointCount() const { return static_cast<int>(points_.size()); }
    int parameterCount() const { return (diskFree_ ? 2 : 0) + (haloFree_ ? 2 : 0); }
    bool diskFree() const { return diskFree_; }
    bool haloFree() const { return haloFree_; }
    bool haloOn() const { return haloOn_; }
    bool weighted() const { return weighted_; }
    int pointsWithZeroError() const { return zeroErrors_; } // weighted with the smallest error instead

    // Lower and upper bound of each parameter: the slider ranges, the disk density from 0 (a negative
    // density gives no speed at all).
    std::vector<double> lowerBounds() const;
    std::vector<double> upperBounds() const;
    // The sliders with the free ones set from a parameter vector (rounded), the others as fixed.
    FitSliders slidersAt(const std::vector<double>& parameters) const;
    std::vector<double> parametersOf(const FitSliders& sliders) const;

    double modelSpeed(int point, const double* parameters) const; // km/s
    void residuals(const double* parameters, double* out) const;
    // Residuals and their derivatives, jacobian row-major: pointCount() rows of parameterCount().
    void residualsAndJacobian(const double* parameters, double* out, double* jacobian) const;
    double sumOfSquares(const double* parameters) const;
    double rootMeanSquareDeviation(const double* parameters) const; // km/s, unweighted

private:
    RotationCurveSum sumAt(const double* parameters) const;
    double speedSquared(const RotationCurveSum& sum, int point) const;

    std::vector<CurvePoint> points_;
    std::vector<double> speed_, sigma_;
    bool diskFree_ = false, haloFree_ = false, haloOn_ = false, weighted_ = false, useVisible_ = false;
    int zeroErrors_ = 0;
    FitSliders fixed_;
    std::array<FitParameter, FitParameterCount> free_{}; // the sliders of the parameter vector, in its order
};
