/*
 * Joins the embedded SPARC galaxy table to the embedded mass-model files by galaxy name. The table
 * is read first, then each file looks up its row, and the entries keep the order of the files.
 * Every mismatch throws, so a returned catalogue pairs each file with a table row.
 */
#include "analysis/SparcCatalogue.h"

#include "analysis/RotationCurveFile.h"
#include "analysis/SparcFiles.h"

#include <map>
#include <string>

namespace {

std::vector<SparcEntry> readCatalogue() {
    std::map<std::string, SparcGalaxy, std::less<>> rows;
    for (SparcGalaxy& galaxy : readSparcTable(sparcGalaxyTableFile()))
        rows.emplace(galaxy.Name, std::move(galaxy));

    constexpr std::string_view Suffix = "_rotmod.dat";
    std::vector<SparcEntry> entries;
    for (const SparcFile& file : sparcMassModelFiles()) {
        if (!file.Name.ends_with(Suffix))
            throw SparcTableError("SPARC mass model without the _rotmod.dat suffix: " +
                                  std::string(file.Name));
        // "NGC3198_rotmod.dat" gives "NGC3198", the key into the table.
        const std::string name(file.Name.substr(0, file.Name.size() - Suffix.size()));
        const auto row = rows.find(name);
        if (row == rows.end())
            throw SparcTableError("SPARC mass model without a row in the galaxy table: " + name);
        ObservedCurve curve;
        try {
            curve = readRotationCurve(file.Bytes, name);
        } catch (const CurveFileError& error) {
            throw SparcTableError("SPARC mass model " + name + " unreadable: " + error.what());
        }
        if (!curve.HasVisibleMatter || !curve.HasErrors)
            throw SparcTableError("SPARC mass model " + name + " lacks errors or visible matter");
        entries.push_back({row->second, std::move(curve)});
    }
    // Each file has found its row by now, so a differing count points to rows left over.
    if (entries.size() != rows.size())
        throw SparcTableError("the SPARC galaxy table has rows without a mass model");
    return entries;
}

} // namespace

const std::vector<SparcEntry>& sparcCatalogue() {
    // Built on the first call, safely across threads; if reading throws, the next call tries
    // again.
    static const std::vector<SparcEntry> catalogue = readCatalogue();
    return catalogue;
}
