#pragma once

// y^2 (I0(y) K0(y) - I1(y) K1(y)): the shape of the exponential disk's rotation curve, so that
// v^2 = 4 pi G Sigma0 a_D times this factor at y = r / (2 a_D).
//
// The two products nearly cancel at large y (their difference falls like 1/(4 y^3) while each is
// about 1/(2 y)), so the Bessel functions are evaluated here with a 64-bit significand: the result
// is good to about 1e-16 relative for y in [0.005, 17], against roughly 1e-13 for the difference of
// double-precision products. The drawn curve keeps the plain double formula (it moves no pixel);
// this is the yardstick it is checked against. Requires y > 0.
double exponentialDiskCurveFactor(double y);
