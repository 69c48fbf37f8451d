/*
 * Reads the stored measurements out of the model state, either as points of the acceleration
 * relation or as CSV text. Both ways use the same clamped count and the same conversion to
 * kiloparsecs, so point k and table number k + 1 are the same measurement. The column heads are
 * made separately and passed in, which keeps translation apart from number formatting.
 */
#include "analysis/AccelerationExport.h"

#include "model/DisplayStyles.h"
#include "model/Units.h"

#include <QtGlobal>

#include <algorithm>

namespace {
constexpr int AccelerationKpcDecimals = 3; // one parsec
constexpr int AccelerationDigits = 6;
constexpr int AccelerationExponentDigits = 2;
constexpr int AccelerationAllDigits = 18;

// A count outside the range is pulled to its nearer end, so the loops below stay within the
// capacity.
int storedCount(const ModelState& state) {
    return std::clamp(state.MeasureCount, 0, MeasurementCapacity);
}
} // namespace

std::vector<AccelerationPoint> measuredAccelerations(const ModelState& state) {
    std::vector<AccelerationPoint> points;
    const int count = storedCount(state);
    points.reserve(std::size_t(count));
    for (int k = 0; k < count; ++k) {
        const Measurement& m = state.Measurements[std::size_t(k)];
        AccelerationPoint point;
        // The cast comes after the division, so the quotient is rounded to double only once it is
        // complete.
        point.RadiusKpc = double(m.Radius / units::KiloparsecLong);
        point.Baryonic = m.Baryonic;
        point.Observed = m.Observed;
        points.push_back(point);
    }
    return points;
}

// An empty translate gives back the source text. QT_TRANSLATE_NOOP only marks the literals for
// Qt's extraction tool; the lookup itself happens in translate.
AccelerationCsvHeads accelerationCsvHeads(const std::function<std::string(const char* source)>& translate) {
    const auto head = [&translate](const char* source) {
        return translate ? translate(source) : std::string(source);
    };
    return {head(QT_TRANSLATE_NOOP("MeasurementExport", "Nr.")),
            head(QT_TRANSLATE_NOOP("MeasurementExport", "Radius (kpc)")),
            head(QT_TRANSLATE_NOOP("MeasurementExport", "g_obs (m/s²)")),
            head(QT_TRANSLATE_NOOP("MeasurementExport", "g_bar (m/s²)")),
            head(QT_TRANSLATE_NOOP("MeasurementExport", "g_Halo (m/s²)"))};
}

std::string measuredAccelerationsCsv(const ModelState& state, char decimalSeparator,
                                     const AccelerationCsvHeads& heads) {
    // With a decimal comma the fields are split by semicolons, since a comma could not serve as
    // both.
    const char field = decimalSeparator == ',' ? ';' : ',';
    const std::string end = "\r\n";
    std::string csv = heads.Number + field + heads.RadiusKpc + field + heads.Observed + field +
                      heads.Baryonic + field + heads.Halo + end;
    const auto scientific = [decimalSeparator](double value) {
        return formatScientific(value, AccelerationDigits, AccelerationExponentDigits, decimalSeparator);
    };
    const int count = storedCount(state);
    for (int k = 0; k < count; ++k) {
        const Measurement& m = state.Measurements[std::size_t(k)];
        csv += std::to_string(k + 1) + field;
        csv += formatFixed(m.Radius / units::KiloparsecLong, AccelerationAllDigits, AccelerationKpcDecimals,
                           decimalSeparator) +
               field;
        csv += scientific(m.Observed) + field + scientific(m.Baryonic) + field;
        // The subtraction uses the unrounded values, so the printed share can differ in its last
        // digit from the difference of the two printed columns.
        csv += scientific(m.Observed - m.Baryonic) + end;
    }
    return csv;
}
