#pragma once

#include "platform/Canvas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// A rectangle of pixels a comparison leaves out, such as a text cell whose glyphs differ between machines.
struct PixelRect {
    int left, top, width, height;
    bool contains(int x, int y) const {
        return x >= left && y >= top && x < left + width && y < top + height;
    }
};

// Compares a canvas with the control image tests/view/data/<name>.png. A pixel differs when one of its
// channels differs by more than channelTolerance; up to allowedDifferingPixels may differ outside the
// masked rectangles. On failure the picture and a diff image (differing pixels red, masked ones blue,
// the rest dimmed) go to $GALAXY_TEST_OUTPUT. Without a control image the picture is saved there as a
// candidate and the comparison fails.
testing::AssertionResult matchesControlImage(const Canvas& canvas, const std::string& name,
                                             int allowedDifferingPixels, int channelTolerance,
                                             const std::vector<PixelRect>& masked = {});
