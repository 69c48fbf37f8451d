// Any bytes as a galaxy table: rows that keep the table's ranges, or SparcTableError.
#include "analysis/SparcTable.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        for (const SparcGalaxy& g : readSparcTable({reinterpret_cast<const char*>(data), size}))
            if (g.DistanceMpc <= 0 || g.InclinationDeg > 90 || g.Quality < 1 || g.Quality > 3 ||
                g.Name.empty())
                std::abort();
    } catch (const SparcTableError&) {
    }
    return 0;
}
