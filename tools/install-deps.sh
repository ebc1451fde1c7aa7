#!/usr/bin/env bash
# Installs the Debian packages that building, testing and running Depot Drive need. This is the one
# list of them: .ci/run and tools/setup-and-run.sh both call this script. Uses sudo when not root.
set -euo pipefail

packages=(
  # toolchain
  build-essential cmake pkg-config git ninja-build lld
  # tests and benchmarks
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  # key/value store (the CLI is for looking into a player's store by hand)
  libsqlite3-dev sqlite3
  # assets
  libpugixml-dev nlohmann-json3-dev libstb-dev fonts-dejavu-core
  # the menus' music is encoded with oggenc (tools/sounds/make-ui-sounds.sh)
  vorbis-tools
  # physics, window, GL, audio, input, web requests
  libbullet-dev libsdl2-dev libepoxy-dev libcurl4-openssl-dev
  # navigation meshes and agents (Recast, Detour, DetourCrowd)
  librecast-dev
  # GL with no display (Mesa's software renderer behind EGL) for render tests and captures
  libegl1 libegl-mesa0 libgl1-mesa-dri libgles2
  # the test HTTP server; a virtual display for window tests
  libcpp-httplib-dev xvfb xauth
  # the fuzz targets build with clang's libFuzzer
  clang libclang-rt-14-dev
)

missing=()
for p in "${packages[@]}"; do
  if [[ "$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null)" != "install ok installed" ]]; then
    missing+=("$p")
  fi
done
# CI always refreshes and installs, so a fresh machine and a reused one take the same path.
if [[ ${#missing[@]} -eq 0 && "${CI:-}" != "true" ]]; then
  echo "install-deps: all ${#packages[@]} packages are installed"
  exit 0
fi

sudo=()
if [[ "$(id -u)" -ne 0 ]]; then sudo=(sudo); fi
echo "install-deps: installing ${#packages[@]} packages (${#missing[@]} missing)"
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update
"${sudo[@]}" apt-get install -y --no-install-recommends "${packages[@]}"
