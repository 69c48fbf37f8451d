#pragma once

#include "model/Units.h"
#include "platform/Canvas.h"
#include "platform/PixelRounding.h"

#include <QtGlobal>

// Where each diagram puts its values: size, origin and scale, defined once for the pictures that draw
// the axes, the routines that plot into them and the tests. Pixels count from the top-left corner,
// x to the right and y downward; a value becomes a pixel by rounding half to even.

// The face-on map of the disk view: one pixel per grid unit, the disk centre at (300, 300), model x to
// the right and model z upward.
namespace FaceOnMap {
inline constexpr int Width = 600;
inline constexpr int Height = 601;
inline constexpr int Centre = 300;
// Axis ticks every 10 kpc, the first one 270 grid units left of (and above) the centre.
inline constexpr int TickSpacing = 10 * units::GridUnitsPerKpc;
inline constexpr int FirstTick = Centre - 3 * TickSpacing;
inline constexpr int TickCount = 7;
// The unit named beside the horizontal axis, as the source text of its translations.
inline constexpr const char* UnitName = QT_TRANSLATE_NOOP("FaceOnMap", "Kiloparsec");
} // namespace FaceOnMap

// The force and speed diagrams of probe mode (PaintBox3 on Image3, PaintBox4 on Image4): radius 0 in
// the paint box's column 0, the value 0 in its bottom row.
namespace ProbeDiagram {
inline constexpr int Width = 327;
inline constexpr int Height = 217;
inline constexpr int ZeroRow = Height - 1;
// Where the paint box lies on its picture; the picture's axes run just outside it.
inline constexpr int PictureWidth = 345;
inline constexpr int PictureHeight = 242;
inline constexpr PixelPoint OffsetInPicture{10, 16};
inline constexpr int AxisLeftColumn = OffsetInPicture.x - 2;  // the vertical axis is two pixels wide
inline constexpr int AxisTopRow = OffsetInPicture.y + Height; // so is the horizontal one
inline constexpr double PixelsPerMetre = 2.6e-19;             // 1 pixel = about 0.125 kpc
inline constexpr double PixelsPerNewton = 1.2e12;             // the top row is 1.8e-10 N
inline constexpr double PixelsPerKmPerS = 1.2;                // the top row is 180 km/s

inline int column(double radiusMetres) {
    return roundToPixel(radiusMetres * PixelsPerMetre);
}
inline int forceRow(double newtons) {
    return ZeroRow - roundToPixel(newtons * PixelsPerNewton);
}
inline int speedRow(double kmPerS) {
    return ZeroRow - roundToPixel(kmPerS * PixelsPerKmPerS);
}
} // namespace ProbeDiagram

// The density plot (PaintBox2 on the picture x): 15 pixels per kpc rightward from column 24, heights
// upward from row 228, the centre 1.5 pixels per unit of the plot height.
namespace DensityPlotGeometry {
inline constexpr int Width = 324;
inline constexpr int Height = 252;
inline constexpr int ZeroColumn = 24;
inline constexpr int ZeroRow = 228;
inline constexpr int PixelsPerKpc = 15;
inline constexpr long double PixelsPerHeight = 1.5L;
// The axes lie one pixel outside the plot's origin, shaded on either side.
inline constexpr int AxisColumn = ZeroColumn - 1;
inline constexpr int AxisRow = ZeroRow + 1;
} // namespace DensityPlotGeometry

// The fitting diagram (Image5 with PaintBox5 on it): 12.5 pixels per kpc and 2.2 pixels per km/s.
// Measured points start at column 30, the theory curve one pixel further right, at column 31; both
// have the speed 0 on row 420. The axes lie on the two columns and rows ending at those origins.
namespace FitDiagram {
inline constexpr int Width = 600;
inline constexpr int Height = 450;
// Where the diagram lies in the fit panel; the panel's corner is the disk view's, so the clipboard
// copy of the diagram keeps this margin.
inline constexpr PixelPoint OffsetInPanel{4, 8};
inline constexpr long double PixelsPerKpc = 12.5L;
inline constexpr int PointZeroColumn = 30;
inline constexpr int CurveZeroColumn = 31;
inline constexpr int ZeroRow = 420;
inline constexpr long double PixelsPerKmPerS = 2.2L;
// The same vertical scale per m/s, as the curve computes its speeds in m/s.
inline constexpr long double PixelsPerMetrePerS = 0.0022L;
// Ticks every 10 kpc and every 50 km/s.
inline constexpr int RadiusTickKpc = 10;
inline constexpr int SpeedTickKmPerS = 50;

// Column of a measured point at a radius in metres, and in kiloparsecs.
inline int pointColumn(double radiusMetres) {
    return roundToPixel(PixelsPerKpc * radiusMetres / units::KiloparsecLong + PointZeroColumn);
}
inline int pointColumnKpc(double radiusKpc) {
    return roundToPixel(PixelsPerKpc * radiusKpc + PointZeroColumn);
}
// Row of a measured speed in km/s.
inline int pointRow(double kmPerS) {
    return ZeroRow - roundToPixel(PixelsPerKmPerS * kmPerS);
}
// Column and row of a theory-curve point at a radius in metres with a speed in m/s.
inline int curveColumn(double radiusMetres) {
    return roundToPixel(PixelsPerKpc * radiusMetres / units::KiloparsecLong + CurveZeroColumn);
}
inline int curveRow(double metresPerS) {
    return ZeroRow - roundToPixel(PixelsPerMetrePerS * metresPerS);
}
// The picture's speed ticks are counted from the upper row of the two-pixel axis, one row above the
// points' scale (50 km/s on row 309); its radius ticks meet the points' scale exactly.
inline int speedTickRow(int kmPerS) {
    return pointRow(kmPerS) - 1;
}
// The largest radius (kpc) and speed (km/s) whose point still lies inside the diagram.
inline constexpr double MaxRadiusKpc = static_cast<double>((Width - 1 - PointZeroColumn) / PixelsPerKpc);
inline constexpr double MaxSpeedKmPerS = static_cast<double>(ZeroRow / PixelsPerKmPerS);
} // namespace FitDiagram
