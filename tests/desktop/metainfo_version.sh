#!/usr/bin/env bash
# Each AppStream metadata file's newest release (the first one listed) must be
# the project's version.   metainfo_version.sh VERSION METAINFO.xml...
set -euo pipefail
version=$1
shift
status=0
for metainfo in "$@"; do
    newest=$(grep -m1 -o '<release version="[^"]*"' "$metainfo" | sed 's/.*version="\([^"]*\)"/\1/')
    if [[ $newest != "$version" ]]; then
        echo "the newest release in $metainfo is '$newest', the project's version is '$version'" >&2
        status=1
    fi
done
exit "$status"
