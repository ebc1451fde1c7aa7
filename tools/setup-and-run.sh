#!/usr/bin/env bash
# From a fresh checkout to a running game: installs the dependencies, builds the game into build/
# and starts build/bin/depot-drive. Arguments go to the game: tools/setup-and-run.sh --run-for 60
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

"$root/tools/install-deps.sh"
if [[ ! -f "$root/build/CMakeCache.txt" ]]; then
  cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$root/build" --target depot-drive -j"$(nproc)"

# A window where there is a display, headless otherwise.
args=()
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then args+=(--headless); fi
exec "$root/build/bin/depot-drive" "${args[@]}" "$@"
