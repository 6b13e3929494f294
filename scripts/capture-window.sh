#!/usr/bin/env bash
# Takes a screenshot of a program's window, frame and title included, as a
# person would see it: PROGRAM (a built or an installed Trazemo, or the field
# explorer trazemo-explorador) runs on a virtual X server with a window
# manager, and the picture is written as a PNG once the program has gone idle.
#
#   scripts/capture-window.sh PROGRAM OUTPUT.png [--title PATTERN] [--calculate] [--keys KEYS]
#
# The window taken is the program's own shown window whose title matches
# PATTERN, an extended regular expression; by default the calculator's caption
# 'Trazemo <version> // Grupo Ostrakel', of any version, so that the script
# also serves an installed program. The explorer's is given as
# --title '^Trazemo: explorador del campo$'. The script ends by printing the
# title of the window it took. With --calculate, for the calculator, it
# presses Enter in the window first (which runs Calcular on the default data)
# and waits for the results; it fails when none show. With --keys it presses
# KEYS in the window first, as xdotool names them ("alt+n" brings the
# explorer's Inductancia tab forward), and waits until the program is idle. It
# stops everything it
# started before it returns. Numbers are shown with '.' whatever the caller's
# locale, so that the picture does not depend on who makes it.
# scripts/screenshot.sh builds the programs and runs this on one.
set -euo pipefail

usage="usage: scripts/capture-window.sh PROGRAM OUTPUT.png [--title PATTERN] [--calculate] [--keys KEYS]"
bad_usage() { echo "$usage" >&2; exit 2; }
[[ $# -ge 2 ]] || bad_usage
program=$1 output=$2
shift 2
title='^Trazemo [0-9][0-9.]* // Grupo Ostrakel$'
calculate=no
keys=
while [[ $# -gt 0 ]]; do
    case $1 in
        --calculate) calculate=yes; shift ;;
        --title) [[ $# -ge 2 && -n $2 ]] || bad_usage; title=$2; shift 2 ;;
        --keys) [[ $# -ge 2 && -n $2 ]] || bad_usage; keys=$2; shift 2 ;;
        *) bad_usage ;;
    esac
done
[[ $output == *.png ]] || bad_usage
[[ -x $program ]] || { echo "capture-window: '$program' is not an executable file" >&2; exit 2; }
for tool in xvfb-run openbox xprop xdotool import compare timeout; do
    command -v "$tool" >/dev/null || { echo "capture-window: '$tool' is missing; run scripts/install-deps.sh" >&2; exit 2; }
done
program=$(realpath "$program")
output=$(realpath -m "$output")
mkdir -p "$(dirname "$output")"

# Runs inside the virtual X server: $1 program, $2 output, $3 the title's
# pattern, $4 calculate (yes/no), $5 the shell functions of x11-window.sh, $6
# the keys to press first (or nothing).
inner=$(cat <<'INNER'
set -u
program=$1 output=$2 title=$3 calculate=$4 keys=$6
source "$5"
work=$(mktemp -d)

# The window manager draws the frame, the title and the icon.
start_window_manager "$work/wm.log"
LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb "$program" >"$work/program.log" 2>&1 &
pid=$!

trap stop_session EXIT

die() {
    echo "capture-window: FAILED: $*" >&2
    echo "capture-window: the program's output:" >&2
    sed 's/^/    /' "$work/program.log" >&2
    exit 1
}

running() { kill -0 "$pid" 2>/dev/null || die "the program ended"; }

# CPU time the program has used, in clock ticks.
cpu_ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }

# Waits, at most $1 seconds, until the program has been idle for a second:
# start-up, the first drawing and a calculation all keep it busy until done.
wait_until_idle() {
    local deadline=$((SECONDS + $1)) quiet=0 before now
    before=$(cpu_ticks)
    while ((SECONDS < deadline)); do
        sleep 0.25
        running
        now=$(cpu_ticks)
        if ((now - before <= 2)); then quiet=$((quiet + 1)); else quiet=0; fi
        ((quiet >= 4)) && return 0
        before=$now
    done
    die "the program was still busy after $1 s"
}

capture() { import -frame -window "$window" "png:$1" || die "could not capture the window"; }

window=
deadline=$((SECONDS + 20))
while [[ -z $window ]] && ((SECONDS < deadline)); do
    running
    window=$(program_window "$pid" "$title")
    [[ -n $window ]] || sleep 0.2
done
[[ -n $window ]] || die "no window of the program with a title matching '$title' appeared within 20 s" \
                        "(its shown windows: $(program_window_titles "$pid"))"
wait_until_idle 20

if [[ $calculate == yes ]]; then
    capture "$work/before.png"
    activate_window "$window" || die "could not give the window the focus within 45 s"
    # Enter in the focused field presses Calcular.
    xdotool key --clearmodifiers Return
    wait_until_idle 120
    # The four results are hundreds of pixels of text; a blinking text cursor is a few.
    capture "$work/after.png"
    changed=$(compare -metric AE "$work/before.png" "$work/after.png" null: 2>&1)
    [[ $changed =~ ^[0-9]+$ ]] || die "could not compare the window before and after Enter: $changed"
    ((changed > 200)) || die "Enter showed no results (only $changed pixels changed)"
fi
if [[ -n $keys ]]; then
    activate_window "$window" || die "could not give the window the focus within 45 s"
    # Word splitting is wanted: one key combination per word.
    # shellcheck disable=SC2086
    xdotool key --clearmodifiers $keys
    wait_until_idle 120
fi
capture "$output"
echo "capture-window: wrote $output, the window \"$(xdotool getwindowname "$window")\""
INNER
)

# The screen holds the largest window, the explorer's 1180 x 760, with its frame.
timeout --kill-after=5 300 \
    xvfb-run -a -n "${TRAZEMO_XVFB_DISPLAY:-99}" -s "-screen 0 1600x1200x24" bash -c "$inner" capture-window "$program" "$output" "$title" \
        "$calculate" "$(dirname "$(realpath "$0")")/x11-window.sh" "$keys"
