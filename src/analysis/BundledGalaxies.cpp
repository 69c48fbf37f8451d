/*
 * Serves a fixed table that pairs each galaxy's display name with its embedded file. Names and
 * curves are both reached through one range-checked lookup. A curve is parsed afresh on each call
 * and returned by value, so a caller may change its copy.
 */
#include "analysis/BundledGalaxies.h"

#include "analysis/BundledGalaxyFiles.h"
#include "analysis/RotationCurveFile.h"

#include <array>
#include <stdexcept>
#include <string_view>

namespace {
struct BundledEntry {
    std::string_view Name;
    std::string_view FileName;
};

// The position in this table is the public index, so reordering the rows changes which galaxy an
// index means.
constexpr std::array<BundledEntry, 11> Entries{{
    {"DDO 154", "DDO154_rotmod.dat"},
    {"IC 2574", "IC2574_rotmod.dat"},
    {"NGC 247", "NGC0247_rotmod.dat"},
    {"NGC 300", "NGC0300_rotmod.dat"},
    {"NGC 1003", "NGC1003_rotmod.dat"},
    {"NGC 2403", "NGC2403_rotmod.dat"},
    {"NGC 3198", "NGC3198_rotmod.dat"},
    {"NGC 6015", "NGC6015_rotmod.dat"},
    {"NGC 6503", "NGC6503_rotmod.dat"},
    {"NGC 6946", "NGC6946_rotmod.dat"},
    {"UGC 3580", "UGC03580_rotmod.dat"},
}};

const BundledEntry& entry(int index) {
    // Negative indices are refused here, before the cast below would turn them into huge unsigned
    // ones.
    if (index < 0 || index >= bundledGalaxyCount())
        throw std::out_of_range("bundled galaxy index " + std::to_string(index));
    return Entries[static_cast<std::size_t>(index)];
}
} // namespace

int bundledGalaxyCount() {
    return static_cast<int>(Entries.size());
}

std::string bundledGalaxyName(int index) {
    return std::string(entry(index).Name);
}

ObservedCurve bundledGalaxy(int index) {
    const BundledEntry& galaxy = entry(index);
    ObservedCurve curve =
        readRotationCurve(bundledRotationCurveFile(galaxy.FileName), std::string(galaxy.Name));
    // Set after parsing, so it replaces whatever source the reader may have filled in.
    curve.Source = SparcSource;
    return curve;
}
