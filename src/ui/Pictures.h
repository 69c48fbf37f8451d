#pragma once

#include "platform/Canvas.h"

// The pictures built into the window, drawn once at start-up onto canvases of their size. The axes
// sit on the exact pixels that the density plot, the diagram dots and the fit curve are scaled to.
// Each leaves the canvas' pen, brush and font as it found them. Their texts come in the language of the
// installed translator.

// `x`, 324 x 252: the density plot's axes on light grey, crossing at column 23 / row 229.
void drawDensityAxesPicture(Canvas& canvas);
// `Image2`, 125 x 40: the density law beside the label "Dichtefunktion:".
void drawDensityFormulaPicture(Canvas& canvas);
// `Image3` and `Image4`, 345 x 242: the diagrams' axes in columns 8..9 and rows 233..234.
void drawForceDiagramPicture(Canvas& canvas);
void drawSpeedDiagramPicture(Canvas& canvas);
// `Image5`, 600 x 450: the fitting diagram's axes in columns 29..30 and rows 419..420, with ticks.
void drawFitDiagramPicture(Canvas& canvas);
