#pragma once

#include "model/ModelState.h"
#include "platform/Canvas.h"

#include <cstdint>
#include <vector>

// The colour of a halo particle in the 3D view: a dim violet that the yellow stars stand out against.
inline constexpr Rgb HaloViolet{110, 60, 150};

// While the halo is shown, one violet pixel of the scene per halo particle, its view copy rotated by
// TiltAngle and TurnAngle and projected exactly as a star's; what falls outside the scene is left out.
// Draws nothing while the halo is hidden or empty. The rotated points are not kept: nothing reads them.
// The particles first mark a byte per pixel in marks (two copies, one for each half of the particles,
// marked on two threads), which whoever keeps the scene keeps beside it, so its pages are touched once and
// not on every render.
void drawHaloParticles(const ModelState& state, Canvas& scene, std::vector<std::uint8_t>& marks);
