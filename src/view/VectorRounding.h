#pragma once

// Rounds |v| < 2^51 to an integer, ties to even, in the default rounding mode: adding and subtracting
// 1.5 * 2^52 leaves no fraction bits. Unlike nearbyint it needs no library call, so loops using it vectorise.
inline double roundHalfEvenInLoop(double v) {
    constexpr double shift = 0x1.8p52;
    return (v + shift) - shift;
}
