#pragma once

#include "model/ModelState.h"
#include "platform/Random.h"

// The straightforward way to draw the dark halo, one particle after the other with the generator's own
// calls: the radius solved from the enclosed mass by bisection, the direction from the library's cosine and
// sine. It makes the same draws in the same order as generateDarkHalo and places each particle where the
// fast generation does, up to the last bits of its float coordinates (the fast one interpolates the radius
// and approximates the azimuth's cosine and sine to about 1e-9). Tests and benchmarks hold the fast
// generation to it. Writes only the particles and Built; needs the halo switched on.
void generateDarkHaloParticleByParticle(ModelState& state, Random& random);

// The x = r / r_c in [0, edgeX] whose enclosed mass x - arctan x is the fraction u of the mass within edgeX,
// by bisection to the last bit.
double haloRadiusByBisection(double u, double edgeX);
