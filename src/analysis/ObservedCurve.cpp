/*
 * Sums signed squares: gas -10, disk 20 and no bulge give -100 + 200 = 100.
 */
#include "analysis/ObservedCurve.h"

#include <cmath>

double visibleSpeedSquared(double gasSpeed, double diskSpeed, double bulgeSpeed) {
    return gasSpeed * std::fabs(gasSpeed) + DiskMassToLight * diskSpeed * std::fabs(diskSpeed) +
           BulgeMassToLight * bulgeSpeed * std::fabs(bulgeSpeed);
}
