#pragma once

#include <string>
#include <vector>

// A measured rotation curve: a bundled galaxy or a file of the user's own.
struct ObservedPoint {
    double RadiusKpc = 0.0;
    double Speed = 0.0; // km/s
    double Error = 0.0; // km/s, one sigma; 0 when the curve gives none
    // V_bar^2 in (km/s)^2: the squared speed the visible matter alone would give, when the curve has
    // visible-matter columns. Negative where the gas pulls outward.
    double VisibleSpeedSquared = 0.0;
};

// The speeds of gas, disk and bulge at one point, in km/s (disk and bulge for a mass-to-light ratio of
// 1): the galaxy lab weighs them with ratios of its own.
struct VisibleComponents {
    double Gas = 0.0, Disk = 0.0, Bulge = 0.0;
};

struct ObservedCurve {
    std::string Name;
    double DistanceMpc = 0.0; // 0: unknown
    std::string Source;
    std::vector<ObservedPoint> Points;
    bool HasErrors = false;
    bool HasVisibleMatter = false;
    std::vector<VisibleComponents> Components; // one per point where HasVisibleMatter, else empty
};

// The mass-to-light ratios at 3.6 micron that the SPARC paper recommends for disk and bulge; the gas
// contribution counts in full.
inline constexpr double DiskMassToLight = 0.5;
inline constexpr double BulgeMassToLight = 0.7;

// V_bar^2 = Vgas |Vgas| + 0.5 Vdisk |Vdisk| + 0.7 Vbul |Vbul| from the three component speeds in km/s.
// A negative component is a pull outward and keeps its sign when squared.
double visibleSpeedSquared(double gasSpeed, double diskSpeed, double bulgeSpeed);
