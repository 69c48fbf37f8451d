// Any bytes as a user's rotation-curve file: the reader returns a curve that keeps its promises or
// refuses with CurveFileError, and never reads or writes out of bounds.
#include "analysis/RotationCurveFile.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const ObservedCurve curve = readRotationCurve({reinterpret_cast<const char*>(data), size}, "fuzz");
        if (curve.Points.size() < 2)
            std::abort();
        if (curve.HasVisibleMatter && curve.Components.size() != curve.Points.size())
            std::abort();
        for (const ObservedPoint& p : curve.Points)
            if (!std::isfinite(p.RadiusKpc) || !std::isfinite(p.Speed) || p.RadiusKpc < 0 || p.Speed < 0 ||
                p.Error < 0)
                std::abort();
    } catch (const CurveFileError&) {
    }
    return 0;
}
