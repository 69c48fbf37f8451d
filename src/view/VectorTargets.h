#pragma once

// The hot loops of the 3D render are compiled three times: for AVX-512 (eight doubles a vector), for
// AVX2, and for the plain x86-64 baseline. The loop body is written once, as an always-inlined function
// without a target of its own, and each variant below inlines it. chooseVectorTarget() picks the widest
// variant the processor runs, once per program.
#define GALAXY_TARGET_AVX512                                                                                 \
    __attribute__((target("avx512f,avx512dq,avx512vl,avx512bw,prefer-vector-width=512")))
#define GALAXY_TARGET_AVX2 __attribute__((target("avx2")))
#define GALAXY_INLINE_LOOP_BODY [[gnu::always_inline]] inline

enum class VectorTarget { Avx512, Avx2, Baseline }; // widest first

// The widest variant this processor runs.
VectorTarget widestVectorTarget();

// The variant the render uses: the widest, unless narrowed.
VectorTarget chooseVectorTarget();

// Makes the render use a narrower variant, so tests can hold every variant to the same pictures on one
// machine. A target wider than the processor runs is ignored.
void narrowVectorTarget(VectorTarget target);
