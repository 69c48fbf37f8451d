#pragma once

#include "analysis/SparcFiles.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The published fits of the SPARC galaxies, row by row: the medians of the posteriors from Markov-chain
// sampling, each with its error (half the 16th-84th percentile range).
struct PublishedValue {
    double Value = 0.0, Error = 0.0;
    // Within the published 1 sigma: |value - published| <= error.
    bool contains(double value) const;
};

struct PublishedFit {
    std::string Galaxy; // as in the mass-model file names, e.g. "NGC3198"
    PublishedValue DiskRatio, BulgeRatio, DistanceMpc, InclinationDeg;
    // The halo tables: V200 (km/s), C200, the scale or core radius (kpc), the decimal logarithm of the
    // scale or central density (solar masses per cubic parsec) and of M200 (solar masses).
    std::optional<PublishedValue> V200, C200, RadiusKpc, LogDensity, LogM200;
    double ReducedChiSquared = 0.0; // infinite where the fit had no degrees of freedom left
};

// The rows of a table, in its order. Throws std::runtime_error naming the line for a row that cannot be
// read (the tables are bundled: a fault of the build).
std::vector<PublishedFit> readPublishedFits(std::string_view text, PublishedFitTable table);

// The bundled table, read once; and one galaxy's row, or nullptr.
const std::vector<PublishedFit>& publishedFits(PublishedFitTable table);
const PublishedFit* publishedFit(PublishedFitTable table, std::string_view galaxy);

// The papers to credit wherever their numbers are shown.
inline constexpr std::string_view HaloCatalogueCredit =
    "Published fits: Li, Lelli, McGaugh & Schombert 2020, ApJS 247, 31";
inline constexpr std::string_view RarFitsCredit =
    "Published fits: Li, Lelli, McGaugh & Schombert 2018, A&A 615, A3";
