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

# Ends the program ($pid) and the window manager ($wm) and removes the work
# folder ($work): for the EXIT trap of a script that started them.
stop_session() {
    kill -TERM "$pid" "$wm" 2>/dev/null
    wait "$pid" "$wm" 2>/dev/null
    rm -rf "$work"
}
