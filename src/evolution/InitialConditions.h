#pragma once

#include "evolution/DiskParticles.h"
#include "evolution/StartingField.h"
#include "model/ModelState.h"
#include "platform/Random.h"

namespace evolution {

// The model's stars as particles in the disk's plane: each star of the lattice at its cell plus a uniform
// offset within the cell (two draws per star, in star order), so the mesh never sees the lattice. The height
// above the plane is dropped; stars stacked in the five layers become neighbours in the plane.
void placeStars(const ModelState& model, Random& draws, DiskParticles& stars);

// The surface density in stars per square grid unit that the model's lattice rule gives at a radius: the
// expected occupation of the five layers' cells there, summed. Smooth, where counting stars would be noisy.
double modelSurfaceDensity(const ModelState& model, double radius);

// Velocities for a disk of Toomre parameter toomreQ in the starting field (two draws per star, in star
// order):
//   sigma_R = 3.36 G Sigma Q / kappa,  sigma_phi = sigma_R kappa / (2 Omega),
// and a mean rotation below the circular speed by the asymmetric drift of the Jeans equation,
//   v_phi^2 = v_c^2 - sigma_phi^2 + sigma_R^2 (1 + dln(Sigma sigma_R^2)/dlnR),
// never below zero. The disk turns counter-clockwise; its net momentum is taken out so that it stays on the
// halo's centre.
void setVelocities(const ModelState& model, const StartingField& field, double toomreQ, Random& draws,
                   DiskParticles& stars);

} // namespace evolution
