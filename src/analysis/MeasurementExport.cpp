/*
 * Writes the stored probe measurements as CSV text, a translated header followed by one row per
 * measurement. The decimal separator decides the field separator, and the force column appears in
 * header and rows under the same flag, which keeps the columns aligned. Radii and speeds come
 * straight from the stored values, while the force is computed on the way out.
 */
#include "analysis/MeasurementExport.h"

#include "model/Units.h"
#include "platform/DisplayStyles.h"

#include <QtGlobal>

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

MeasurementCsvHeads measurementCsvHeads(const std::function<std::string(const char* source)>& translate) {
    const auto head = [&translate](const char* source) {
        // An empty function counts as false, so the German source text is used as it stands.
        return translate ? translate(source) : std::string(source);
    };
    return {head(QT_TRANSLATE_NOOP("MeasurementExport", "Nr.")),
            head(QT_TRANSLATE_NOOP("MeasurementExport", "Radius (m)")),
            head(QT_TRANSLATE_NOOP("MeasurementExport", "Radius (kpc)")),
            head(QT_TRANSLATE_NOOP("MeasurementExport", "Kraft (N)")),
            head(QT_TRANSLATE_NOOP("MeasurementExport", "Geschwindigkeit (km/s)"))};
}

std::string measurementsCsv(const ModelState& state, char decimalSeparator, bool withForce,
                            const MeasurementCsvHeads& heads) {
    // A decimal comma inside a field, as in 3,5, would otherwise split it in two.
    const char field = decimalSeparator == ',' ? ';' : ',';
    const std::string end = "\r\n";
    std::string csv = heads.Number + field + heads.RadiusMeters + field + heads.RadiusKpc + field;
    if (withForce)
        csv += heads.Force + field;
    csv += heads.Speed + end;

    const int count = std::clamp(state.MeasureCount, 0, MeasurementCapacity);
    for (int k = 0; k < count; ++k) {
        const Measurement& m = state.Measurements[std::size_t(k)];
        // Rows are numbered from 1, though the storage starts at 0.
        csv += std::to_string(k + 1) + field;
        csv += formatScientific(m.Radius, RadiusDigits, ExponentDigits, decimalSeparator) + field;
        csv +=
            formatFixed(m.Radius / units::KiloparsecLong, AllDigits, KpcDecimals, decimalSeparator) + field;
        if (withForce) {
            const long double speed = static_cast<long double>(m.Speed) * units::MetersPerKilometer;
            // The speed must be in m/s to give newtons: 220 km/s at 2.47e20 m gives 4.84e10 /
            // 2.47e20 = 1.96e-10 N for 1 kg. A radius of 0 yields a force of 0 instead of a
            // division by zero.
            const long double force = m.Radius > 0 ? speed * speed / m.Radius : 0.0L;
            csv += formatScientific(force, ForceDigits, ExponentDigits, decimalSeparator) + field;
        }
        csv += formatFixed(m.Speed, AllDigits, SpeedDecimals, decimalSeparator) + end;
    }
    return csv;
}
