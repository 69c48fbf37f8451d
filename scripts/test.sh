#!/usr/bin/env bash
# Builds everything and runs every test once: the Release build (warnings are errors) builds what ships
# and the benchmarks and runs what needs the Release build; the unit and window tests run under
# AddressSanitizer and UndefinedBehaviorSanitizer.
#   --quick   no sanitizer pass: the Release build builds and runs every test itself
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
if ((quick == 1)); then
    run_suite "Release" "$root/build/release" "" -DCMAKE_BUILD_TYPE=Release -DGALAXY_UNIT_TESTS=ON "${common[@]}"
else
    # The Release pass: the long physics runs (test suites named ...PhysicsRun), which prove results, not
    # memory safety; the program as shipped, from outside (e2e, command_line) and as a package; the layer
    # rule's checks, which compile one include line each; and the checks of files that run none of the
    # program's code (the format, the translations, the desktop file, the install layout, the one home of
    # the parsec). The unit and window tests are left to the sanitizer pass.
    run_suite "Release" "$root/build/release" "" -DCMAKE_BUILD_TYPE=Release -DGALAXY_UNIT_TESTS=OFF "${common[@]}"
    # Line tables only: all the sanitizers' reports need, at a fraction of full debug information's cost.
    # -O1: under the sanitizers the Qt-heavy windows compile in two thirds of -O2's time, and the tests
    # there are no slower by as much.
    run_suite "Sanitizers (ASan+UBSan)" "$root/build/sanitize" \
        "^e2e$|^command_line$|^layers\\.|^translations_complete$|^desktop_file$|^install_layout$|^model_parsec_once$" \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG" -DGALAXY_SANITIZE=ON \
        -DGALAXY_BENCHMARKS=OFF -DGALAXY_UNIT_TESTS=ON "${common[@]}"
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
