/*
 * Scans the catalogue in order and returns the first exact name match.
 */
#include "reference/SparcLookup.h"

const SparcEntry* findSparcGalaxy(std::string_view name) {
    for (const SparcEntry& entry : sparcCatalogue())
        if (entry.Galaxy.Name == name)
            return &entry;
    return nullptr;
}
