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

// The published fits of the SPARC galaxies, compiled in from data/sparc-fits: the pseudo-isothermal and
// NFW halos of Li, Lelli, McGaugh & Schombert (2020, ApJS 247, 31) and the radial acceleration relation
// fitted galaxy by galaxy (Li et al. 2018, A&A 615, A3), byte for byte.
enum class PublishedFitTable { Isothermal, Nfw, Rar };
std::string_view publishedFitFile(PublishedFitTable table);
