#pragma once

#include <span>
#include <string_view>

// The SPARC database (Lelli, McGaugh & Schombert 2016, AJ 152, 157; CC BY 4.0), compiled into the core
// from data/sparc by the build: the 175 mass-model files and the galaxy table, byte for byte.
struct SparcFile {
    std::string_view Name; // the file name, e.g. "NGC3198_rotmod.dat"
    std::string_view Bytes;
};

// The mass-model files, ordered by file name.
std::span<const SparcFile> sparcMassModelFiles();
// The galaxy table, SPARC_Lelli2016c.mrt.
std::string_view sparcGalaxyTableFile();
