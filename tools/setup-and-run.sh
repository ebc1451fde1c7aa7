#!/usr/bin/env bash
# From a fresh checkout to a running game: installs the dependencies, builds the game into build/
# and starts build/bin/depot-drive. Arguments go to the game: tools/setup-and-run.sh --run-for 60
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

"$root/tools/install-deps.sh"
if [[ ! -f "$root/build/CMakeCache.txt" ]]; then
  generator=()
  if command -v ninja > /dev/null; then generator=(-G Ninja); fi
  cmake -S "$root" -B "$root/build" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$root/build" --target depot-drive -j"$(nproc)"

# The program itself opens a window where there is a display (DISPLAY, WAYLAND_DISPLAY or an SDL video
# driver chosen explicitly, such as SDL_VIDEODRIVER=offscreen) and runs headless otherwise.
exec "$root/build/bin/depot-drive" "$@"
