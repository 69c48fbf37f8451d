#pragma once

#include "evolution/DiskEvolution.h"

#include <functional>
#include <string>

namespace evolution {

// The table the headless evolution writes: its head line, and one row per diagnosis, each column with the
// digits it means and a decimal point (time in Myr and rotations to a tenth, A2 to 1e-4, the relative
// errors to 1e-6).
inline constexpr const char* EvolutionTableHead = "t_myr,rotations,a2,energy_error,angular_momentum_error\n";
std::string evolutionTableRow(const EvolutionDiagnostics& d);

// Evolves for the given number of rotations (whole tenths, the last one not past it) and returns the table:
// its head, a row at t = 0 and one after every tenth of a rotation. progress(tenthsDone, tenthsInAll) is
// called after each tenth.
std::string evolutionTable(DiskEvolution& evolution, double rotations,
                           const std::function<void(int, int)>& progress = {});

} // namespace evolution
