#pragma once

#include <optional>

// The one place that decides which vector code the hot loops run. A fast path is compiled once per unit
// (its loop body written once, inlined into functions that carry the unit's target attribute) and asks
// activeVectorUnit() which of them to call; one build runs on every x86-64 processor and, through the
// scalar code, on any other.
enum class VectorUnit { Scalar, Avx2, Avx512 }; // narrowest first

// The widest unit this processor runs, detected once; Scalar where the build is not for x86-64.
VectorUnit widestVectorUnit();

// Whether this processor runs the unit's code.
bool vectorUnitAvailable(VectorUnit unit);

// The unit the fast paths use now: the widest, unless a ForcedVectorUnit is in force.
VectorUnit activeVectorUnit();

const char* vectorUnitName(VectorUnit unit);

// Makes the fast paths run one unit for as long as it lives, then restores the unit in force before, so
// tests can hold every unit's code to its reference on one machine. Throws std::invalid_argument for a
// unit this processor lacks.
class ForcedVectorUnit {
public:
    explicit ForcedVectorUnit(VectorUnit unit);
    ~ForcedVectorUnit();
    ForcedVectorUnit(const ForcedVectorUnit&) = delete;
    ForcedVectorUnit& operator=(const ForcedVectorUnit&) = delete;

private:
    std::optional<VectorUnit> previous_; // none: the widest was in force
};

// The target attributes of the units' code. Avx512 is the x86-64-v4 set (F, DQ, VL, BW and CD); with
// 512-bit vectors preferred, since the compiler's default tuning stays at 256 bits. Intrinsics and these
// attributes exist only on x86-64 builds: everything that uses them sits inside this guard, which
// GALAXY_SCALAR_ONLY (a CMake option) closes on x86-64 too, to build and test the scalar code alone.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(GALAXY_SCALAR_ONLY)
#define GALAXY_X86_VECTOR_UNITS 1
#define GALAXY_TARGET_AVX512                                                                                 \
    __attribute__((target("avx512f,avx512dq,avx512vl,avx512bw,avx512cd,prefer-vector-width=512")))
#define GALAXY_TARGET_AVX2 __attribute__((target("avx2")))
#endif

// A loop body that each unit's function inlines, compiled anew for that unit's target.
#define GALAXY_INLINE_LOOP_BODY [[gnu::always_inline]] inline
