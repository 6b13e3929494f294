# What the shell tests share, sourced as
#
#   source tests/support/checks.sh NAME
#
# fail MESSAGE   reports a failed check under NAME and counts it; the script goes on
# scratch        makes $work, a scratch folder removed when the script exits
# finish MESSAGE ends the script: MESSAGE when nothing failed, and the status
#                says whether anything did
check_name=${1:?usage: source checks.sh NAME}
failures=0

fail() {
    echo "$check_name: FAILED: $*" >&2
    failures=$((failures + 1))
}

scratch() {
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
}

finish() {
    ((failures == 0)) && echo "$check_name: $*"
    exit $((failures > 0))
}
