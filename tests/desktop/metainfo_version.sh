#!/usr/bin/env bash
# The AppStream metadata's newest release (the first one listed) must be the
# project's version.   metainfo_version.sh METAINFO.xml VERSION
set -euo pipefail
newest=$(grep -m1 -o '<release version="[^"]*"' "$1" | sed 's/.*version="\([^"]*\)"/\1/')
if [[ $newest != "$2" ]]; then
    echo "the newest release in $1 is '$newest', the project's version is '$2'" >&2
    exit 1
fi
