#pragma once

// Units and physical constants of the model, each defined once, with its source and unit.
//
// The model's own figures (its parsec, G to four digits, a sun of 2e30 kg) are values the program has
// always used; they are kept as they are so that every shown number and pixel stays the same. Where a
// constant enters a sum evaluated with a 64-bit significand, the long double form is the definition and
// the double form is that value rounded once.
namespace units {

// --- Lengths --------------------------------------------------------------------------------------

// One parsec in metres as the model has always taken it. It is no rounding of the IAU value (2015 B2:
// 3.0856775814913673e16 m, 3.08568e16 to six digits): its fifth digit is off, which makes it about
// 3 parts in 100,000 too large. The model's shown numbers and pixels are built on it, so it stays.
inline constexpr long double ParsecLong = 3.08577e16L;
inline constexpr double Parsec = static_cast<double>(ParsecLong);

// One kiloparsec in metres, written out rather than 1000 * Parsec: the decimal literal is the fact.
inline constexpr long double KiloparsecLong = 3.08577e19L;
inline constexpr double Kiloparsec = static_cast<double>(KiloparsecLong);

// Parsecs in one kiloparsec.
inline constexpr double ParsecsPerKpc = 1000.0;

// One grid unit (the edge of one model cell, one pixel of the face-on map) in metres, about 111 pc.
// A pixel becomes metres in two steps, first times 1e20, then times 37/1080; the product is the unit.
inline constexpr double PixelToMetresFirst = 1e20;
inline constexpr double PixelToMetresSecond = 0.03425925925925926; // 37/1080
inline constexpr double GridUnitMeters = 3.425925925925926e18;

// Grid units per kiloparsec. The exact ratio is 9.007; the model uses 9 throughout.
inline constexpr int GridUnitsPerKpc = 9;

// The particle halo ends at 45 kpc, the right edge of the fit diagram, so every radius a pupil can
// compare there lies inside it.
inline constexpr double HaloEdgeKpc = 45.0;

// --- Masses ---------------------------------------------------------------------------------------

// One solar mass in kilograms, rounded (IAU 2015 B3 nominal: 1.98841e30 kg).
inline constexpr long double SolarMassLong = 2e30L;
// One model star: 1.5 million solar masses.
inline constexpr long double StarMassLong = 3e36L;
inline constexpr double StarMass = static_cast<double>(StarMassLong);
// The unit of the shown total mass: one billion solar masses.
inline constexpr long double BillionSolarMassesLong = 2e39L;
// One model star in solar masses (3e36 kg / 2e30 kg = 1.5e6); a dark-halo particle weighs the same.
inline constexpr double StarMassInSolarMasses = static_cast<double>(StarMassLong / SolarMassLong);

// --- Gravity --------------------------------------------------------------------------------------

// The gravitational constant in m^3 kg^-1 s^-2, to four digits (CODATA 2018: 6.67430e-11).
inline constexpr double GravitationalConstant = 6.674e-11;
// G times one model star's mass, in m^3/s^2 (6.674e-11 * 3e36, written out as the force sum uses it).
inline constexpr double StarGM = 2.0022e26;
// 4 pi G in m^3 kg^-1 s^-2, the factor of the exponential disk's rotation curve.
inline constexpr long double FourPiGLong = 8.386795748023312e-10L;
inline constexpr double FourPiG = static_cast<double>(FourPiGLong);

// The probe ignores stars within 444 pc (444 * 3.08577e16 m), so one nearby star cannot dominate.
inline constexpr double MinStarDistance = 1.37008188e19; // m

// --- Times ----------------------------------------------------------------------------------------

// One million Julian years (IAU: 365.25 days of 86,400 s) in seconds: the unit the disk's evolution
// shows its time in.
inline constexpr double SecondsPerMegayear = 3.15576e13;

// --- Speeds ---------------------------------------------------------------------------------------

// Speeds are shown in km/s: metres per second divided by this.
inline constexpr double MetersPerKilometer = 1000.0;
// (1 km/s)^2 in (m/s)^2: squared speeds are summed in one unit and shown in the other.
inline constexpr double KmPerSSquared = MetersPerKilometer * MetersPerKilometer;

// --- Observed galaxies ----------------------------------------------------------------------------
// Fits of real galaxies use the IAU values, so their numbers compare with the literature's; the model
// disk above keeps its own rounded constants.
namespace observed {
// G times one solar mass in m^3/s^2 (IAU 2015 B3 nominal solar mass parameter, 1.3271244e20).
inline constexpr double SolarGM = 1.32712e20;
// One kiloparsec in metres (IAU 2015 B2, 3.0856776e19).
inline constexpr double Kiloparsec = 3.0857e19;
// G in kpc (km/s)^2 per solar mass: a solar mass at 1 kpc pulls 4.3e-6 (km/s)^2 per kpc.
inline constexpr double GravitationalConstant = SolarGM / (Kiloparsec * 1e6);
// Solar masses per cubic kpc in one solar mass per cubic parsec.
inline constexpr double CubicParsecsPerCubicKpc = 1e9;
// The Hubble constant of the published SPARC halo fits, 73 km/s/Mpc, in km/s per kpc: r200 = V200 / (10 H0).
inline constexpr double HubbleConstant = 0.073;
// An acceleration in m/s^2 as (km/s)^2 per kpc, the unit of v^2 / r here.
inline constexpr double AccelerationToKmsSquaredPerKpc = Kiloparsec / 1e6;
} // namespace observed

} // namespace units
