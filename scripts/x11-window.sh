# Shell functions for running a program's window on an X server with a window
# manager, sourced by scripts/capture-window.sh and by the tests that press
# keys in the real window.

# Starts openbox (its output to $1) and returns once it manages the screen: a
# window mapped while it is starting up may be left unmanaged. Its pid is left
# in wm.
start_window_manager() {
    openbox >"$1" 2>&1 &
    wm=$!
    for _ in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
        sleep 0.1
    done
    return 1
}

# Prints the first shown top-level window of the program whose process id is
# $1 with a title that matches the extended regular expression $2 (case
# counts), or nothing.
program_window() {
    local window
    for window in $(xdotool search --onlyvisible --pid "$1" 2>/dev/null); do
        [[ $(xdotool getwindowname "$window" 2>/dev/null) =~ $2 ]] && { echo "$window"; return 0; }
    done
}

# Prints the titles of the program's ($1) shown windows, quoted, for a message.
program_window_titles() {
    local window
    for window in $(xdotool search --onlyvisible --pid "$1" 2>/dev/null); do
        printf '"%s" ' "$(xdotool getwindowname "$window" 2>/dev/null)"
    done
}

# Asks the window manager to activate window $1 until it is the active one,
# for at most 45 s; on a busy machine the first requests may be answered late
# or not at all.
activate_window() {
    local deadline=$((SECONDS + 45))
    while ((SECONDS < deadline)); do
        timeout 5 xdotool windowactivate "$1" 2>/dev/null
        [[ $(xdotool getactivewindow 2>/dev/null) == "$1" ]] && return 0
        sleep 0.2
    done
    return 1
}

# Closes the program's ($1) shown window titled exactly $2 by pressing $3 in
# it, as a user would: the window is given the focus and the key pressed
# again every 2 s until the window is gone, for at most 30 s. On a busy
# machine a dialog may map before it takes keys, and a key sent then is lost;
# a dialog left open would keep the focus from its parent.
dismiss_window() {
    local deadline=$((SECONDS + 30)) window
    while ((SECONDS < deadline)); do
        window=$(program_window "$1" "^$2\$")
        [[ -z $window ]] && return 0
        activate_window "$window" >/dev/null 2>&1 || continue
        xdotool key --clearmodifiers "$3"
        for _ in $(seq 10); do
            [[ -z $(program_window "$1" "^$2\$") ]] && return 0
            sleep 0.2
        done
    done
    return 1
}

# Says which window has the focus and which of the program's ($1) are shown,
# for a failure's message.
describe_focus() {
    local active
    active=$(xdotool getactivewindow 2>/dev/null)
    printf 'the active window is %s "%s"; the program shows %s' "${active:-none}" \
        "$( [[ -n $active ]] && xdotool getwindowname "$active" 2>/dev/null)" "$(program_window_titles "$1")"
}

# Ends the program ($pid) and the window manager ($wm) and removes the work
# folder ($work): for the EXIT trap of a script that started them.
stop_session() {
    kill -TERM "$pid" "$wm" 2>/dev/null
    wait "$pid" "$wm" 2>/dev/null
    rm -rf "$work"
}
