/*
 * Plots the stars of the face-on map and lays its axes over them. DrawFaceOnMap writes the star
 * pixels and ends in DrawMapAxes, which also works alone; because the axes come last, lines and
 * labels cover the stars they meet. Tick positions follow the shared geometry constants, while the
 * label corners are fixed pixels that must be moved by hand if the scale changes.
 */
#include "view/FaceOnMap.h"

#include "view/DiagramGeometry.h"
#include "view/UsableStarCount.h"

namespace {
using FaceOnMap::FirstTick;
using FaceOnMap::TickSpacing;
constexpr int MapCentre = FaceOnMap::Centre;
constexpr int TickHalfLength = 8;

struct MapLabel {
    const char* text;
    int left, top;
};
// Only the right half of the horizontal axis and the upper half of the vertical one are labelled.
constexpr MapLabel MapLabels[] = {
    {"10", 385, 310}, {"20", 475, 310}, {"30", 565, 310}, {"10", 272, 205}, {"20", 272, 115}, {"30", 272, 25},
};
constexpr PixelPoint UnitNameCorner{520, 280};
} // namespace

void DrawFaceOnMap(const ModelState& state, Canvas& paintBox1, std::string_view unitName) {
    paintBox1.setPenWidth(1);
    const int count = usableStarCount(state);
    for (int i = 0; i < count; ++i) {
        const GridPoint& star = state.Stars[i];
        // Rows grow downward, hence the minus for z: a star at x = 90, z = 90 lands on pixel (390,
        // 210).
        paintBox1.setPixel(star.x + MapCentre, MapCentre - star.z, Colors::Yellow);
    }
    DrawMapAxes(paintBox1, unitName);
}

void DrawMapAxes(Canvas& paintBox1, std::string_view unitName) {
    paintBox1.setBrushColor(Colors::Black);
    paintBox1.setPenColor(Colors::White);
    paintBox1.moveTo(1, MapCentre);
    paintBox1.lineTo(FaceOnMap::Width, MapCentre);
    paintBox1.moveTo(MapCentre, 1);
    paintBox1.lineTo(MapCentre, FaceOnMap::Height - 1);
    for (int k = 0; k < FaceOnMap::TickCount; ++k) {
        // The ticks run from 30 to 570 in steps of 90; k = 3 falls on the centre, 300.
        const int at = FirstTick + TickSpacing * k;
        paintBox1.moveTo(at, MapCentre - TickHalfLength);
        paintBox1.lineTo(at, MapCentre + TickHalfLength);
    }
    for (int k = 0; k < FaceOnMap::TickCount; ++k) {
        const int at = FirstTick + TickSpacing * k;
        paintBox1.moveTo(MapCentre - TickHalfLength, at);
        paintBox1.lineTo(MapCentre + TickHalfLength, at);
    }
    paintBox1.setFontColor(Colors::White);
    for (const MapLabel& label : MapLabels)
        paintBox1.textOut(label.left, label.top, label.text);
    paintBox1.textOut(UnitNameCorner.x, UnitNameCorner.y, std::string(unitName));
}
