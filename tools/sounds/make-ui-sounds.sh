#!/usr/bin/env bash
# Makes the menus' sound clips again: the click as WAV, the music loop as Ogg Vorbis (oggenc, from
# vorbis-tools in tools/install-deps.sh). Run from the repository root after building:
#   tools/sounds/make-ui-sounds.sh [build-folder]
set -euo pipefail
build="${1:-build}"
sounds="content/assets/resources/Sounds"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
"$build/bin/make-ui-sounds" "$tmp"
install -D -m 644 "$tmp/Effects/Clicks/ClickSound.wav" "$sounds/Effects/Clicks/ClickSound.wav"
mkdir -p "$sounds/Music"
oggenc --quiet --quality 3 --output "$sounds/Music/Background Music.ogg" "$tmp/Music/Background Music.wav"
ls -l "$sounds/Effects/Clicks/ClickSound.wav" "$sounds/Music/Background Music.ogg"
