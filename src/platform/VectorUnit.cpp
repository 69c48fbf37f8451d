/*
 * Detects the processor's widest vector unit on first use and answers the fast paths with it
 * unless a scoped override is set.
 */
#include "platform/VectorUnit.h"

#include <optional>
#include <stdexcept>
#include <string>

namespace {

VectorUnit detectWidestUnit() {
#ifdef GALAXY_X86_VECTOR_UNITS
    __builtin_cpu_init();
    // All five sets are needed, as code built with GALAXY_TARGET_AVX512 may use any of them; with
    // one missing the answer falls to a narrower unit.
    if (__builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512dq") &&
        __builtin_cpu_supports("avx512vl") && __builtin_cpu_supports("avx512bw") &&
        __builtin_cpu_supports("avx512cd"))
        return VectorUnit::Avx512;
    if (__builtin_cpu_supports("avx2"))
        return VectorUnit::Avx2;
#endif
    return VectorUnit::Scalar;
}

// The unit a ForcedVectorUnit put in force, if any; only that class writes it.
std::optional<VectorUnit> forcedUnit;

} // namespace

VectorUnit widestVectorUnit() {
    static const VectorUnit widest = detectWidestUnit();
    return widest;
}

// Every wider unit includes the narrower ones' instructions.
bool vectorUnitAvailable(VectorUnit unit) {
    // Judged by the detected unit, not the forced one, so inside a forced Scalar a nested Avx2 can
    // still be asked for.
    return static_cast<int>(unit) <= static_cast<int>(widestVectorUnit());
}

VectorUnit activeVectorUnit() {
    return forcedUnit.value_or(widestVectorUnit());
}

const char* vectorUnitName(VectorUnit unit) {
    switch (unit) {
    case VectorUnit::Scalar:
        return "Scalar";
    case VectorUnit::Avx2:
        return "Avx2";
    case VectorUnit::Avx512:
        return "Avx512";
    }
    return "Unknown";
}

ForcedVectorUnit::ForcedVectorUnit(VectorUnit unit) : previous_(forcedUnit) {
    // A throw here comes before forcedUnit changes, and the destructor then doesn't run, so the
    // unit in force stays.
    if (!vectorUnitAvailable(unit))
        throw std::invalid_argument(std::string("this processor lacks the vector unit ") +
                                    vectorUnitName(unit));
    forcedUnit = unit;
}

ForcedVectorUnit::~ForcedVectorUnit() {
    forcedUnit = previous_;
}
