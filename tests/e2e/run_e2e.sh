#!/usr/bin/env bash
# Drives the real program on a virtual screen of its own, as a user would: closes the info panel, turns
# the 3D view, measures on the map, opens the fit panel, copies the diagram to the clipboard and ends
# the program; then starts it once more with the same seed at scale factor 2 and compares the disk view
# and the fit diagram with the first run's pixels; then once more in English: the switch on the info
# panel, a measurement, the fit panel and an error box, and the choice remembered at the next start.
# Every stage is checked on the screen's pixels (texts by the window names and by where the English
# screen differs from the German one) and saved as a PNG for people to look at.
#   run_e2e.sh PROGRAM OUTPUT_DIR
set -euo pipefail

program=${1:?usage: run_e2e.sh PROGRAM OUTPUT_DIR}
out=${2:?usage: run_e2e.sh PROGRAM OUTPUT_DIR}
here=$(cd "$(dirname "$0")" && pwd)
python=${E2E_PYTHON:-python3}
mkdir -p "$out"
rm -rf "$out"/*.png "$out"/*.xwd "$out"/program*.log "$out/config"
# The language choice is remembered here, never in the user's settings; the first start is German.
export XDG_CONFIG_HOME="$out/config"

xvfb_pid=
program_pid=
cleanup() {
    local status=$?
    if [[ -n "$program_pid" ]] && kill -0 "$program_pid" 2>/dev/null; then
        kill "$program_pid" 2>/dev/null || true
        wait "$program_pid" 2>/dev/null || true
    fi
    if [[ -n "$xvfb_pid" ]] && kill -0 "$xvfb_pid" 2>/dev/null; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    if ((status != 0)); then
        echo "e2e FAILED; screenshots and the program's output are in $out"
        for log in "$out"/program*.log; do
            [[ -s "$log" ]] && sed 's/^/  program: /' "$log" | tail -20
        done
    fi
    rm -f "$out/current.xwd" "$out/clipboard.targets"
    exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

step() { echo "==> $*"; }
fail() {
    echo "FAILED: $*"
    exit 1
}

# The screen and the program end with this script even when it is killed outright (a test timeout).
die_with_us=()
command -v setpriv >/dev/null && die_with_us=(setpriv --pdeathsig TERM)

# --- A virtual screen of our own, on the first free display from :90 on. -noreset: by default Xvfb
# resets when its last client leaves and refuses clients during the reset, so the program, started just
# after the readiness check disconnected, could be turned away.
start_screen() { # WIDTHxHEIGHT
    local n
    for n in $(seq 90 99); do
        [[ -e /tmp/.X$n-lock || -e /tmp/.X11-unix/X$n ]] && continue
        "${die_with_us[@]}" Xvfb ":$n" -screen 0 "$1x24" -nolisten tcp -noreset >"$out/xvfb.log" 2>&1 &
        xvfb_pid=$!
        for _ in $(seq 100); do
            kill -0 "$xvfb_pid" 2>/dev/null || break
            # Another test may have taken the same display a moment earlier: the lock names the owner.
            if DISPLAY=":$n" xdotool getdisplaygeometry >/dev/null 2>&1 &&
                [[ $(tr -d ' \n' 2>/dev/null </tmp/.X$n-lock) == "$xvfb_pid" ]]; then
                export DISPLAY=":$n"
                step "virtual screen $DISPLAY ($1x24)"
                return 0
            fi
            sleep 0.1
        done
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
        xvfb_pid=
    done
    fail "could not start Xvfb on any display from :90 to :99 ($(tail -3 "$out/xvfb.log"))"
}
stop_screen() {
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=
}
start_screen 1280x1024

# --- Screen reading.
origin=
scale=1
screen() { "$python" "$here/screen.py" --origin "$origin" --scale "$scale" "$@"; }
shoot() { xwd -root -silent >"$1"; }

# Polls a check on fresh screenshots until it passes or the timeout ends; on failure keeps the last
# screenshot as NAME-failed.png and shows what the check found.
expect_screen() { # NAME TIMEOUT CHECK ARGS... (the word SHOT in ARGS stands for the screenshot)
    local name=$1 timeout=$2
    shift 2
    local deadline=$((SECONDS + timeout)) result
    while true; do
        shoot "$out/current.xwd"
        local args=("${@//SHOT/$out/current.xwd}")
        if result=$(screen "${args[@]}"); then
            echo "    $result"
            return 0
        fi
        if ((SECONDS >= deadline)); then
            screen png "$out/current.xwd" "$out/$name-failed.png" || true
            fail "$name: ${result#FAILED: } (after ${timeout}s; screenshot $name-failed.png)"
        fi
        kill -0 "$program_pid" 2>/dev/null || fail "$name: the program has ended unexpectedly"
        sleep 0.2
    done
}

# Checks a kept screenshot of a stage once more, for a fault that should not stop the later stages:
# a failure is reported at once and again at the end, where it fails the test.
later_failures=()
check_kept() { # NAME CHECK ARGS... (SHOT stands for the stage's screenshot)
    local name=$1 result
    shift
    local args=("${@//SHOT/$out/$name.xwd}")
    if result=$(screen "${args[@]}"); then
        echo "    $result"
    else
        echo "    $result (screenshot $name.png)"
        later_failures+=("$name: ${result#FAILED: }")
    fi
}

# Keeps the latest screenshot of a stage as NAME.xwd and NAME.png.
keep() {
    cp "$out/current.xwd" "$out/$1.xwd"
    screen png "$out/$1.xwd" "$out/$1.png"
}

press() { # CONTROL [X,Y]: a left click at the control's middle or at a point of it
    local place
    place=$(screen where "$@") || fail "no screen position for $*: $place"
    xdotool mousemove ${place% *} ${place#* } click 1
}

# Waits for a window of the program's named NAME_PATTERN (a regular expression), lets it draw, keeps a
# screenshot of it as STAGE.xwd and STAGE.png, and prints its id (or why not: call it as
# id=$(grab_window ...) || fail "$id").
grab_window() { # STAGE NAME_PATTERN SECONDS SETTLE
    local id deadline=$((SECONDS + $3))
    until id=$(xdotool search --onlyvisible --name "$2" 2>/dev/null | head -1) && [[ -n "$id" ]]; do
        kill -0 "$program_pid" 2>/dev/null || fail "$1: the program ended"
        ((SECONDS < deadline)) || fail "$1: no window named \"$2\" within $3s"
        sleep 0.1
    done
    sleep "$4"
    xwd -id "$id" -silent >"$out/$1.xwd" && screen png "$out/$1.xwd" "$out/$1.png" >&2
    echo "$id"
}

# --- Start the program and find its window. A fixed seed gives the same galaxy in every start.
seed=20261216
start_program() { # ENVIRONMENT... : started with these variables set
    step "starting $program --seed $seed $*"
    env -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$@" "${die_with_us[@]}" "$program" --seed "$seed" \
        >>"$out/program.log" 2>&1 &
    program_pid=$!
    local deadline=$((SECONDS + 60))
    # The window's name is German unless window_pattern says otherwise (a regular expression).
    local pattern=${window_pattern:-^Rotationsgeschwindigkeiten}
    until window=$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null | head -1) &&
        [[ -n "$window" ]]; do
        kill -0 "$program_pid" 2>/dev/null || fail "the program ended before its window appeared"
        ((SECONDS < deadline)) || fail "no window named \"$pattern\" appeared within 60s"
        sleep 0.1
    done
    # Without a window manager the window has no frame and stays where it was placed: move it to the
    # screen's corner, so that a scaled window fits too. Its position is its client area's origin.
    xdotool windowmove "$window" 0 0
    local X Y WIDTH HEIGHT deadline=$((SECONDS + 10))
    until eval "$(xdotool getwindowgeometry --shell "$window")" && [[ "$X,$Y" == "0,0" ]]; do
        ((SECONDS < deadline)) || fail "the window did not move to the screen's corner (at $X,$Y)"
        sleep 0.1
    done
    origin="$X,$Y"
    step "window $window at $origin, ${WIDTH}x${HEIGHT}"
}

end_program() { # STAGE: "ENDE" ends the program with status 0
    press Button2
    local deadline=$((SECONDS + 10)) status=0
    while kill -0 "$program_pid" 2>/dev/null; do
        ((SECONDS < deadline)) || fail "$1: the program is still running 10s after \"ENDE\""
        sleep 0.1
    done
    wait "$program_pid" || status=$?
    program_pid=
    ((status == 0)) || fail "$1: the program ended with exit status $status, expected 0"
    echo "    the program ended with exit status 0"
}

start_program

# 3D view at the start angles (tilt 20, turn 18): the cube's corners in PaintBox1.
corners_start=(179,169 147,557 510,537 572,180 425,92 385,391 82,397 102,77)
# Both angles 0: the near face from 97 to 504, the far face from 140 to 461.
corners_zero=(97,97 97,504 504,504 504,97 461,140 461,461 140,461 140,140)
# The gap between GroupBox1 and GroupBox2 shows the window's background unless the info panel covers it.
gap=620,698

step "1. the info panel is in front at the start; close it (\"Infobox schließen\")"
expect_screen 1-start 60 colours SHOT Form1 dark-grey "$gap"
keep 1-start
press Button9

step "2. the 3D view shows the cube at the start angles"
expect_screen 2-3d-view 15 colours SHOT Form1 window "$gap"
expect_screen 2-3d-view 15 colours SHOT PaintBox1 cube-grey "${corners_start[@]}" --or yellow --at-most 1
keep 2-3d-view

step "3. drag the tilt bar's thumb down a little, then press \"0\""
thumb=$(screen thumb "$out/2-3d-view.xwd" ScrollBar1 20 -180 180) || fail "3-tilted: $thumb"
read -r tx ty <<<"$thumb"
echo "    tilt thumb at $tx,$ty"
xdotool mousemove "$tx" "$ty" mousedown 1 sleep 0.05 \
    mousemove "$tx" $((ty + 8)) sleep 0.05 mousemove "$tx" $((ty + 16)) sleep 0.05 \
    mousemove "$tx" $((ty + 24)) sleep 0.05 mouseup 1
expect_screen 3-tilted 15 changed "$out/2-3d-view.xwd" SHOT PaintBox1
keep 3-tilted
thumb=$(screen thumb "$out/3-tilted.xwd" ScrollBar1 20 -180 180) || fail "3-tilted: $thumb"
read -r _ ty2 <<<"$thumb"
((ty2 > ty)) ||
    fail "3-tilted: the thumb should have followed the drag down from row $ty, found it at row $ty2"
echo "    the thumb followed the drag from row $ty to row $ty2"
press Button3
expect_screen 3-zero 15 colours SHOT PaintBox1 cube-grey "${corners_zero[@]}"
keep 3-zero

step "4. probe mode: four presses on the map, each marked and plotted"
press Button4
expect_screen 4-probe 15 colours SHOT GroupBox5 diagram-grey 8,282
# The map's axes cross at the centre; its ticks stand every 90 pixels.
expect_screen 4-probe 15 colours SHOT PaintBox1 white 300,50 50,300 300,450 550,300 390,295 210,305
presses=(390,300 300,150 480,300 200,400)
for p in "${presses[@]}"; do
    press PaintBox1 "$p"
done
expect_screen 4-measured 15 rings SHOT PaintBox1 blue "${presses[@]}"
expect_screen 4-measured 15 dots SHOT PaintBox3 blue "${presses[@]}"
expect_screen 4-measured 15 dots SHOT PaintBox4 red "${presses[@]}"
keep 4-measured
# The diagram group covers the density group whole, its caption strip included.
check_kept 4-measured absent SHOT GroupBox5 aqua 110,0,260,12

step "5. the fit panel (\"Kurvenanpassung\") marks the measurements and draws the curve"
press Button8
expect_screen 5-fit 15 fit SHOT "$out/4-measured.xwd" "${presses[@]}"
keep 5-fit

step "6. \"Clipboard\" puts the diagram on the clipboard"
press Button10
deadline=$((SECONDS + 15))
until timeout 5 xclip -selection clipboard -t TARGETS -o >"$out/clipboard.targets" 2>/dev/null &&
    grep -qx "image/png" "$out/clipboard.targets"; do
    ((SECONDS < deadline)) ||
        fail "6-clipboard: no image/png on the clipboard after 15s" \
            "(targets: $(tr '\n' ' ' <"$out/clipboard.targets"))"
    sleep 0.2
done
timeout 15 xclip -selection clipboard -t image/png -o >"$out/6-clipboard.png" ||
    fail "6-clipboard: could not read image/png from the clipboard"
expect_screen 6-clipboard 5 clipboard "$out/6-clipboard.png" SHOT
keep 6-screen

step "7. \"ENDE\" ends the program"
end_program 7-end
reference_origin=$origin

step "8. at scale factor 2 the disk view and the fit diagram show the same pixels, each as a 2x2 block"
# A screen large enough for the doubled window. Every press lands on the lower right screen pixel of
# its logical pixel, which must still count as that pixel.
stop_screen
start_screen 2100x1500
scale=2
start_program QT_SCALE_FACTOR=2
press Button9
# The "0" button over the view's corner and the turn bar over its bottom row are drawn by the style at
# their own size: left out.
expect_screen 8-scaled-3d-view 20 scaled SHOT "$out/2-3d-view.xwd" "$reference_origin" PaintBox1 \
    --skip 574,574,26,27 --skip 0,600,600,1
keep 8-scaled-3d-view
press Button4
for p in "${presses[@]}"; do
    press PaintBox1 "$p"
done
press Button8
expect_screen 8-scaled-fit 20 scaled SHOT "$out/5-fit.xwd" "$reference_origin" PaintBox5
keep 8-scaled-fit
end_program 8-end

# --- The same program in English.
expect_title() { # NAME_PATTERN TIMEOUT
    local deadline=$((SECONDS + $2)) name
    until name=$(xdotool getwindowname "$window" 2>/dev/null) && [[ "$name" =~ $1 ]]; do
        ((SECONDS < deadline)) || fail "the window is named \"$name\", expected \"$1\""
        sleep 0.1
    done
    echo "    window named \"$name\""
}
english_title='^Rotation Speeds in a Galaxy Disk'

step "9. in English: \"English\" on the info panel turns the title, the picture and the buttons"
stop_screen
start_screen 1280x1024
scale=1
start_program
expect_screen 9-german 60 colours SHOT Form1 dark-grey "$gap"
keep 9-german
press LanguageEnglish
expect_title "$english_title" 15
expect_screen 9-english 15 changed "$out/9-german.xwd" SHOT Image1 --minimum 2000
keep 9-english
check_kept 9-english changed "$out/1-start.xwd" SHOT Button9 --minimum 10
press Button9

step "10. in English: probe mode, two presses, each marked and plotted; the fit button speaks English"
press Button4
expect_screen 10-probe 15 colours SHOT GroupBox5 diagram-grey 8,282
english_presses=(390,300 300,150)
for p in "${english_presses[@]}"; do
    press PaintBox1 "$p"
done
expect_screen 10-measured 15 rings SHOT PaintBox1 blue "${english_presses[@]}"
expect_screen 10-measured 15 dots SHOT PaintBox4 red "${english_presses[@]}"
keep 10-measured
for control in Button8 Button4 Button2 GroupBox1; do
    check_kept 10-measured changed "$out/4-measured.xwd" SHOT "$control" --minimum 10
done

step "11. in English: the fit panel marks the measurements and draws the curve"
press Button8
expect_screen 11-fit 15 fit SHOT "$out/10-measured.xwd" "${english_presses[@]}"
keep 11-fit

step "11b. in English: \"Galaxy lab …\" opens the lab, which the program loads from its module"
# The comparison column's lab button (not one of the specified controls): its middle, in the window.
xdotool mousemove $((${origin%,*} + 1070)) $((${origin#*,} + 620)) click 1
lab=$(grab_window 11b-lab "^Galaxy lab\$" 30 1) || fail "${lab#FAILED: }"
echo "    lab window $lab \"$(xdotool getwindowname "$lab")\" (11b-lab.png)"
# Without a window manager it cannot be closed from outside: it moves off the screen instead.
xdotool windowmove "$lab" 3000 0

step "12. in English: a press at the very centre shows the error box, titled in English"
press Button7
expect_screen 12-cleared 15 colours SHOT PaintBox1 white 300,50 50,300
press PaintBox1 300,300
box=$(grab_window 12-error "^Rotation Speeds\$" 15 0.3) || fail "${box#FAILED: }"
echo "    error box $box \"$(xdotool getwindowname "$box")\" (12-error.png)"
# Its one button, "OK", sits in the bottom right corner; there is no window manager to focus the box.
eval "$(xdotool getwindowgeometry --shell "$box" | sed 's/^/BOX_/')"
xdotool mousemove $((BOX_X + BOX_WIDTH - 50)) $((BOX_Y + BOX_HEIGHT - 22)) click 1
deadline=$((SECONDS + 10))
while xdotool search --onlyvisible --name "^Rotation Speeds\$" >/dev/null 2>&1; do
    ((SECONDS < deadline)) || fail "12-error: the box did not close on its button"
    sleep 0.1
done

step "13. \"EXIT\" ends the program; the next start remembers English"
end_program 13-end
window_pattern=$english_title start_program
expect_title "$english_title" 5
expect_screen 13-restart 30 changed "$out/9-german.xwd" SHOT Image1 --minimum 2000
keep 13-restart
press Button9
end_program 13-restart
echo "    English at the restart"

if ((${#later_failures[@]})); then
    printf 'FAILED: %s\n' "${later_failures[@]}"
    exit 1
fi
rm -f "$out"/*.xwd
step "e2e passed; screenshots in $out"
