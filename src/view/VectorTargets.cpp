#include "view/VectorTargets.h"

#include <algorithm>

namespace {
VectorTarget narrowedTo = VectorTarget::Avx512;
} // namespace

VectorTarget widestVectorTarget() {
    static const VectorTarget widest = [] {
        __builtin_cpu_init();
        if (__builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512dq") &&
            __builtin_cpu_supports("avx512vl") && __builtin_cpu_supports("avx512bw"))
            return VectorTarget::Avx512;
        if (__builtin_cpu_supports("avx2"))
            return VectorTarget::Avx2;
        return VectorTarget::Baseline;
    }();
    return widest;
}

// Wider targets come first in the enumeration, so the narrower of two is the larger value.
VectorTarget chooseVectorTarget() {
    return std::max(widestVectorTarget(), narrowedTo);
}

void narrowVectorTarget(VectorTarget target) {
    narrowedTo = target;
}
