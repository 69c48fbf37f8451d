#pragma once

#include <string_view>
#include <vector>

// The Milky Way's rotation as measured from inside, compiled in from data/milky-way: terminal velocities of
// gas along lines of sight inside the solar circle (the tangent-point method) and circular speeds from the
// motions of stars (Gaia).
enum class MilkyWaySet {
    Clemens1985,          // CO, first quadrant, l = 13.4°-86.0°, 143 points with errors
    McClureGriffiths2007, // HI, fourth quadrant, l = 289.0°-339.7°, 761 points without errors
    Eilers2019,           // Gaia DR2 + APOGEE red giants, R = 5.3-24.8 kpc, 38 points, R0 = 8.122 kpc
    Jiao2023,             // Gaia DR3, R = 9.5-26.5 kpc, 18 points
};

struct TerminalVelocity {
    double LongitudeDeg = 0.0; // galactic longitude, 0 to 360
    double VelocityKms = 0.0;  // relative to the local standard of rest; > 0 in the first quadrant
    double ErrorKms = 0.0;     // 0 where the survey gives none
};

struct CircularSpeed {
    double RadiusKpc = 0.0;
    double SpeedKms = 0.0;
    double ErrorKms = 0.0; // Eilers et al.: the mean of the two error columns
};

// Each file's rows (one header line starting with '#', then fields apart by blanks). Throws
// std::runtime_error naming the line for a row that cannot be read (the files are bundled: a fault of the
// build).
std::vector<TerminalVelocity> readTerminalVelocities(std::string_view text);
std::vector<CircularSpeed> readCircularSpeeds(std::string_view text);

// The bundled sets, read once. terminalVelocities for Clemens1985 and McClureGriffiths2007,
// circularSpeeds for Eilers2019 and Jiao2023; the other sets give an empty list.
const std::vector<TerminalVelocity>& terminalVelocities(MilkyWaySet set);
const std::vector<CircularSpeed>& circularSpeeds(MilkyWaySet set);

// The paper to credit wherever the set's numbers are shown.
std::string_view milkyWayCredit(MilkyWaySet set);

// The file's bytes as compiled in (analysis/resources/SparcFiles.cpp.in).
std::string_view milkyWayFile(MilkyWaySet set);
