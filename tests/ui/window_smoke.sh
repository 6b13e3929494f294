#!/usr/bin/env bash
# Starts a program on a virtual X server and checks that its main window
# appears, mapped, with the caption CAPTION ("Trazemo 2.1 // Grupo Ostrakel",
# the calculator's, by default) and, when CLASS is given, that the window's
# WM_CLASS names that class: the one a desktop entry's StartupWMClass must
# name for the desktop to match the window with its entry.
#
#   window_smoke.sh PROGRAM [CAPTION [CLASS]]
#
# Exits 0 when the window shows within about 20 seconds, non-zero otherwise.
# The program, the inner script and the X server are all ended before it
# returns, and the whole run is bounded by a timeout so that it cannot hang.
set -u

usage="usage: window_smoke.sh PROGRAM [CAPTION [CLASS]]"
program=${1:?$usage}
caption=${2:-Trazemo 2.1 // Grupo Ostrakel}
class=${3:-}

if [[ ! -x $program ]]; then
    echo "window_smoke: '$program' is not an executable file" >&2
    exit 2
fi
for tool in xvfb-run xwininfo xprop timeout; do
    if ! command -v "$tool" >/dev/null; then
        echo "window_smoke: '$tool' is not installed" >&2
        exit 2
    fi
done

# Runs inside the virtual X server: $1 is the program, $2 the caption, $3 the
# class or nothing.
inner=$(cat <<'INNER'
set -u
program=$1
caption=$2
class=$3
log=$(mktemp)
QT_QPA_PLATFORM=xcb "$program" >"$log" 2>&1 &
pid=$!

stop_program() {
    if kill -0 "$pid" 2>/dev/null; then
        kill -TERM "$pid" 2>/dev/null
        for _ in 1 2 3 4 5 6 7 8 9 10; do
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.2
        done
        kill -KILL "$pid" 2>/dev/null
    fi
    wait "$pid" 2>/dev/null
}
trap 'stop_program; rm -f "$log"' EXIT

status=1
reason="no window with the caption \"$caption\" appeared within 20 s"
deadline=$((SECONDS + 20))
while ((SECONDS < deadline)); do
    if ! kill -0 "$pid" 2>/dev/null; then
        wait "$pid"
        reason="the program ended (exit status $?) before its window appeared"
        break
    fi
    # A line of the tree reads: 0x400007 "Trazemo 2.1 // Grupo Ostrakel": (...) ...
    window=$(xwininfo -root -tree 2>/dev/null | grep -F "\"$caption\":" | head -n 1 | awk '{print $1}')
    if [[ -n $window ]]; then
        if xwininfo -id "$window" 2>/dev/null | grep -q 'Map State: IsViewable'; then
            status=0
            break
        fi
        reason="the window \"$caption\" exists but was never mapped"
    fi
    sleep 0.2
done

# WM_CLASS holds two strings, the instance and the class: WM_CLASS(STRING) = "a", "b".
if [[ $status -eq 0 && -n $class ]]; then
    shown_class=$(xprop -id "$window" WM_CLASS 2>/dev/null | sed -n 's/^WM_CLASS([^)]*) = "[^"]*", "\([^"]*\)"$/\1/p')
    if [[ $shown_class != "$class" ]]; then
        status=1
        reason="the window's class is '$shown_class', not '$class' ($(xprop -id "$window" WM_CLASS 2>&1))"
    fi
fi

if [[ $status -eq 0 ]]; then
    echo "window_smoke: the window \"$caption\" is shown ($window)${class:+, of the class $class}"
else
    echo "window_smoke: FAILED: $reason" >&2
    echo "window_smoke: top-level windows seen:" >&2
    xwininfo -root -children 2>/dev/null | sed 's/^/    /' >&2
    echo "window_smoke: the program's output:" >&2
    sed 's/^/    /' "$log" >&2
fi
exit "$status"
INNER
)

# timeout runs xvfb-run in a process group of its own and, should the inner
# script somehow outlive its bound, signals that whole group.
timeout --kill-after=5 45 \
    xvfb-run -a -n "${TRAZEMO_XVFB_DISPLAY:-99}" -s "-screen 0 1024x768x24" bash -c "$inner" window_smoke "$program" "$caption" "$class"
status=$?
if [[ $status -eq 124 || $status -eq 137 ]]; then
    echo "window_smoke: FAILED: the run under the virtual X server timed out" >&2
fi
exit "$status"
