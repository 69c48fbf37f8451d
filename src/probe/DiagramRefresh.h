#pragma once

#include "view/Surfaces.h"

// The diagram boxes have no paint routine: a refresh lays down the part of the axis picture that
// lies beneath the box, which wipes every dot. Pen, brush and font stay as they were.
void refreshPaintBox3(Surfaces& surfaces);
void refreshPaintBox4(Surfaces& surfaces);
