#!/usr/bin/env bash
# Peak memory of `varnok-run --mouse ... --trace` against the number of commands the program
# sends: a test mouse asks wallFront N times, and /usr/bin/time gives the run's maximum resident
# set size with and without the trace. Bounded memory shows as a flat column.
#   bench/tools/trace-memory.sh [BUILD_DIR] [COUNTS...]   (default: build 10000 100000 1000000)
set -euo pipefail
build=$(realpath "${1:-build}")
shift || true
counts=("$@")
[ ${#counts[@]} -gt 0 ] || counts=(10000 100000 1000000)
mouse="$build/tests/program/test-mouse-wallfront-loop"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf '%10s %14s %14s %12s %10s\n' commands "no trace KB" "trace KB" "trace MB" seconds
for n in "${counts[@]}"; do
    plain=$( { /usr/bin/time -f '%M' "$build/varnok-run" --timeout 600 --random 1 \
        --mouse "$mouse $n" >/dev/null; } 2>&1 | tail -1)
    start=$(date +%s.%N)
    traced=$( { /usr/bin/time -f '%M' "$build/varnok-run" --timeout 600 --random 1 \
        --mouse "$mouse $n" --trace "$work/trace.jsonl" >/dev/null; } 2>&1 | tail -1)
    end=$(date +%s.%N)
    size=$(( $(stat -c %s "$work/trace.jsonl") / 1048576 ))
    printf '%10s %14s %14s %12s %10.1f\n' "$n" "$plain" "$traced" "$size" "$(echo "$end - $start" | bc)"
done
