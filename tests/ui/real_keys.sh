#!/usr/bin/env bash
# Drives the real program on a virtual X server, as a user at the keyboard:
# keys with Alt, Ctrl+Alt and AltGr, a dead-key sequence and the menu bar's
# keys, under the US international layout (AltGr and dead keys). Each row
# prints the field's text and the message boxes afterwards, as the program
# reports them through TRAZEMO_TEST_TRACE, and fails when they differ from the
# expected ones.
#
#   real_keys.sh PROGRAM X11_WINDOW_FUNCTIONS
set -u

program=${1:?usage: real_keys.sh PROGRAM X11_WINDOW_FUNCTIONS}
functions=${2:?usage: real_keys.sh PROGRAM X11_WINDOW_FUNCTIONS}
[[ -x $program ]] || { echo "real_keys: '$program' is not an executable file" >&2; exit 2; }
for tool in xvfb-run openbox xprop xdotool setxkbmap timeout; do
    command -v "$tool" >/dev/null || { echo "real_keys: '$tool' is missing; run scripts/install-deps.sh" >&2; exit 2; }
done
program=$(realpath "$program")

inner=$(cat <<'INNER'
set -u
program=$1
source "$2"
work=$(mktemp -d)
trace=$work/trace
: >"$trace"

start_window_manager "$work/wm.log"
setxkbmap us -variant intl || { echo "real_keys: FAILED: no US international layout" >&2; exit 1; }
# Compose handles the dead keys, as on a desktop without another input method.
LC_ALL=C.UTF-8 QT_IM_MODULE=compose QT_QPA_PLATFORM=xcb TRAZEMO_TEST_TRACE=$trace \
    "$program" >"$work/program.log" 2>&1 &
pid=$!
trap stop_session EXIT

die() {
    echo "real_keys: FAILED: $*" >&2
    sed 's/^/    program: /' "$work/program.log" >&2
    sed 's/^/    trace: /' "$trace" >&2
    exit 1
}

main_window() { xdotool search --onlyvisible --name '^Trazemo 2\.1 // Grupo Ostrakel$' 2>/dev/null | head -n 1; }
box_window() { xdotool search --onlyvisible --name '^Trazemo$' 2>/dev/null | head -n 1; }

window=
for _ in $(seq 100); do
    window=$(main_window)
    [[ -n $window ]] && break
    sleep 0.2
done
[[ -n $window ]] || die "the window did not appear"
sleep 1  # the start-up drawing
activate_window "$window" || die "could not activate the window"

# The fields' texts as the program last reported them, starting from the defaults.
declare -A text=([Evueltas]=3420 [Eradio]=8 [Elongitud]=60 [Ecorriente]=1.67 [EdYo]=0 [EdZo]=0 [Edeltaa]=0.01)
seen=0
boxes=()
# Reads the trace lines written since the last call.
read_trace() {
    local line
    boxes=()
    while IFS= read -r line; do
        case $line in
            "text "*) local rest=${line#text }; text[${rest%%: *}]=${rest#*: } ;;
            "box: "*) boxes+=("${line#box: }") ;;
        esac
    done < <(tail -n "+$((seen + 1))" "$trace")
    seen=$(wc -l <"$trace")
}

# Closes a message box with Enter, once it shows.
close_box() {
    local box= 
    for _ in $(seq 50); do
        box=$(box_window)
        [[ -n $box ]] && break
        sleep 0.1
    done
    [[ -n $box ]] || return 1
    activate_window "$box" || return 1
    xdotool key --clearmodifiers Return
    for _ in $(seq 50); do
        [[ -z $(box_window) ]] && return 0
        sleep 0.1
    done
    return 1
}

failures=0
printf '%-44s | %-10s | %-8s | %s\n' "keys" "field" "text" "boxes"
# row DESCRIPTION FIELD EXPECTED-TEXT EXPECTED-BOXES KEY...: presses the keys one
# after the other, closes each box that shows, then compares.
row() {
    local description=$1 field=$2 expected=$3 expected_boxes=$4
    shift 4
    local key
    for key in "$@"; do
        xdotool key --delay 60 "$key"
        sleep 0.15
    done
    sleep 0.4
    # Each box is closed as the user would; what the program does next may
    # bring another.
    local shown="" box
    read_trace
    while ((${#boxes[@]} > 0)); do
        for box in "${boxes[@]}"; do
            close_box || die "a box \"$box\" was reported but could not be closed"
            shown+="[${box%%\\n*}]"  # its first line
        done
        activate_window "$window" || die "could not activate the window again"
        sleep 0.4
        read_trace
    done
    local verdict=ok
    if [[ ${text[$field]} != "$expected" || $shown != "$expected_boxes" ]]; then
        verdict="FAILED (expected \"$expected\" $expected_boxes)"
        failures=$((failures + 1))
    fi
    kill -0 "$pid" 2>/dev/null || die "the program ended at: $description"
    printf '%-44s | %-10s | %-8s | %-32s %s\n' "$description" "$field" "\"${text[$field]}\"" "${shown:-none}" "$verdict"
}

ingresa="[Ingresa un valor aceptable!]"
autores="[Autores:]"
row "Alt+N End Alt+minus Alt+x Alt+period" Evueltas 3420 "" alt+n End alt+minus alt+x alt+period
row "Ctrl+Alt+minus" Evueltas 3420 "" ctrl+alt+minus
row "AltGr+5 (euro) AltGr+e (e acute)" Evueltas 3420 "" ISO_Level3_Shift+5 ISO_Level3_Shift+e
row "dead acute, e" Evueltas 3420 "" dead_acute e
row "Alt+5 (a digit passes)" Evueltas 34205 "" alt+5
row "Ctrl+Backspace" Evueltas 34205 "" ctrl+BackSpace
row "Backspace" Evueltas 3420 "" BackSpace
row "Alt+O Tab Tab Tab (Zo) Home Alt+minus" EdZo -0 "" alt+o Tab Tab Tab Home alt+minus
row "End Ctrl+Alt+minus (a second minus)" EdZo -0 "" End ctrl+alt+minus
row "Backspace Backspace 5 Alt+minus" EdZo "" "$ingresa" BackSpace BackSpace 5 alt+minus
row "7, dead acute twice (an acute accent)" EdZo 7 "" 7 dead_acute dead_acute
row "Alt (the menu) Escape" EdZo 7 "" Alt_L Escape
row "8 (typing goes on)" EdZo 78 "" 8
row "Alt Right Return (Autores)" EdZo 78 "$autores" Alt_L Right Return
row "9 (the field has the keyboard again)" EdZo 789 "" 9
row "Alt Return Escape Escape (Archivo)" EdZo 789 "" Alt_L Return Escape Escape
row "Alt Down Down Escape Escape (Salir, left)" EdZo 789 "" Alt_L Down Down Escape Escape

# Escape with the menu let go closes the window, and the program ends.
xdotool key Escape
for _ in $(seq 50); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
    echo "Escape (the dialog key)                      | window still open FAILED"
    failures=$((failures + 1))
else
    echo "Escape (the dialog key)                      | the window closed: ok"
fi
((failures == 0)) || die "$failures row(s) differ"
INNER
)

timeout --kill-after=5 240 \
    xvfb-run -a -n "${TRAZEMO_XVFB_DISPLAY:-99}" -s "-screen 0 1024x768x24" bash -c "$inner" real_keys "$program" "$(realpath "$functions")"
