#pragma once

#include "platform/Canvas.h"

#include <QFont>
#include <QString>

// "MS Sans Serif", "Arial" and "Symbol" are not on Linux: the installed family that stands in for each,
// keeping size and weight. Canvas text and the window's widgets both go through here.
QString substituteFontFamily(const std::string& family);

// The QFont for a font of the window's design, sized by character height in pixels.
QFont toQFont(const FontSpec& design);
