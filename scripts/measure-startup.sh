#!/usr/bin/env bash
# Measures the program's start-up beside two yardsticks of the same size, on a virtual screen of its own:
# a bare Qt window that draws nothing, and the fair floor, a window showing text in the program's fonts and
# one of each kind of control it uses (tools/bare_window --controls). For each: the time from the start of
# the process to its window being mapped (polled with xdotool), and its resident memory (VmRSS from /proc)
# once the window has been up for a moment. RUNS starts of each, in turn, then the medians and the ratios
# program / floor and program / bare window.
#   scripts/measure-startup.sh [BUILD_DIR] [RUNS]      (default build/release, 11)
#   PROGRAM_ARGS="--lang en" scripts/measure-startup.sh    (options for the program, e.g. its language)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/release}
runs=${2:-11}
program=$build/src/ui/galaxy_rotation
bare=$build/tools/bare_window/bare_window
settle=${SETTLE_SECONDS:-1.5} # the window is up: let the first paints end before reading VmRSS
for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || { echo "$tool is missing (scripts/install-deps.sh installs it)"; exit 1; }
done
for binary in "$program" "$bare"; do
    [[ -x $binary ]] || { echo "$binary is missing: build first (cmake --build $build)"; exit 1; }
done

xvfb_pid=
child_pid=
cleanup() {
    [[ -n $child_pid ]] && kill "$child_pid" 2>/dev/null && wait "$child_pid" 2>/dev/null
    [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    [[ -n ${config_dir:-} ]] && rm -rf "$config_dir"
    true
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# A screen of our own on the first free display from :80 on. -noreset: by default Xvfb resets when its
# last client leaves and turns clients away during the reset, which would fail every second run.
for n in $(seq 80 89); do
    [[ -e /tmp/.X$n-lock || -e /tmp/.X11-unix/X$n ]] && continue
    Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp -noreset >/dev/null 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 100); do
        kill -0 "$xvfb_pid" 2>/dev/null || break
        if DISPLAY=":$n" xdotool getdisplaygeometry >/dev/null 2>&1 &&
            [[ $(tr -d ' \n' 2>/dev/null </tmp/.X$n-lock) == "$xvfb_pid" ]]; then
            export DISPLAY=":$n"
            break 2
        fi
        sleep 0.1
    done
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=
done
[[ -n $xvfb_pid ]] || { echo "could not start Xvfb on any display from :80 to :89"; exit 1; }

# The program remembers a language given on its command line: keep that out of the user's settings.
config_dir=$(mktemp -d)
export XDG_CONFIG_HOME=$config_dir

now_ns() { date +%s%N; }

# One start: prints "milliseconds-to-mapped-window kilobytes-resident width x height".
measure_once() {
    local binary=$1 start window="" elapsed rss geometry
    shift
    start=$(now_ns)
    "$binary" "$@" >/dev/null 2>&1 &
    child_pid=$!
    while [[ -z $window ]]; do
        kill -0 "$child_pid" 2>/dev/null || { echo "$binary ended before showing a window" >&2; exit 1; }
        window=$(xdotool search --onlyvisible --pid "$child_pid" 2>/dev/null | head -1) || true
    done
    elapsed=$((($(now_ns) - start) / 1000000))
    sleep "$settle"
    rss=$(awk '/^VmRSS:/ {print $2}' "/proc/$child_pid/status")
    geometry=$(xdotool getwindowgeometry "$window" | awk '/Geometry:/ {print $2}')
    kill "$child_pid"
    wait "$child_pid" 2>/dev/null || true
    child_pid=
    echo "$elapsed $rss $geometry"
}

median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

program_ms=() program_kb=() bare_ms=() bare_kb=() floor_ms=() floor_kb=()
for run in $(seq "$runs"); do
    # shellcheck disable=SC2086 # the options split at blanks on purpose
    read -r ms kb program_size < <(measure_once "$program" ${PROGRAM_ARGS:-})
    program_ms+=("$ms") program_kb+=("$kb")
    read -r ms kb floor_size < <(measure_once "$bare" --controls)
    floor_ms+=("$ms") floor_kb+=("$kb")
    read -r ms kb bare_size < <(measure_once "$bare")
    bare_ms+=("$ms") bare_kb+=("$kb")
    echo "run $run: program ${program_ms[-1]} ms ${program_kb[-1]} kB ($program_size)," \
        "floor ${floor_ms[-1]} ms ${floor_kb[-1]} kB ($floor_size)," \
        "bare window ${bare_ms[-1]} ms ${bare_kb[-1]} kB ($bare_size)"
done

p_ms=$(printf '%s\n' "${program_ms[@]}" | median)
f_ms=$(printf '%s\n' "${floor_ms[@]}" | median)
b_ms=$(printf '%s\n' "${bare_ms[@]}" | median)
p_kb=$(printf '%s\n' "${program_kb[@]}" | median)
f_kb=$(printf '%s\n' "${floor_kb[@]}" | median)
b_kb=$(printf '%s\n' "${bare_kb[@]}" | median)
echo
echo "medians of $runs runs      program   fair floor  bare window   ratio to floor   to bare"
awk -v p="$p_ms" -v f="$f_ms" -v b="$b_ms" \
    'BEGIN {printf "start to mapped window   %6d ms  %6d ms  %6d ms        %5.2f        %5.2f\n", p, f, b, p / f, p / b}'
awk -v p="$p_kb" -v f="$f_kb" -v b="$b_kb" \
    'BEGIN {printf "resident memory (VmRSS)  %6.1f MB  %6.1f MB  %6.1f MB        %5.2f        %5.2f\n", p / 1024, f / 1024, b / 1024, p / f, p / b}'
