#pragma once

#include "model/PseudoIsothermalHalo.h"

#include <QLocale>
#include <QString>

// The disk in motion's numbers in words, in the interface's language: its decimal separator ("1,2" in
// German, "1.2" in English) and never a group separator, which the other language would read as the
// decimal point (5288 million years as "5,288" reads 5.288 to a German reader, "5.288" to an English one).
namespace EvolutionTexts {
// How the language writes numbers, for the texts and the plots' axes: German or English, no group separator.
QLocale numbers();
QString decimal(double value, int decimals);
// "t = 5288 Mio. Jahre, 21,60 Umläufe bei zwei Skalenlängen"
QString time(double timeMyr, double rotations);
// "Toomre-Q: 1,2"
QString toomre(double q);
// "Dichte 0,040 M☉/pc³, Kernradius 3,0 kpc"
QString halo(const HaloParameters& halo);
// The legend of the curve measured later: "nach 4,3 Umläufen"
QString measuredAfter(double rotations);
} // namespace EvolutionTexts
