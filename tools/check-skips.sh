#!/usr/bin/env bash
# Fails when CTest skipped a test that .ci/allowed-skips.txt does not list with a reason.
#   tools/check-skips.sh <ctest JUnit file> [allowed-skips list]
# The JUnit file comes from `ctest --output-junit FILE`; a skipped test has status="notrun" there.
set -euo pipefail
junit="$1"
allowed="${2:-$(dirname "$0")/../.ci/allowed-skips.txt}"

if [[ ! -f "$junit" ]]; then
  echo "check-skips: no CTest JUnit file at $junit" >&2
  exit 1
fi

# Names CTest did not run (skipped or disabled), one per line.
skipped=$(grep -o '<testcase name="[^"]*" classname="[^"]*" time="[^"]*" status="\(notrun\|disabled\)"' "$junit" |
  sed 's/^<testcase name="\([^"]*\)".*/\1/' | sort -u || true)

declare -A reasons=()
if [[ -f "$allowed" ]]; then
  while IFS= read -r line; do
    [[ -z "${line// /}" || "$line" == \#* ]] && continue
    name="${line%%|*}"
    reason="${line#*|}"
    name="${name//[[:space:]]/}"
    if [[ "$line" != *"|"* || -z "${reason//[[:space:]]/}" ]]; then
      echo "check-skips: '$name' in $allowed has no reason (write: NAME | reason)" >&2
      exit 1
    fi
    reasons["$name"]="$reason"
  done <"$allowed"
fi

unlisted=0
count=0
while IFS= read -r name; do
  [[ -z "$name" ]] && continue
  count=$((count + 1))
  if [[ -n "${reasons[$name]+set}" ]]; then
    echo "skipped (listed):${reasons[$name]} -- $name"
  else
    echo "check-skips: $name was skipped and is not listed in $allowed" >&2
    unlisted=$((unlisted + 1))
  fi
done <<<"$skipped"

if ((unlisted > 0)); then
  echo "check-skips: $unlisted skipped test(s) not listed; make them run, or list them with the reason" >&2
  exit 1
fi
echo "check-skips: $count skipped test(s), all listed"
