#pragma once

#include <QImage>

// The explanation shown in the info panel, typeset as one 968 x 670 picture.
QImage renderInfoPage();
