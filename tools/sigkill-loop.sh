#!/usr/bin/env bash
# Kills the real program with SIGKILL at random points while a scenario writes keys, a few dozen
# times over one data folder, and after each kill checks that the store is intact (the next run
# neither moves it aside nor reports it damaged) and holds every write the killed run had logged as
# done.
#   tools/sigkill-loop.sh [PROGRAM] [KILLS]     (defaults: build/bin/depot-drive, 25)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
program="${1:-$root/build/bin/depot-drive}"
kills="${2:-25}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
data="$work/data"
# No test reaches the network: a closed local port stands in for the settings server.
flags=(--headless --data-dir "$data" --settings-server http://127.0.0.1:9)

# Writes, each followed by a line logged only once the write has returned (the store commits a
# write before it returns), with frames between so kills land mid-run.
writer() {
  local run="$1"
  for i in $(seq 1 3000); do
    echo "set int r${run}_k${i} ${i}"
    echo "set string r${run}_s${i} value ${i} of run ${run}"
    echo "log wrote r${run} ${i}"
    ((i % 5 == 0)) && echo "wait-frames 1"
  done
  echo "quit"
}

checked=0
previous=0
killedMidway=0
for run in $(seq 1 "$kills"); do
  writer "$run" >"$work/write.txt"
  log="$work/run-$run.log"
  "$program" "${flags[@]}" --log-file "$log" --scenario "$work/write.txt" >/dev/null 2>&1 &
  pid=$!
  # 20 to 1200 ms: from inside the store's opening to the middle of the writes.
  delay=$((RANDOM % 1180 + 20))
  sleep "$((delay / 1000)).$(printf '%03d' $((delay % 1000)))"
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true

  # Every write the killed run logged as done must be there; the last line may be torn.
  last=$(grep -o "\[scenario\] wrote r${run} [0-9]*" "$log" 2>/dev/null | tail -n 1 | awk '{print $4}' || true)
  last="${last:-0}"
  ((last > 0 && last < 3000)) && killedMidway=$((killedMidway + 1))
  {
    for i in $(seq 1 "$last"); do
      echo "expect int r${run}_k${i} == ${i}"
      echo "expect string r${run}_s${i} value ${i} of run ${run}"
    done
    # An earlier run's writes must still be there too.
    if ((previous > 0)); then echo "expect int r$((run - 1))_k${previous} == ${previous}"; fi
    echo "quit"
  } >"$work/check.txt"
  if ! "$program" "${flags[@]}" --log-file "$work/check-$run.log" --scenario "$work/check.txt" >"$work/check.out" 2>&1; then
    echo "sigkill-loop: run $run (killed after $last logged writes): the store lost a write" >&2
    grep -h "expected\|error" "$work/check-$run.log" "$work/check.out" | head -20 >&2
    exit 1
  fi
  if grep "Store file" "$work/check-$run.log" | grep -q "unusable\|moved it to\|cannot be opened\|read-only"; then
    echo "sigkill-loop: run $run: the store was not intact after the kill" >&2
    grep -h "Store file" "$work/check-$run.log" >&2
    exit 1
  fi
  if compgen -G "$data/*.corrupt-*" >/dev/null; then
    echo "sigkill-loop: run $run: a store file was moved aside" >&2
    exit 1
  fi
  checked=$((checked + last))
  previous=$last
done
echo "sigkill-loop: $kills kills ($killedMidway in the middle of the writes), $checked logged writes all found, the store intact after each"
