#!/usr/bin/env bash
# Runs the command lines of scripts/tool-command-lines.txt with the programs of
# two build directories and says which differ in their standard output, their
# standard error, their exit status or a file they write: the check that a
# restructuring changed no byte a user sees.
#
#   scripts/compare-tools.sh BEFORE_BUILD AFTER_BUILD [LIST]
#
# A line of the list is a program (trazemo-profile or trazemo-inductance) and
# its arguments, split at blanks; OUT/ in an argument is a folder of the run's
# own, whose files are compared too; DOCS/ is the tree's docs folder and
# TOOLS/ the folder of the list (its small input files). '#' starts a comment.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
before=$(realpath "${1:?usage: scripts/compare-tools.sh BEFORE_BUILD AFTER_BUILD [LIST]}")
after=$(realpath "${2:?usage: scripts/compare-tools.sh BEFORE_BUILD AFTER_BUILD [LIST]}")
list=${3:-$here/tool-command-lines.txt}
docs=$(cd "$here/../docs" && pwd)
inputs=$(cd "$(dirname "$list")" && pwd)/tool-inputs
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

program_path() {  # build directory, program name
    case $2 in
        trazemo-profile) echo "$1/profile/trazemo-profile" ;;
        trazemo-inductance) echo "$1/inductance/trazemo-inductance" ;;
        *) echo "compare-tools: unknown program '$2'" >&2; exit 2 ;;
    esac
}

run_one() {  # side, build directory, line number, words...
    local side=$1 build=$2 number=$3
    shift 3
    local dir=$work/$side/$number
    mkdir -p "$dir/out"
    local program
    program=$(program_path "$build" "$1")
    shift
    local args=() word
    for word in "$@"; do
        word=${word//OUT\//$dir/out/}
        word=${word//DOCS\//$docs/}
        word=${word//TOOLS\//$inputs/}
        args+=("$word")
    done
    local status=0
    (cd "$dir" && LC_ALL=C.UTF-8 timeout 300 "$program" "${args[@]}" >stdout 2>stderr) || status=$?
    echo "$status" >"$dir/status"
    # The run's own folder appears in messages that name an output file.
    sed -i "s#$dir/out/#OUT/#g" "$dir/stdout" "$dir/stderr"
}

same=0 differ=0 number=0
while IFS= read -r line || [[ -n $line ]]; do
    line=${line%%#*}
    [[ -z ${line// } ]] && continue
    number=$((number + 1))
    read -ra words <<<"$line"
    run_one before "$before" "$number" "${words[@]}"
    run_one after "$after" "$number" "${words[@]}"
    if diff -r "$work/before/$number" "$work/after/$number" >/dev/null; then
        same=$((same + 1))
    else
        differ=$((differ + 1))
        echo "differs: $line"
        { diff -r "$work/before/$number" "$work/after/$number" || true; } | head -n 8 | sed 's/^/    /'
    fi
done <"$list"
echo "compare-tools: $same of $number command lines give the same bytes, $differ differ"
((differ == 0))
