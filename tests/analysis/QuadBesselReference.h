#pragma once

// An independent yardstick for the Bessel functions of the exponential disk: the ascending series
// of I0, I1, K0 and K1 summed in binary128 (113-bit significand). At y = 17 the K series cancel
// away about 14 digits and the bracket I0 K0 - I1 K1 about 3 more, which still leaves some 17
// correct digits of y^2 (I0 K0 - I1 K1).
struct QuadBessel {
    __float128 i0, i1, k0, k1;
};

QuadBessel quadPrecisionBessel(double y);

// y^2 (I0(y) K0(y) - I1(y) K1(y)) from the binary128 values, rounded once to double.
double quadPrecisionDiskCurveFactor(double y);
