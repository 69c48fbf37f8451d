#!/usr/bin/env bash
# Builds the libFuzzer targets in fuzz/ with clang (AddressSanitizer and UndefinedBehaviorSanitizer) in
# build/fuzz and runs each for a short while on a copy of its corpus, so the repository's corpus never
# changes under a CI run. Fails when a fuzzer finds an input that crashes its reader, leaks or breaks one of
# the reader's promises; the input is kept in build/fuzz/findings for a test case.
#   FUZZ_SECONDS   seconds per fuzzer (default 20)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${FUZZ_SECONDS:-20}
dir="$root/build/fuzz"
start=$SECONDS

# clang and its libFuzzer runtime are in the full package list.
bash "$root/scripts/install-deps.sh"

echo "==> Fuzzers: configuring and building in $dir"
# Only the readers' sources are compiled: the fuzz targets, no library, test or benchmark of the program.
cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1" -DGALAXY_FUZZERS=ON -DGALAXY_TESTS=OFF \
    -DGALAXY_BENCHMARKS=OFF >/dev/null
targets=()
for source in "$root"/fuzz/fuzz_*.cpp; do
    targets+=("$(basename "$source" .cpp)")
done
cmake --build "$dir" -j "$(nproc)" --target "${targets[@]}"
echo "==> Fuzzers: built in $((SECONDS - start)) s; running each for $seconds s"

findings="$dir/findings"
rm -rf "$findings" "$dir/corpus-copy"
mkdir -p "$findings"
# All fuzzers run at once, each for its own $seconds s: the time CI waits is one fuzzer's, not the sum.
pids=()
for target in "${targets[@]}"; do
    corpus="$root/fuzz/corpus/${target#fuzz_}"
    work="$dir/corpus-copy/${target#fuzz_}"
    mkdir -p "$work"
    if [[ -d "$corpus" ]]; then
        cp -r "$corpus"/. "$work"/
    fi
    "$dir/fuzz/$target" "$work" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -artifact_prefix="$findings/$target-" -print_final_stats=1 >"$dir/$target.log" 2>&1 &
    pids+=($!)
done
failed=()
for i in "${!targets[@]}"; do
    target=${targets[$i]}
    log="$dir/$target.log"
    if wait "${pids[$i]}"; then
        runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
        echo "    $target: ${runs:-?} inputs, nothing found"
    else
        echo "    $target: FOUND A FAULT (input in $findings, log $log)"
        grep -E "^(==[0-9]+==ERROR|SUMMARY)|runtime error" "$log" | head -5 | sed 's/^/      /' || true
        failed+=("$target")
    fi
done
echo "==> Fuzzers: ran in $((SECONDS - start)) s in all"
if ((${#failed[@]} > 0)); then
    echo "error: fuzzers found faults: ${failed[*]}" >&2
    exit 1
fi
