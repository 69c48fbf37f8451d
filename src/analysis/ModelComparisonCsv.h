#pragma once

#include "analysis/GalaxyFit.h"

#include <optional>
#include <ostream>
#include <string>
#include <vector>

// One model fitted to a galaxy for the comparison of models.
struct ModelComparisonRow {
    std::string Model; // its key: "iso", "nfw", ..., "mond"
    std::optional<GalaxyFitResult> Fit;
    std::string Failure; // why there is no fit
};

// The comparison as CSV, one row per model, '.' as decimal point in every language: model, k, chi2
// (data and priors), chi2_red, bic, delta_bic (above the table's smallest BIC), then a value and an error
// column for each parameter (the sample table's columns, then any other a fit has, as the model disk's),
// then the status "ok", "at_bound:KEY[;KEY]" or "failed:REASON". A held parameter has its value and an
// empty error, a parameter the model lacks both empty.
void writeModelComparisonCsv(std::ostream& out, const std::vector<ModelComparisonRow>& rows);
