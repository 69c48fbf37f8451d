#!/usr/bin/env bash
# Builds everything and runs every test: first the Release build (warnings are errors), then the same
# tests once more under AddressSanitizer and UndefinedBehaviorSanitizer.
#   --quick   skip the sanitizer pass
#   --bench   afterwards run the benchmarks of the Release build
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
quick=0
bench=0
for arg in "$@"; do
    case "$arg" in
    --quick) quick=1 ;;
    --bench) bench=1 ;;
    *) echo "usage: $0 [--quick] [--bench]" >&2; exit 2 ;;
    esac
done

all_start=$SECONDS
bash "$root/scripts/install-deps.sh"
jobs=$(nproc)

run_suite() { # name, build dir, ctest exclusion pattern, extra cmake options...
    local name=$1 dir=$2 exclude=$3 start=$SECONDS
    shift 3
    echo "==> $name: configuring and building in $dir"
    cmake -S "$root" -B "$dir" -G Ninja -DGALAXY_WERROR=ON "$@" >/dev/null
    cmake --build "$dir" -j "$jobs"
    echo "==> $name: built in $((SECONDS - start)) s; running the tests"
    start=$SECONDS
    ctest --test-dir "$dir" --output-on-failure -j "$jobs" ${exclude:+-E "$exclude"}
    echo "==> $name: tests ran in $((SECONDS - start)) s"
}

# Both passes compile the sources in batches of up to 32 files (unity builds): the framework headers are
# read once a batch instead of once a file, which takes most of the compile time. The tests' own code is
# compiled at -O1, which halves the test programs' compile time; the code they test keeps its level.
common=(-DCMAKE_UNITY_BUILD=ON -DCMAKE_UNITY_BUILD_BATCH_SIZE=32 -DGALAXY_TEST_OPTIMIZATION=-O1)
run_suite "Release" "$root/build/release" "" -DCMAKE_BUILD_TYPE=Release "${common[@]}"
if ((quick == 0)); then
    # Line tables only: all the sanitizers' reports need, at a fraction of full debug information's cost.
    # Long physics runs (test suites named ...PhysicsRun) prove results, not memory safety; the layer
    # rule's checks compile one include line each; the translations, the desktop file, the install layout
    # and the one home of the parsec are checks of files that run none of the program's code. The Release
    # pass runs them, the sanitizer pass the rest.
    run_suite "Sanitizers (ASan+UBSan)" "$root/build/sanitize" \
        "PhysicsRun\\.|^layers\\.|^translations_complete$|^desktop_file$|^install_layout$|^model_parsec_once$" \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG" -DGALAXY_SANITIZE=ON \
        -DGALAXY_BENCHMARKS=OFF "${common[@]}"
fi
# Each fuzzer runs for a short while on its corpus (they need clang; the script says if it is missing).
if ((quick == 0)) && [[ -f "$root/scripts/fuzz-ci.sh" ]]; then
    bash "$root/scripts/fuzz-ci.sh"
fi
if ((bench == 1)); then
    for b in "$root"/build/release/bench/bench_*; do
        [[ -x "$b" ]] || continue
        echo "==> Benchmark $(basename "$b")"
        "$b" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
    done
fi
echo "==> All done in $((SECONDS - all_start)) s"
