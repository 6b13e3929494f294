#!/usr/bin/env bash
# Fuzzes the number-text routines and the reader of a lab's measured points
# with the libFuzzer targets of tests/fuzz, built with Clang and its sanitizers
# in ./build-fuzz.
#
#   scripts/fuzz.sh [--bounded]
#       Builds, then runs the fuzz build's tests: each target over its seeds,
#       and a bounded run of each (fixed number of runs, fixed random seed).
#       Failing inputs: build-fuzz/tests/fuzz/artifacts/<target>/.
#   scripts/fuzz.sh --long SECONDS [TARGET...]
#       Builds, then fuzzes each target (default: all) for SECONDS, one after
#       the other, with two parallel workers. The corpus grows across runs in
#       build-fuzz/corpus/<target>/ (started from tests/fuzz/corpus/<target>/);
#       failing inputs (crash-*, leak-*, timeout-*, oom-*) and the workers' logs
#       (fuzz-*.log) go to build-fuzz/findings/<target>/.
#
# Targets: text_to_number, float_to_text, three_decimals, lab_table. To replay a finding:
#   build-fuzz/tests/fuzz/<target>_fuzzer build-fuzz/findings/<target>/crash-...
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
all_targets=(text_to_number float_to_text three_decimals lab_table)

usage() {
  sed -n '2,/^set -euo/p' "$0" | sed '$d; s/^# \{0,1\}//' >&2
  exit 2
}

mode=bounded
seconds=0
targets=()
case "${1:---bounded}" in
  --bounded) [ $# -le 1 ] || usage ;;
  --long)
    mode=long
    [ $# -ge 2 ] && [[ "$2" =~ ^[1-9][0-9]*$ ]] || usage
    seconds=$2
    shift 2
    targets=("$@")
    ;;
  *) usage ;;
esac
[ ${#targets[@]} -gt 0 ] || targets=("${all_targets[@]}")
for target in "${targets[@]}"; do
  [[ " ${all_targets[*]} " == *" $target "* ]] || { echo "unknown target: $target" >&2; usage; }
done

[ -n "${TRAZEMO_DEPS_INSTALLED:-}" ] || scripts/install-deps.sh --fuzz
scripts/configure.sh build-fuzz -DTRAZEMO_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build-fuzz -j "$(nproc)"

if [ "$mode" = bounded ]; then
  echo "Failing inputs of the bounded runs go to $root/build-fuzz/tests/fuzz/artifacts/<target>/"
  exec ctest --test-dir build-fuzz --output-on-failure --no-label-summary -j "$(nproc)"
fi

workers=$(( $(nproc) < 2 ? 1 : 2 ))
status=0
for target in "${targets[@]}"; do
  corpus=$root/build-fuzz/corpus/$target
  findings=$root/build-fuzz/findings/$target
  mkdir -p "$corpus" "$findings"
  dict=()
  [ -f "tests/fuzz/$target.dict" ] && dict=(-dict="$root/tests/fuzz/$target.dict")
  # A lab's table has lines; a number is short.
  max_len=1024
  limits=()
  [ "$target" = lab_table ] && { max_len=4096; limits=(-malloc_limit_mb=64); }
  echo "== $target: ${seconds}s with $workers workers; corpus $corpus; findings and logs $findings"
  listing() { find "$findings" -maxdepth 1 -type f ! -name 'fuzz-*.log' -printf '%f\n' | sort; }
  before=$(listing)
  # The workers' logs land in the current directory; each worker runs until
  # the time is up (or it fails), then the next job starts on a free worker.
  (cd "$findings" &&
    "$root/build-fuzz/tests/fuzz/${target}_fuzzer" -max_total_time="$seconds" -jobs="$workers" -workers="$workers" \
      -max_len="$max_len" "${limits[@]}" -print_final_stats=1 -artifact_prefix="$findings/" "${dict[@]}" \
      "$corpus" "$root/tests/fuzz/corpus/$target") || true
  new=$(comm -13 <(echo "$before") <(listing) | sed '/^$/d')
  grep -h -E '^(Done|stat::number_of_executed_units|stat::new_units_added)' "$findings"/fuzz-*.log || true
  if [ -n "$new" ]; then
    echo "!! $target: new failing input(s) in $findings:"
    echo "$new" | sed 's/^/   /'
    grep -h -A2 'property violated' "$findings"/fuzz-*.log || true
    status=1
  else
    echo "== $target: no failing input"
  fi
done
echo "Corpus: $root/build-fuzz/corpus/; findings and logs: $root/build-fuzz/findings/"
exit $status
