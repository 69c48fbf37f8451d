#include "analysis/TheoryCurve.h"

#include "model/DiagramGeometry.h"
#include "platform/InvalidFloatOperation.h"

#include <specialfunctions.h>

#include <cmath>

// The curve's arithmetic runs with a 64-bit significand (long double on x86-64) and rounds to
// double wherever a value is stored, so the constants are long double literals too. The bracket
// is the plain difference of ALGLIB products: at large y cancellation leaves it some 12 correct
// digits, far more than a pixel needs (the tests hold it against exponentialDiskCurveFactor).
namespace {
using units::FourPiGLong;
using units::ParsecLong;
constexpr int RadiusStepParsecs = 80;
} // namespace

TheoryCurvePoints computeTheoryCurve(int scrollBar5Position, int scrollBar6Position) {
    const double scaleLength =
        static_cast<double>(((scrollBar5Position / 200.0L) + 0.6L) * 2200 * ParsecLong);
    const double surfaceDensity = static_cast<double>(scrollBar6Position / 100.0L);
    const long double speedScale = (FourPiGLong * surfaceDensity) * scaleLength;

    TheoryCurvePoints points;
    for (int i = 1; i <= TheoryCurvePointCount; ++i) {
        const double r = static_cast<double>((i * RadiusStepParsecs) * ParsecLong);
        const double y = static_cast<double>(r / (2.0L * scaleLength));
        const double bracket =
            static_cast<double>(static_cast<long double>(alglib::besselk0(y)) * alglib::besseli0(y) -
                                static_cast<long double>(alglib::besselk1(y)) * alglib::besseli1(y));
        const long double radicand = bracket * ((static_cast<long double>(y) * y) * speedScale);
        if (!(radicand >= 0.0L))
            throw InvalidFloatOperation();
        const double v = static_cast<double>(std::sqrt(radicand)); // m/s
        points[i - 1] = {FitDiagram::curveColumn(r), FitDiagram::curveRow(v)};
    }
    return points;
}

void DrawTheoryCurve(Surfaces& surfaces, int scrollBar5Position, int scrollBar6Position) {
    Canvas& canvas = surfaces.PaintBox5;
    canvas.draw(0, 0, surfaces.Image5);
    canvas.setPenColor(Colors::Black);
    canvas.setPenWidth(2);
    canvas.moveTo(TheoryCurveOrigin.x, TheoryCurveOrigin.y);
    const TheoryCurvePoints points = computeTheoryCurve(scrollBar5Position, scrollBar6Position);
    for (const PixelPoint& point : points)
        canvas.lineTo(point.x, point.y);
}
