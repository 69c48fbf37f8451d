#pragma once

#include "platform/Canvas.h"
#include "view/DiagramGeometry.h"

#include <cstdint>
#include <string>
#include <vector>

// Every drawing surface of the window, as plain canvases: what each paint box shows on screen,
// the pictures of the picture controls, and the three off-screen pictures. The window copies the
// paint boxes' canvases to the screen; nothing else keeps pixels.
struct Surfaces {
    // Paint boxes (retained: a refresh lays down what lies beneath, then runs the paint routine).
    Canvas PaintBox1{FaceOnMap::Width, FaceOnMap::Height}; // disk view
    Canvas PaintBox2{DensityPlotGeometry::Width,
                     DensityPlotGeometry::Height};               // density plot, lies on the picture x
    Canvas PaintBox3{ProbeDiagram::Width, ProbeDiagram::Height}; // force dots, lies on Image3 at (10, 16)
    Canvas PaintBox4{ProbeDiagram::Width, ProbeDiagram::Height}; // speed dots, lies on Image4 at (10, 16)
    Canvas PaintBox5{FitDiagram::Width, FitDiagram::Height};     // theory curve, lies on Image5

    // Pictures of picture controls; Image5's picture is the one picture routines draw into.
    Canvas x{DensityPlotGeometry::Width, DensityPlotGeometry::Height};
    Canvas Image3{ProbeDiagram::PictureWidth, ProbeDiagram::PictureHeight};
    Canvas Image4{ProbeDiagram::PictureWidth, ProbeDiagram::PictureHeight};
    Canvas Image5{FitDiagram::Width, FitDiagram::Height};

    // Off-screen pictures.
    Canvas SceneBitmap{FaceOnMap::Width, FaceOnMap::Height};
    Canvas FitBackground{FitDiagram::Width, FitDiagram::Height};
    Canvas ClipBitmap{FitDiagram::OffsetInPanel.x + FitDiagram::Width,
                      FitDiagram::OffsetInPanel.y + FitDiagram::Height};

    // The face-on map's unit as the window's language names it; the window sets it when the language
    // changes, and every drawing of the map labels its axis with it.
    std::string MapUnitName = FaceOnMap::UnitName;

    // The halo's marks, a byte per scene pixel, filled afresh by every render of the 3D scene. Kept with
    // the scene it is drawn for, so its pages are touched once and two windows never share one.
    std::vector<std::uint8_t> HaloMarks;
};
