#!/usr/bin/env bash
# Every case of a table-driven test is listed by its name: a parameter that
# GoogleTest can only print as bytes ("32-byte object <5B-53 ...>") tells a
# reader of a failure nothing. Lists the cases of each suite given and names
# those printed as bytes.
#
#   cases_are_named.sh SUITE_EXECUTABLE...
set -u
status=0
for suite in "$@"; do
    listing=$("$suite" --gtest_list_tests) || { echo "$suite: cannot list its tests"; status=1; continue; }
    unnamed=$(grep -E 'GetParam\(\) = .*-byte object' <<<"$listing")
    if [ -n "$unnamed" ]; then
        echo "$(basename "$suite"): cases printed as bytes (give their parameter a PrintTo):"
        sed 's/^/    /' <<<"$unnamed"
        status=1
    fi
done
[ $status = 0 ] && echo "every case of the $# suites is printed by name"
exit $status
