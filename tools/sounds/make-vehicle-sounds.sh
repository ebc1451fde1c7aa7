#!/usr/bin/env bash
# Makes the vehicles' sound clips again (WAV). Run from the repository root after building:
#   tools/sounds/make-vehicle-sounds.sh [build-folder]
set -euo pipefail
build="${1:-build}"
sounds="content/assets/resources/Sounds"
"$build/bin/make-vehicle-sounds" "$sounds"
ls -l "$sounds/Effects/Vehicles/"
