#!/usr/bin/env bash
# The real field explorer on a virtual X server, where a text field takes
# Ctrl+E as "end of line": with the focus in the Radio field, Ctrl+E still
# opens the export of the view's picture, and Ctrl+D that of its data.
#
#   shortcut_in_a_field.sh PROGRAM X11_WINDOW_FUNCTIONS
set -u
program=${1:?usage: shortcut_in_a_field.sh PROGRAM X11_WINDOW_FUNCTIONS}
functions=${2:?usage: shortcut_in_a_field.sh PROGRAM X11_WINDOW_FUNCTIONS}
[[ -x $program ]] || { echo "shortcut_in_a_field: '$program' is not an executable file" >&2; exit 2; }
for tool in xvfb-run openbox xprop xdotool timeout; do
    command -v "$tool" >/dev/null || { echo "shortcut_in_a_field: '$tool' is missing; run scripts/install-deps.sh" >&2; exit 2; }
done
program=$(realpath "$program")

inner=$(cat <<'INNER'
set -u
program=$1
source "$2"
work=$(mktemp -d)
start_window_manager "$work/wm.log"
LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb "$program" >"$work/program.log" 2>&1 &
pid=$!
trap stop_session EXIT

die() {
    echo "shortcut_in_a_field: FAILED: $*" >&2
    sed 's/^/    program: /' "$work/program.log" >&2
    exit 1
}

# Waits up to 30 s (a loaded machine starts a dialog slowly) for a shown
# window of the program titled exactly $1.
wait_for() {
    local window
    for _ in $(seq 150); do
        window=$(program_window "$pid" "^$1\$")
        [[ -n $window ]] && { echo "$window"; return 0; }
        sleep 0.2
    done
    return 1
}

window=$(wait_for 'Trazemo: explorador del campo') || die "the explorer's window did not show"
for row in "ctrl+e:Exportar la imagen" "ctrl+d:Exportar los datos"; do
    keys=${row%%:*} title=${row#*:}
    activate_window "$window" || die "could not give the window the focus: $(describe_focus "$pid")"
    # Alt+R puts the focus in the Radio field.
    xdotool key --clearmodifiers alt+r
    sleep 0.5
    xdotool key --clearmodifiers "$keys"
    dialog=$(wait_for "$title") || die "$keys in the Radio field did not open \"$title\""
    echo "shortcut_in_a_field: $keys in the Radio field opened \"$title\""
    dismiss_window "$pid" "$title" Escape || die "Escape did not close \"$title\": $(describe_focus "$pid")"
done
echo "shortcut_in_a_field: the shortcuts work from a text field"
INNER
)

timeout --kill-after=5 200 xvfb-run -a -n "${TRAZEMO_XVFB_DISPLAY:-99}" -s "-screen 0 1600x1200x24" bash -c "$inner" shortcut_in_a_field "$program" "$functions"
