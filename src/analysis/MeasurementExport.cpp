#include "analysis/MeasurementExport.h"

#include "model/DisplayStyles.h"
#include "model/Units.h"

#include <algorithm>

namespace {
// More digits than the table shows: the file is for further work, not for reading off.
constexpr int RadiusDigits = 6;
constexpr int ForceDigits = 6;
constexpr int ExponentDigits = 2;
constexpr int KpcDecimals = 3; // one parsec
constexpr int SpeedDecimals = 2;
constexpr int AllDigits = 18;
} // namespace

std::string measurementsCsv(const ModelState& state, char decimalSeparator, bool withForce) {
    const char field = decimalSeparator == ',' ? ';' : ',';
    const std::string end = "\r\n";
    std::string csv = std::string("Nr.") + field + "Radius (m)" + field + "Radius (kpc)" + field;
    if (withForce)
        csv += std::string("Kraft (N)") + field;
    csv += "Geschwindigkeit (km/s)" + end;

    const int count = std::clamp(state.MeasureCount, 0, MeasurementCapacity);
    for (int k = 0; k < count; ++k) {
        const Measurement& m = state.Measurements[std::size_t(k)];
        csv += std::to_string(k + 1) + field;
        csv += formatScientific(m.Radius, RadiusDigits, ExponentDigits, decimalSeparator) + field;
        csv +=
            formatFixed(m.Radius / units::KiloparsecLong, AllDigits, KpcDecimals, decimalSeparator) + field;
        if (withForce) {
            const long double speed = static_cast<long double>(m.Speed) * units::MetersPerKilometer;
            const long double force = m.Radius > 0 ? speed * speed / m.Radius : 0.0L;
            csv += formatScientific(force, ForceDigits, ExponentDigits, decimalSeparator) + field;
        }
        csv += formatFixed(m.Speed, AllDigits, SpeedDecimals, decimalSeparator) + end;
    }
    return csv;
}
