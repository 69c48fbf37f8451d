#pragma once

#include "platform/Canvas.h"

// Every drawing surface of the window, as plain canvases: what each paint box shows on screen,
// the pictures of the picture controls, and the three off-screen pictures. The window copies the
// paint boxes' canvases to the screen; nothing else keeps pixels.
struct Surfaces {
    // Paint boxes (retained: a refresh lays down what lies beneath, then runs the paint routine).
    Canvas PaintBox1{600, 601}; // disk view
    Canvas PaintBox2{324, 252}; // density plot, lies on the picture x
    Canvas PaintBox3{327, 217}; // force dots, lies on Image3 at (10, 16)
    Canvas PaintBox4{327, 217}; // speed dots, lies on Image4 at (10, 16)
    Canvas PaintBox5{600, 450}; // theory curve, lies on Image5

    // Pictures of picture controls; Image5's picture is the one picture routines draw into.
    Canvas x{324, 252};
    Canvas Image3{345, 242};
    Canvas Image4{345, 242};
    Canvas Image5{600, 450};

    // Off-screen pictures.
    Canvas SceneBitmap{600, 601};
    Canvas FitBackground{600, 450};
    Canvas ClipBitmap{604, 458};
};

// Where the small paint boxes lie on their pictures.
inline constexpr PixelPoint DiagramBoxOffset{10, 16};
